// The object store: creation, naming, the name index, field access, the render cursor and the list texts.
#include "TavikObjectsProcedures.h"

#include "TavikColorSpectrum.h"

#include <algorithm>
#include <utility>

namespace {

// Space and every control character count as blank; the unsigned cast keeps bytes 128 and above,
// such as UTF-8 parts, from counting as blank.
bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string Trim(const std::string& s) {
    std::size_t first = 0, last = s.size();
    while (first < last && IsBlank(s[first])) ++first;
    while (last > first && IsBlank(s[last - 1])) --last;
    return s.substr(first, last - first);
}

// Also true for an empty string.
bool IsAllBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), IsBlank);
}

} // namespace

tObjectControls::tObjectControls(tRandomGenerator& rng, tObjectControlsCallbacks callbacks)
    : Rng(rng), Callbacks(std::move(callbacks)) {
    // A new store therefore already holds the "xy" grid plane.
    Create();
}

void tObjectControls::SetCallbacks(tObjectControlsCallbacks callbacks) {
    Callbacks = std::move(callbacks);
}

void tObjectControls::SetConstructionUpdater(tConstructionUpdater updater) {
    Updater = std::move(updater);
    // The whole-scene updater and the step updater exclude each other: setting one clears the
    // other.
    StepUpdater = nullptr;
}

void tObjectControls::SetConstructionStepUpdater(tConstructionStepUpdater updater) {
    StepUpdater = std::move(updater);
    Updater = nullptr;
    StructureChanged(); // the tags of the steps belong to the updater that wrote them
}

// Clears every list, the index and the name hints, then builds the "xy" plane. It has a support
// point at the origin and two vectors of length 10 along x and y. The store is empty here, so the
// name "xy" comes back unchanged.
void tObjectControls::Create() {
    DropAllSmoothChanges();
    Objects.clear();
    NameIndex.Clear();
    NameNumberHints.clear();
    StructureChanged();
    RenderObjectPointer = -1;
    ListHasChanged = true;

    const std::string name = CreateNewObject("xy", kCategoryPlanePointVectorVector);
    SetVector(name, 1, {0, 0, 0}, false);
    SetVector(name, 2, {10, 0, 0}, false);
    SetVector(name, 3, {0, 10, 0}, false);
    SetMaterial(name, MakeMaterial(1, 1, 1, 0.6f, 1, 1, 1, 0.6f, 1, 1, 1, 0.6f, 254.5f, true));
    // Must come before SetTexture, which drops the texture name of an object that does not allow
    // textures.
    SetTextureAllowed(name, true);
    SetTexture(name, "TEXTURE_GRID_XY");
}

// ---- Name index ----

void tObjectControls::IndexInsert(const std::string& name, int position) {
    // Find gives −1 for an absent name, so any position is inserted. For a name already present,
    // only a larger position replaces it, so the index points at the last record carrying the
    // name, as Rebuild does.
    const int current = NameIndex.Find(name, Objects);
    if (position > current) NameIndex.Assign(name, position, Objects);
}

// Called while the record at position still carries the name.
void tObjectControls::IndexErase(const std::string& name, int position) {
    NameNumberHints.clear(); // a name is freed: smaller numbers may be free again
    // The index already points at another record with this name, so it needs no change.
    if (NameIndex.Find(name, Objects) != position) return;
    // Only an unchecked rename can duplicate a name; then the last other record of that name takes over.
    for (int i = GetObjectsCount() - 1; i >= 0; --i)
        if (i != position && Objects[static_cast<std::size_t>(i)].Name == name) {
            NameIndex.Assign(name, i, Objects);
            return;
        }
    // No other record carries the name, so it leaves the index.
    NameIndex.Erase(name, Objects);
}

void tObjectControls::RebuildIndex() {
    NameNumberHints.clear();
    NameIndex.Rebuild(Objects);
}

int tObjectControls::IndexOfObject(const std::string& name) const {
    return NameIndex.Find(name, Objects);
}

