// The create dialog's handlers for planes, triangles, quadrangles and spheres.
#include "uPopupDialogCreate.h"

#include "TavikCategories.h"
#include "TavikObjectsProcedures.h"

namespace {
// Upper bound set on slot 2 of the point-radius sphere, whose lower bound there is 0.
constexpr Single kNoUpperBound = 99999;
} // namespace

// ---- Planes ----

std::string TPopupDialogCreate::MenuItemPlane_PointVectorVectorClick() {
    // Each of the three slots gets its own RV(10) vector, while the point-point-point plane below
    // passes RV(20). Every handler in this file except the coordinate planes runs the same steps:
    // NewObject, slot values, AllowTextures, then the result of Finish.
    const std::string name = NewObject("PLANE", kCategoryPlanePointVectorVector);
    for (int slot = 1; slot <= 3; ++slot) Rises(name, slot, RV(10));
    AllowTextures(name);
    return Finish(name);
}

std::string TPopupDialogCreate::MenuItemPlane_PointPointPointClick() {
    const std::string name = NewObject("PLANE", kCategoryPlanePointPointPoint);
    for (int slot = 1; slot <= 3; ++slot) Rises(name, slot, RV(20));
    AllowTextures(name);
    return Finish(name);
}

std::string TPopupDialogCreate::MenuItemPlane_PointVectorClick() {
    const std::string name = NewObject("PLANE", kCategoryPlanePointVector);
    // Slot 1 takes RV(20) and slot 2 RV(10); only these two slots are filled here.
    Rises(name, 1, RV(20));
    Rises(name, 2, RV(10));
    AllowTextures(name);
    return Finish(name);
}

std::string TPopupDialogCreate::MenuItemPlane_CoordinatesClick() {
    const std::string name = NewObject("PLANE", kCategoryPlaneCoordinates);
    // Four whole numbers are drawn: a, b and c from R(10), d from R(100). Each goes into the x
    // component of its own slot 1 to 4 with y and z left 0, so a draw of a = 3 stores slot 1 as
    // {3, 0, 0}.
    const int a = R(10), b = R(10), c = R(10), d = R(100);
    Grows(name, 1, {static_cast<Single>(a), 0, 0});
    Grows(name, 2, {static_cast<Single>(b), 0, 0});
    Grows(name, 3, {static_cast<Single>(c), 0, 0});
    Grows(name, 4, {static_cast<Single>(d), 0, 0});
    AllowTextures(name);
    return Finish(name);
}

namespace {
// One fixed plane: the key its handler passes to NewObject, the vectors stored in slots 2 and 3,
// and the texture key set on the object.
struct tCoordinatePlane {
    const char* NameKey;
    tVector3f First, Second;
    const char* Texture;
};
constexpr tCoordinatePlane kPlaneXY{"XY-PLANE", {10, 0, 0}, {0, 10, 0}, "TEXTURE_GRID_XY"};
constexpr tCoordinatePlane kPlaneXZ{"XZ-PLANE", {10, 0, 0}, {0, 0, 10}, "TEXTURE_GRID_XZ"};
constexpr tCoordinatePlane kPlaneYZ{"YZ-PLANE", {0, 10, 0}, {0, 0, 10}, "TEXTURE_GRID_YZ"};
} // namespace

// Fills an already created plane with fixed values instead of random draws: slot 1 gets the
// origin, and slots 2 and 3 get the plane's First and Second. It then turns textures on, sets the
// plane's texture and WhitePlaneMaterial, and selects the object through the dialog. It returns
// the name it was given.
static std::string CreateCoordinatePlane(TPopupDialogCreate& dialog, tObjectControls& objects,
                                         const std::string& name, const tCoordinatePlane& plane) {
    const tVector3f values[3] = {{0, 0, 0}, plane.First, plane.Second};
    for (int slot = 1; slot <= 3; ++slot) {
        const tVector3f v = values[slot - 1];
        // Each slot is written twice, first with z forced to 0 and the last flag false, then in
        // full with the flag true. For the XZ plane, slot 3 goes {0, 0, 0} then {0, 0, 10}; for
        // the XY plane both writes are equal.
        objects.SetVector(name, slot, {v.x, v.y, 0}, false);
        objects.SetVector(name, slot, v, true);
    }
    objects.SetTextureAllowed(name, true);
    objects.SetTexture(name, plane.Texture);
    objects.SetMaterial(name, WhitePlaneMaterial());
    dialog.SelectCurrentObject(name);
    return name;
}

