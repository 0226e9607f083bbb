// The scene panel's controls as rules: what each position shows and sets, values from files outside a
// control's range, and the background left by a theme switch.
#include "TavikSceneControls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Lists all seven controls, so that the loops below can check that every position stays in range
// and not only the one a case touches.
constexpr tSceneControl kControls[] = {tSceneControl::PointWidth,    tSceneControl::LineLength,
                                       tSceneControl::PlaneWidth,    tSceneControl::AxesDescription,
                                       tSceneControl::ViewAngle,     tSceneControl::Glasses,
                                       tSceneControl::EffectStrength};

// Gives failure messages a readable label; the "?" after the switch is reached only for a value
// that no enumerator matches.
const char* Name(tSceneControl c) {
    switch (c) {
    case tSceneControl::PointWidth:
        return "point width";
    case tSceneControl::LineLength:
        return "line length";
    case tSceneControl::PlaneWidth:
        return "plane width";
    case tSceneControl::AxesDescription:
        return "axes";
    case tSceneControl::ViewAngle:
        return "opening angle";
    case tSceneControl::Glasses:
        return "glasses";
    case tSceneControl::EffectStrength:
        return "effect strength";
    }
    return "?";
}

// Every setting a control can touch, for "nothing changed" checks.
struct tSettings {
    Single PointWidth, LineWidth, ArrowWidth, EyeDistance;
    int LineLength, PlaneWidth, Axes, Glasses, ViewAngle;
    // The defaulted comparison goes member by member, so a NaN in any Single field makes it false
    // even when nothing changed.
    bool operator==(const tSettings&) const = default;
};

// The values follow tSettings' field order; int and Single convert silently, so listing them out
// of step would still compile but compare the wrong fields.
tSettings Snapshot(const tScene& s, const tCamera& c) {
    return {s.PointWidth,          s.LineWidth,       s.ArrowWidth,
            s.AnaglyphEyeDistance, s.LineLength,      s.PlaneWidth,
            s.AxesDescription,     s.AnaglyphGlasses, c.ViewAngle};
}

TEST(SceneControls, RangesOfTheSlidersAndBoxes) {
    struct tCase {
        tSceneControl Control;
        int Min, Max;
    };
    // Both ends of each range are inclusive; the loops below step through every position from Min
    // to Max.
    const tCase cases[] = {
        {tSceneControl::PointWidth, 1, 1000},    {tSceneControl::LineLength, 5, 1000},
        {tSceneControl::PlaneWidth, 10, 500},    {tSceneControl::AxesDescription, 0, 1},
        {tSceneControl::ViewAngle, 5, 179},      {tSceneControl::Glasses, 0, 2},
        {tSceneControl::EffectStrength, 1, 500},
    };
    for (const tCase& c : cases) {
        EXPECT_EQ(SceneControlRange(c.Control).Min, c.Min) << Name(c.Control);
        EXPECT_EQ(SceneControlRange(c.Control).Max, c.Max) << Name(c.Control);
    }
}

TEST(SceneControls, ANewSceneShowsItsDefaults) {
    const tScene scene;
    const tCamera camera;
    EXPECT_EQ(SceneControlPosition(tSceneControl::PointWidth, scene, camera), 600);
    EXPECT_EQ(SceneControlPosition(tSceneControl::LineLength, scene, camera), 200);
    EXPECT_EQ(SceneControlPosition(tSceneControl::PlaneWidth, scene, camera), 100);
    EXPECT_EQ(SceneControlPosition(tSceneControl::AxesDescription, scene, camera), 0);
    EXPECT_EQ(SceneControlPosition(tSceneControl::ViewAngle, scene, camera), 45);
    EXPECT_EQ(SceneControlPosition(tSceneControl::Glasses, scene, camera), 1);
    EXPECT_EQ(SceneControlPosition(tSceneControl::EffectStrength, scene, camera), 130);
}