// The returned pointer stays valid only until Objects reallocates, e.g. on the next push_back in
// AppendRecord.
tObjectData* tObjectControls::FindObject(const std::string& name) {
    const int i = IndexOfObject(name);
    return i < 0 ? nullptr : &Objects[static_cast<std::size_t>(i)];
}

const tObjectData* tObjectControls::FindObject(const std::string& name) const {
    const int i = IndexOfObject(name);
    return i < 0 ? nullptr : &Objects[static_cast<std::size_t>(i)];
}

// ---- Creation and naming ----

void tObjectControls::AppendRecord(tObjectData record) {
    Objects.push_back(std::move(record));
    // Indexed after the push_back, because the index compares names against the record at the
    // stored position.
    IndexInsert(Objects.back().Name, GetObjectsCount() - 1);
    StructureChanged();
}

// The returned name can differ from the suggestion, e.g. "P" when "P" is taken becomes "P (1)".
// The random spectrum colour goes into ambient and diffuse with its alpha of 0.8.
std::string tObjectControls::CreateNewObject(const std::string& NameSuggestion, const std::string& Category) {
    tObjectData record;
    record.Name = GenerateValidName(NameSuggestion);
    record.Category = Category;
    record.ShortCategory = DeriveShortCategory(Category);

    const tVector4f c = GenerateRandomColorFromSpectrum(Rng);
    record.Material = MakeMaterial(c.r, c.g, c.b, c.a, c.r, c.g, c.b, c.a, 1, 1, 1, 1, 255, true);

    AppendRecord(std::move(record));
    ListHasChanged = true;
    // The record was moved into the list, so the name is read back from the stored record.
    return Objects.back().Name;
}

bool tObjectControls::AllowedToChangeName(const std::string& NewName) const {
    // The name is trimmed before the lookup, so " P " counts as taken when "P" exists.
    return NameIndex.Find(Trim(NewName), Objects) < 0;
}

std::string tObjectControls::GenerateValidName(const std::string& NameBase) {
    ListHasChanged = true;
    // An empty name would be mistaken for an unused involved-name entry, so a blank base always gets a
    // number.
    if (!IsAllBlank(NameBase) && AllowedToChangeName(NameBase)) return NameBase;
    // Hints are kept per base and start at 1; IndexErase and RebuildIndex clear them when a name
    // may have become free. Example: with "P" and "P (1)" taken, the search tries 1 and then 2 and
    // returns "P (2)" with hint 2.
    int& hint = NameNumberHints[NameBase];
    for (int n = std::max(hint, 1);; ++n) {
        std::string candidate = NameBase + " (" + std::to_string(n) + ")";
        if (AllowedToChangeName(candidate)) {
            hint = n; // n itself is taken once the caller uses the name, so start there next time
            return candidate;
        }
    }
}

bool tObjectControls::ChangeName(const std::string& OldName, const std::string& NewName) {
    // Only a blank new name is rejected. A name that is already taken is accepted here, leaving
    // two records that share it; IndexInsert and IndexErase handle that case.
    if (IsAllBlank(NewName)) return false;
    const int position = IndexOfObject(OldName);
    if (position < 0) return false;
    const std::string oldName = OldName; // the argument may alias a field rewritten below

    // The old name must leave the index while the record still carries it, and the new one goes in
    // only after the record carries it.
    IndexErase(oldName, position);
    Objects[static_cast<std::size_t>(position)].Name = NewName;
    IndexInsert(NewName, position);
    StructureChanged();

    // Every reference in the involved-name lists is rewritten, so constructions keep their inputs.
    for (tObjectData& object : Objects)
        for (std::string& involved : object.InvolvedObjectNames)
            if (involved == oldName) involved = NewName;
    // A running animation belongs to the object, not to its old name.
    for (tVectorDataForSmoothChange& change : SmoothChanges)
        if (change.ObjectName == oldName) change.ObjectName = NewName;
    // The old name's slot bits are merged into the new name's entry; the old entry stays in the
    // map.
    if (const auto hint = GlidingSlotHints.find(oldName); hint != GlidingSlotHints.end()) {
        const uint16_t slots = hint->second;
        GlidingSlotHints[NewName] |= slots;
    }

    ListHasChanged = true;
    return true;
}

