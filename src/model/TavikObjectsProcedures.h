// The object store: owns every object of the scene, addressed by name, with renaming, cascade deletion,
// animated slot changes, the render cursor and the per-frame construction update.
#pragma once

#include "TavikCategories.h"
#include "TavikNameIndex.h"
#include "TavikObjectData.h"
#include "TavikRandom.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

// Keys of the two deletion questions; the callback translates them and fills "%s" with the name.
inline constexpr char kConfirmDeleteObject[] = "CONFIRM_DELETE_OBJECT";
inline constexpr char kConfirmDeleteMultipleObjects[] = "CONFIRM_DELETE_MULTIPLE_OBJECTS";

// Everything the store asks of the layers above it. Unset callbacks fall back to the defaults noted.
struct tObjectControlsCallbacks {
    // Yes/No question before a deletion: (question key, name of the object the user asked to delete) →
    // true for Yes. Default: Yes.
    std::function<bool(const std::string& questionKey, const std::string& name)> ConfirmDelete;
    // The selection must be emptied (after every DeleteObject, also on No). Default: SelectNone.
    std::function<void()> ClearSelection;
    // An animated change finished or was dropped: the equation panel must release its lock and redraw.
    // Default: nothing.
    std::function<void()> RequestEquationRedraw;
};

// Recomputes one construction, given the name and description of its record (as the construction engine's
// UpdateObjectConstruction does). It may write slots through SetVector but must not create, delete or rename
// objects or change descriptions or involved names during the pass.
using tConstructionUpdater = std::function<void(const std::string& name, const std::string& description)>;

// One construction of the update pass with everything its name lookups would find, resolved once whenever
// the structure of the list changes (an object created, deleted or renamed, a description or involved names
// set) and reused by every later pass, so that a pass does no name lookups at all.
struct tConstructionStep {
    // List position of the construction; the pass visits the steps in this order.
    int32_t Position = -1;
    // The record the construction's name addresses: the last one with that name, normally Position itself.
    int32_t Target = -1;
    // List position of each involved name of the target (entry k at [k - 1]); −1 for an empty entry or a
    // name that is not in the store.
    std::array<int32_t, kSlotCount> Inputs{};
    // The category of each input as its entry in AllCategoryInfos(); −1 for no input or a category outside
    // the catalog. Categories never change after creation; taking their texts from the catalog spares the
    // pass a trip to each input's strings (for the longer categories, somewhere on the heap).
    std::array<int16_t, kSlotCount> InputCategories{};
    // Free for the updater to remember what it derived from the descriptions (the engine's catalog row);
    // −1 after every rebuild, so it never outlives a change of description.
    int32_t Tag = -1;
};

// The updater of the pass without lookups (the construction engine's): recomputes the target record of the
// step, reading its inputs at the step's positions of GetObjects(). The descriptions to honour are the
// construction's (at step.Position) and the target's. Same rules as tConstructionUpdater.
using tConstructionStepUpdater = std::function<void(tObjectData& target, tConstructionStep& step)>;

// One replacement in the object list: Count records from Position on give way to Records. Used to put back an
// earlier state of the list (undo and redo), where the records keep their names and places exactly.
struct tObjectRangeReplacement {
    int Position = 0; // in the list as it is before any of the replacements
    int Count = 0;
    std::span<const tObjectData> Records;
};

class tObjectControls {
  public:
    // Creates the store with its default "xy" plane. The generator is used for the colours of new objects
    // and must outlive the store.
    explicit tObjectControls(tRandomGenerator& rng, tObjectControlsCallbacks callbacks = {});

    void SetCallbacks(tObjectControlsCallbacks callbacks);
    // The pass has one updater: setting either kind replaces the one set before (an empty one clears it).
    void SetConstructionUpdater(tConstructionUpdater updater);
    void SetConstructionStepUpdater(tConstructionStepUpdater updater);

    // The store's signal to the main window that the object list must be rebuilt.
    bool ListHasChanged = true;

    // ---- Life cycle and naming ----
    // Empties the store (pending changes dropped), render pointer −1, ListHasChanged, default plane.
    void Create();
    std::string CreateNewObject(const std::string& NameSuggestion, const std::string& Category);
    std::string GenerateValidName(const std::string& NameBase);
    bool AllowedToChangeName(const std::string& NewName) const;
    // Renames and rewrites every involved name (and pending changes) that named OldName. An empty or
    // all-blank NewName, or an unknown OldName, is refused (returns false, nothing changes).
    bool ChangeName(const std::string& OldName, const std::string& NewName);

