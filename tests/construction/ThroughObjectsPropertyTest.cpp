// Geometry of the objects through objects on seeded random whole-number inputs: perpendiculars meet and are
// orthogonal, parallels keep their direction through the point, spheres through four points, cross products
// and centres.
#include "ConstructionFixture.h"
#include "TavikMath.h"

#include <cmath>

namespace {

// Double copies of float vectors, so the geometric checks below are done in double precision.
struct tV {
    double x, y, z;
};
// Widens each float component to double.
tV D(const tVector3f& v) {
    return {v.x, v.y, v.z};
}
tV Sub(tV a, tV b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double Dot(tV a, tV b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
tV Cross(tV a, tV b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Len(tV a) {
    return std::sqrt(Dot(a, a));
}

// |a × b| relative to |a|·|b|: 0 for parallel directions.
double Sine(tV a, tV b) {
    // Both lengths must be non-zero, or the division gives a non-finite result.
    return Len(Cross(a, b)) / (Len(a) * Len(b));
}
// a·b relative to |a|·|b|: 0 for orthogonal directions.
double Cosine(tV a, tV b) {
    return Dot(a, b) / (Len(a) * Len(b));
}

// Each property test runs kRounds random rounds. kTolerance bounds ratios that are already scaled
// by lengths, not raw distances.
constexpr int kRounds = 300;
constexpr double kTolerance = 1e-5;

class ThroughObjectsProperties : public ConstructionFixture {
  protected:
    // Count shared by all Unique calls in one test, so each suggested name differs from every
    // earlier one.
    int Counter = 0;
    // Distinct suggestions keep the store from counting up "P (1)", "P (2)" … for every new object.
    std::string Unique(const std::string& base) { return base + std::to_string(++Counter); }

    // Each coordinate is a whole number drawn from [−range, range] by the fixture's Rng, so sums,
    // differences and small products stay exact.
    tVector3f RandomPoint(int range = 20) {
        const auto c = [&] { return static_cast<Single>(Rng.UniformInt(-range, range)); };
        return {c(), c(), c()};
    }
    // Draws again until the vector is not zero, so every direction has a length; components lie in
    // [−9, 9].
    tVector3f RandomDirection() {
        tVector3f d;
        do d = RandomPoint(9);
        while (d.x == 0 && d.y == 0 && d.z == 0);
        return d;
    }
    // The result category comes from the catalogue entry, whose pointer is dereferenced without a
    // check. Construct links the inputs, then UpdateObjectConstruction fills the result's slots.
    std::string Compute(const std::string& description, std::initializer_list<std::string> inputs) {
        const std::string name =
            Construct(description, std::string(FindConstructionEntry(description)->ResultCategory), inputs);
        Engine.UpdateObjectConstruction(name, description);
        return name;
    }
};

TEST_F(ThroughObjectsProperties, PerpendicularLinesMeetTheirLineAtARightAngle) {
    for (int round = 0; round < kRounds; ++round) {
        const tVector3f a = RandomPoint(), d = RandomDirection(), p = RandomPoint();
        // round % 4 cycles 0 line point-vector, 1 line point-point, 2 segment point-vector, 3
        // segment point-point.
        const bool twoPoints = round % 2 == 1;
        const bool segment = round % 4 >= 2;
        const std::string form = twoPoints ? "POINT_POINT" : "POINT_VECTOR";
        const std::string kind = segment ? "SEGMENT" : "LINE";
        // The point-point forms store a+d as the second point, so the line's direction is d in
        // every form.
        const tVector3f second = twoPoints ? tVector3f{a.x + d.x, a.y + d.y, a.z + d.z} : d;
        const std::string line = Make(Unique("g"), kind + ":" + form, {a, second});
        const std::string point = Point(Unique("P"), p);
        const std::string perpendicular =
            Compute("CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_" + kind + "_(" + form + ")", {point, line});
        // Foot F and the direction P − F, whichever way the result stores them.
        const tV s1 = D(Slot(perpendicular, 1)), s2 = D(Slot(perpendicular, 2));
        // The two-point result holds P in slot 1 and the foot in slot 2; the point-vector result
        // holds the foot in slot 1 and P−F in slot 2.
        const tV foot = twoPoints ? s2 : s1;
        const tV toPoint = twoPoints ? Sub(D(p), s2) : s2;
        if (twoPoints) {
            EXPECT_EQ(Slot(perpendicular, 1), p);
        } else {
            // The point-vector form stores P − F as its direction.
            EXPECT_TRUE(Near(Slot(perpendicular, 2),
                             {Single(p.x - s1.x), Single(p.y - s1.y), Single(p.z - s1.z)}, 1e-4));
        }
        const tV alongLine = Sub(foot, D(a));
        // The floor of 1 keeps the ratio from blowing up when the foot is close to a, where
        // alongLine is nearly zero.
        const double scale = std::max({1.0, Len(alongLine), Len(D(d))});
        // (F−a)×d vanishes only when F−a is parallel to d, that is when F lies on the line.
        EXPECT_LT(Len(Cross(alongLine, D(d))) / (scale * Len(D(d))), kTolerance); // the foot lies on the line
        // When P is on the line, P−F is near zero and has no direction, so the right-angle check
        // is skipped.
        if (Len(toPoint) > 1e-3) {
            EXPECT_LT(std::fabs(Cosine(toPoint, D(d))), kTolerance);
        }
    }
}

TEST_F(ThroughObjectsProperties, PerpendicularPlanesPassThroughThePointNormalToTheLine) {
    for (int round = 0; round < kRounds; ++round) {
        const tVector3f a = RandomPoint(), d = RandomDirection(), p = RandomPoint();
        const std::string line = Make(Unique("g"), "LINE:POINT_VECTOR", {a, d});
        const std::string plane = Compute("CONSTRUCTION:PERPENDICULAR_PLANE_BY_POINT_&_LINE_(POINT_VECTOR)",
                                          {Point(Unique("P"), p), line});
        const tV foot = D(Slot(plane, 1)), normal = D(Slot(plane, 2));
        // The plane's normal, in slot 2, must be parallel to the line's direction d.
        EXPECT_LT(Sine(normal, D(d)), kTolerance);
        const double scale = std::max(1.0, Len(Sub(D(p), foot)));
        EXPECT_LT(std::fabs(Dot(Sub(D(p), foot), normal)) / (scale * Len(normal)),
                  kTolerance); // P lies in it
        // The foot in slot 1 must lie on the line, by the same cross-product test as for
        // perpendicular lines.
        EXPECT_LT(Len(Cross(Sub(foot, D(a)), D(d))) / (std::max(1.0, Len(Sub(foot, D(a)))) * Len(D(d))),
                  kTolerance);
    }
}

// The normal of a plane result, whatever its form.
tV PlaneNormal(const std::string& category, const tObjectControls& objects, const std::string& name) {
    // Slot 4 is read only for the coordinates form, by PlaneOffset.
    const tV s1 = D(objects.GetVector(name, 1)), s2 = D(objects.GetVector(name, 2)),
             s3 = D(objects.GetVector(name, 3));
    if (category == "PLANE:POINT_VECTOR_VECTOR") return Cross(s2, s3);
    if (category == "PLANE:POINT_POINT_POINT") return Cross(Sub(s2, s1), Sub(s3, s1));
    if (category == "PLANE:POINT_VECTOR") return s2;
    // The coordinates form keeps the normal's components in the x of slots 1–3: eC gives (1,1,1).
    return {s1.x, s2.x, s3.x};
}

// Signed offset of X from the plane relative to |n|·max(1, |X|).
double PlaneOffset(const std::string& category, const tObjectControls& objects, const std::string& name,
                   tV x) {
    // Example for eC through P=(1,2,3): n=(1,1,1), slot 4 x = 6, so (6−6)/(√3·max(1,√14)) = 0.
    const tV n = PlaneNormal(category, objects, name);
    const double scale = Len(n) * std::max(1.0, Len(x));
    // The coordinates form tests n·x = d with d in slot 4's x; the others test n·(x − base point
    // in slot 1).
    if (category == "PLANE:COORDINATES") return (Dot(n, x) - objects.GetVector(name, 4).x) / scale;
    return Dot(n, Sub(x, D(objects.GetVector(name, 1)))) / scale;
}

TEST_F(ThroughObjectsProperties, ParallelPlanesContainThePointWithAParallelNormal) {
    const std::vector<std::string> forms{"POINT_VECTOR_VECTOR", "POINT_POINT_POINT", "POINT_VECTOR",
                                         "COORDINATES"};
    for (int round = 0; round < kRounds; ++round) {
        // The four plane forms take turns, each used 75 times in 300 rounds.
        const std::string form = forms[static_cast<std::size_t>(round) % forms.size()];
        const std::string category = "PLANE:" + form;
        const tVector3f p = RandomPoint();
        std::string plane;
        if (form == "COORDINATES") {
            const tVector3f n = RandomDirection();
            // The coordinates form gets a random non-zero normal and a whole-number offset in [−9,
            // 9] in slot 4's x.
            plane = Make(Unique("E"), category,
                         {{n.x, 0, 0}, {n.y, 0, 0}, {n.z, 0, 0}, {Single(Rng.UniformInt(-9, 9)), 0, 0}});
        } else {
            tVector3f u = RandomDirection(), w = RandomDirection();
            while (IsZeroVector(CrossProduct(u, w))) w = RandomDirection();
            const tVector3f a = RandomPoint();
            if (form == "POINT_POINT_POINT")
                plane = Make(Unique("E"), category, {a, AddVectors(a, u), AddVectors(a, w)});
            else
                plane = Make(Unique("E"), category, {a, u, w});
        }
        const std::string parallel = Compute("CONSTRUCTION:PARALLEL_PLANE_BY_POINT_&_PLANE_(" + form + ")",
                                             {Point(Unique("P"), p), plane});
        // The result keeps the same plane form as its input.
        EXPECT_EQ(Objects.GetCategory(parallel), category);
        EXPECT_LT(std::fabs(PlaneOffset(category, Objects, parallel, D(p))), kTolerance) << form;
        EXPECT_LT(Sine(PlaneNormal(category, Objects, parallel), PlaneNormal(category, Objects, plane)),
                  kTolerance)
            << form;
    }
}

TEST_F(ThroughObjectsProperties, SphereThroughFourPointsHasThemAllAtTheRadius) {
    int spheres = 0, flat = 0;
    for (int round = 0; round < kRounds; ++round) {
        tVector3f p[4] = {RandomPoint(), RandomPoint(), RandomPoint(), RandomPoint()};
        // Every fifth round sets p[3] = p[2] + p[1] − p[0], which puts the four points in one
        // plane. That makes at least 60 flat rounds, hence the check that flat is at least
        // kRounds/5.
        if (round % 5 == 0) p[3] = AddVectors(p[2], SubtractVectors(p[1], p[0])); // a parallelogram
        const tV e1 = Sub(D(p[1]), D(p[0])), e2 = Sub(D(p[2]), D(p[0])), e3 = Sub(D(p[3]), D(p[0]));
        // With whole-number inputs the triple product is exact in double, so the comparison with 0
        // below is exact.
        const double volume = std::fabs(Dot(Cross(e1, e2), e3));
        const std::string sphere = Compute("CONSTRUCTION:SPHERE_BY_POINT_&_POINT_&_POINT_&_POINT",
                                           {Point(Unique("A"), p[0]), Point(Unique("B"), p[1]),
                                            Point(Unique("C"), p[2]), Point(Unique("D"), p[3])});
        // Random rounds may also be flat by chance; every flat round must leave the centre and
        // radius slots NaN.
        if (volume == 0) { // four points in one plane: no sphere
            EXPECT_TRUE(AllNaN(Slot(sphere, 1))) << round;
            EXPECT_TRUE(AllNaN(Slot(sphere, 2))) << round;
            ++flat;
            continue;
        }
        ++spheres;
        const tV m = D(Slot(sphere, 1));
        // The radius is stored in slot 2's x, with y and z zero.
        const double r = Slot(sphere, 2).x;
        EXPECT_EQ(Slot(sphere, 2).y, 0);
        EXPECT_EQ(Slot(sphere, 2).z, 0);
        // The tolerance grows with r, since large spheres from points up to 20 apart lose more
        // float precision.
        for (const tVector3f& q : p) EXPECT_NEAR(Len(Sub(D(q), m)), r, 1e-4 * std::max(1.0, r)) << round;
    }
    // More than half of the rounds must give a real sphere, so the random points rarely fall in
    // one plane.
    EXPECT_GT(spheres, kRounds / 2);
    EXPECT_GE(flat, kRounds / 5);
}

TEST_F(ThroughObjectsProperties, CrossProductIsOrthogonalToBothFactors) {
    for (int round = 0; round < kRounds; ++round) {
        const tVector3f u = RandomDirection(), v = RandomDirection();
        const std::string cross =
            Compute("CONSTRUCTION:CROSSPRODUCT", {Vector(Unique("u"), u), Vector(Unique("v"), v)});
        const tV c = D(Slot(cross, 1));
        // Components are whole numbers of at most 9, so the products are exact in float and double
        // and the dot products must be exactly 0.
        EXPECT_EQ(Dot(c, D(u)), 0); // whole numbers: exact
        EXPECT_EQ(Dot(c, D(v)), 0);
        // The length must equal |u|·|v|·sinθ, with a small absolute term for very small products.
        EXPECT_NEAR(Len(c), Len(D(u)) * Len(D(v)) * Sine(D(u), D(v)), 1e-4 * Len(c) + 1e-9);
    }
}

TEST_F(ThroughObjectsProperties, CentresAreTheMeansOfTheCorners) {
    // kRounds/3 rounds of 100, each running all seven centre cases on the same four random points.
    for (int round = 0; round < kRounds / 3; ++round) {
        const tVector3f a = RandomPoint(), b = RandomPoint(), c = RandomPoint(), d = RandomPoint();
        const auto mean = [](std::initializer_list<tVector3f> corners) {
            tV sum{0, 0, 0};
            for (const tVector3f& v : corners) sum = {sum.x + v.x, sum.y + v.y, sum.z + v.z};
            const double n = static_cast<double>(corners.size());
            // The mean is rounded to float like the stored result, so both sides of the comparison
            // are floats.
            return tVector3f{Single(sum.x / n), Single(sum.y / n), Single(sum.z / n)};
        };
        struct tCase {
            std::string Token, Category;
            std::vector<tVector3f> Slots;
            tVector3f Mean;
        };
        const std::vector<tCase> cases{
            {"SEGMENT_(POINT_POINT)", "SEGMENT:POINT_POINT", {a, b}, mean({a, b})},
            {"SEGMENT_(POINT_VECTOR)", "SEGMENT:POINT_VECTOR", {a, SubtractVectors(b, a)}, mean({a, b})},
            {"TRIANGLE_(POINT_POINT_POINT)", "TRIANGLE:POINT_POINT_POINT", {a, b, c}, mean({a, b, c})},
            {"TRIANGLE_(POINT_VECTOR_VECTOR)",
             "TRIANGLE:POINT_VECTOR_VECTOR",
             {a, SubtractVectors(b, a), SubtractVectors(c, a)},
             mean({a, b, c})},
            {"QUADRANGLE_(POINT_POINT_POINT_POINT)",
             "QUADRANGLE:POINT_POINT_POINT_POINT",
             {a, b, c, d},
             mean({a, b, c, d})},
            {"QUADRANGLE_(POINT_VECTOR_VECTOR_VECTOR)",
             "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR",
             {a, SubtractVectors(b, a), SubtractVectors(c, a), SubtractVectors(d, a)},
             mean({a, b, c, d})},
            {"CUBOID_(POINT_POINT)", "CUBOID:POINT_POINT", {a, b}, mean({a, b})},
        };
        for (const tCase& cs : cases) {
            const std::string object = Objects.CreateNewObject(Unique("o"), cs.Category);
            int slot = 1;
            for (const tVector3f& v : cs.Slots) Objects.SetVector(object, slot++, v, false);
            const std::string centre = Compute("CONSTRUCTION:CENTER_OF_" + cs.Token, {object});
            // The tolerance 1e-5 × 40 = 4e-4 covers float rounding of means of coordinates up to
            // 20 in size.
            EXPECT_TRUE(Near(Slot(centre, 1), cs.Mean, 1e-5 * 40)) << cs.Token;
        }
    }
}

} // namespace