// ---- Setters ----

void tObjectControls::SetVectorValueBounds(const std::string& name, int slot, Single Min, Single Max) {
    tObjectData* object = FindObject(name);
    // Unknown names and slot numbers outside 1 … 10 change nothing.
    if (object && IsValidSlotNumber(slot)) object->VectorValueBounds[SlotIndex(slot)] = {Min, Max};
}

void tObjectControls::SetConstructionDescription(const std::string& name, const std::string& Description) {
    tObjectData* object = FindObject(name);
    if (!object) return;
    object->ConstructionDescription = Description;
    // IsConstruction follows the description; an empty description also clears the involved names.
    object->IsConstruction = !Description.empty();
    if (!object->IsConstruction) object->InvolvedObjectNames = {};
    StructureChanged();
}

void tObjectControls::SetConstructionNames(const std::string& name, const tInvolvedObjectNames& names) {
    tObjectData* object = FindObject(name);
    // Involved names are stored only for constructions.
    if (!object || !object->IsConstruction) return;
    object->InvolvedObjectNames = names;
    StructureChanged();
}

void tObjectControls::SetMaterial(const std::string& name, const tMaterial& material) {
    if (tObjectData* object = FindObject(name)) object->Material = material;
}

void tObjectControls::SetTextureAllowed(const std::string& name, bool allowed) {
    tObjectData* object = FindObject(name);
    if (!object) return;
    object->Texture.TextureAllowed = allowed;
    // Disallowing textures also drops the texture name.
    if (!allowed) object->Texture.TextureName.clear();
}

void tObjectControls::SetTexture(const std::string& name, const std::string& TextureName) {
    tObjectData* object = FindObject(name);
    if (!object) return;
    // While textures are not allowed, the stored name is always empty.
    object->Texture.TextureName = object->Texture.TextureAllowed ? TextureName : std::string();
}

void tObjectControls::SetVisible(const std::string& name, bool value) {
    if (tObjectData* object = FindObject(name)) object->visible = value;
}

void tObjectControls::SetEditable(const std::string& name, bool value) {
    if (tObjectData* object = FindObject(name)) object->editable = value;
}

void tObjectControls::SetSpecialDescription(const std::string& name, const std::string& text) {
    tObjectData* object = FindObject(name);
    if (!object) return;
    object->SpecialDescription = text;
    ListHasChanged = false;
}

void tObjectControls::SetSelected(const std::string& name, bool value) {
    tObjectData* object = FindObject(name);
    if (!object) return;
    object->selected = value;
    ListHasChanged = false;
}

void tObjectControls::SelectAll() {
    for (tObjectData& object : Objects) object.selected = true;
}

void tObjectControls::SelectNone() {
    for (tObjectData& object : Objects) object.selected = false;
}

void tObjectControls::SetHighlighted(const std::string& name) {
    // Clears all highlights first, so this call leaves at most one object highlighted.
    HighlightNone();
    if (tObjectData* object = FindObject(name)) object->highlighted = true;
    ListHasChanged = false;
}

void tObjectControls::HighlightNone() {
    for (tObjectData& object : Objects) object.highlighted = false;
}

// ---- Getters ----

std::string tObjectControls::GetCategory(const std::string& name) const {
    const tObjectData* object = FindObject(name);
    return object ? object->Category : std::string();
}

std::string tObjectControls::GetShortCategory(const std::string& name) const {
    const tObjectData* object = FindObject(name);
    return object ? object->ShortCategory : std::string();
}

tVector3f tObjectControls::GetVector(const std::string& name, int slot) const {
    const tObjectData* object = FindObject(name);
    // An unknown name or a slot outside 1 … 10 gives the zero vector.
    return object && IsValidSlotNumber(slot) ? object->Vectors[SlotIndex(slot)] : tVector3f{};
}

tValueBounds tObjectControls::GetVectorValueBounds(const std::string& name, int slot) const {
    const tObjectData* object = FindObject(name);
    return object && IsValidSlotNumber(slot) ? object->VectorValueBounds[SlotIndex(slot)] : tValueBounds{};
}

