// Properties of the reflections for every object token and every mirror form, on seeded random whole-number
// objects: twice reflected is the original, distances and scalars are kept, the mirror bisects each point and
// its image, and every slot agrees with a reference map when the reflection is created from a selection.
#include "ReflectionTestSupport.h"

namespace {

using namespace refl;

// Token points into the static list from Tokens(), so the pointer stays valid. Once is the image
// of Object in Mirror, and Twice is the image of Once in the same mirror.
struct tPair {
    tFamily Family;
    const tToken* Token;
    std::string Object, Mirror, Once, Twice;
};

class ReflectionProperties : public ReflectionFixture {
  protected:
    // Three random objects and mirrors are drawn for each family, offered token and mirror form.
    static constexpr int kTrials = 3;

    // For every reflection family, offered token and mirror form: an object, a mirror, its image and the
    // image of the image, all computed by one update pass.
    std::vector<tPair> ReflectEverything() {
        std::vector<tPair> pairs;
        for (const tFamily family : kReflections) {
            for (const tToken& token : Tokens()) {
                if (!Offers(family, token)) continue;
                // The box given by two corners comes back from the line as a box given by centre and edges.
                const tToken* back = &token;
                // The first image of a box given by corners has the centre-and-edges category, so
                // the second reflection must be bound with that token. The lookup relies on that
                // token being in the list, which it is.
                if (IsCuboidCornersAboutLine(family, token))
                    back = &*std::find_if(Tokens().begin(), Tokens().end(), [](const tToken& t) {
                        return t.Category == "CUBOID:POINT_VECTOR_DIMENSION";
                    });
                for (const std::string& form : MirrorForms(family)) {
                    for (int trial = 0; trial < kTrials; ++trial) {
                        // The dice is seeded the same way in every fixture, and gtest builds a new
                        // fixture for each test, so each test draws the same sequence.
                        tPair pair{family, &token, RandomObject(token), RandomMirror(form), {}, {}};
                        pair.Once = Bind(family, token, pair.Object, pair.Mirror);
                        // Twice reads Once as its object, so it depends on the first image being
                        // evaluated within the same pass.
                        pair.Twice = Bind(family, *back, pair.Once, pair.Mirror);
                        pairs.push_back(pair);
                    }
                }
            }
        }
        Pass();
        return pairs;
    }

    // Labels a failure with the family and the token; some tests append the mirror's category as
    // well.
    static std::string Trace(const tPair& pair) {
        return std::string(FamilyName(pair.Family)) + " " + pair.Token->Token;
    }

