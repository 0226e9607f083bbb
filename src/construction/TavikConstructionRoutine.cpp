// The per-recomputation access object of the family routines: input records taken from the pass's resolved
// positions or looked up once through the store's name index, own slots read and written in place.
#include "TavikConstructionRoutine.h"

#include "TavikCategories.h"
#include "TavikConstructionCatalog.h"

tConstructionKind tConstructionCall::Kind() const {
    return Entry.Kind;
}

const tObjectData* tConstructionCall::InputObject(int k) const {
    if (!IsValidSlotNumber(k)) return nullptr;
    const std::size_t index = SlotIndex(k);
    if (Step != nullptr) {
        const int32_t position = Step->Inputs[index];
        return position < 0 ? nullptr : Records + position;
    }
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

const tCategoryInfo* tConstructionCall::InputCategoryInfo(int k) const {
    if (Step == nullptr || !IsValidSlotNumber(k)) return nullptr;
    const int16_t category = Step->InputCategories[SlotIndex(k)];
    return category < 0 ? nullptr : &AllCategoryInfos()[static_cast<std::size_t>(category)];
}

// In the pass the texts come from the category catalog: the same texts, but already in the cache, where
// the record's copies would cost a trip to memory per input in large scenes.
std::string_view tConstructionCall::InputCategory(int k) const {
    const tObjectData* input = InputObject(k);
    if (input == nullptr) return {};
    const tCategoryInfo* info = InputCategoryInfo(k);
    return info != nullptr ? info->Category : std::string_view{input->Category};
}

std::string_view tConstructionCall::InputShortCategory(int k) const {
    const tObjectData* input = InputObject(k);
    if (input == nullptr) return {};
    const tCategoryInfo* info = InputCategoryInfo(k);
    return info != nullptr ? info->ShortCategory : std::string_view{input->ShortCategory};
}

tVector3f tConstructionCall::InputCenter(int k) const {
    const tObjectData* input = InputObject(k);
    return input == nullptr ? ZeroVector() : GetCenter(InputCategory(k), input->Vectors);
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