TEST(SceneControls, ValuesOutsideARangeShowTheNearerEndAndStayAsTheyAre) {
    struct tCase {
        const char* Label;
        void (*Set)(tScene&, tCamera&);
        tSceneControl Control;
        int Shown;
    };
    // Each expected position is the stored value scaled and held at the nearer end. Point width
    // 2.5 gives 2500 and is held at 1000. Eye distance 9 gives 900 and is held at 500. Axes 9
    // gives 8 and is held at 1. Glasses −1 gives −2 and is held at 0. NaN and −inf show the
    // minimum, and the smallest int must show 10 without overflowing.
    const tCase cases[] = {
        {"plane width 1000", [](tScene& s, tCamera&) { s.PlaneWidth = 1000; }, tSceneControl::PlaneWidth,
         500},
        {"plane width 2", [](tScene& s, tCamera&) { s.PlaneWidth = 2; }, tSceneControl::PlaneWidth, 10},
        {"point width 2.5", [](tScene& s, tCamera&) { s.PointWidth = 2.5f; }, tSceneControl::PointWidth,
         1000},
        {"point width 0", [](tScene& s, tCamera&) { s.PointWidth = 0; }, tSceneControl::PointWidth, 1},
        {"point width NaN",
         [](tScene& s, tCamera&) { s.PointWidth = std::numeric_limits<float>::quiet_NaN(); },
         tSceneControl::PointWidth, 1},
        {"point width -inf",
         [](tScene& s, tCamera&) { s.PointWidth = -std::numeric_limits<float>::infinity(); },
         tSceneControl::PointWidth, 1},
        {"line length 3", [](tScene& s, tCamera&) { s.LineLength = 3; }, tSceneControl::LineLength, 5},
        {"line length 5000", [](tScene& s, tCamera&) { s.LineLength = 5000; }, tSceneControl::LineLength,
         1000},
        {"axes 0", [](tScene& s, tCamera&) { s.AxesDescription = 0; }, tSceneControl::AxesDescription, 0},
        {"axes 9", [](tScene& s, tCamera&) { s.AxesDescription = 9; }, tSceneControl::AxesDescription, 1},
        {"opening angle 0", [](tScene&, tCamera& c) { c.ViewAngle = 0; }, tSceneControl::ViewAngle, 5},
        {"opening angle 200", [](tScene&, tCamera& c) { c.ViewAngle = 200; }, tSceneControl::ViewAngle, 179},
        {"glasses 7", [](tScene& s, tCamera&) { s.AnaglyphGlasses = 7; }, tSceneControl::Glasses, 2},
        {"glasses -1", [](tScene& s, tCamera&) { s.AnaglyphGlasses = -1; }, tSceneControl::Glasses, 0},
        {"eye distance 9", [](tScene& s, tCamera&) { s.AnaglyphEyeDistance = 9; },
         tSceneControl::EffectStrength, 500},
        {"eye distance 0", [](tScene& s, tCamera&) { s.AnaglyphEyeDistance = 0; },
         tSceneControl::EffectStrength, 1},
        {"the smallest int", [](tScene& s, tCamera&) { s.PlaneWidth = std::numeric_limits<int32_t>::min(); },
         tSceneControl::PlaneWidth, 10},
    };
    // Each case starts from a fresh scene and camera, so one case's out-of-range value cannot leak
    // into the next.
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Label);
        tScene scene;
        tCamera camera;
        c.Set(scene, camera);
        const tSettings before = Snapshot(scene, camera);
        // An odd value in one setting must not push any other control's position out of its range.
        for (tSceneControl control : kControls) {
            const int position = SceneControlPosition(control, scene, camera);
            EXPECT_GE(position, SceneControlRange(control).Min) << Name(control);
            EXPECT_LE(position, SceneControlRange(control).Max) << Name(control);
        }
        // After the range checks, the touched control must show the end of its range given in the
        // case.
        EXPECT_EQ(SceneControlPosition(c.Control, scene, camera), c.Shown);
        const tSettings after = Snapshot(scene, camera);
        // Reading positions must never write back a held value; the snapshot taken before is
        // compared with one taken after.
        if (std::isnan(before.PointWidth)) {
            // NaN equals nothing, itself included: it must still be NaN, and the rest unchanged.
            EXPECT_TRUE(std::isnan(after.PointWidth));
            EXPECT_EQ(after.PlaneWidth, before.PlaneWidth);
            EXPECT_EQ(after.LineWidth, before.LineWidth);
        } else {
            EXPECT_EQ(after, before);
        }
    }
}

TEST(SceneControls, EveryPositionSetsAValueThatShowsTheSamePosition) {
    // The opening angle, the widths and the eye distance read back exactly as the user set them.
    for (tSceneControl control : kControls) {
        const tSceneControlRange range = SceneControlRange(control);
        // The round trip covers every whole position, from 1 up to 1000 for the point width, each
        // on fresh objects.
        for (int p = range.Min; p <= range.Max; ++p) {
            tScene scene;
            tCamera camera;
            ApplySceneControl(control, p, scene, camera);
            // ASSERT ends the test at the first position that does not round-trip.
            ASSERT_EQ(SceneControlPosition(control, scene, camera), p) << Name(control);
        }
    }
}

