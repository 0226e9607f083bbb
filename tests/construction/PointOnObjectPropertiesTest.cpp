// Points placed on objects on seeded random whole-number objects: for random parameters within their bounds,
// and for parameters at their bounds, the point lies on its object (and, for lines, planes and the axial
// solids, exactly where its parameters put it).
#include "IntersectionFixture.h"
#include "TavikMath.h"

#include <array>
#include <functional>
#include <vector>

namespace {

constexpr int kRounds = 2000;
constexpr double kRelative = 1e-4;

struct tKind {
    std::string Category;
    // How far the point is off the object, relative to the object's size; 0 on the object.
    std::function<double(const tVector3d& X, const std::array<tVector3d, 4>& slots, double p1, double p2)>
        Residual;
};

double Rel(double error, double size) {
    return std::fabs(error) / (size + 1);
}

class PointOnObjectProperties : public IntersectionFixture {
  protected:
    tVector3d RandomPoint(int range) {
        const auto c = [&] { return double(Rng.UniformInt(-range, range)); };
        const double x = c(), y = c();
        return {x, y, c()};
    }
    tVector3d NonZero(int range) {
        tVector3d v;
        do v = RandomPoint(range);
        while (v.x == 0 && v.y == 0 && v.z == 0);
        return v;
    }
    // A value within the bounds, or one of the bounds themselves every few rounds.
    Single Parameter(const tValueBounds& bounds, int round, Single wideMin, Single wideMax) {
        const Single min = std::max(bounds.Min, wideMin), max = std::min(bounds.Max, wideMax);
        switch (round % 5) {
        case 0:
            return bounds.Min;
        case 1:
            return bounds.Max;
        default:
            return min + Single(Rng.UniformReal()) * (max - min);
        }
    }
};

tVector3d Along(const tVector3d& a) {
    return a * (1 / Length(a));
}

TEST_F(PointOnObjectProperties, PointsLieOnTheirObject) {
    const std::vector<tKind> kinds{
        {"LINE:POINT_VECTOR", [](const tVector3d& X, const auto& s, double l,
                                 double) { return Length(X - (s[0] + l * s[1])) / (Length(X) + 1); }},
        {"LINE:POINT_POINT", [](const tVector3d& X, const auto& s, double l,
                                double) { return Length(X - (s[0] + l * (s[1] - s[0]))) / (Length(X) + 1); }},
        {"SEGMENT:POINT_VECTOR", [](const tVector3d& X, const auto& s, double l,
                                    double) { return Length(X - (s[0] + l * s[1])) / (Length(X) + 1); }},
        {"SEGMENT:POINT_POINT",
         [](const tVector3d& X, const auto& s, double l, double) {
             return Length(X - (s[0] + l * (s[1] - s[0]))) / (Length(X) + 1);
         }},
        {"PLANE:POINT_VECTOR_VECTOR",
         [](const tVector3d& X, const auto& s, double l, double m) {
             return Length(X - (s[0] + l * s[1] + m * s[2])) / (Length(X) + 1);
         }},
        {"PLANE:POINT_POINT_POINT",
         [](const tVector3d& X, const auto& s, double l, double m) {
             return Length(X - (s[0] + l * (s[1] - s[0]) + m * (s[2] - s[0]))) / (Length(X) + 1);
         }},
        {"PLANE:POINT_VECTOR",
         [](const tVector3d& X, const auto& s, double, double) { return Length(X - s[0]); }},
        {"PLANE:COORDINATES",
         [](const tVector3d& X, const auto& s, double, double) {
             const tVector3d n{s[0].x, s[1].x, s[2].x};
             // In the plane, and the foot from the origin (parallel to n).
             return Rel(Dot(n, X) - s[3].x, Length(n) * Length(X) + std::fabs(s[3].x)) +
                    Length(Cross(X, n)) / (Length(n) * (Length(X) + 1));
         }},
        {"SPHERE:POINT_RADIUS",
         [](const tVector3d& X, const auto& s, double, double) {
             return Rel(Length(X - s[0]) - std::fabs(s[1].x), std::fabs(s[1].x));
         }},
        {"SPHERE:POINT_VECTOR", [](const tVector3d& X, const auto& s, double,
                                   double) { return Rel(Length(X - s[0]) - Length(s[1]), Length(s[1])); }},
        {"SPHERE:POINT_POINT",
         [](const tVector3d& X, const auto& s, double, double) {
             return Rel(Length(X - s[0]) - Length(s[1] - s[0]), Length(s[1] - s[0]));
         }},
        {"CYLINDER:POINT_VECTOR_RADIUS",
         [](const tVector3d& X, const auto& s, double, double h) {
             // At distance r from the axis, and h world units along it.
             const tVector3d w = X - s[0], a = Along(s[1]);
             return Rel(Length(Cross(a, w)) - s[2].x, s[2].x + std::fabs(h)) +
                    Rel(Dot(w, a) - h, std::fabs(h));
         }},
        {"CIRCLE:POINT_VECTOR_RADIUS",
         [](const tVector3d& X, const auto& s, double, double) {
             const tVector3d w = X - s[0];
             return Rel(Length(w) - s[2].x, s[2].x) + Rel(Dot(w, Along(s[1])), s[2].x);
         }},
        {"CONE:POINT_VECTOR_ANGLE",
         [](const tVector3d& X, const auto& s, double, double h) {
             // On the cone's own nappe (h ≥ 0) at the height h along the axis.
             const tVector3d w = X - s[0], a = Along(s[1]);
             const double along = Dot(w, a);
             return Rel(along * std::tan(s[2].x * kDegToRad) - Length(Cross(a, w)), Length(w)) +
                    Rel(along - h, std::fabs(h)) + (along < -1e-6 ? 1 : 0);
         }},
        {"DOUBLECONE:POINT_VECTOR_ANGLE",
         [](const tVector3d& X, const auto& s, double, double h) {
             const tVector3d w = X - s[0], a = Along(s[1]);
             const double along = Dot(w, a);
             return Rel(std::fabs(along) * std::tan(s[2].x * kDegToRad) - Length(Cross(a, w)), Length(w)) +
                    Rel(along - h, std::fabs(h));
         }},
    };
    for (const tKind& kind : kinds) {
        SCOPED_TRACE(kind.Category);
        const std::string object = Make("o", kind.Category);
        const bool axial = kind.Category.starts_with("CYLINDER") || kind.Category.starts_with("CIRCLE") ||
                           kind.Category.find("CONE") != std::string::npos;
        // Created from the selection, so that it carries the bounds of its kind.
        Select({object});
        Engine.CreateConstruction("POINT");
        ASSERT_FALSE(SelectedByDialog.empty());
        const std::string point = SelectedByDialog.back();
        ASSERT_EQ(Objects.GetInvolvedObjectNames(point)[0], object);
        // The parameter slots of the kind: 3 (and 5) for lines and planes, 2 and 3 for the others.
        const bool linear = kind.Category.starts_with("LINE") || kind.Category.starts_with("SEGMENT") ||
                            kind.Category.starts_with("PLANE");
        for (int round = 0; round < kRounds; ++round) {
            std::array<tVector3d, 4> slots{RandomPoint(6), NonZero(4), NonZero(4), RandomPoint(6)};
            if (axial || kind.Category.starts_with("SPHERE:POINT_RADIUS")) {
                const double size = kind.Category.find("CONE") != std::string::npos ? Rng.UniformInt(5, 80)
                                                                                    : Rng.UniformInt(1, 6);
                slots[kind.Category.starts_with("SPHERE") ? 1 : 2] = {size, 0, 0};
            }
            if (kind.Category == "PLANE:COORDINATES")
                slots = {
                    tVector3d{slots[1].x, 0, 0}, {slots[1].y, 0, 0}, {slots[1].z, 0, 0}, {slots[0].x, 0, 0}};
            for (int slot = 1; slot <= 4; ++slot) SetSlot(object, slot, Narrow(slots[std::size_t(slot - 1)]));

            double p1 = 0, p2 = 0;
            if (linear) {
                p1 = Parameter(Objects.GetVectorValueBounds(point, 3), round, -5, 5);
                p2 = Parameter(Objects.GetVectorValueBounds(point, 5), round / 5, -5, 5);
                SetSlot(point, 3, {Single(p1), 0, 0});
                SetSlot(point, 5, {Single(p2), 0, 0});
            } else {
                // φ (and θ or h); h between ±20 except at its own bounds (a cone's 99999 included).
                p1 = Parameter(Objects.GetVectorValueBounds(point, 2), round, -720, 720);
                p2 = Parameter(Objects.GetVectorValueBounds(point, 3), round / 5, -20, 20);
                SetSlot(point, 2, {Single(p1), 0, 0});
                SetSlot(point, 3, {Single(p2), 0, 0});
            }
            Recompute(point);
            const tVector3f X = Slot(point, 1);
            SCOPED_TRACE("round " + std::to_string(round) + ", parameters " + std::to_string(p1) + ", " +
                         std::to_string(p2));
            ASSERT_TRUE(IsFiniteVector(X));
            EXPECT_LE(kind.Residual(Widen(X), slots, p1, p2), kRelative);
        }
    }
}

} // namespace
