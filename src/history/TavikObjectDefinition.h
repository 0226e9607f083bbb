// What of an object the user defined, as against what the update pass derives from it: the part of a record
// that undo compares and keeps, with running glides counted at their targets.
#pragma once

#include "TavikObjectData.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Bit k − 1 set: slot k holds something the user defined. That is every slot of a free object, the editable
// parameters of a point placed on an object, and every slot of a construction the engine does not know (the
// pass leaves those alone). The other slots of a construction belong to the engine: it writes its results
// there on every pass, and no command lets the user write them.
using tSlotMask = uint16_t;
tSlotMask DefinitionSlots(const tObjectData& record);

// Where the glides still running will put their slots.
class tGlideTargets {
  public:
    // The changes must stay unchanged while the targets are in use.
    explicit tGlideTargets(const std::vector<tVectorDataForSmoothChange>& Changes);
    // The target of slot (1 … 10) of the object; nullptr when the slot does not glide.
    const tVector3f* Find(const std::string& name, int slot) const;

  private:
    std::unordered_map<std::string_view, std::array<const tVector3f*, kSlotCount>> Targets;
};

// The slot (1 … 10) as it will stand once its glide has ended.
const tVector3f& SettledSlot(const tObjectData& live, int slot, const tGlideTargets& glides);

// True when both records define the same object: name, category, description, involved names, the definition
// slots of the recorded one (the live record's as they will stand after their glides), bounds, material,
// texture, flags and special description, numbers bit for bit. Selection, highlight and results do not count.
bool SameDefinition(const tObjectData& recorded, tSlotMask recordedSlots, const tObjectData& live,
                    const tGlideTargets& glides);

// A copy of the live record as it will stand after its glides, neither selected nor highlighted.
tObjectData SettledRecord(const tObjectData& live, const tGlideTargets& glides);

// The memory a copy of the record takes, the storage of its longer strings included.
std::size_t RecordBytes(const tObjectData& record);