std::string TPopupDialogCreate::MenuItemPlane_PlaneXYClick() {
    // All three coordinate planes use the point-vector-vector category; only the name key and the
    // tCoordinatePlane differ.
    return CreateCoordinatePlane(*this, Objects, NewObject("XY-PLANE", kCategoryPlanePointVectorVector),
                                 kPlaneXY);
}
std::string TPopupDialogCreate::MenuItemPlane_PlaneXZClick() {
    return CreateCoordinatePlane(*this, Objects, NewObject("XZ-PLANE", kCategoryPlanePointVectorVector),
                                 kPlaneXZ);
}
std::string TPopupDialogCreate::MenuItemPlane_PlaneYZClick() {
    return CreateCoordinatePlane(*this, Objects, NewObject("YZ-PLANE", kCategoryPlanePointVectorVector),
                                 kPlaneYZ);
}

// ---- Triangles and quadrangles ----

std::string TPopupDialogCreate::MenuItemTriangle_PointPointPointClick() {
    const std::string name = NewObject("TRIANGLE", kCategoryTrianglePointPointPoint);
    for (int slot = 1; slot <= 3; ++slot) Rises(name, slot, RV(20));
    AllowTextures(name);
    return Finish(name);
}

std::string TPopupDialogCreate::MenuItemTriangle_PointVectorVectorClick() {
    const std::string name = NewObject("TRIANGLE", kCategoryTrianglePointVectorVector);
    for (int slot = 1; slot <= 3; ++slot) Rises(name, slot, RV(10));
    AllowTextures(name);
    return Finish(name);
}

std::string TPopupDialogCreate::MenuItemQuadrangle_PointPointPointPointClick() {
    const std::string name = NewObject("QUADRANGLE", kCategoryQuadranglePointPointPointPoint);
    // Quadrangles fill four slots, triangles three. The point-based variants pass RV(20) and the
    // vector-based ones RV(10).
    for (int slot = 1; slot <= 4; ++slot) Rises(name, slot, RV(20));
    AllowTextures(name);
    return Finish(name);
}

std::string TPopupDialogCreate::MenuItemQuadrangle_PointVectorVectorVectorClick() {
    const std::string name = NewObject("QUADRANGLE", kCategoryQuadranglePointVectorVectorVector);
    for (int slot = 1; slot <= 4; ++slot) Rises(name, slot, RV(10));
    AllowTextures(name);
    return Finish(name);
}

// ---- Spheres ----

std::string TPopupDialogCreate::MenuItemSphere_PointRadiusClick() {
    const std::string name = NewObject("SPHERE", kCategorySpherePointRadius);
    Rises(name, 1, RV(20));
    // The value goes into the x component of slot 2 as R(15) + 1, so a draw of 4 stores {5, 0, 0}.
    // That slot is then bounded to 0..kNoUpperBound.
    Direct(name, 2, {static_cast<Single>(R(15) + 1), 0, 0});
    Objects.SetVectorValueBounds(name, 2, 0, kNoUpperBound);
    AllowTextures(name);
    return Finish(name);
}

std::string TPopupDialogCreate::MenuItemSphere_PointVectorClick() {
    const std::string name = NewObject("SPHERE", kCategorySpherePointVector);
    Rises(name, 1, RV(10));
    // Slot 2 is set through Direct with RV(5) rather than through Rises.
    Direct(name, 2, RV(5));
    AllowTextures(name);
    return Finish(name);
}

std::string TPopupDialogCreate::MenuItemSphere_PointPointClick() {
    const std::string name = NewObject("SPHERE", kCategorySpherePointPoint);
    // Both points are drawn into locals before either is used, so p is drawn before q.
    const tVector3f p = RV(5);
    const tVector3f q = RV(5);
    Rises(name, 1, p);
    Rises(name, 2, q);
    AllowTextures(name);
    return Finish(name);
}
