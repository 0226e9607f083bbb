// Worked reflection cases with known results, degenerate mirrors that make the result invalid until they are
// sound again, and NaN inputs carried into the results.
#include "ReflectionTestSupport.h"

#include <limits>

namespace {

using namespace refl;

constexpr Single kNaN = std::numeric_limits<Single>::quiet_NaN();

struct tInput {
    std::string Category;
    std::vector<tVector3f> Slots;
};

struct tExactCase {
    std::string Name;
    std::string Description;
    std::string ResultCategory;
    tInput Entry1, Entry2;
    std::vector<tVector3f> Expected; // result slots 1, 2, …
};

// The list is a function-local static, so it is built once on first use and the returned reference
// stays valid for the whole run. Each case lists Entry1 and Entry2 in the engine's input order, so
// the mirror or centre sometimes comes first. For example, the vector at the origin puts the point
// first, while the vector about a plane puts the vector first.
const std::vector<tExactCase>& ExactCases() {
    // Traced with the reference map: (1,1,0) about the line through the origin along (2,0,0) has
    // its foot at (1,0,0), giving 2·(1,0,0)−(1,1,0) = (1,−1,0), so the direction's length must not
    // matter. For the tilted box, the corners (4,0,0) and (2,2,2) give the centre (3,1,1), which
    // maps to (3,−1,−1); the upright (0,0,10) maps to (0,0,−10); and the edges are |2−4| = 2 each.
    static const std::vector<tExactCase> cases{
        {"point at the origin",
         "CONSTRUCTION:REFLECTION_POINT_AT_POINT",
         "POINT",
         {"POINT", {{1, 2, 3}}},
         {"POINT", {{0, 0, 0}}},
         {{-1, -2, -3}}},
        {"point about a line whose direction is not a unit vector",
         "CONSTRUCTION:REFLECTION_POINT_ABOUT_LINE",
         "POINT",
         {"POINT", {{1, 1, 0}}},
         {"LINE:POINT_VECTOR", {{0, 0, 0}, {2, 0, 0}}},
         {{1, -1, 0}}},
        {"point about the plane z = 0",
         "CONSTRUCTION:REFLECTION_POINT_ABOUT_PLANE",
         "POINT",
         {"POINT", {{1, 1, 1}}},
         {"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}}},
         {{1, 1, -1}}},
        {"vector about the plane y = 0 keeps its components",
         "CONSTRUCTION:REFLECTION_VECTOR_ABOUT_PLANE",
         "VECTOR",
         {"VECTOR", {{1, 0, 0}, {0, 1, 0}}},
         {"PLANE:COORDINATES", {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
         {{1, 0, 0}, {0, -1, 0}}},
        {"vector at the origin is reversed",
         "CONSTRUCTION:REFLECTION_VECTOR_AT_POINT",
         "VECTOR",
         {"POINT", {{0, 0, 0}}},
         {"VECTOR", {{1, 0, 0}, {0, 1, 0}}},
         {{-1, 0, 0}, {0, -1, 0}}},
        {"coordinate plane z = 2 at the origin becomes -z = 2",
         "CONSTRUCTION:REFLECTION_PLANE_(COORDINATES)_AT_POINT",
         "PLANE:COORDINATES",
         {"POINT", {{0, 0, 0}}},
         {"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
         {{0, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {2, 0, 0}}},
        {"coordinate plane z = 2 about the plane z = 1 becomes z = 0",
         "CONSTRUCTION:REFLECTION_PLANE_(COORDINATES)_ABOUT_PLANE",
         "PLANE:COORDINATES",
         {"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
         {"PLANE:POINT_VECTOR", {{5, 5, 1}, {0, 0, 3}}},
         {{0, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {0, 0, 0}}},
        {"box by two corners about the z axis stands upright with its edge lengths",
         "CONSTRUCTION:REFLECTION_CUBOID_(POINT_POINT)_ABOUT_LINE",
         "CUBOID:POINT_VECTOR_DIMENSION",
         {"LINE:POINT_VECTOR", {{0, 0, 0}, {0, 0, 1}}},
         {"CUBOID:POINT_POINT", {{0, 0, 0}, {2, 4, 6}}},
         {{-1, -2, 3}, {0, 0, 10}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}}},
        {"box by two corners about a tilted line turns its orientation",
         "CONSTRUCTION:REFLECTION_CUBOID_(POINT_POINT)_ABOUT_LINE",
         "CUBOID:POINT_VECTOR_DIMENSION",
         {"LINE:POINT_POINT", {{0, 0, 0}, {1, 0, 0}}},
         {"CUBOID:POINT_POINT", {{4, 0, 0}, {2, 2, 2}}},
         {{3, -1, -1}, {0, 0, -10}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}}},
        {"sphere at a point keeps its whole radius slot",
         "CONSTRUCTION:REFLECTION_SPHERE_(POINT_RADIUS)_AT_POINT",
         "SPHERE:POINT_RADIUS",
         {"POINT", {{1, 1, 1}}},
         {"SPHERE:POINT_RADIUS", {{3, 1, 1}, {4, 7, -2}}},
         {{-1, 1, 1}, {4, 7, -2}}},
        {"sphere about a line keeps its radius",
         "CONSTRUCTION:REFLECTION_SPHERE_(POINT_RADIUS)_ABOUT_LINE",
         "SPHERE:POINT_RADIUS",
         {"LINE:POINT_POINT", {{0, 0, 5}, {0, 0, 9}}},
         {"SPHERE:POINT_RADIUS", {{3, 2, 1}, {4, 0, 0}}},
         {{-3, -2, 1}, {4, 0, 0}}},
        {"sphere about a plane keeps its radius",
         "CONSTRUCTION:REFLECTION_SPHERE_(POINT_RADIUS)_ABOUT_PLANE",
         "SPHERE:POINT_RADIUS",
         {"PLANE:POINT_POINT_POINT", {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}},
         {"SPHERE:POINT_RADIUS", {{3, 2, 4}, {4, 0, 0}}},
         {{3, 2, -2}, {4, 0, 0}}},
        {"cone about the x axis mirrors its axis and keeps length and radii",
         "CONSTRUCTION:REFLECTION_CONE_(POINT_VECTOR_LENGTH_RADIUS_RADIUS)_ABOUT_LINE",
         "CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS",
         {"LINE:POINT_VECTOR", {{0, 0, 0}, {-3, 0, 0}}},
         {"CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS", {{1, 2, 0}, {0, 1, 1}, {5, 0, 0}, {2, 0, 0}, {1, 0, 0}}},
         {{1, -2, 0}, {0, -1, -1}, {5, 0, 0}, {2, 0, 0}, {1, 0, 0}}},
        {"line about a line: the one selected first is mirrored",
         "CONSTRUCTION:REFLECTION_LINE_(POINT_POINT)_ABOUT_LINE",
         "LINE:POINT_POINT",
         {"LINE:POINT_POINT", {{0, 1, 0}, {1, 1, 1}}},
         {"LINE:POINT_VECTOR", {{0, 0, 0}, {0, 0, 4}}},
         {{0, -1, 0}, {-1, -1, 1}}},
        {"triangle given by directions about a plane through three points",
         "CONSTRUCTION:REFLECTION_TRIANGLE_(POINT_VECTOR_VECTOR)_ABOUT_PLANE",
         "TRIANGLE:POINT_VECTOR_VECTOR",
         {"PLANE:POINT_VECTOR_VECTOR", {{2, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
         {"TRIANGLE:POINT_VECTOR_VECTOR", {{3, 1, 1}, {1, 0, 0}, {-1, 2, 0}}},
         {{1, 1, 1}, {-1, 0, 0}, {1, 2, 0}}},
    };
    // The plane case z = 2 about z = 1 has foot (0,0,2) and foot + n = (0,0,3), which map to
    // (0,0,0) and (0,0,−1). The new normal is therefore (0,0,−1) and k = 0, which matches the
    // expected −z = 0 rather than z = 0.
    return cases;
}

// Adds to the shared reflection fixture a way to build an input object whose slot values are given
// literally rather than drawn at random.
class ReflectionExact : public ReflectionFixture {
  protected:
    // Creates an object of the input's category under a name from Fresh and writes the listed
    // values into slots 1, 2, … in order. Slots beyond the list are not written.
    std::string MakeInput(const tInput& input) {
        const std::string name = Objects.CreateNewObject(Fresh("in"), input.Category);
        int slot = 1;
        for (const tVector3f& value : input.Slots) Objects.SetVector(name, slot++, value, false);
        return name;
    }
};

// Each case builds its own inputs and result, so the cases do not share objects. Only as many
// result slots as Expected lists are checked; for example, the box cases check five slots and the
// point cases check one.
TEST_F(ReflectionExact, WorkedCases) {
    for (const tExactCase& c : ExactCases()) {
        SCOPED_TRACE(c.Name);
        // The entries are bound in the order the case gives them, which is the order Construct
        // passes to the engine.
        const std::string e1 = MakeInput(c.Entry1), e2 = MakeInput(c.Entry2);
        const std::string made = Construct(c.Description, c.ResultCategory, {e1, e2});
        // The result slots are read only after this pass, which is when the construction is
        // evaluated.
        Pass();
        for (std::size_t i = 0; i < c.Expected.size(); ++i)
            EXPECT_TRUE(Near(Slot(made, static_cast<int>(i) + 1), c.Expected[i])) << "slot " << i + 1;
    }
}

// Point slots and direction slots of every token become NaN about a line without direction and about a
// plane without normal, in every mirror form; scalars are still copied.
TEST_F(ReflectionExact, DegenerateMirrorsMakeEveryMappedSlotNaN) {
    // Each mirror has no direction or normal. The cases are: a zero direction; two equal points;
    // parallel spanning vectors (1,1,0) and (2,2,0), whose cross product is zero; collinear points
    // on the diagonal; a zero normal; and coordinate planes with a zero normal, with k = 4 and
    // with k = 0.
    const std::vector<tInput> mirrors{
        {"LINE:POINT_VECTOR", {{1, 2, 3}, {0, 0, 0}}},
        {"LINE:POINT_POINT", {{1, 2, 3}, {1, 2, 3}}},
        {"PLANE:POINT_VECTOR_VECTOR", {{1, 2, 3}, {1, 1, 0}, {2, 2, 0}}},
        {"PLANE:POINT_POINT_POINT", {{0, 0, 0}, {1, 1, 1}, {3, 3, 3}}},
        {"PLANE:POINT_VECTOR", {{1, 2, 3}, {0, 0, 0}}},
        {"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {4, 0, 0}}},
        {"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    };
    for (const tInput& mirrorInput : mirrors) {
        // Any category whose short form is not LINE is treated as a plane mirror; all the other
        // entries in the list are planes.
        const tFamily family =
            ShortOf(mirrorInput.Category) == "LINE" ? tFamily::AboutLine : tFamily::AboutPlane;
        for (const tToken& token : Tokens()) {
            // Skips the pairs that have no such reflection: text tokens under every reflection,
            // and the box given by corners about a plane.
            if (!Offers(family, token)) continue;
            SCOPED_TRACE(token.Token + " about " + mirrorInput.Category);
            const std::string object = RandomObject(token);
            // Binds the construction directly in the engine's input order, without going through a
            // selection.
            const std::string made = Bind(family, token, object, MakeInput(mirrorInput));
            // Only this one construction is re-evaluated here, from its own description, instead
            // of running a whole pass.
            Engine.UpdateObjectConstruction(made, Objects.GetConstructionDescription(made));
            // The box given by corners yields a five-slot box, but its token lists only two roles,
            // so the loop stops at two to keep Roles[i] in range; the remaining result slots are
            // not checked.
            const std::size_t slots = IsCuboidCornersAboutLine(family, token) ? 2 : token.Roles.size();
            for (std::size_t i = 0; i < slots; ++i) {
                const int slot = static_cast<int>(i) + 1;
                // A coefficient carries its value only in x, so only x must be NaN. Point and
                // direction slots must be NaN in all three components.
                if (token.Roles[i] == tRole::Scalar)
                    EXPECT_TRUE(Near(Slot(made, slot), Slot(object, slot), 0)) << "slot " << slot;
                else if (token.Roles[i] == tRole::Coefficient)
                    EXPECT_TRUE(std::isnan(Slot(made, slot).x)) << "slot " << slot;
                else
                    EXPECT_TRUE(AllNaN(Slot(made, slot))) << "slot " << slot;
            }
        }
    }
}

// A line through two equal points has no direction. After slot 2 is set to (2,0,0) it becomes the
// x axis, and P(1,1,0) maps to (1,−1,0). Reflecting that image at P gives 2·(1,1,0) − (1,−1,0) =
// (1,3,0).
TEST_F(ReflectionExact, MirrorLineThroughTwoEqualPointsIsInvalidUntilThePointsDiffer) {
    const std::string line = Make("g", "LINE:POINT_POINT", {{0, 0, 0}, {0, 0, 0}});
    const std::string point = Point("P", {1, 1, 0});
    const std::string image = Construct("CONSTRUCTION:REFLECTION_POINT_ABOUT_LINE", "POINT", {point, line});
    // A second reflection of the image shows that invalid results travel down a chain and recover with it.
    const std::string back = Construct("CONSTRUCTION:REFLECTION_POINT_AT_POINT", "POINT", {image, point});
    Pass();
    EXPECT_TRUE(AllNaN(Slot(image, 1)));
    EXPECT_TRUE(AllNaN(Slot(back, 1)));
    // Changing the mirror alone makes the next pass recompute both the image and the construction
    // built on it.
    Objects.SetVector(line, 2, {2, 0, 0}, false);
    Pass();
    EXPECT_TRUE(Near(Slot(image, 1), {1, -1, 0}));
    EXPECT_TRUE(Near(Slot(back, 1), {1, 3, 0}));
}

// The plane has the zero normal (0,0,0) with k = 3. The inputs follow the engine order: the centre
// comes before the plane, the line before the plane, and the plane before the mirror plane.
TEST_F(ReflectionExact, CoordinatePlaneWithoutNormalIsInvalidWhenReflected) {
    const std::string plane = Make("E", "PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {3, 0, 0}});
    const std::string centre = Point("C", {1, 2, 3});
    const std::string mirror = Make("g", "LINE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}});
    const std::string mirrorPlane = Make("M", "PLANE:POINT_VECTOR", {{0, 0, 0}, {0, 0, 1}});
    const std::vector<std::string> made{Construct("CONSTRUCTION:REFLECTION_PLANE_(COORDINATES)_AT_POINT",
                                                  "PLANE:COORDINATES", {centre, plane}),
                                        Construct("CONSTRUCTION:REFLECTION_PLANE_(COORDINATES)_ABOUT_LINE",
                                                  "PLANE:COORDINATES", {mirror, plane}),
                                        Construct("CONSTRUCTION:REFLECTION_PLANE_(COORDINATES)_ABOUT_PLANE",
                                                  "PLANE:COORDINATES", {plane, mirrorPlane})};
    Pass();
    // Coefficients are scalars: the x of each slot carries the NaN.
    for (const std::string& name : made)
        for (int slot = 1; slot <= 4; ++slot)
            EXPECT_TRUE(std::isnan(Slot(name, slot).x)) << name << " slot " << slot;
}

// The NaN is placed in the object, in the centre, in the line's direction or in the plane's base
// point. Only at least one NaN component of the result is required, not all three.
TEST_F(ReflectionExact, NaNInputsGiveNaNResults) {
    const std::string broken = Point("P", {kNaN, 0, 0});
    const std::string sound = Point("Q", {1, 2, 3});
    const std::string line = Make("g", "LINE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}});
    const std::string nanLine = Make("h", "LINE:POINT_VECTOR", {{0, 0, 0}, {kNaN, 0, 0}});
    const std::string plane = Make("E", "PLANE:POINT_VECTOR", {{0, 0, 0}, {0, 0, 1}});
    const std::string nanPlane = Make("F", "PLANE:POINT_VECTOR", {{0, kNaN, 0}, {0, 0, 1}});
    const std::vector<std::string> made{
        Construct("CONSTRUCTION:REFLECTION_POINT_AT_POINT", "POINT", {broken, sound}),
        Construct("CONSTRUCTION:REFLECTION_POINT_AT_POINT", "POINT", {sound, broken}),
        Construct("CONSTRUCTION:REFLECTION_POINT_ABOUT_LINE", "POINT", {broken, line}),
        Construct("CONSTRUCTION:REFLECTION_POINT_ABOUT_LINE", "POINT", {sound, nanLine}),
        Construct("CONSTRUCTION:REFLECTION_POINT_ABOUT_PLANE", "POINT", {broken, plane}),
        Construct("CONSTRUCTION:REFLECTION_POINT_ABOUT_PLANE", "POINT", {sound, nanPlane})};
    Pass();
    for (const std::string& name : made) EXPECT_TRUE(AnyNaN(Slot(name, 1))) << name;
}

// Creating from a selection puts the object and the mirror in the documented order whatever the order of
// selection, except for two objects of one kind, where the one selected first is mirrored.
TEST_F(ReflectionExact, SelectionOrderDecidesOnlyBetweenTwoObjectsOfOneKind) {
    // With two points, the one selected first is mirrored. P at C gives −P = (−1,−2,−3), while C
    // at P gives 2·(1,2,3) − (0,0,0) = (2,4,6).
    const std::string p = Point("P", {1, 2, 3});
    const std::string c = Point("C", {0, 0, 0});
    EXPECT_TRUE(Near(Slot(Create("REFLECTION_AT_POINT", {p, c}), 1), {-1, -2, -3}));
    EXPECT_TRUE(Near(Slot(Create("REFLECTION_AT_POINT", {c, p}), 1), {2, 4, 6}));

    const std::string zAxis = Make("z", "LINE:POINT_VECTOR", {{0, 0, 0}, {0, 0, 1}});
    const std::string sphere = Make("K", "SPHERE:POINT_RADIUS", {{1, 2, 3}, {2, 0, 0}});
    // With a sphere and a line, either order mirrors the sphere: the centre (1,2,3) about the z
    // axis becomes (−1,−2,3), and the radius slot (2,0,0) is kept.
    for (const bool sphereFirst : {true, false}) {
        const std::string made = sphereFirst ? Create("REFLECTION_ABOUT_LINE", {sphere, zAxis})
                                             : Create("REFLECTION_ABOUT_LINE", {zAxis, sphere});
        EXPECT_TRUE(Near(Slot(made, 1), {-1, -2, 3}));
        EXPECT_TRUE(Near(Slot(made, 2), {2, 0, 0}));
    }

    // With two lines, the one selected first is mirrored and keeps its own category. The z axis
    // about the x axis turns its direction into (0,0,−1), and the x axis about the z axis moves
    // its second point to (−1,0,0).
    const std::string xAxis = Make("x", "LINE:POINT_POINT", {{0, 0, 0}, {1, 0, 0}});
    const std::string zMirroredAboutX = Create("REFLECTION_ABOUT_LINE", {zAxis, xAxis});
    EXPECT_EQ(Objects.GetCategory(zMirroredAboutX), "LINE:POINT_VECTOR");
    EXPECT_TRUE(Near(Slot(zMirroredAboutX, 2), {0, 0, -1}));
    const std::string xMirroredAboutZ = Create("REFLECTION_ABOUT_LINE", {xAxis, zAxis});
    EXPECT_EQ(Objects.GetCategory(xMirroredAboutZ), "LINE:POINT_POINT");
    EXPECT_TRUE(Near(Slot(xMirroredAboutZ, 2), {-1, 0, 0}));
}

// The failed creation must return an empty name, leave the object count unchanged and show exactly
// one error box with this message.
TEST_F(ReflectionExact, BoxByTwoCornersHasNoReflectionAboutAPlane) {
    const std::string box = Make("Q", "CUBOID:POINT_POINT", {{0, 0, 0}, {1, 1, 1}});
    const std::string plane = Make("E", "PLANE:POINT_VECTOR", {{0, 0, 0}, {0, 0, 1}});
    const int before = Objects.GetObjectsCount();
    EXPECT_TRUE(Create("REFLECTION_ABOUT_PLANE", {box, plane}).empty());
    EXPECT_EQ(Objects.GetObjectsCount(), before);
    EXPECT_EQ(ErrorBoxes, std::vector<std::string>{kCannotCreateObjectMessage});
}

} // namespace