    // ---- Setters (unknown names and slot numbers outside 1 … 10 are ignored) ----
    // Smooth: the slot glides to the value over the next passes. A glide of the same slot that is still
    // running gives way to it, so the slot ends on the value given last (two glides acting on one slot could
    // end on the older target).
    void SetVector(const std::string& name, int slot, const tVector3f& value, bool Smooth);
    void SetVectorValueBounds(const std::string& name, int slot, Single Min, Single Max);
    void SetConstructionDescription(const std::string& name, const std::string& Description);
    void SetConstructionNames(const std::string& name, const tInvolvedObjectNames& names);
    void SetMaterial(const std::string& name, const tMaterial& material);
    void SetTextureAllowed(const std::string& name, bool allowed);
    void SetTexture(const std::string& name, const std::string& TextureName);
    void SetVisible(const std::string& name, bool value);
    void SetEditable(const std::string& name, bool value);
    void SetSpecialDescription(const std::string& name, const std::string& text);
    void SetSelected(const std::string& name, bool value);
    void SelectAll();
    void SelectNone();
    void SetHighlighted(const std::string& name);
    void HighlightNone();

    // ---- Getters (unknown names and slots give empty strings, zero vectors, default records) ----
    std::string GetCategory(const std::string& name) const;
    std::string GetShortCategory(const std::string& name) const;
    tVector3f GetVector(const std::string& name, int slot) const;
    tValueBounds GetVectorValueBounds(const std::string& name, int slot) const;
    tVector3f GetCenter(const std::string& name) const;
    tMaterial GetMaterial(const std::string& name) const;
    tTexture GetTexture(const std::string& name) const;
    std::string GetConstructionDescription(const std::string& name) const;
    tInvolvedObjectNames GetInvolvedObjectNames(const std::string& name) const;
    std::string GetSpecialDescription(const std::string& name) const;
    // Slot of the object named by entry k (1 … 10) of this object's involved names.
    tVector3f GetVectorFromInvolvedObject(const std::string& name, int k, int slot) const;
    tVector3f GetCenterFromInvolvedObject(const std::string& name, int k) const;

    bool IsVisible(const std::string& name) const;
    bool IsEditable(const std::string& name) const;
    bool IsSelected(const std::string& name) const;
    bool IsHighlighted(const std::string& name) const;
    bool IsTextureAllowed(const std::string& name) const;
    bool IsConstruction(const std::string& name) const;
    bool IsAllowedToSelect(const std::string& name) const;

    // ---- Fast access for per-frame code (O(1) on average) ----
    // The record of the object (the last one of that name), nullptr when unknown. The pointer stays valid
    // until an object is created or deleted or the store is emptied. Do not change Name, Category,
    // ShortCategory, ConstructionDescription, IsConstruction or InvolvedObjectNames through it: use
    // ChangeName, SetConstructionDescription and SetConstructionNames, so that the index and the pass's
    // resolved steps follow (the categories are fixed at creation).
    tObjectData* FindObject(const std::string& name);
    const tObjectData* FindObject(const std::string& name) const;
    // List position (0-based) of the object, −1 when unknown.
    int IndexOfObject(const std::string& name) const;
    bool ObjectExists(const std::string& name) const { return IndexOfObject(name) >= 0; }

    // ---- Render cursor ----
    void ResetRenderPointer();
    void SetRenderPointerToNextObject();
    bool IsRenderPointerAtLastObject() const;
    std::string GetObjectNameFromCurrentRenderPointer() const;
    std::string GetObjectCategoryFromCurrentRenderPointer() const;
    tVector3f GetObjectVectorFromCurrentRenderPointer(int slot) const;
    tMaterial GetObjectMaterialFromCurrentRenderPointer() const;
    tTexture GetObjectTextureFromCurrentRenderPointer() const;
    bool IsObjectVisibleFromCurrentRenderPointer() const;
    bool IsObjectSelectedFromCurrentRenderPointer() const;
    bool IsObjectHighlightedFromCurrentRenderPointer() const;
    std::string GetObjectSpecialDescriptionFromCurrentRenderPointer() const;
    // The whole record at the pointer without copying; nullptr when the pointer is on no object.
    const tObjectData* GetObjectFromCurrentRenderPointer() const;
    int GetRenderObjectPointer() const { return RenderObjectPointer; }

