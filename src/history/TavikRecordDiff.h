// The difference between two states of the object list as a few places where records were removed, put in
// or replaced, and the replacements that turn one state into the other.
#pragma once

#include "TavikObjectDefinition.h"
#include "TavikObjectsProcedures.h"

#include <cstdint>
#include <vector>

// One place where the states differ: Removed stood from OldPosition on in the earlier list, Inserted stands
// in its place from NewPosition on in the later one.
struct tRecordHunk {
    int32_t OldPosition = 0;
    int32_t NewPosition = 0;
    std::vector<tObjectData> Removed;
    std::vector<tObjectData> Inserted;
};

// Where the live list differs in definition from the recorded one (RecordedSlots[i] belongs to Recorded[i]).
// Records are matched by name, which the store keeps unique; a renamed record counts as replaced. Inserted
// records are settled copies (glides at their targets). Costs O(size of both lists).
std::vector<tRecordHunk> DiffRecordLists(const std::vector<tObjectData>& Recorded,
                                         const std::vector<tSlotMask>& RecordedSlots,
                                         const std::vector<tObjectData>& Live, const tGlideTargets& Glides);

// Turns the earlier list into the later one (Forward) or back, keeping the definition slots in step.
void ApplyHunks(const std::vector<tRecordHunk>& Hunks, bool Forward, std::vector<tObjectData>& List,
                std::vector<tSlotMask>& Slots);

// The same change as replacements for the store; they refer to the hunks' records.
std::vector<tObjectRangeReplacement> StoreReplacements(const std::vector<tRecordHunk>& Hunks, bool Forward);
