// The dot product of two vectors as a variable.
#include "TavikConstructionCatalog.h"
#include "TavikConstructionFamilies.h"
#include "TavikConstructionGeometry.h"

void UpdateCalculation_DotProduct(const tConstructionCall& call) {
    if (call.Kind() != tConstructionKind::DotProduct) return;
    call.Write(1, ScalarSlot(Dot(Widen(call.Input(1, 1)), Widen(call.Input(2, 1)))));
}