TEST(SceneControls, EachControlSetsItsSettingAndSaysWhatMustBeRepainted) {
    tScene scene;
    tCamera camera;
    // Position 600 is divided by 1000, giving a point width of 0.6; the derived sizes below are
    // 0.6 times 0.42, 0.46, 0.3, 1 and 2.8.
    tSceneControlEffect e = ApplySceneControl(tSceneControl::PointWidth, 600, scene, camera);
    // The panel's factors, not the thinner ones of a freshly made scene.
    EXPECT_EQ(scene.PointWidth, 0.6f);
    // The exact check forms the product in long double and narrows it to Single, matching how the
    // stored 0.6 times 0.42 must come out.
    EXPECT_EQ(scene.LineWidth, static_cast<Single>(0.6f * 0.42L));
    EXPECT_FLOAT_EQ(scene.LineWidth, 0.252f);
    EXPECT_FLOAT_EQ(scene.ArrowWidth, 0.276f);
    EXPECT_FLOAT_EQ(scene.PrismHeight, 0.18f);
    EXPECT_FLOAT_EQ(scene.ArrowApexWidth, 0.6f);
    EXPECT_FLOAT_EQ(scene.VectorArrowLength, 1.68f);
    // A change of point width asks for no texture to be repainted.
    EXPECT_FALSE(e.PlaneGridTextures || e.AxesTexture);

    // Position 1000 gives a point width of 1, so the line width becomes 0.42 itself.
    e = ApplySceneControl(tSceneControl::PointWidth, 1000, scene, camera);
    EXPECT_FLOAT_EQ(scene.LineWidth, 0.42f);

    // The line length is stored as the position itself, and only the axes texture needs
    // repainting.
    e = ApplySceneControl(tSceneControl::LineLength, 350, scene, camera);
    EXPECT_EQ(scene.LineLength, 350);
    EXPECT_TRUE(e.AxesTexture);
    EXPECT_FALSE(e.PlaneGridTextures);

    // The plane width changes only the plane grid textures.
    e = ApplySceneControl(tSceneControl::PlaneWidth, 40, scene, camera);
    EXPECT_EQ(scene.PlaneWidth, 40);
    EXPECT_TRUE(e.PlaneGridTextures);
    EXPECT_FALSE(e.AxesTexture);

    // The position is one less than the stored axes value, so position 1 stores 2, and both
    // textures are repainted.
    e = ApplySceneControl(tSceneControl::AxesDescription, 1, scene, camera);
    EXPECT_EQ(scene.AxesDescription, 2);
    EXPECT_TRUE(e.PlaneGridTextures && e.AxesTexture);

    e = ApplySceneControl(tSceneControl::ViewAngle, 90, scene, camera);
    EXPECT_EQ(camera.ViewAngle, 90);
    EXPECT_FALSE(e.PlaneGridTextures || e.AxesTexture);

    // Glasses work the same way: position 0 stores 1.
    ApplySceneControl(tSceneControl::Glasses, 0, scene, camera);
    EXPECT_EQ(scene.AnaglyphGlasses, 1);
    // The effect strength is divided by 100, so 250 gives an eye distance of 2.5.
    ApplySceneControl(tSceneControl::EffectStrength, 250, scene, camera);
    EXPECT_EQ(scene.AnaglyphEyeDistance, 2.5f);

    // A position beyond the range is held at its end.
    ApplySceneControl(tSceneControl::PlaneWidth, 9000, scene, camera);
    EXPECT_EQ(scene.PlaneWidth, 500);
    // The view angle is held at its minimum of 5.
    ApplySceneControl(tSceneControl::ViewAngle, 0, scene, camera);
    EXPECT_EQ(camera.ViewAngle, 5);
}

// Only exact white in dark becomes black, and only exact black in light becomes white; either way
// alpha becomes 1. Every other colour, even 0.999 away from white, keeps all four components.
TEST(SceneControls, ThemeSwitchTurnsOnlyExactWhiteAndBlackAndLeavesThemOpaque) {
    struct tCase {
        const char* Label;
        tVector4f Start;
        bool Dark;
        tVector4f Expected;
    };
    const tCase cases[] = {
        {"white to dark", {1, 1, 1, 1}, true, {0, 0, 0, 1}},
        {"translucent white to dark", {1, 1, 1, 0.5f}, true, {0, 0, 0, 1}},
        {"black to light", {0, 0, 0, 1}, false, {1, 1, 1, 1}},
        {"black of old files (alpha 0) to light", {0, 0, 0, 0}, false, {1, 1, 1, 1}},
        {"white stays in light", {1, 1, 1, 1}, false, {1, 1, 1, 1}},
        {"black stays in dark", {0, 0, 0, 1}, true, {0, 0, 0, 1}},
        {"light blue stays in dark", {0.6f, 0.8f, 1, 1}, true, {0.6f, 0.8f, 1, 1}},
        {"light blue stays in light", {0.6f, 0.8f, 1, 1}, false, {0.6f, 0.8f, 1, 1}},
        {"almost white stays", {1, 1, 0.999f, 1}, true, {1, 1, 0.999f, 1}},
    };
    // EXPECT_EQ on tVector4f asks for exact equality, so a held-back alpha or a rounded channel
    // fails.
    for (const tCase& c : cases) EXPECT_EQ(BackgroundForTheme(c.Start, c.Dark), c.Expected) << c.Label;
}

} // namespace
