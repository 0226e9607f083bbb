// The store's render cursor: the renderer and picking walk the list without name lookups.
#include "TavikObjectsProcedures.h"

// Puts the cursor before the first object, so the first SetRenderPointerToNextObject moves it to
// position 0; a walk resets, then advances and reads until IsRenderPointerAtLastObject.
void tObjectControls::ResetRenderPointer() {
    RenderObjectPointer = -1;
}

// Never moves past the last position: on the last object the call changes nothing, and on an empty
// list (count − 1 = −1) a reset cursor stays at −1.
void tObjectControls::SetRenderPointerToNextObject() {
    if (RenderObjectPointer < GetObjectsCount() - 1) ++RenderObjectPointer;
}

// On an empty list a reset cursor (−1) already counts as the last object, so a walk that checks
// this before advancing ends at once.
bool tObjectControls::IsRenderPointerAtLastObject() const {
    return RenderObjectPointer == GetObjectsCount() - 1;
}

// Shared by every reader below; nullptr covers both the reset state and a cursor left beyond the
// end, so each reader returns its default instead of indexing out of range.
const tObjectData* tObjectControls::CurrentRenderObject() const {
    if (RenderObjectPointer < 0 || RenderObjectPointer >= GetObjectsCount()) return nullptr;
    return &Objects[static_cast<std::size_t>(RenderObjectPointer)];
}

const tObjectData* tObjectControls::GetObjectFromCurrentRenderPointer() const {
    return CurrentRenderObject();
}

std::string tObjectControls::GetObjectNameFromCurrentRenderPointer() const {
    const tObjectData* object = CurrentRenderObject();
    return object ? object->Name : std::string();
}

std::string tObjectControls::GetObjectCategoryFromCurrentRenderPointer() const {
    const tObjectData* object = CurrentRenderObject();
    return object ? object->Category : std::string();
}

// Slots are numbered 1 … 10; an invalid slot or no object gives a default vector.
tVector3f tObjectControls::GetObjectVectorFromCurrentRenderPointer(int slot) const {
    const tObjectData* object = CurrentRenderObject();
    return object && IsValidSlotNumber(slot) ? object->Vectors[SlotIndex(slot)] : tVector3f{};
}

tMaterial tObjectControls::GetObjectMaterialFromCurrentRenderPointer() const {
    const tObjectData* object = CurrentRenderObject();
    return object ? object->Material : tMaterial{};
}

tTexture tObjectControls::GetObjectTextureFromCurrentRenderPointer() const {
    const tObjectData* object = CurrentRenderObject();
    return object ? object->Texture : tTexture{};
}

// The three flags read false when the cursor is on no object.
bool tObjectControls::IsObjectVisibleFromCurrentRenderPointer() const {
    const tObjectData* object = CurrentRenderObject();
    return object && object->visible;
}

bool tObjectControls::IsObjectSelectedFromCurrentRenderPointer() const {
    const tObjectData* object = CurrentRenderObject();
    return object && object->selected;
}

bool tObjectControls::IsObjectHighlightedFromCurrentRenderPointer() const {
    const tObjectData* object = CurrentRenderObject();
    return object && object->highlighted;
}

std::string tObjectControls::GetObjectSpecialDescriptionFromCurrentRenderPointer() const {
    const tObjectData* object = CurrentRenderObject();
    return object ? object->SpecialDescription : std::string();
}
