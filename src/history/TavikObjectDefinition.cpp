// Definition slots, glide targets, the comparison of definitions and the size of a kept record.
#include "TavikObjectDefinition.h"

#include "TavikBitwise.h"
#include "TavikConstructionCatalog.h"

namespace {

// The low kSlotCount bits are set. With ten slots this is (1 << 10) − 1 = 1023, which fits the
// 16-bit mask.
constexpr tSlotMask kAllSlots = (1u << kSlotCount) - 1;

// Slot k lives in bit k − 1, so slot 1 is bit 0, and mask 0b100 holds slot 3.
bool Has(tSlotMask mask, int slot) {
    return ((mask >> (slot - 1)) & 1u) != 0;
}

// Counts heap storage only, for strings longer than a default string holds inline, plus one for
// the terminator. A capacity of 30 gives 31; an inline string gives 0.
std::size_t StringBytes(const std::string& s) {
    // Short strings live inside the record.
    static const std::size_t inside = std::string().capacity();
    return s.capacity() > inside ? s.capacity() + 1 : 0;
}

} // namespace

// An empty description is a free object, and a description the catalog does not know is left alone
// by the update pass. Both keep every slot. For a known construction, only editable result slots
// with a valid number are kept, so the shift stays within the mask.
tSlotMask DefinitionSlots(const tObjectData& record) {
    if (record.ConstructionDescription.empty()) return kAllSlots;
    const tConstructionCatalogEntry* entry = FindConstructionEntry(record.ConstructionDescription);
    if (entry == nullptr) return kAllSlots;
    // Only the parameters the user may change (a point's place on its object) belong to the definition.
    tSlotMask mask = 0;
    for (const tResultSlot& slot : entry->ResultSlots())
        if (slot.IsEditable && IsValidSlotNumber(slot.Slot)) mask |= tSlotMask(1u << (slot.Slot - 1));
    return mask;
}

// Finished glides and bad slot numbers are skipped. The map keys view the changes' own names,
// which is why those changes must stay put. A name seen for the first time gets an array of
// nullptr, so its other slots report no glide.
tGlideTargets::tGlideTargets(const std::vector<tVectorDataForSmoothChange>& Changes) {
    for (const tVectorDataForSmoothChange& change : Changes) {
        if (change.SmoothChangeFinished || !IsValidSlotNumber(change.VectorNr)) continue;
        auto [it, added] = Targets.try_emplace(change.ObjectName);
        if (added) it->second.fill(nullptr);
        // A later change of a slot replaces an earlier one.
        it->second[SlotIndex(change.VectorNr)] = &change.NewVector;
    }
}

// With no glides at all, the name is not even hashed. The slot must be 1 to kSlotCount, since it
// indexes the array directly.
const tVector3f* tGlideTargets::Find(const std::string& name, int slot) const {
    if (Targets.empty()) return nullptr;
    const auto it = Targets.find(name);
    return it == Targets.end() ? nullptr : it->second[SlotIndex(slot)];
}

// The reference points either into a glide change or into the live record, and is valid only while
// that one is.
const tVector3f& SettledSlot(const tObjectData& live, int slot, const tGlideTargets& glides) {
    const tVector3f* target = glides.Find(live.Name, slot);
    return target != nullptr ? *target : live.Vectors[SlotIndex(slot)];
}

// Cheap field comparisons come first. The loop then checks the bounds of every slot, but the
// vectors only of slots in the recorded mask; the engine rewrites the other slots on every pass.
bool SameDefinition(const tObjectData& recorded, tSlotMask recordedSlots, const tObjectData& live,
                    const tGlideTargets& glides) {
    if (recorded.Name != live.Name || recorded.Category != live.Category ||
        recorded.ConstructionDescription != live.ConstructionDescription ||
        recorded.InvolvedObjectNames != live.InvolvedObjectNames ||
        recorded.SpecialDescription != live.SpecialDescription || recorded.visible != live.visible ||
        recorded.editable != live.editable || recorded.Texture != live.Texture ||
        !SameBits(recorded.Material, live.Material))
        return false;
    for (int k = 1; k <= kSlotCount; ++k) {
        if (!SameBits(recorded.VectorValueBounds[SlotIndex(k)], live.VectorValueBounds[SlotIndex(k)]))
            return false;
        if (Has(recordedSlots, k) && !SameBits(recorded.Vectors[SlotIndex(k)], SettledSlot(live, k, glides)))
            return false;
    }
    return true;
}

// Every slot is settled, not just the definition slots, so the copy matches what the store will
// hold.
tObjectData SettledRecord(const tObjectData& live, const tGlideTargets& glides) {
    tObjectData copy = live;
    for (int k = 1; k <= kSlotCount; ++k) copy.Vectors[SlotIndex(k)] = SettledSlot(live, k, glides);
    copy.selected = false;
    copy.highlighted = false;
    return copy;
}

// Adds the heap storage of each string to the fixed size of the record.
std::size_t RecordBytes(const tObjectData& record) {
    std::size_t bytes = sizeof(tObjectData) + StringBytes(record.Name) + StringBytes(record.Category) +
                        StringBytes(record.ShortCategory) + StringBytes(record.ConstructionDescription) +
                        StringBytes(record.Texture.TextureName) + StringBytes(record.SpecialDescription);
    for (const std::string& name : record.InvolvedObjectNames) bytes += StringBytes(name);
    return bytes;
}
