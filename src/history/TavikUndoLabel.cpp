// Telling the kind of a step from the records it replaced, and its text from the translation tables.
#include "TavikUndoLabel.h"

#include "TavikBitwise.h"

#include <algorithm>

namespace {

// What changed between two records of the same place; References marks records whose only change is a
// rewritten involved name (the dependants of a renamed object).
enum class tFieldChange { None, References, Visibility, Appearance, Change, ReleaseBindings, Rename };

// Classifies one before/after record pair by the highest-ranked difference it finds. A rename wins
// over a lost construction, which wins over a definition change, then appearance, visibility and
// rewritten references. A pair that differs in both name and visibility is therefore a Rename.
tFieldChange FieldChange(const tObjectData& before, const tObjectData& after) {
    if (before.Name != after.Name) return tFieldChange::Rename;
    // A record that had a construction description and now has none was released from its
    // construction. A description that changed but is still non-empty falls through to Change
    // below.
    if (!before.ConstructionDescription.empty() && after.ConstructionDescription.empty())
        return tFieldChange::ReleaseBindings;
    // Only the slots the user defines: the results of a construction differ between any two copies.
    const tSlotMask definitionSlots = DefinitionSlots(before);
    bool slots = false, bounds = false;
    for (int k = 1; k <= kSlotCount; ++k) {
        const std::size_t i = SlotIndex(k);
        // The slot mask is taken from the before record, and a set bit i marks slot i as
        // user-defined. Bounds, by contrast, are compared for every slot, defined or not.
        slots = slots || (((definitionSlots >> i) & 1u) != 0 && !SameBits(before.Vectors[i], after.Vectors[i]));
        bounds = bounds || !SameBits(before.VectorValueBounds[i], after.VectorValueBounds[i]);
    }
    if (slots || bounds || before.Category != after.Category ||
        before.ConstructionDescription != after.ConstructionDescription || before.editable != after.editable ||
        before.SpecialDescription != after.SpecialDescription)
        return tFieldChange::Change;
    // Material is compared bitwise through SameBits, texture by value. A pair that also differs in
    // slots, category or editability has already returned Change above.
    if (!SameBits(before.Material, after.Material) || before.Texture != after.Texture)
        return tFieldChange::Appearance;
    if (before.visible != after.visible) return tFieldChange::Visibility;
    if (before.InvolvedObjectNames != after.InvolvedObjectNames) return tFieldChange::References;
    return tFieldChange::None;
}

// Folds a field change into a label kind. References and None both reach Change through the
// default branch; a References pair only gets this far when the step holds no rename.
tUndoKind KindOf(tFieldChange change) {
    switch (change) {
    case tFieldChange::Rename:
        return tUndoKind::Rename;
    case tFieldChange::ReleaseBindings:
        return tUndoKind::ReleaseBindings;
    case tFieldChange::Appearance:
        return tUndoKind::Appearance;
    case tFieldChange::Visibility:
        return tUndoKind::Visibility;
    default:
        return tUndoKind::Change;
    }
}

// Replaces only the first occurrence of marker. Text without the marker comes back unchanged,
// which is how the scene and several-changes templates pass through with no name in them.
std::string Substitute(std::string text, const char* marker, const std::string& value) {
    const std::size_t at = text.find(marker);
    if (at != std::string::npos) text.replace(at, std::char_traits<char>::length(marker), value);
    return text;
}

} // namespace

