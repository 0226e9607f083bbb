// The 27 creation handlers of the create dialog: name, category, random starting values, bounds, textures
// and materials of every free object the "Erstellen" panel makes.
#include "uPopupDialogCreate.h"

#include "TavikCategories.h"
#include "TavikLanguages.h"
#include "TavikMath.h"
#include "TavikObjectsProcedures.h"
#include "TavikRandom.h"

namespace {
// Upper limit for radius and length slots, with a lower limit of 0, so these values cannot go
// negative.
constexpr Single kNoUpperBound = 99999;
} // namespace

tMaterial GreyAxisMaterial() {
    const Single g = 0.29411766f; // 75 / 255
    return MakeMaterial(g, g, g, 1, g, g, g, 1, g, g, g, 1, 254.5f, true);
}

// Same argument layout as GreyAxisMaterial, with 1 in place of the grey value and 0.6 in place of
// each 1.
tMaterial WhitePlaneMaterial() {
    return MakeMaterial(1, 1, 1, 0.6f, 1, 1, 1, 0.6f, 1, 1, 1, 0.6f, 254.5f, true);
}

// ---- Building blocks ----

void TPopupDialogCreate::Rises(const std::string& Name, int Slot, const tVector3f& Value) {
    // The first write places the value on the ground plane at once, and the second glides it up to
    // its height. For (3, 7, 12) the object appears at (3, 7, 0) and rises to (3, 7, 12).
    Objects.SetVector(Name, Slot, {Value.x, Value.y, 0}, false);
    Objects.SetVector(Name, Slot, Value, true);
}

void TPopupDialogCreate::Grows(const std::string& Name, int Slot, const tVector3f& Value) {
    Objects.SetVector(Name, Slot, Value, true);
}

void TPopupDialogCreate::Direct(const std::string& Name, int Slot, const tVector3f& Value) {
    Objects.SetVector(Name, Slot, Value, false);
}

tVector3f TPopupDialogCreate::RV(int n) {
    return RandomVector(n, Rng);
}

// Bounds 0 and n - 1, so R(20) draws from 0 to 19 and R(10) + 1 from 1 to 10.
int TPopupDialogCreate::R(int n) {
    return Rng.UniformInt(0, n - 1);
}

// The name returned by the object list, not the translated base name, is the one every later call
// must use. Marking the object editable makes it a free object.
std::string TPopupDialogCreate::NewObject(const char* NameKey, const char* Category) {
    const std::string name = Objects.CreateNewObject(Language.GetTranslationObjects(NameKey), Category);
    Objects.SetEditable(name, true);
    return name;
}

void TPopupDialogCreate::AllowTextures(const std::string& Name, const char* Texture) {
    Objects.SetTextureAllowed(Name, true);
    if (Texture != nullptr) Objects.SetTexture(Name, Texture);
}

std::string TPopupDialogCreate::Finish(const std::string& Name) {
    SelectCurrentObject(Name);
    return Name;
}

// A scalar is stored in the x component of a vector slot, with y and z left at 0.
static tVector3f Scalar(int value) {
    return {static_cast<Single>(value), 0, 0};
}

// ---- Objects created at once by their button ----

std::string TPopupDialogCreate::SpeedButtonCreateVariableClick() {
    const std::string name = NewObject("VARIABLE", kCategoryVariable);
    // The variable glides from its initial 0 to a value between 0 and 19.
    Grows(name, 1, Scalar(R(20)));
    return Finish(name);
}

std::string TPopupDialogCreate::SpeedButtonCreatePointClick() {
    const std::string name = NewObject("POINT", kCategoryPoint);
    Rises(name, 1, RV(20));
    return Finish(name);
}

std::string TPopupDialogCreate::SpeedButtonCreateVectorClick() {
    const std::string name = NewObject("VECTOR", kCategoryVector);
    Rises(name, 1, RV(20));
    // The vector's second slot is set to zero at once, without a glide.
    Direct(name, 2, {0, 0, 0});
    return Finish(name);
}

std::string TPopupDialogCreate::SpeedButtonCreateCircleClick() {
    const std::string name = NewObject("CIRCLE", kCategoryCirclePointVectorRadius);
    Rises(name, 1, RV(20));
    Rises(name, 2, RV(10));
    // The radius is set directly to a value from 1 to 10, so a drawn 0 still gives a visible
    // circle.
    Direct(name, 3, Scalar(R(10) + 1));
    Objects.SetVectorValueBounds(name, 3, 0, kNoUpperBound);
    AllowTextures(name);
    return Finish(name);
}

