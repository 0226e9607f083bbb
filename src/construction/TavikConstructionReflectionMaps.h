// The three point reflections (at a point, about a line, about a plane), the mirror read from an input of a
// construction, and the copying of a whole object's slots through a reflection or a translation.
#pragma once

#include "TavikConstructionGeometry.h"
#include "TavikConstructionRoutine.h"

#include <array>
#include <cstdint>
#include <string_view>

// R(X) = X + 2·(C − X).
tVector3d ReflectPointAtPoint(const tVector3d& X, const tVector3d& C);
// R(X) = 2·F − X with F the foot of X on the line through A with direction d; NaN for d = 0.
tVector3d ReflectPointAboutLine(const tVector3d& X, const tVector3d& A, const tVector3d& d);
// R(X) = 2·(X + n·((k − n·X) / (n·n))) − X for the plane n·x = k; NaN for n = 0.
tVector3d ReflectPointAboutPlane(const tVector3d& X, const tVector3d& n, double k);

// One of the three reflections with its mirror.
struct tMirror {
    enum class tType : uint8_t { AtPoint, AboutLine, AboutPlane };
    tType Type = tType::AtPoint;
    tVector3d A;  // the centre, or a point of the mirror line
    tVector3d D;  // the direction of the mirror line, or the normal of the mirror plane
    double K = 0; // the constant of the mirror plane n·x = k

    tVector3d Map(const tVector3d& X) const;
    // The image of the direction v attached at the base B: R(B + v) − R(B); at a point simply −v.
    tVector3d MapDirection(const tVector3d& B, const tVector3d& v) const;
};

// The mirror of the given type from the category and slots 1 to 4 of the object that defines it (the same
// rules as the readers below); the reports print their derivation from it.
tMirror MirrorFromSlots(tMirror::tType type, std::string_view category,
                        const std::array<tVector3f, 4>& slots);

// The centre C = slot 1 of entry k.
tMirror MirrorAtPoint(const tConstructionCall& call, int k);
// The line of entry k: "LINE:POINT_VECTOR" gives A = slot 1, d = slot 2; "LINE:POINT_POINT" gives A = slot 1,
// d = slot 2 − slot 1. Any other category counts as (0, 0, 0) and makes every image NaN.
tMirror MirrorAboutLine(const tConstructionCall& call, int k);
// The plane of entry k in coordinate form, converted from whichever plane form it has (n = u × v, k = n·P;
// n = (B − A) × (C − A), k = n·A; n, k = n·P; or the coefficients themselves). Any other category counts as
// n = (0, 0, 0) and makes every image NaN.
tMirror MirrorAboutPlane(const tConstructionCall& call, int k);

// The foot of the origin on the plane n·x = k, which stands for a plane in coordinate form; NaN for n = 0.
tVector3d FootOfOrigin(const tVector3d& n, double constant);

// Which involved entries hold the object that is moved or mirrored and the translation vector, centre or
// mirror, for the four families (the inputs are in the sorted order of the creation).
enum class tMappingFamily : uint8_t { Translation, AtPoint, AboutLine, AboutPlane };
struct tMappingEntries {
    int Object = 0;
    int Mapping = 0;
};
// `entry2ShortCategory` is the short category of entry 2: the centre or mirror is entry 2 when it has the
// family's short category, else entry 1.
tMappingEntries MappingEntries(tMappingFamily family, tConstructionKind kind,
                               std::string_view entry2ShortCategory);

// Writes the mirror image of the object in entry `objectEntry` into the construction's slots: points mapped,
// directions mapped as differences, scalars copied, a plane in coordinate form through its foot point.
void ReflectObject(const tConstructionCall& call, int objectEntry, const tMirror& mirror);
// The one reflection whose result has another category: the axis-parallel box given by two corners, mirrored
// about a line, becomes a box given by its centre, the image of the upright orientation (0, 0, 10) and its
// edge lengths.
void ReflectCuboidCornersAboutLine(const tConstructionCall& call, int objectEntry, const tMirror& mirror);
// Writes the object in entry `objectEntry` moved by t: points moved, directions and scalars copied, a plane
// in coordinate form with its constant moved.
void TranslateObject(const tConstructionCall& call, int objectEntry, const tVector3d& t);
