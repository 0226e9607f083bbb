// Translations: worked cases, and for every object token on seeded random whole-number inputs that points
// move by the vector while directions and scalars stay, distances are kept, and moving back by −v is the
// identity.
#include "ReflectionTestSupport.h"

#include <limits>

namespace {

using namespace refl;

// Quiet NaN of the slot component type, put into the x of a translation vector to show how an
// invalid input spreads.
constexpr Single kNaN = std::numeric_limits<Single>::quiet_NaN();

// Adds two helpers to the reflection fixture: one finds a token by its category, the other binds a
// Translation of an object by a vector object and returns the made object's name.
class Translation : public ReflectionFixture {
  protected:
    // Precondition: the category must be one that Tokens() holds, since the found iterator is
    // dereferenced directly. With several tokens of one category, the first one wins.
    const tToken& TokenOf(const std::string& category) const {
        return *std::find_if(Tokens().begin(), Tokens().end(),
                             [&](const tToken& t) { return t.Category == category; });
    }
    // Binds the Translation family for the category's token to the object and to the vector named
    // by.
    std::string Translate(const std::string& category, const std::string& object, const std::string& by) {
        return Bind(tFamily::Translation, TokenOf(category), object, by);
    }
};

// One worked translation. Slots are written into slots 1, 2, … of a fresh object of Category, and
// Expected is checked against the same slots of the result, so listing fewer expected slots checks
// fewer.
struct tWorkedCase {
    std::string Name;
    std::string Category;
    std::vector<tVector3f> Slots;
    tVector3f By;
    std::vector<tVector3f> Expected;
};

TEST_F(Translation, WorkedCases) {
    // A coordinate plane keeps its normal in the x of slots 1 to 3 and its constant in slot 4,
    // which becomes d + n·t. So x + y + z = 1 moved by (1, 0, 0) gives 1 + 1 = 2, and 2z = 4 moved
    // by (3, 3, −1) gives 4 + 2·(−1) = 2. A vector holds its components in slot 1 and its start in
    // slot 2, so the start becomes (0, 0, 1) + (4, 0, 0) = (4, 0, 1).
    const std::vector<tWorkedCase> cases{
        {"point", "POINT", {{1, 2, 3}}, {1, -1, 0}, {{2, 1, 3}}},
        {"vector keeps its components, its start moves",
         "VECTOR",
         {{1, 2, 3}, {0, 0, 1}},
         {4, 0, 0},
         {{1, 2, 3}, {4, 0, 1}}},
        {"coordinate plane x + y + z = 1 by (1, 0, 0) gets the constant 2",
         "PLANE:COORDINATES",
         {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}},
         {1, 0, 0},
         {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        {"coordinate plane 2z = 4 by (3, 3, -1) gets the constant 2",
         "PLANE:COORDINATES",
         {{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {4, 0, 0}},
         {3, 3, -1},
         {{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, 0}}},
        {"text anchor moves up", "TEXT:3D", {{1, 1, 1}}, {0, 0, 1}, {{1, 1, 2}}},
        {"sphere keeps its whole radius slot",
         "SPHERE:POINT_RADIUS",
         {{1, 2, 3}, {5, 6, 7}},
         {1, 1, 1},
         {{2, 3, 4}, {5, 6, 7}}},
        {"box by two corners moves both corners",
         "CUBOID:POINT_POINT",
         {{0, 0, 0}, {2, 4, 6}},
         {-1, 0, 1},
         {{-1, 0, 1}, {1, 4, 7}}},
        {"cone keeps axis, length and radii",
         "CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS",
         {{0, 0, 0}, {0, 0, 2}, {5, 0, 0}, {2, 0, 0}, {1, 0, 0}},
         {1, 2, 3},
         {{1, 2, 3}, {0, 0, 2}, {5, 0, 0}, {2, 0, 0}, {1, 0, 0}}},
    };
    for (const tWorkedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string object = Objects.CreateNewObject("o", c.Category);
        int slot = 1;
        for (const tVector3f& value : c.Slots) Objects.SetVector(object, slot++, value, false);
        const std::string made = Translate(c.Category, object, Vector("v", c.By));
        // The pass computes the translated object before its slots are read.
        Pass();
        for (std::size_t i = 0; i < c.Expected.size(); ++i)
            EXPECT_TRUE(Near(Slot(made, static_cast<int>(i) + 1), c.Expected[i])) << "slot " << i + 1;
    }
}

TEST_F(Translation, TextsGetOnlyTheirAnchorWritten) {
    for (const std::string category : {"TEXT:2D", "TEXT:3D"}) {
        const std::string text = Make("T", category, {{1, 1, 1}, {7, 7, 7}});
        const std::string made = Translate(category, text, Vector("v", {0, 0, 1}));
        // This value is written after the translation is made. It survives the pass, so the
        // routine writes only slot 1, the anchor (1, 1, 1) + (0, 0, 1).
        Objects.SetVector(made, 2, {9, 8, 7}, false);
        Pass();
        EXPECT_TRUE(Near(Slot(made, 1), {1, 1, 2}));
        EXPECT_TRUE(Near(Slot(made, 2), {9, 8, 7}));
    }
}

// Both inputs are vectors, given as components and then start. The first one selected is moved and
// the second is the translation. u's start becomes (1, 0, 0) + (0, 5, 0) = (1, 5, 0); in the other
// order, v's start becomes (9, 9, 9) + (1, 2, 3) = (10, 11, 12).
TEST_F(Translation, OfTwoVectorsTheOneSelectedFirstIsMoved) {
    const std::string u = Vector("u", {1, 2, 3}, {1, 0, 0});
    const std::string v = Vector("v", {0, 5, 0}, {9, 9, 9});
    const std::string moved = Create("TRANSLATION", {u, v});
    EXPECT_EQ(Objects.GetConstructionDescription(moved), "CONSTRUCTION:TRANSLATION_VECTOR_BY_VECTOR");
    EXPECT_TRUE(Near(Slot(moved, 1), {1, 2, 3}));
    EXPECT_TRUE(Near(Slot(moved, 2), {1, 5, 0}));
    const std::string other = Create("TRANSLATION", {v, u});
    EXPECT_TRUE(Near(Slot(other, 1), {0, 5, 0}));
    EXPECT_TRUE(Near(Slot(other, 2), {10, 11, 12}));
}

// Every token, created from a selection in both orders: points move by t, everything else is copied whole.
TEST_F(Translation, PointsMoveAndEverythingElseIsCopiedForEveryToken) {
    for (const tToken& token : Tokens()) {
        if (token.Roles.front() == tRole::Coefficient) continue; // its own rule, checked below
        for (const bool objectFirst : {true, false}) {
            SCOPED_TRACE(token.Token + (objectFirst ? " selected first" : " selected second"));
            const std::string object = RandomObject(token);
            // The vector gets random whole-number components and a random start; only its
            // components in slot 1 serve as t.
            const std::string by = Vector(Fresh("t"), WholeVector(), WholeVector());
            const std::string made =
                objectFirst ? Create("TRANSLATION", {object, by}) : Create("TRANSLATION", {by, object});
            // The skip comes after Create, so creation still runs in both orders. When a vector is
            // selected second, by is the object that gets moved, and the slot checks below would
            // not hold.
            if (!objectFirst && token.Category == "VECTOR") continue; // then the other vector is moved
            ASSERT_FALSE(made.empty());
            EXPECT_EQ(Objects.GetConstructionDescription(made),
                      Description(tFamily::Translation, token.Token));
            EXPECT_EQ(Objects.GetCategory(made), token.Category);
            const tVec t = V(Slot(by, 1));
            for (std::size_t i = 0; i < token.Roles.size(); ++i) {
                const int slot = static_cast<int>(i) + 1;
                // No pass runs here, so the result's slots are read as Create left them.
                // Point-role slots must equal old + t with tolerance 0, and every other slot must
                // be an exact copy.
                const tVector3f expected =
                    token.Roles[i] == tRole::Point ? F(V(Slot(object, slot)) + t) : Slot(object, slot);
                EXPECT_TRUE(Near(Slot(made, slot), expected, 0)) << "slot " << slot;
            }
        }
    }
}

TEST_F(Translation, ThereAndBackIsTheIdentityAndDistancesAreKept) {
    struct tTrip {
        const tToken* Token;
        std::string Object, There, Back;
    };
    // Trips are gathered first and then run in a single pass. Each back object is created after
    // its there object, so in list order it reads the fresh result.
    std::vector<tTrip> trips;
    for (const tToken& token : Tokens()) {
        for (int trial = 0; trial < 4; ++trial) {
            const tVector3f v = WholeVector();
            const std::string object = RandomObject(token);
            const std::string there = Translate(token.Category, object, Vector(Fresh("v"), v, WholeVector()));
            // Moving by −v, with a random start of its own, undoes the first move; each token gets
            // four trials.
            const std::string back =
                Translate(token.Category, there, Vector(Fresh("w"), {-v.x, -v.y, -v.z}, WholeVector()));
            trips.push_back({&token, object, there, back});
        }
    }
    Pass();
    for (const tTrip& trip : trips) {
        const tToken& token = *trip.Token;
        SCOPED_TRACE(token.Token);
        for (std::size_t i = 0; i < token.Roles.size(); ++i) {
            const int slot = static_cast<int>(i) + 1;
            // A relative tolerance is used because the two float additions x + v − v may round.
            EXPECT_TRUE(NearRel(Slot(trip.Back, slot), Slot(trip.Object, slot))) << "slot " << slot;
        }
        // Pairwise distances between the token's defining points must match before and after the
        // move. Scalar slots must be copied exactly.
        const std::vector<tVec> before = DefiningPoints(token, trip.Object);
        const std::vector<tVec> after = DefiningPoints(token, trip.There);
        ASSERT_EQ(before.size(), after.size());
        for (std::size_t i = 0; i < before.size(); ++i)
            for (std::size_t j = i + 1; j < before.size(); ++j)
                EXPECT_TRUE(NearValue(Length(after[i] - after[j]), Length(before[i] - before[j])));
        const std::vector<tVector3f> scalars = Scalars(token, trip.Object);
        const std::vector<tVector3f> copied = Scalars(token, trip.There);
        for (std::size_t i = 0; i < scalars.size(); ++i) EXPECT_TRUE(Near(copied[i], scalars[i], 0));
    }
}

// The moved coordinate plane is the old one shifted: each old point X lies on it as X + t.
TEST_F(Translation, CoordinatePlaneMovesWithItsPoints) {
    const tToken& token = TokenOf("PLANE:COORDINATES");
    for (int trial = 0; trial < 20; ++trial) {
        const std::string plane = RandomObject(token);
        const tVector3f t = WholeVector();
        const std::string made = Translate(token.Category, plane, Vector("v", t));
        Pass();
        const tVec n{Slot(plane, 1).x, Slot(plane, 2).x, Slot(plane, 3).x};
        for (int slot = 1; slot <= 3; ++slot) EXPECT_TRUE(Near(Slot(made, slot), Slot(plane, slot), 0));
        // The new constant is d' = d + n·t: each X with n·X = d maps to X + t, and n·(X + t) = d +
        // n·t.
        EXPECT_TRUE(NearValue(Slot(made, 4).x, Slot(plane, 4).x + Dot(n, V(t))));
        EXPECT_EQ(Slot(made, 4).y, 0);
        EXPECT_EQ(Slot(made, 4).z, 0);
    }
}

TEST_F(Translation, CoordinatePlaneWithoutNormalGetsOnlyItsConstantInvalid) {
    // The normal is (0, 0, 0) and the constant is 2. Slots 1 to 3 come out as zeros, and the new
    // constant comes out as NaN.
    const std::string plane = Make("E", "PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {2, 0, 0}});
    const std::string made = Translate("PLANE:COORDINATES", plane, Vector("v", {1, 0, 0}));
    Pass();
    for (int slot = 1; slot <= 3; ++slot) EXPECT_TRUE(Near(Slot(made, slot), {0, 0, 0}, 0));
    EXPECT_TRUE(std::isnan(Slot(made, 4).x));
}

TEST_F(Translation, NaNVectorMakesTheMovedPointsNaN) {
    const std::string segment = Make("s", "SEGMENT:POINT_VECTOR", {{1, 2, 3}, {1, 0, 0}});
    // In a POINT_VECTOR segment, slot 1 is the point and slot 2 the vector, so a NaN in t reaches
    // only slot 1.
    const std::string by = Vector("v", {kNaN, 0, 0});
    const std::string made = Translate("SEGMENT:POINT_VECTOR", segment, by);
    Pass();
    EXPECT_TRUE(std::isnan(Slot(made, 1).x));
    EXPECT_TRUE(Near(Slot(made, 2), {1, 0, 0}, 0));
    // The same construction recovers once its vector is valid again: (1, 2, 3) + (0, 0, 1) = (1,
    // 2, 4).
    Objects.SetVector(by, 1, {0, 0, 1}, false);
    Pass();
    EXPECT_TRUE(Near(Slot(made, 1), {1, 2, 4}));
}

} // namespace