tVector3f tObjectControls::GetCenter(const std::string& name) const {
    const tObjectData* object = FindObject(name);
    // The :: calls the free GetCenter of the category catalog, not this member.
    return object ? ::GetCenter(object->Category, object->Vectors) : tVector3f{};
}

tMaterial tObjectControls::GetMaterial(const std::string& name) const {
    const tObjectData* object = FindObject(name);
    return object ? object->Material : tMaterial{};
}

tTexture tObjectControls::GetTexture(const std::string& name) const {
    const tObjectData* object = FindObject(name);
    return object ? object->Texture : tTexture{};
}

std::string tObjectControls::GetConstructionDescription(const std::string& name) const {
    const tObjectData* object = FindObject(name);
    return object ? object->ConstructionDescription : std::string();
}

tInvolvedObjectNames tObjectControls::GetInvolvedObjectNames(const std::string& name) const {
    const tObjectData* object = FindObject(name);
    return object ? object->InvolvedObjectNames : tInvolvedObjectNames{};
}

std::string tObjectControls::GetSpecialDescription(const std::string& name) const {
    const tObjectData* object = FindObject(name);
    return object ? object->SpecialDescription : std::string();
}

// k picks the involved-name entry and slot picks the slot of that object. An empty or unknown
// involved name falls through GetVector to the zero vector.
tVector3f tObjectControls::GetVectorFromInvolvedObject(const std::string& name, int k, int slot) const {
    const tObjectData* object = FindObject(name);
    if (!object || !IsValidSlotNumber(k)) return {};
    return GetVector(object->InvolvedObjectNames[SlotIndex(k)], slot);
}

tVector3f tObjectControls::GetCenterFromInvolvedObject(const std::string& name, int k) const {
    const tObjectData* object = FindObject(name);
    if (!object || !IsValidSlotNumber(k)) return {};
    return GetCenter(object->InvolvedObjectNames[SlotIndex(k)]);
}

bool tObjectControls::IsVisible(const std::string& name) const {
    const tObjectData* object = FindObject(name);
    return object && object->visible;
}

bool tObjectControls::IsEditable(const std::string& name) const {
    const tObjectData* object = FindObject(name);
    return object && object->editable;
}

bool tObjectControls::IsSelected(const std::string& name) const {
    const tObjectData* object = FindObject(name);
    return object && object->selected;
}

bool tObjectControls::IsHighlighted(const std::string& name) const {
    const tObjectData* object = FindObject(name);
    return object && object->highlighted;
}

bool tObjectControls::IsTextureAllowed(const std::string& name) const {
    const tObjectData* object = FindObject(name);
    return object && object->Texture.TextureAllowed;
}

bool tObjectControls::IsConstruction(const std::string& name) const {
    const tObjectData* object = FindObject(name);
    return object && object->IsConstruction;
}

bool tObjectControls::IsAllowedToSelect(const std::string& name) const {
    const tObjectData* object = FindObject(name);
    // Auxiliary objects, those with a special description, cannot be selected.
    return object && object->SpecialDescription.empty();
}

// Returns a copy with the selection and highlight flags cleared; an index out of range gives a
// default record.
tObjectData tObjectControls::GetObjectData(int index) const {
    if (index < 0 || index >= GetObjectsCount()) return {};
    tObjectData copy = Objects[static_cast<std::size_t>(index)];
    copy.selected = false;
    copy.highlighted = false;
    return copy;
}

// ---- Lists ----

std::string tObjectControls::GetObjectNamesForObjectList() const {
    // Names are joined by '\r' with a trailing '\r', e.g. "xy\rP\r"; auxiliary objects are left
    // out.
    std::string text;
    for (const tObjectData& object : Objects)
        if (object.SpecialDescription.empty()) text += object.Name + '\r';
    return text;
}

// Lists only saved camera positions, in list order, in the same '\r' format.
std::string tObjectControls::GetObjectNamesForSavedCameraPositionList() const {
    std::string text;
    for (const tObjectData& object : Objects)
        if (object.SpecialDescription == kSpecialDescriptionCameraPosition) text += object.Name + '\r';
    return text;
}
