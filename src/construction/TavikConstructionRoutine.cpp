// The per-recomputation access object of the family routines: input records resolved once through the
// store's name index, own slots read and written in place.
#include "TavikConstructionRoutine.h"

#include "TavikCategories.h"
#include "TavikConstructionCatalog.h"

tConstructionKind tConstructionCall::Kind() const {
    return Entry.Kind;
}

const tObjectData* tConstructionCall::InputObject(int k) const {
    if (!IsValidSlotNumber(k)) return nullptr;
    const std::size_t index = SlotIndex(k);
    const unsigned bit = 1u << index;
    if ((ResolvedInputs & bit) == 0) {
        const std::string& name = Object.InvolvedObjectNames[index];
        Inputs[index] = name.empty() ? nullptr : Context.Objects.FindObject(name);
        ResolvedInputs |= bit;
    }
    return Inputs[index];
}

tVector3f tConstructionCall::Input(int k, int slot) const {
    const tObjectData* input = InputObject(k);
    if (input == nullptr || !IsValidSlotNumber(slot)) return ZeroVector();
    return input->Vectors[SlotIndex(slot)];
}

std::string_view tConstructionCall::InputCategory(int k) const {
    const tObjectData* input = InputObject(k);
    return input == nullptr ? std::string_view{} : std::string_view{input->Category};
}

std::string_view tConstructionCall::InputShortCategory(int k) const {
    const tObjectData* input = InputObject(k);
    return input == nullptr ? std::string_view{} : std::string_view{input->ShortCategory};
}

tVector3f tConstructionCall::InputCenter(int k) const {
    const tObjectData* input = InputObject(k);
    return input == nullptr ? ZeroVector() : GetCenter(input->Category, input->Vectors);
}

tVector3f tConstructionCall::Own(int slot) const {
    return IsValidSlotNumber(slot) ? Object.Vectors[SlotIndex(slot)] : ZeroVector();
}

void tConstructionCall::Write(int slot, const tVector3f& value) const {
    if (IsValidSlotNumber(slot)) Object.Vectors[SlotIndex(slot)] = value;
}

void tConstructionCall::WriteNaN(int slot) const {
    Write(slot, NaNVector());
}

void tConstructionCall::Report(const std::string& message, const std::string& routineName) const {
    Context.BugReport.SetErrorMessage(message, routineName);
}
