// Shared by the translation and reflection tests: the 26 object tokens with the meaning of their slots,
// random whole-number objects and mirrors, a reference point map per mirror, and helpers to bind and compare.
#pragma once

#include "ConstructionFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace refl {

// Reference values are computed in double and converted back to Single only when they are compared
// with slot values.
struct tVec {
    double x = 0, y = 0, z = 0;
};
inline tVec V(const tVector3f& v) {
    return {v.x, v.y, v.z};
}
// Rounds each component to Single, so expected values are compared at the slots' own precision.
inline tVector3f F(const tVec& v) {
    return {static_cast<Single>(v.x), static_cast<Single>(v.y), static_cast<Single>(v.z)};
}
inline tVec operator+(tVec a, tVec b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline tVec operator-(tVec a, tVec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
// Only a scalar on the left is supported, as in 0.5 * (a + b).
inline tVec operator*(double s, tVec a) {
    return {s * a.x, s * a.y, s * a.z};
}
inline double Dot(tVec a, tVec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline tVec Cross(tVec a, tVec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(tVec a) {
    return std::sqrt(Dot(a, a));
}

// What a slot of an object means (from the category catalog): a point, a direction hanging at the base
// point, a scalar, or a coefficient of a·x + b·y + c·z = k.
enum class tRole { Point, Direction, Scalar, Coefficient };

// Token is the text used in construction descriptions, Category is the object category, and Base
// is the slot holding the point at which direction slots hang. Base defaults to 1, and only
// VECTOR, whose point is in slot 2, changes it.
struct tToken {
    std::string Token;
    std::string Category;
    std::vector<tRole> Roles; // slots 1, 2, …
    int Base = 1;
};

inline const std::vector<tToken>& Tokens() {
    using R = tRole;
    // Short aliases keep each token's role list on one line.
    constexpr R P = R::Point, D = R::Direction, S = R::Scalar, C = R::Coefficient;
    static const std::vector<tToken> tokens{
        {"POINT", "POINT", {P}},
        {"VECTOR", "VECTOR", {D, P}, 2},
        {"LINE_(POINT_VECTOR)", "LINE:POINT_VECTOR", {P, D}},
        {"LINE_(POINT_POINT)", "LINE:POINT_POINT", {P, P}},
        {"SEGMENT_(POINT_VECTOR)", "SEGMENT:POINT_VECTOR", {P, D}},
        {"SEGMENT_(POINT_POINT)", "SEGMENT:POINT_POINT", {P, P}},
        {"PLANE_(POINT_VECTOR_VECTOR)", "PLANE:POINT_VECTOR_VECTOR", {P, D, D}},
        {"PLANE_(POINT_POINT_POINT)", "PLANE:POINT_POINT_POINT", {P, P, P}},
        {"PLANE_(POINT_VECTOR)", "PLANE:POINT_VECTOR", {P, D}},
        {"PLANE_(COORDINATES)", "PLANE:COORDINATES", {C, C, C, C}},
        {"SPHERE_(POINT_RADIUS)", "SPHERE:POINT_RADIUS", {P, S}},
        {"SPHERE_(POINT_VECTOR)", "SPHERE:POINT_VECTOR", {P, D}},
        {"SPHERE_(POINT_POINT)", "SPHERE:POINT_POINT", {P, P}},
        {"CONE_(POINT_VECTOR_LENGTH_RADIUS_RADIUS)",
         "CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS",
         {P, D, S, S, S}},
        {"CONE_(POINT_VECTOR_ANGLE)", "CONE:POINT_VECTOR_ANGLE", {P, D, S}},
        {"DOUBLECONE_(POINT_VECTOR_ANGLE)", "DOUBLECONE:POINT_VECTOR_ANGLE", {P, D, S}},
        {"CUBOID_(POINT_VECTOR_DIMENSION)", "CUBOID:POINT_VECTOR_DIMENSION", {P, D, S, S, S}},
        {"CUBOID_(POINT_POINT)", "CUBOID:POINT_POINT", {P, P}},
        {"TEXT2D", "TEXT:2D", {P}},
        {"TEXT3D", "TEXT:3D", {P}},
        {"TRIANGLE_(POINT_POINT_POINT)", "TRIANGLE:POINT_POINT_POINT", {P, P, P}},
        {"TRIANGLE_(POINT_VECTOR_VECTOR)", "TRIANGLE:POINT_VECTOR_VECTOR", {P, D, D}},
        {"QUADRANGLE_(POINT_POINT_POINT_POINT)", "QUADRANGLE:POINT_POINT_POINT_POINT", {P, P, P, P}},
        {"QUADRANGLE_(POINT_VECTOR_VECTOR_VECTOR)", "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR", {P, D, D, D}},
        {"CIRCLE_(POINT_VECTOR_RADIUS)", "CIRCLE:POINT_VECTOR_RADIUS", {P, D, S}},
        {"CYLINDER_(POINT_VECTOR_RADIUS)", "CYLINDER:POINT_VECTOR_RADIUS", {P, D, S}},
    };
    return tokens;
}

// Translation is used by the translation tests. The reflection loops iterate over kReflections,
// which leaves it out.
enum class tFamily { Translation, AtPoint, AboutLine, AboutPlane };

// Returns the text before the first colon, or the whole category when there is none, because
// substr with npos takes everything. For example, "PLANE:COORDINATES" gives "PLANE" and "POINT"
// gives "POINT".
inline std::string ShortOf(const std::string& category) {
    return category.substr(0, category.find(':'));
}

// Text tokens are offered only for translation, and the box given by corners is offered for every
// family except reflection about a plane; every other token is offered for all four families.
inline bool Offers(tFamily family, const tToken& token) {
    if (ShortOf(token.Category) == "TEXT") return family == tFamily::Translation;
    if (token.Category == "CUBOID:POINT_POINT") return family != tFamily::AboutPlane;
    return true;
}

// For example, AboutLine with "SPHERE_(POINT_RADIUS)" gives
// "CONSTRUCTION:REFLECTION_SPHERE_(POINT_RADIUS)_ABOUT_LINE". The final return is reached only for
// a value outside the four enumerators.
inline std::string Description(tFamily family, const std::string& token) {
    switch (family) {
    case tFamily::Translation:
        return "CONSTRUCTION:TRANSLATION_" + token + "_BY_VECTOR";
    case tFamily::AtPoint:
        return "CONSTRUCTION:REFLECTION_" + token + "_AT_POINT";
    case tFamily::AboutLine:
        return "CONSTRUCTION:REFLECTION_" + token + "_ABOUT_LINE";
    case tFamily::AboutPlane:
        return "CONSTRUCTION:REFLECTION_" + token + "_ABOUT_PLANE";
    }
    return {};
}

// Returns the type name that Create takes when a reflection or translation is made from a
// selection.
inline std::string CreationType(tFamily family) {
    switch (family) {
    case tFamily::Translation:
        return "TRANSLATION";
    case tFamily::AtPoint:
        return "REFLECTION_AT_POINT";
    case tFamily::AboutLine:
        return "REFLECTION_ABOUT_LINE";
    case tFamily::AboutPlane:
        return "REFLECTION_ABOUT_PLANE";
    }
    return {};
}

// This is the only pair whose result category differs from the token's own category.
inline bool IsCuboidCornersAboutLine(tFamily family, const tToken& token) {
    return family == tFamily::AboutLine && token.Category == "CUBOID:POINT_POINT";
}

inline std::string ResultCategory(tFamily family, const tToken& token) {
    return IsCuboidCornersAboutLine(family, token) ? "CUBOID:POINT_VECTOR_DIMENSION" : token.Category;
}

// The category sort puts these objects before the vector, centre or mirror.
inline bool ObjectIsEntry1(tFamily family, const tToken& token) {
    // Bind puts the object first when this is true, and otherwise puts the vector, centre or
    // mirror first. For example, a plane reflected about a plane comes first, but a plane
    // reflected about a line comes second.
    const std::string s = ShortOf(token.Category);
    switch (family) {
    case tFamily::Translation:
        return s == "POINT" || s == "VECTOR";
    case tFamily::AtPoint:
        return s == "POINT";
    case tFamily::AboutLine:
        return s == "POINT" || s == "VECTOR" || s == "LINE";
    case tFamily::AboutPlane:
        return s == "POINT" || s == "VECTOR" || s == "LINE" || s == "SEGMENT" || s == "PLANE";
    }
    return false;
}

// Reference reflection, written from the geometry (not from the engine's formulas): at a point, about a
// line through A with direction d, about the plane n·x = k.
struct tRefMirror {
    tFamily Family = tFamily::AtPoint;
    tVec A, D;
    double K = 0;

    // Dividing by D·D means neither the line direction nor the plane normal has to be a unit
    // vector. For example, (1,1,1) about D = (0,0,1) with K = 0 has its foot at (1,1,0) and its
    // image at (1,1,−1). Translation returns the point unchanged.
    tVec Map(tVec x) const {
        switch (Family) {
        case tFamily::AtPoint:
            return 2.0 * A - x;
        case tFamily::AboutLine: {
            const tVec foot = A + (Dot(x - A, D) / Dot(D, D)) * D;
            return 2.0 * foot - x;
        }
        case tFamily::AboutPlane: {
            const tVec foot = x + ((K - Dot(D, x)) / Dot(D, D)) * D;
            return 2.0 * foot - x;
        }
        case tFamily::Translation:
            break;
        }
        return x;
    }
};

inline ::testing::AssertionResult NearRel(const tVector3f& actual, const tVector3f& expected,
                                          double tolerance = 1e-4) {
    // The tolerance is relative when |e| > 1 and absolute otherwise: an expected 1000 allows 0.1,
    // while an expected 0.5 allows 1e-4. A NaN in actual makes the comparison false, so the check
    // fails.
    const auto close = [tolerance](double a, double e) {
        return std::fabs(a - e) <= tolerance * std::max(1.0, std::fabs(e));
    };
    if (close(actual.x, expected.x) && close(actual.y, expected.y) && close(actual.z, expected.z))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}
// Applies the same relative-or-absolute rule as NearRel to a single number.
inline ::testing::AssertionResult NearValue(double actual, double expected, double tolerance = 1e-4) {
    if (std::fabs(actual - expected) <= tolerance * std::max(1.0, std::fabs(expected)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

class ReflectionFixture : public ConstructionFixture {
  protected:
    // A fixed seed makes every run draw the same objects, so a failure can be repeated.
    tRandomGenerator Dice{20240611};
    // Counts the names handed out by Fresh, so each suggestion carries a new number.
    int Made = 0;

    // A name suggestion nobody has taken yet: the store numbers repeated suggestions by searching, which
    // would make scenes of a thousand objects slow.
    std::string Fresh(const std::string& base) { return base + std::to_string(++Made); }

    // Whole numbers are exact in Single, which is what allows exact comparisons of differences and
    // copied scalars.
    Single Whole(int lo = -9, int hi = 9) { return static_cast<Single>(Dice.UniformInt(lo, hi)); }
    tVector3f WholeVector() { return {Whole(), Whole(), Whole()}; }
    // Redraws until at least one component is non-zero, so directions and normals never vanish.
    tVector3f NonZeroVector() {
        tVector3f v{};
        do v = WholeVector();
        while (v.x == 0 && v.y == 0 && v.z == 0);
        return v;
    }

    // An object of the token's category with random whole-number slots; scalars carry y and z as well so
    // that copying the whole slot shows. A coordinate plane gets a non-zero normal.
    std::string RandomObject(const tToken& token) {
        const std::string name = Objects.CreateNewObject(Fresh(ShortOf(token.Category)), token.Category);
        // A coordinate plane keeps each coefficient in x, writing the normal's components to slots
        // 1 to 3 and k to slot 4.
        if (token.Roles.front() == tRole::Coefficient) {
            tVector3f n = NonZeroVector();
            const Single k = Whole();
            Objects.SetVector(name, 1, {n.x, 0, 0}, false);
            Objects.SetVector(name, 2, {n.y, 0, 0}, false);
            Objects.SetVector(name, 3, {n.z, 0, 0}, false);
            Objects.SetVector(name, 4, {k, 0, 0}, false);
            return name;
        }
        int slot = 1;
        for (const tRole role : token.Roles) {
            // A scalar's x is drawn from 1 to 9, so values such as radii are positive.
            const tVector3f value = role == tRole::Scalar      ? tVector3f{Whole(1, 9), Whole(), Whole()}
                                    : role == tRole::Direction ? NonZeroVector()
                                                               : WholeVector();
            Objects.SetVector(name, slot++, value, false);
        }
        return name;
    }

    // A random mirror of the family in the given form ("POINT", a line form or a plane form), never
    // degenerate.
    std::string RandomMirror(const std::string& category) {
        const std::string name = Objects.CreateNewObject(Fresh("m"), category);
        if (category == "POINT") {
            Objects.SetVector(name, 1, WholeVector(), false);
        } else if (category == "LINE:POINT_VECTOR" || category == "PLANE:POINT_VECTOR") {
            Objects.SetVector(name, 1, WholeVector(), false);
            Objects.SetVector(name, 2, NonZeroVector(), false);
        } else if (category == "LINE:POINT_POINT") {
            const tVector3f a = WholeVector();
            tVector3f b{};
            // Redraws the second point until it differs from the first, so the line has a
            // direction.
            do b = WholeVector();
            while (b.x == a.x && b.y == a.y && b.z == a.z);
            Objects.SetVector(name, 1, a, false);
            Objects.SetVector(name, 2, b, false);
        } else if (category == "PLANE:POINT_VECTOR_VECTOR" || category == "PLANE:POINT_POINT_POINT") {
            const bool points = category == "PLANE:POINT_POINT_POINT";
            tVector3f p{}, u{}, w{};
            do {
                p = WholeVector();
                u = WholeVector();
                w = WholeVector();
            } while (Length(points ? Cross(V(u) - V(p), V(w) - V(p)) : Cross(V(u), V(w))) < 0.5);
            Objects.SetVector(name, 1, p, false);
            Objects.SetVector(name, 2, u, false);
            Objects.SetVector(name, 3, w, false);
        } else if (category == "PLANE:COORDINATES") {
            const tVector3f n = NonZeroVector();
            Objects.SetVector(name, 1, {n.x, 0, 0}, false);
            Objects.SetVector(name, 2, {n.y, 0, 0}, false);
            Objects.SetVector(name, 3, {n.z, 0, 0}, false);
            Objects.SetVector(name, 4, {Whole(), 0, 0}, false);
        }
        return name;
    }

    // The reference map of a mirror object, read from its slots by their meaning.
    tRefMirror RefMirror(tFamily family, const std::string& mirror) const {
        // Reflection at a point reads only slot 1, whatever the mirror's category. Each plane form
        // is turned into D·x = K, with K taken from a point on the plane.
        const std::string category = Objects.GetCategory(mirror);
        const auto s = [&](int slot) { return V(Slot(mirror, slot)); };
        tRefMirror ref;
        ref.Family = family;
        if (family == tFamily::AtPoint) {
            ref.A = s(1);
        } else if (category == "LINE:POINT_VECTOR") {
            ref.A = s(1);
            ref.D = s(2);
        } else if (category == "LINE:POINT_POINT") {
            ref.A = s(1);
            ref.D = s(2) - s(1);
        } else if (category == "PLANE:POINT_VECTOR_VECTOR") {
            ref.D = Cross(s(2), s(3));
            ref.K = Dot(ref.D, s(1));
        } else if (category == "PLANE:POINT_POINT_POINT") {
            ref.D = Cross(s(2) - s(1), s(3) - s(1));
            ref.K = Dot(ref.D, s(1));
        } else if (category == "PLANE:POINT_VECTOR") {
            ref.D = s(2);
            ref.K = Dot(ref.D, s(1));
        } else if (category == "PLANE:COORDINATES") {
            ref.D = {s(1).x, s(2).x, s(3).x};
            ref.K = s(4).x;
        }
        return ref;
    }

    // The construction of the family for the token, bound in the engine's input order.
    std::string Bind(tFamily family, const tToken& token, const std::string& object,
                     const std::string& other) {
        // Creates the result and sets its description and input names directly. Entries of the
        // name list other than the first two stay value-initialised.
        const std::string name = Objects.CreateNewObject(Fresh("r"), ResultCategory(family, token));
        Objects.SetConstructionDescription(name, Description(family, token.Token));
        tInvolvedObjectNames names{};
        names[0] = ObjectIsEntry1(family, token) ? object : other;
        names[1] = ObjectIsEntry1(family, token) ? other : object;
        Objects.SetConstructionNames(name, names);
        return name;
    }

    // The points that define an object (points, base + direction, the plane's foot of the origin and foot +
    // n) and its scalars.
    std::vector<tVec> DefiningPoints(const tToken& token, const std::string& name) const {
        std::vector<tVec> points;
        // For example, the plane (0,0,1,2) yields (0,0,2) and (0,0,3), so keeping their distance
        // keeps the normal's length.
        if (token.Roles.front() == tRole::Coefficient) {
            const tVec n{Slot(name, 1).x, Slot(name, 2).x, Slot(name, 3).x};
            const tVec foot = (Slot(name, 4).x / Dot(n, n)) * n;
            return {foot, foot + n};
        }
        const tVec base = V(Slot(name, token.Base));
        for (std::size_t i = 0; i < token.Roles.size(); ++i) {
            const tVec value = V(Slot(name, static_cast<int>(i) + 1));
            if (token.Roles[i] == tRole::Point) points.push_back(value);
            if (token.Roles[i] == tRole::Direction) points.push_back(base + value);
        }
        return points;
    }
    // Collects whole scalar slots in role order, so two objects of the same token line up index by
    // index.
    std::vector<tVector3f> Scalars(const tToken& token, const std::string& name) const {
        std::vector<tVector3f> scalars;
        for (std::size_t i = 0; i < token.Roles.size(); ++i)
            if (token.Roles[i] == tRole::Scalar) scalars.push_back(Slot(name, static_cast<int>(i) + 1));
        return scalars;
    }
};

inline const std::vector<std::string>& MirrorForms(tFamily family) {
    static const std::vector<std::string> point{"POINT"};
    static const std::vector<std::string> line{"LINE:POINT_VECTOR", "LINE:POINT_POINT"};
    static const std::vector<std::string> plane{"PLANE:POINT_VECTOR_VECTOR", "PLANE:POINT_POINT_POINT",
                                                "PLANE:POINT_VECTOR", "PLANE:COORDINATES"};
    static const std::vector<std::string> vector{"VECTOR"};
    // Translation, and any value outside the enumerators, gets the vector list.
    switch (family) {
    case tFamily::AtPoint:
        return point;
    case tFamily::AboutLine:
        return line;
    case tFamily::AboutPlane:
        return plane;
    case tFamily::Translation:
        break;
    }
    return vector;
}

inline const char* FamilyName(tFamily family) {
    switch (family) {
    case tFamily::Translation:
        return "translation";
    case tFamily::AtPoint:
        return "at point";
    case tFamily::AboutLine:
        return "about line";
    case tFamily::AboutPlane:
        return "about plane";
    }
    return "";
}

// Lists the three reflection families; the loops over it never visit translation.
constexpr std::array<tFamily, 3> kReflections{tFamily::AtPoint, tFamily::AboutLine, tFamily::AboutPlane};

} // namespace refl
