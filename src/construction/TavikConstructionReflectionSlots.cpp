// The slot roles of the 26 categories that translations and reflections copy: one row per object token.
#include "TavikConstructionReflectionSlots.h"

namespace {

using R = tSlotRole;
constexpr R P = R::Point;
constexpr R D = R::Direction;
constexpr R S = R::Scalar;
constexpr R C = R::Coefficient;
constexpr R U = R::Unused;

// There is one row per category with the roles of slots 1 to 5; BaseSlot stays 1 except for the
// vector. The category text must equal the object's category exactly for FindMovableLayout to find
// the row.
constexpr std::array<tMovableLayout, 26> kLayouts{{
    {"POINT", {P, U, U, U, U}},
    // The components of a vector hang at its start point, which lives in slot 2.
    {"VECTOR", {D, P, U, U, U}, 2},
    {"LINE:POINT_VECTOR", {P, D, U, U, U}},
    {"LINE:POINT_POINT", {P, P, U, U, U}},
    {"SEGMENT:POINT_VECTOR", {P, D, U, U, U}},
    {"SEGMENT:POINT_POINT", {P, P, U, U, U}},
    {"PLANE:POINT_VECTOR_VECTOR", {P, D, D, U, U}},
    {"PLANE:POINT_POINT_POINT", {P, P, P, U, U}},
    {"PLANE:POINT_VECTOR", {P, D, U, U, U}},
    {"PLANE:COORDINATES", {C, C, C, C, U}},
    {"SPHERE:POINT_RADIUS", {P, S, U, U, U}},
    {"SPHERE:POINT_VECTOR", {P, D, U, U, U}},
    {"SPHERE:POINT_POINT", {P, P, U, U, U}},
    {"CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS", {P, D, S, S, S}},
    {"CONE:POINT_VECTOR_ANGLE", {P, D, S, U, U}},
    {"DOUBLECONE:POINT_VECTOR_ANGLE", {P, D, S, U, U}},
    {"CUBOID:POINT_VECTOR_DIMENSION", {P, D, S, S, S}},
    {"CUBOID:POINT_POINT", {P, P, U, U, U}},
    {"TEXT:2D", {P, U, U, U, U}},
    {"TEXT:3D", {P, U, U, U, U}},
    {"TRIANGLE:POINT_POINT_POINT", {P, P, P, U, U}},
    {"TRIANGLE:POINT_VECTOR_VECTOR", {P, D, D, U, U}},
    {"QUADRANGLE:POINT_POINT_POINT_POINT", {P, P, P, P, U}},
    {"QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR", {P, D, D, D, U}},
    {"CIRCLE:POINT_VECTOR_RADIUS", {P, D, S, U, U}},
    {"CYLINDER:POINT_VECTOR_RADIUS", {P, D, S, U, U}},
}};

} // namespace

// This returns the highest used slot, not the number of used slots: 1 for POINT, 4 for
// PLANE:COORDINATES, 5 for the cone given by length and radii, and 0 when every role is Unused.
int tMovableLayout::SlotCount() const {
    int count = 0;
    for (int slot = 1; slot <= kMovableSlots; ++slot)
        if (Role(slot) != tSlotRole::Unused) count = slot;
    return count;
}

// A linear search of the 26 rows in which the first exact match wins; nullptr makes ReflectObject
// and TranslateObject write nothing.
const tMovableLayout* FindMovableLayout(std::string_view category) {
    for (const tMovableLayout& layout : kLayouts)
        if (layout.Category == category) return &layout;
    return nullptr;
}