tUndoLabel DeriveUndoLabel(const std::vector<tRecordHunk>& Hunks, bool SceneChanged) {
    // With no hunks, a scene change alone is labelled Scene; no hunks and no scene change gives
    // Several.
    if (Hunks.empty()) return {SceneChanged ? tUndoKind::Scene : tUndoKind::Several, {}, 0};
    // Records and scene settings that changed in the same step are not described further than
    // Several.
    if (SceneChanged) return {tUndoKind::Several, {}, 0};
    const auto onlyInserts = std::all_of(Hunks.begin(), Hunks.end(), [](const tRecordHunk& h) {
        return h.Removed.empty();
    });
    const auto onlyRemovals = std::all_of(Hunks.begin(), Hunks.end(), [](const tRecordHunk& h) {
        return h.Inserted.empty();
    });
    // Pure insertions label as Create and pure removals as Delete, counting every record across
    // all hunks. For example, hunks inserting 2 and 1 records give count 3, named after the first
    // inserted record of the first hunk.
    if (onlyInserts || onlyRemovals) {
        int count = 0;
        for (const tRecordHunk& h : Hunks) count += static_cast<int>(onlyInserts ? h.Inserted.size() : h.Removed.size());
        const tRecordHunk& first = Hunks.front();
        return {onlyInserts ? tUndoKind::Create : tUndoKind::Delete,
                onlyInserts ? first.Inserted.front().Name : first.Removed.front().Name, count};
    }
    const bool pairsOnly = std::all_of(Hunks.begin(), Hunks.end(), [](const tRecordHunk& h) {
        return h.Removed.size() == 1 && h.Inserted.size() == 1;
    });
    // A hunk that did not replace exactly one record with exactly one cannot be compared field by
    // field, so the whole step becomes Several.
    if (!pairsOnly) return {tUndoKind::Several, {}, 0};

    std::vector<std::pair<tFieldChange, const tRecordHunk*>> changes;
    for (const tRecordHunk& h : Hunks) changes.emplace_back(FieldChange(h.Removed.front(), h.Inserted.front()), &h);
    const auto renames = std::count_if(changes.begin(), changes.end(),
                                       [](const auto& c) { return c.first == tFieldChange::Rename; });
    // A rename rewrites the names its dependants hold; those belong to it.
    if (renames > 0)
        std::erase_if(changes, [](const auto& c) { return c.first == tFieldChange::References; });
    // Unchanged pairs are dropped after the reference filter, so they neither set the kind nor add
    // to the count.
    std::erase_if(changes, [](const auto& c) { return c.first == tFieldChange::None; });
    // When every pair compared equal, the step is still labelled as a change of the first hunk's
    // object, with count 1.
    if (changes.empty()) return {tUndoKind::Change, Hunks.front().Removed.front().Name, 1};
    const tUndoKind kind = KindOf(changes.front().first);
    // Mixed kinds, for example one Appearance pair and one Visibility pair, give Several.
    // References pairs left over in a step without a rename count as Change here.
    const bool oneKind = std::all_of(changes.begin(), changes.end(),
                                     [kind](const auto& c) { return KindOf(c.first) == kind; });
    if (!oneKind) return {tUndoKind::Several, {}, 0};
    // The label is named after the removed record of the first remaining change, so a rename shows
    // the old name. The count covers only the surviving changes, not the dropped References or
    // None pairs.
    return {kind, changes.front().second->Removed.front().Name, static_cast<int>(changes.size())};
}

std::string FormatUndoLabel(const tLanguage& Language, const tUndoLabel& Label) {
    // Several needs no key of its own: the key starts as the several-changes text, and the Several
    // case leaves it unchanged.
    const char* key = "UNDO:SEVERAL";
    switch (Label.Kind) {
    case tUndoKind::Create:
        key = "UNDO:CREATE";
        break;
    case tUndoKind::Delete:
        key = "UNDO:DELETE";
        break;
    case tUndoKind::Change:
        key = "UNDO:CHANGE";
        break;
    case tUndoKind::Appearance:
        key = "UNDO:APPEARANCE";
        break;
    case tUndoKind::Visibility:
        key = "UNDO:VISIBILITY";
        break;
    case tUndoKind::Rename:
        key = "UNDO:RENAME";
        break;
    case tUndoKind::ReleaseBindings:
        key = "UNDO:RELEASE_BINDINGS";
        break;
    case tUndoKind::Scene:
        key = "UNDO:SCENE";
        break;
    case tUndoKind::Several:
        break;
    }
    std::string objects = Label.ObjectName;
    // Count 2 appends the one-more text. Counts above 2 put count minus 1 into the "%d" of the
    // more text, so count 3 with name g gives "g and 2 more objects" in English. Counts 0 and 1
    // add nothing.
    if (Label.ObjectCount == 2) objects += Language.GetTranslationMenuItems("UNDO:AND_ONE_MORE");
    if (Label.ObjectCount > 2)
        objects += Substitute(Language.GetTranslationMenuItems("UNDO:AND_MORE"), "%d",
                              std::to_string(Label.ObjectCount - 1));
    // The combined name string fills the template's "%s", so "Delete %s" becomes "Delete g and 2
    // more objects". Templates without "%s", such as the scene text, come back unchanged.
    return Substitute(Language.GetTranslationMenuItems(key), "%s", objects);
}