    // ---- Lists ----
    // Names of all objects with an empty special description, each followed by "\r".
    std::string GetObjectNamesForObjectList() const;
    // Names of all saved camera positions, each followed by "\r".
    std::string GetObjectNamesForSavedCameraPositionList() const;

    // ---- Deletion ----
    // Deletes the object and everything built on it after the confirmation callback says Yes. Always
    // clears the selection and sets ListHasChanged. Returns true when objects were deleted.
    bool DeleteObject(const std::string& name);
    // Empties the list; ListHasChanged and the render pointer stay. Pending changes are dropped.
    void DeleteAllObjects();
    // Replaces ranges of the list in one go, in O(number of objects). The ranges must lie inside the list, in
    // increasing order and without overlap; otherwise nothing changes and the result is false. Sets
    // ListHasChanged; glides of objects no longer in the list are dropped; records come in unselected.
    bool ReplaceObjectRanges(std::span<const tObjectRangeReplacement> Replacements);
    void ForceUpdateObjectList() { ListHasChanged = true; }

    // ---- Per-frame update ----
    // One step of every animated change, then the updater for every construction in list order. Each
    // construction reads its inputs as they are at that moment of the pass. Costs O(number of objects);
    // after a structural change the first pass also resolves every construction's names once.
    void UpdateConstructions();
    // Ends every running glide at once: each slot takes its target value, as it would at the glide's end.
    void FinishSmoothChanges();
    // Counts the structural changes (creation, deletion, renaming, descriptions, involved names); the
    // pass's resolved steps are rebuilt when it moves.
    uint64_t GetStructureVersion() const { return StructureVersion; }

    int GetObjectsCount() const { return static_cast<int>(Objects.size()); }
    // Copy of the record at index (0-based) without selected/highlighted; a default record out of range.
    tObjectData GetObjectData(int index) const;
    // The records in list order (read-only), e.g. for saving or iterating without lookups.
    const std::vector<tObjectData>& GetObjects() const { return Objects; }
    const std::vector<tVectorDataForSmoothChange>& GetPendingSmoothChanges() const { return SmoothChanges; }

  private:
    void AppendRecord(tObjectData record);
    void RebuildIndex();
    void IndexInsert(const std::string& name, int position);
    void IndexErase(const std::string& name, int position);
    void StepSmoothChanges();
    void StructureChanged() { ++StructureVersion; }
    void RebuildConstructionSteps();
    // Rebuilds the steps and returns the first one after list position `position`.
    std::size_t ResumeAfterStructureChange(int position);
    void RunConstructionStep(tConstructionStep& step);
    void PrefetchStep(const tConstructionStep& step) const;
    void DropSmoothChangesOf(const std::vector<std::string>& names);
    void DropAllSmoothChanges();
    // Empties the list and gives its room back: loading a project glides every slot at once.
    void ReleaseSmoothChanges();
    void RequestEquationRedraw();
    const tObjectData* CurrentRenderObject() const;

    tRandomGenerator& Rng;
    tObjectControlsCallbacks Callbacks;
    tConstructionUpdater Updater;
    tConstructionStepUpdater StepUpdater;

    std::vector<tObjectData> Objects;
    // name → position of the last record with that name (the one every name lookup addresses).
    tNameIndex NameIndex;
    // Base name → the number the next " (n)" search starts from: every smaller number was seen taken, and
    // nothing was deleted or renamed since (those forget all hints). Keeps creating many objects of one
    // base name linear instead of quadratic.
    std::unordered_map<std::string, int> NameNumberHints;
    int RenderObjectPointer = -1;
    std::vector<tVectorDataForSmoothChange> SmoothChanges;
    // Name → a bit per slot (bit k − 1 for slot k) that may have a running glide: a superset of the running
    // glides, forgotten whenever the list empties. A new glide searches the list for an older one of its
    // slot only when the bit is set, so that loading a project (a glide for every slot of every object)
    // stays linear in its size.
    std::unordered_map<std::string, uint16_t> GlidingSlotHints;

    // Every construction in list order with its names resolved, valid while StepsVersion equals
    // StructureVersion. Its storage is reused, so a pass that finds it stale rebuilds without allocating
    // unless the list grew.
    std::vector<tConstructionStep> ConstructionSteps;
    uint64_t StructureVersion = 0;
    uint64_t StepsVersion = ~uint64_t{0};

    // Reused buffers so that the per-frame pass does not allocate.
    std::string UpdateName;
    std::string UpdateDescription;
};
