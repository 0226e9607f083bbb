// What one object turns into on screen: the list of placed meshes, hand-built primitives, texts, tags and
// label boxes that the renderer draws for it in the object pass and in the selection pass.
#include "TavikDrawList.h"

#include "TavikDrawRoutines.h"
#include "TavikMath.h"
#include "TavikSceneProcedures.h"

#include <algorithm>
#include <cmath>

tDrawSizes DrawSizesOf(const tScene& Scene) {
    return {Scene.PointWidth,        Scene.LineWidth,   Scene.ArrowWidth, Scene.ArrowApexWidth,
            Scene.VectorArrowLength, Scene.PrismHeight, Scene.LineLength, Scene.PlaneWidth,
            ".",
            " LE"};
}

bool IsInvalidObject(const tObjectData& Object) {
    for (int slot = 1; slot <= 6; ++slot)
        if (VectorHasNaN(Object.Vectors[SlotIndex(slot)])) return true;
    return false;
}

tMaterial SelectionMaterial(const tObjectData& Object, Single HighlightLevel) {
    const bool green = Object.selected || !Object.highlighted;
    const Single r = green ? 0.0f : 1.0f;
    const Single alpha = SelectionAlpha(HighlightLevel);
    return MakeMaterial(r, 1, 0, alpha, r, 1, 0, alpha, r, 1, 0, alpha, 1, true);
}

Single SelectionAlpha(Single HighlightLevel) {
    return static_cast<Single>(std::max(0.0, 0.7 - 2.0 * double(HighlightLevel)));
}

bool SelectionColorShows(Single HighlightLevel) {
    return std::floor(double(SelectionAlpha(HighlightLevel)) * 255.0 + 0.5) >= kAlphaTestReference;
}

void BuildObjectDrawList(const tObjectData& Object, const tDrawSizes& Sizes, tDrawList& Out) {
    if (IsInvalidObject(Object)) {
        if (Object.visible) {
            tDrawItem box;
            box.Kind = tDrawItemKind::InvalidBox;
            box.Text = Object.Name;
            Out.push_back(std::move(box));
        }
        return;
    }
    const tDrawContext context{Object, Sizes, 0, SelectionMaterial(Object, 0), Out};
    DrawObjectRoutine(context);
}

void BuildSelectionDrawList(const tObjectData& Object, const tDrawSizes& Sizes, Single HighlightLevel,
                            tDrawList& Out) {
    const tMaterial selection = SelectionMaterial(Object, HighlightLevel);
    const bool invalid = IsInvalidObject(Object);
    // The look of an invalid object would be built from NaN values; only its box is shown.
    if (!invalid) DrawSelectionRoutine({Object, Sizes, HighlightLevel, selection, Out});
    if (invalid && Object.visible) {
        tDrawItem box;
        box.Kind = tDrawItemKind::InvalidBox;
        box.Text = Object.Name;
        box.SelectionColor = true;
        box.Material = selection;
        Out.push_back(std::move(box));
    }
}