std::string TPopupDialogCreate::SpeedButtonCreateCylinderClick() {
    const std::string name = NewObject("CYLINDER", kCategoryCylinderPointVectorRadius);
    // The axis and the base are drawn before any write. The base is set without a glide, while the
    // axis rises from its ground projection.
    const tVector3f axis = RV(10);
    const tVector3f base = RV(10);
    Direct(name, 1, {base.x, base.y, 0});
    Direct(name, 1, base);
    Rises(name, 2, axis);
    Direct(name, 3, Scalar(R(5) + 1));
    Objects.SetVectorValueBounds(name, 3, 0, kNoUpperBound);
    AllowTextures(name);
    return Finish(name);
}

std::string TPopupDialogCreate::MenuItemCone_PointVectorLengthRadiusRadiusClick() {
    const std::string name = NewObject("CONE", kCategoryConePointVectorLengthRadiusRadius);
    Rises(name, 1, RV(10));
    Direct(name, 2, RV(10));
    // Slots 3 to 5 (the length and the two radii) each get a value from 1 to 10 and the same
    // non-negative bounds.
    for (int slot = 3; slot <= 5; ++slot) {
        Direct(name, slot, Scalar(R(10) + 1));
        Objects.SetVectorValueBounds(name, slot, 0, kNoUpperBound);
    }
    return Finish(name);
}

// ---- Lines and segments ----

std::string TPopupDialogCreate::MenuItemLine_PointVectorClick() {
    const std::string name = NewObject("LINE", kCategoryLinePointVector);
    const tVector3f p = RV(10);
    const tVector3f v = RV(10);
    Rises(name, 1, p);
    Rises(name, 2, v);
    return Finish(name);
}

std::string TPopupDialogCreate::MenuItemLine_PointPointClick() {
    const std::string name = NewObject("LINE", kCategoryLinePointPoint);
    const tVector3f p = RV(20);
    const tVector3f q = RV(20);
    Rises(name, 1, p);
    Rises(name, 2, q);
    return Finish(name);
}

namespace {
// A ready-made axis: its translation key and the direction it glides to.
struct tAxisLine {
    const char* NameKey;
    tVector3f Direction;
};
constexpr tAxisLine kXAxis{"X-AXIS", {10, 0, 0}};
constexpr tAxisLine kYAxis{"Y-AXIS", {0, 10, 0}};
constexpr tAxisLine kZAxis{"Z-AXIS", {0, 0, 10}};
} // namespace

// Repeats the steps of NewObject, Rises, AllowTextures and Finish through public members, plus the
// grey material. The origin stays at (0, 0, 0). The direction starts at its ground projection, so
// the x axis stands at (10, 0, 0) at once, while the z axis grows from (0, 0, 0) to (0, 0, 10).
static std::string CreateAxis(TPopupDialogCreate& dialog, tObjectControls& objects, const tLanguage& language,
                              const tAxisLine& axis) {
    const std::string name =
        objects.CreateNewObject(language.GetTranslationObjects(axis.NameKey), kCategoryLinePointVector);
    objects.SetEditable(name, true);
    objects.SetVector(name, 1, {0, 0, 0}, false);
    objects.SetVector(name, 1, {0, 0, 0}, true);
    objects.SetVector(name, 2, {axis.Direction.x, axis.Direction.y, 0}, false);
    objects.SetVector(name, 2, axis.Direction, true);
    objects.SetTextureAllowed(name, true);
    objects.SetTexture(name, "TEXTURE_GRID_AXES");
    objects.SetMaterial(name, GreyAxisMaterial());
    dialog.SelectCurrentObject(name);
    return name;
}

std::string TPopupDialogCreate::MenuItemLine_xAxisClick() {
    return CreateAxis(*this, Objects, Language, kXAxis);
}
std::string TPopupDialogCreate::MenuItemLine_yAxisClick() {
    return CreateAxis(*this, Objects, Language, kYAxis);
}
std::string TPopupDialogCreate::MenuItemLine_zAxisClick() {
    return CreateAxis(*this, Objects, Language, kZAxis);
}

// Point and direction are drawn from the same range of 20 and both rise from the ground plane.
std::string TPopupDialogCreate::MenuItemSegment_PointVectorClick() {
    const std::string name = NewObject("SEGMENT", kCategorySegmentPointVector);
    const tVector3f p = RV(20);
    const tVector3f v = RV(20);
    Rises(name, 1, p);
    Rises(name, 2, v);
    return Finish(name);
}

// Both end points rise from the ground plane to their drawn heights.
std::string TPopupDialogCreate::MenuItemSegment_PointPointClick() {
    const std::string name = NewObject("SEGMENT", kCategorySegmentPointPoint);
    const tVector3f p = RV(20);
    const tVector3f q = RV(20);
    Rises(name, 1, p);
    Rises(name, 2, q);
    return Finish(name);
}
