// Matching the recorded and the live list by name, and applying the places where they differ.
#include "TavikRecordDiff.h"

#include <string_view>
#include <unordered_map>

namespace {

using tPositions = std::unordered_map<std::string_view, int>;

// Every name → its last position; the lists are only searched where they stop matching record for record.
tPositions PositionsOf(const std::vector<tObjectData>& list) {
    // Keys view the names inside the list, so the list must not change while the map is in use. A
    // repeated name keeps its last position.
    tPositions positions;
    positions.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) positions[list[i].Name] = static_cast<int>(i);
    return positions;
}

// True only when the name occurs strictly after the given position.
bool AppearsAfter(const tPositions& positions, const std::string& name, int position) {
    const auto it = positions.find(name);
    return it != positions.end() && it->second > position;
}

} // namespace

// Walks both lists with cursors i and j. Matching names close any open hunk; if their definitions
// differ, a one-record replacement hunk follows. Hunks come out in ascending position order, which
// ApplyHunks relies on.
std::vector<tRecordHunk> DiffRecordLists(const std::vector<tObjectData>& Recorded,
                                         const std::vector<tSlotMask>& RecordedSlots,
                                         const std::vector<tObjectData>& Live, const tGlideTargets& Glides) {
    std::vector<tRecordHunk> hunks;
    const int recordedCount = static_cast<int>(Recorded.size());
    const int liveCount = static_cast<int>(Live.size());
    tPositions recordedPositions, livePositions;
    bool indexed = false;
    tRecordHunk open;
    bool isOpen = false;
    // Pushes the open hunk, if any, and starts a fresh one.
    auto close = [&] {
        if (isOpen) hunks.push_back(std::move(open));
        open = {};
        isOpen = false;
    };

    int i = 0, j = 0;
    while (i < recordedCount || j < liveCount) {
        if (i < recordedCount && j < liveCount && Recorded[std::size_t(i)].Name == Live[std::size_t(j)].Name) {
            close();
            const tObjectData& before = Recorded[std::size_t(i)];
            const tObjectData& now = Live[std::size_t(j)];
            if (!SameDefinition(before, RecordedSlots[std::size_t(i)], now, Glides)) {
                tRecordHunk changed{i, j, {before}, {SettledRecord(now, Glides)}};
                hunks.push_back(std::move(changed));
            }
            ++i;
            ++j;
            continue;
        }
        // The name index is built only at the first mismatch, so lists that match record for
        // record cost no hashing.
        if (!indexed) {
            recordedPositions = PositionsOf(Recorded);
            livePositions = PositionsOf(Live);
            indexed = true;
        }
        if (!isOpen) {
            open.OldPosition = i;
            open.NewPosition = j;
            isOpen = true;
        }
        const bool recordedGoesOn =
            i < recordedCount && AppearsAfter(livePositions, Recorded[std::size_t(i)].Name, j);
        const bool liveWasFurtherOn =
            j < liveCount && AppearsAfter(recordedPositions, Live[std::size_t(j)].Name, i);
        // Recorded A B C against live A C: B is not found after live position 1, so it is removed,
        // and the hunk closes at C as {1, 1, [B], []}. Recorded A C against live A B C: C recurs
        // later in live and B is not in the recorded list, so B is inserted.
        if (i < recordedCount && (!recordedGoesOn || liveWasFurtherOn)) {
            // Gone from the live list, or both records turn up again later (an order the store never makes):
            // taking the recorded one out always makes progress.
            open.Removed.push_back(Recorded[std::size_t(i)]);
            ++i;
        } else {
            open.Inserted.push_back(SettledRecord(Live[std::size_t(j)], Glides));
            ++j;
        }
    }
    close();
    return hunks;
}

// Rebuilds the list by moving kept records across and splicing each hunk in at its start. In
// reverse, NewPosition is used and the Removed and Inserted roles swap. The slot masks of incoming
// records are computed afresh.
void ApplyHunks(const std::vector<tRecordHunk>& Hunks, bool Forward, std::vector<tObjectData>& List,
                std::vector<tSlotMask>& Slots) {
    std::vector<tObjectData> list;
    std::vector<tSlotMask> slots;
    // The reservation is only an estimate; larger hunks grow the vectors as needed.
    list.reserve(List.size() + Hunks.size());
    slots.reserve(List.size() + Hunks.size());
    std::size_t position = 0;
    auto keepUntil = [&](std::size_t end) {
        for (; position < end && position < List.size(); ++position) {
            list.push_back(std::move(List[position]));
            slots.push_back(Slots[position]);
        }
    };
    for (const tRecordHunk& hunk : Hunks) {
        const std::size_t at = static_cast<std::size_t>(Forward ? hunk.OldPosition : hunk.NewPosition);
        const std::vector<tObjectData>& gone = Forward ? hunk.Removed : hunk.Inserted;
        const std::vector<tObjectData>& coming = Forward ? hunk.Inserted : hunk.Removed;
        keepUntil(at);
        // Skips the records this hunk takes out. Forward on A B C with {1, 1, [B], []} keeps A,
        // skips B and keeps C.
        position = at + gone.size();
        for (const tObjectData& record : coming) {
            list.push_back(record);
            slots.push_back(DefinitionSlots(record));
        }
    }
    keepUntil(List.size());
    List = std::move(list);
    Slots = std::move(slots);
}

// Each hunk becomes a start, a count to remove and the records to put in. The positions come from
// the list being changed: the old positions forward, the new ones backward.
std::vector<tObjectRangeReplacement> StoreReplacements(const std::vector<tRecordHunk>& Hunks, bool Forward) {
    std::vector<tObjectRangeReplacement> replacements;
    replacements.reserve(Hunks.size());
    for (const tRecordHunk& hunk : Hunks) {
        if (Forward)
            replacements.push_back({hunk.OldPosition, static_cast<int>(hunk.Removed.size()), hunk.Inserted});
        else
            replacements.push_back({hunk.NewPosition, static_cast<int>(hunk.Inserted.size()), hunk.Removed});
    }
    return replacements;
}