    // The eight corners of an upright box around its centre with the given edge lengths.
    static std::vector<tVec> Corners(tVec centre, tVec edges) {
        // The loops run over x, then y, then z, so two calls with the same edges list
        // corresponding corners at the same index. For example, centre (1,2,3) with edges (2,4,6)
        // starts at (0,0,0) and ends at (2,4,6).
        std::vector<tVec> corners;
        for (const double sx : {-0.5, 0.5})
            for (const double sy : {-0.5, 0.5})
                for (const double sz : {-0.5, 0.5})
                    corners.push_back(centre + tVec{sx * edges.x, sy * edges.y, sz * edges.z});
        return corners;
    }
};

// For example, corners (0,0,0) and (2,4,6) must come back as the centre (1,2,3) with the upright
// direction (0,0,10) and edges 2, 4 and 6, whose eight corners are then compared with those built
// from the original corners.
TEST_F(ReflectionProperties, ReflectingTwiceGivesTheObjectBack) {
    for (const tPair& pair : ReflectEverything()) {
        SCOPED_TRACE(Trace(pair) + " about " + Objects.GetCategory(pair.Mirror));
        const tToken& token = *pair.Token;
        if (IsCuboidCornersAboutLine(pair.Family, token)) {
            // Compare the solids: the box twice reflected stands upright again and has the original corners.
            const tVec a = V(Slot(pair.Object, 1)), g = V(Slot(pair.Object, 2));
            // An ASSERT failure returns from the test, so the remaining pairs are not checked
            // after the first box that fails to stand upright.
            ASSERT_TRUE(NearRel(Slot(pair.Twice, 2), {0, 0, 10}));
            const tVec edges{Slot(pair.Twice, 3).x, Slot(pair.Twice, 4).x, Slot(pair.Twice, 5).x};
            const std::vector<tVec> expected =
                Corners(0.5 * (a + g), {std::fabs(g.x - a.x), std::fabs(g.y - a.y), std::fabs(g.z - a.z)});
            const std::vector<tVec> actual = Corners(V(Slot(pair.Twice, 1)), edges);
            for (std::size_t i = 0; i < expected.size(); ++i)
                EXPECT_TRUE(NearRel(F(actual[i]), F(expected[i])));
            continue;
        }
        // Every other token must match its original slot by slot, including scalars and plane
        // coefficients.
        for (std::size_t i = 0; i < token.Roles.size(); ++i) {
            const int slot = static_cast<int>(i) + 1;
            EXPECT_TRUE(NearRel(Slot(pair.Twice, slot), Slot(pair.Object, slot))) << "slot " << slot;
        }
    }
}

// For the box given by corners, a single reflection about a tilted line may turn the direction, so
// only its length of 10 is checked. The edges, being whole-number differences, must match exactly.
TEST_F(ReflectionProperties, ReflectionsKeepDistancesBetweenDefiningPointsAndScalars) {
    for (const tPair& pair : ReflectEverything()) {
        SCOPED_TRACE(Trace(pair));
        const tToken& token = *pair.Token;
        if (IsCuboidCornersAboutLine(pair.Family, token)) {
            const tVec a = V(Slot(pair.Object, 1)), g = V(Slot(pair.Object, 2));
            EXPECT_TRUE(NearValue(Length(V(Slot(pair.Once, 2))), 10));
            EXPECT_EQ(Slot(pair.Once, 3).x, static_cast<Single>(std::fabs(g.x - a.x)));
            EXPECT_EQ(Slot(pair.Once, 4).x, static_cast<Single>(std::fabs(g.y - a.y)));
            EXPECT_EQ(Slot(pair.Once, 5).x, static_cast<Single>(std::fabs(g.z - a.z)));
            continue;
        }
        // Directions enter as base + direction, so preserving every pairwise distance also
        // preserves their lengths and the angles between them.
        const std::vector<tVec> before = DefiningPoints(token, pair.Object);
        const std::vector<tVec> after = DefiningPoints(token, pair.Once);
        ASSERT_EQ(before.size(), after.size());
        for (std::size_t i = 0; i < before.size(); ++i)
            for (std::size_t j = i + 1; j < before.size(); ++j)
                EXPECT_TRUE(NearValue(Length(after[i] - after[j]), Length(before[i] - before[j])))
                    << "points " << i << " and " << j;
        const std::vector<tVector3f> scalars = Scalars(token, pair.Object);
        const std::vector<tVector3f> copied = Scalars(token, pair.Once);
        // The comparison is exact and covers y and z, which RandomObject fills with random values
        // so that copying the whole slot shows.
        for (std::size_t i = 0; i < scalars.size(); ++i) {
            EXPECT_EQ(copied[i].x, scalars[i].x);
            EXPECT_EQ(copied[i].y, scalars[i].y);
            EXPECT_EQ(copied[i].z, scalars[i].z);
        }
    }
}

TEST_F(ReflectionProperties, MirrorIsThePerpendicularBisectorOfEveryPointAndItsImage) {
    for (const tPair& pair : ReflectEverything()) {
        SCOPED_TRACE(Trace(pair) + " about " + Objects.GetCategory(pair.Mirror));
        const tToken& token = *pair.Token;
        const tRefMirror mirror = RefMirror(pair.Family, pair.Mirror);
        std::vector<std::pair<tVec, tVec>> pointAndImage;
        // For the box given by corners, the point checked is the midpoint of the two corners
        // against the result's centre. Otherwise only point slots are checked, and direction and
        // scalar slots are skipped.
        if (IsCuboidCornersAboutLine(pair.Family, token)) {
            pointAndImage.emplace_back(0.5 * (V(Slot(pair.Object, 1)) + V(Slot(pair.Object, 2))),
                                       V(Slot(pair.Once, 1)));
        } else {
            for (std::size_t i = 0; i < token.Roles.size(); ++i)
                if (token.Roles[i] == tRole::Point)
                    pointAndImage.emplace_back(V(Slot(pair.Object, static_cast<int>(i) + 1)),
                                               V(Slot(pair.Once, static_cast<int>(i) + 1)));
        }
        for (const auto& [point, image] : pointAndImage) {
            const tVec middle = 0.5 * (point + image);
            const tVec chord = image - point;
            switch (pair.Family) {
            case tFamily::AtPoint:
                EXPECT_TRUE(NearRel(F(middle), F(mirror.A)));
                break;
            case tFamily::AboutLine: {
                // Normalising d makes the tolerance independent of the mirror's length; NearRel
                // against zero is an absolute bound of 1e-4.
                const tVec d = (1.0 / Length(mirror.D)) * mirror.D;
                EXPECT_TRUE(NearRel(F(Cross(middle - mirror.A, d)), {0, 0, 0})) << "middle off the line";
                EXPECT_TRUE(NearValue(Dot(chord, d), 0)) << "chord not perpendicular";
                break;
            }
            case tFamily::AboutPlane: {
                const tVec n = (1.0 / Length(mirror.D)) * mirror.D;
                // The plane is D·x = K, and dividing both sides by |D| gives the unit-normal form
                // n·x = K/|D| that the midpoint must satisfy.
                EXPECT_TRUE(NearValue(Dot(n, middle), mirror.K / Length(mirror.D))) << "middle off the plane";
                EXPECT_TRUE(NearRel(F(Cross(chord, n)), {0, 0, 0})) << "chord not along the normal";
                break;
            }
            // This case is never reached, because kReflections does not include translation.
            case tFamily::Translation:
                break;
            }
        }
    }
}

// Created from a selection (the object selected first), every reflection binds the sorted inputs and each
// slot is what the reference map makes of it: points mapped, directions mapped as differences, scalars
// copied.
TEST_F(ReflectionProperties, CreatedReflectionsAgreeWithTheReferenceMapSlotBySlot) {
    // Each result must carry the family's description for the token and the expected category,
    // both of which also confirm that the selected inputs were sorted into the engine order.
    for (const tFamily family : kReflections) {
        for (const tToken& token : Tokens()) {
            if (!Offers(family, token)) continue;
            for (const std::string& form : MirrorForms(family)) {
                SCOPED_TRACE(std::string(FamilyName(family)) + " " + token.Token + " about " + form);
                const std::string object = RandomObject(token);
                const std::string mirror = RandomMirror(form);
                const std::string made = Create(CreationType(family), {object, mirror});
                ASSERT_FALSE(made.empty());
                EXPECT_EQ(Objects.GetConstructionDescription(made), Description(family, token.Token));
                EXPECT_EQ(Objects.GetCategory(made), ResultCategory(family, token));
                const tRefMirror ref = RefMirror(family, mirror);
                const auto s = [&](int slot) { return V(Slot(object, slot)); };
                // The box given by corners must become a box centred at the midpoint, with its
                // upright 10-unit direction mapped as a difference. Its edges are not checked
                // here.
                if (IsCuboidCornersAboutLine(family, token)) {
                    const tVec m = s(1) + 0.5 * (s(2) - s(1));
                    EXPECT_TRUE(NearRel(Slot(made, 1), F(ref.Map(m))));
                    EXPECT_TRUE(NearRel(Slot(made, 2), F(ref.Map(m + tVec{0, 0, 10}) - ref.Map(m))));
                    continue;
                }
                // The foot k/(n·n)·n is the plane's point nearest the origin, because n·foot = k.
                // For example, z = 2 at the origin maps foot (0,0,2) to (0,0,−2) and (0,0,3) to
                // (0,0,−3), giving n2 = (0,0,−1) and k = 2, which is −z = 2.
                if (token.Roles.front() == tRole::Coefficient) {
                    const tVec n{s(1).x, s(2).x, s(3).x};
                    const tVec foot = (s(4).x / Dot(n, n)) * n;
                    const tVec n2 = ref.Map(foot + n) - ref.Map(foot);
                    for (int slot = 1; slot <= 3; ++slot) {
                        const double component = slot == 1 ? n2.x : slot == 2 ? n2.y : n2.z;
                        EXPECT_TRUE(NearRel(Slot(made, slot), {static_cast<Single>(component), 0, 0}));
                    }
                    EXPECT_TRUE(NearRel(Slot(made, 4), {static_cast<Single>(Dot(n2, ref.Map(foot))), 0, 0}));
                    continue;
                }
                // Directions hang at the slot the token names as its base, so a vector's direction
                // is mapped at the point in its slot 2.
                const tVec base = s(token.Base);
                for (std::size_t i = 0; i < token.Roles.size(); ++i) {
                    const int slot = static_cast<int>(i) + 1;
                    switch (token.Roles[i]) {
                    case tRole::Point:
                        EXPECT_TRUE(NearRel(Slot(made, slot), F(ref.Map(s(slot))))) << "slot " << slot;
                        break;
                    case tRole::Direction:
                        EXPECT_TRUE(NearRel(Slot(made, slot), F(ref.Map(base + s(slot)) - ref.Map(base))))
                            << "slot " << slot;
                        break;
                    case tRole::Scalar:
                        EXPECT_TRUE(Near(Slot(made, slot), Slot(object, slot), 0)) << "slot " << slot;
                        break;
                    // Coefficient tokens are fully handled above, so this case is never reached.
                    case tRole::Coefficient:
                        break;
                    }
                }
            }
        }
    }
    // None of the creations may have produced an error box.
    EXPECT_TRUE(ErrorBoxes.empty());
}

} // namespace
