// Reading an object's appearance from its material and writing each edit back without touching the rest.
#include "ObjectStoreFixture.h"
#include "TavikCategories.h"
#include "TavikObjectAppearance.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Each test starts from a sphere with a known material in which every colour and alpha differs.
// This lets an edit show exactly which fields it changed.
class ObjectAppearanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sphere = h.Store.CreateNewObject("Kugel", kCategorySpherePointRadius);
        // Distinct ambient and diffuse colours and a white highlight, as project files may hold them.
        h.Store.SetMaterial(
            sphere, MakeMaterial(0.1f, 0.2f, 0.3f, 0.8f, 0.4f, 0.5f, 0.6f, 0.7f, 1, 1, 1, 1, 200, true));
    }
    tStoreHarness h;
    std::string sphere;
};

TEST_F(ObjectAppearanceTest, ReadsTheAmbientColourAlphaPowerAndFillFlag) {
    // The appearance takes its colour and transparency from the ambient part (0.1, 0.2, 0.3, alpha
    // 0.8), not from the diffuse values 0.4 to 0.7.
    const tObjectAppearance a = AppearanceFromMaterial(h.Store.GetMaterial(sphere));
    EXPECT_EQ(a.ColorR, 0.1f);
    EXPECT_EQ(a.ColorG, 0.2f);
    EXPECT_EQ(a.ColorB, 0.3f);
    EXPECT_EQ(a.Transparency, 0.8f);
    EXPECT_EQ(a.SpecPower, 200);
    EXPECT_TRUE(a.Solid);
}

TEST_F(ObjectAppearanceTest, AColourGoesIntoAmbientAndDiffuseAndKeepsHighlightAndAlphas) {
    // The colour (1, 0, 0.5) replaces both ambient and diffuse RGB. The alphas 0.8 and 0.7, the
    // white highlight and the power 200 stay as they were.
    ApplyAppearanceColor(h.Store, sphere, 1, 0, 0.5f);
    EXPECT_EQ(h.Store.GetMaterial(sphere),
              MakeMaterial(1, 0, 0.5f, 0.8f, 1, 0, 0.5f, 0.7f, 1, 1, 1, 1, 200, true));
}

TEST_F(ObjectAppearanceTest, ATransparencyGoesIntoEveryAlphaAndKeepsTheColours) {
    // A transparency of 0 sets the ambient, diffuse and specular alphas all to 0 and leaves every
    // RGB value alone.
    ApplyAppearanceTransparency(h.Store, sphere, 0);
    EXPECT_EQ(h.Store.GetMaterial(sphere),
              MakeMaterial(0.1f, 0.2f, 0.3f, 0, 0.4f, 0.5f, 0.6f, 0, 1, 1, 1, 0, 200, true));
}

TEST_F(ObjectAppearanceTest, TheFillFlagChangesNothingElse) {
    ApplyAppearanceSolid(h.Store, sphere, false);
    EXPECT_EQ(h.Store.GetMaterial(sphere),
              MakeMaterial(0.1f, 0.2f, 0.3f, 0.8f, 0.4f, 0.5f, 0.6f, 0.7f, 1, 1, 1, 1, 200, false));
}

// Each edit is tried on a name that is not in the store, and afterwards every material must be
// unchanged.
TEST_F(ObjectAppearanceTest, UnknownNamesChangeNothing) {
    const auto before = h.Store.GetObjects();
    ApplyAppearanceColor(h.Store, "nicht da", 1, 1, 1);
    ApplyAppearanceTransparency(h.Store, "nicht da", 0);
    ApplyAppearanceSolid(h.Store, "nicht da", false);
    ASSERT_EQ(h.Store.GetObjects().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(h.Store.GetObjects()[i].Material, before[i].Material);
}

TEST(TransparencySlider, PositionsAndAlphas) {
    struct tCase {
        Single Alpha;
        int Position;
    };
    // The slider position is (1 - alpha) * 255. For example, 0.8 gives 51 and 0.6 gives 102.
    // Alphas above 1 give 0, alphas below 0 give 255, and NaN gives 0.
    const tCase cases[] = {{1, 0},
                           {0, 255},
                           {0.8f, 51},
                           {0.6f, 102},
                           {2, 0},
                           {-1, 255},
                           {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const tCase& c : cases) EXPECT_EQ(TransparencySliderPosition(c.Alpha), c.Position) << c.Alpha;
    EXPECT_EQ(TransparencyFromSliderPosition(255), 0.0f) << "fully transparent, alpha 0";
    EXPECT_EQ(TransparencyFromSliderPosition(0), 1.0f);
    // Every position from 0 to 255 must survive the trip to an alpha and back.
    for (int p = 0; p <= 255; ++p)
        ASSERT_EQ(TransparencySliderPosition(TransparencyFromSliderPosition(p)), p);
}

} // namespace
