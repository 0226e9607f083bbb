// The preview's configuration table: views, handles, sliders and equation pictures per object.
#include "TavikCategories.h"
#include "TavikVirtualCOSYConfiguration.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// A handle as {slot, base}: base 0 for an absolute handle.
struct tHandle {
    // Handle number, 1-based, checked against config.Handles[Slot - 1].
    int Slot;
    // The handle this one is drawn from. For VECTOR, {1, 2} means handle 1 sits relative to handle
    // 2, and the test expects RelativeShapeNr 2 for it and -1 for handle 2.
    int Base;
};

// Expected values for one slider. Min and Max are integer slider positions, Unit is the expected
// ScaleUnit ("" for plain numbers), and Glyph is one of the colour words that CosyGlyphIndex
// knows.
struct tSlider {
    std::string Caption;
    int Slot;
    int Min, Max;
    std::string Unit;
    std::string Glyph;
};

// One table row: Category and Description are the inputs, and the remaining fields are the
// expected configuration. Handles may be listed in any order, but Sliders are in display order.
struct tRowCase {
    std::string Category;
    std::string Description;
    bool Views;
    std::vector<tHandle> Handles;
    std::vector<tSlider> Sliders;
    std::string Equation; // empty: the strip is hidden
};

// Passed as the length unit to every call, so length sliders expect exactly this string back as
// ScaleUnit.
const std::string kLE = " LE";
const std::string kDeg = "°";

// With PW 100: ±round(PW × 20) = ±2000, round(PW × 100) = 10000, round(PW × 200) = 20000.
const std::vector<tRowCase>& RowCases() {
    // A function-local static, built once on first use, so the returned reference stays valid for
    // the whole run. A POINT with a construction description loses its absolute handle and gets
    // sliders instead, and every row with Views false also has no handles.
    static const std::vector<tRowCase> cases = {
        {"POINT", "", true, {{1, 0}}, {}, ""},
        {"POINT", "CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)", false, {},
         {{"Skalar", 3, -2000, 2000, "", "RED"}}, "EQUATION_POINT_ON_LINE_PV"},
        {"POINT", "CONSTRUCTION:POINT_BY_LINE_(POINT_POINT)", false, {}, {{"Skalar", 3, -2000, 2000, "", "RED"}},
         "EQUATION_POINT_ON_LINE_PP"},
        {"POINT", "CONSTRUCTION:POINT_BY_SEGMENT_(POINT_VECTOR)", false, {}, {{"Skalar", 3, 0, 100, "", "RED"}},
         "EQUATION_POINT_ON_SEGMENT_PV"},
        {"POINT", "CONSTRUCTION:POINT_BY_SEGMENT_(POINT_POINT)", false, {}, {{"Skalar", 3, 0, 100, "", "RED"}},
         "EQUATION_POINT_ON_SEGMENT_PP"},
        {"POINT", "CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR_VECTOR)", false, {},
         {{"Skalar1", 3, -2000, 2000, "", "RED"}, {"Skalar2", 5, -2000, 2000, "", "BLUE"}},
         "EQUATION_POINT_ON_PLANE_PVV"},
        {"POINT", "CONSTRUCTION:POINT_BY_PLANE_(POINT_POINT_POINT)", false, {},
         {{"Skalar1", 3, -2000, 2000, "", "RED"}, {"Skalar2", 5, -2000, 2000, "", "BLUE"}},
         "EQUATION_POINT_ON_PLANE_PPP"},
        {"POINT", "CONSTRUCTION:POINT_BY_SPHERE_(POINT_VECTOR)", false, {},
         {{"Phi", 2, 0, 36000, kDeg, "BLUE"}, {"Theta", 3, 0, 18000, kDeg, "RED"}}, "EQUATION_POINT_ON_SPHERE"},
        {"POINT", "CONSTRUCTION:POINT_BY_CYLINDER", false, {},
         {{"Phi", 2, 0, 36000, kDeg, "RED"}, {"h", 3, -20000, 20000, kLE, "BLUE"}}, ""},
        {"POINT", "CONSTRUCTION:POINT_BY_CIRCLE", false, {}, {{"Phi", 2, 0, 36000, kDeg, "RED"}}, ""},
        {"POINT", "CONSTRUCTION:POINT_BY_CONE", true, {}, {}, ""},
        {"VECTOR", "", true, {{1, 2}, {2, 0}}, {}, ""},
        {"LINE:POINT_VECTOR", "", true, {{1, 0}, {2, 1}}, {}, "EQUATION_LINE_PV"},
        {"LINE:POINT_POINT", "", true, {{1, 0}, {2, 0}}, {}, "EQUATION_LINE_PP"},
        {"SEGMENT:POINT_POINT", "", true, {{1, 0}, {2, 0}}, {}, "EQUATION_SEGMENT_PP"},
        {"SEGMENT:POINT_VECTOR", "", true, {{1, 0}, {2, 1}}, {}, "EQUATION_SEGMENT_PV"},
        {"PLANE:POINT_VECTOR_VECTOR", "", true, {{1, 0}, {2, 1}, {3, 1}}, {}, "EQUATION_PLANE_PVV"},
        {"PLANE:POINT_POINT_POINT", "", true, {{1, 0}, {2, 0}, {3, 0}}, {}, "EQUATION_PLANE_PPP"},
        {"PLANE:POINT_VECTOR", "", true, {{1, 0}, {2, 1}}, {}, "EQUATION_PLANE_PV"},
        {"PLANE:COORDINATES", "", false, {},
         {{"a", 1, -10000, 10000, "", "RED"},
          {"b", 2, -10000, 10000, "", "BLUE"},
          {"c", 3, -10000, 10000, "", "GREEN"},
          {"d", 4, -10000, 10000, "", "YELLOW"}},
         "EQUATION_PLANE_COORDINATES"},
        {"SPHERE:POINT_RADIUS", "", true, {{1, 0}}, {{"r", 2, 0, 10000, kLE, "BLUE"}}, "EQUATION_SPHERE_PR"},
        {"SPHERE:POINT_VECTOR", "", true, {{1, 0}, {2, 1}}, {}, "EQUATION_SPHERE_PV"},
        {"SPHERE:POINT_POINT", "", true, {{1, 0}, {2, 0}}, {}, "EQUATION_SPHERE_PP"},
        {"CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS", "", true, {{1, 0}, {2, 1}},
         {{"L", 3, 0, 10000, kLE, "GREEN"}, {"r1", 4, 0, 10000, kLE, "PINK"}, {"r2", 5, 0, 10000, kLE, "YELLOW"}},
         ""},
        {"CONE:POINT_VECTOR_ANGLE", "", true, {{1, 0}, {2, 1}}, {{"Alpha", 3, 0, 8999, kDeg, "GREEN"}},
         "EQUATION_CONE"},
        {"DOUBLECONE:POINT_VECTOR_ANGLE", "", true, {{1, 0}, {2, 1}}, {{"Alpha", 3, 0, 8999, kDeg, "GREEN"}},
         "EQUATION_DOUBLECONE"},
        {"CUBOID:POINT_VECTOR_DIMENSION", "", true, {{1, 0}, {2, 1}},
         {{"dx", 3, 0, 10000, kLE, "GREEN"}, {"dy", 4, 0, 10000, kLE, "PINK"}, {"dz", 5, 0, 10000, kLE, "YELLOW"}},
         ""},
        {"CUBOID:POINT_POINT", "", true, {{1, 0}, {2, 0}}, {}, ""},
        {"TEXT:3D", "", true, {{1, 0}}, {}, ""},
        {"TRIANGLE:POINT_VECTOR_VECTOR", "", true, {{1, 0}, {2, 1}, {3, 1}}, {}, ""},
        {"QUADRANGLE:POINT_POINT_POINT_POINT", "", true, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, {}, ""},
        {"QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR", "", true, {{1, 0}, {2, 1}, {3, 1}, {4, 1}}, {}, ""},
        {"CIRCLE:POINT_VECTOR_RADIUS", "", true, {{1, 0}, {2, 1}}, {{"Radius", 3, 0, 10000, kLE, "GREEN"}}, ""},
        {"CYLINDER:POINT_VECTOR_RADIUS", "", true, {{1, 0}, {2, 1}}, {{"r", 3, 0, 10000, kLE, "GREEN"}},
         "EQUATION_CYLINDER"},
        {"VARIABLE", "", false, {}, {{"a", 1, -10000, 10000, "", "GREEN"}}, ""},
        // Only the axes for what the table does not know.
        {"TEXT:SCALE_X_AXIS", "", true, {}, {}, ""},
        {"SOMETHING:NEW", "", true, {}, {}, ""},
    };
    return cases;
}

} // namespace

TEST(VirtualCOSYConfigurationTest, EveryRowOfTheTable) {
    // Every row is checked against all handle and slider slots, so anything a row does not list
    // must come back hidden.
    for (const tRowCase& c : RowCases()) {
        // Added to every failure message so that a failing row can be found in the output.
        const std::string label = c.Category + " " + c.Description;
        // Called with editable true and a plane width of 100, the values the ranges in the table
        // are computed from.
        const tVirtualCOSYConfiguration config = VirtualCOSYConfigurationFor(c.Category, c.Description, true, 100, kLE);
        EXPECT_EQ(config.ViewsVisible, c.Views) << label;
        for (int k = 1; k <= kCosyHandleCount; ++k) {
            const tCosyHandleConfiguration& h = config.Handles[static_cast<std::size_t>(k - 1)];
            const tHandle* expected = nullptr;
            // If a slot were listed twice, the later entry would win.
            for (const tHandle& e : c.Handles)
                if (e.Slot == k) expected = &e;
            EXPECT_EQ(h.Visible, expected != nullptr) << label << " handle " << k;
            // A handle that is hidden, or drawn absolute, must report -1 rather than 0.
            EXPECT_EQ(h.RelativeShapeNr, expected && expected->Base != 0 ? expected->Base : -1)
                << label << " handle " << k;
        }
        for (int k = 1; k <= kCosySliderCount; ++k) {
            const tCosySliderConfiguration& s = config.Sliders[static_cast<std::size_t>(k - 1)];
            // Slider k is expected visible only if the row lists at least k sliders, so visible
            // sliders must occupy the lowest numbers with no gap. Their Slot says which vector of
            // the object they drive; for example, the sphere's Phi drives slot 2 and Theta drives
            // slot 3.
            const bool shown = k <= static_cast<int>(c.Sliders.size());
            EXPECT_EQ(s.Visible, shown) << label << " slider " << k;
            if (!shown) continue;
            const tSlider& e = c.Sliders[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(s.Caption, e.Caption) << label;
            EXPECT_EQ(s.Slot, e.Slot) << label << " " << e.Caption;
            EXPECT_EQ(s.Min, e.Min) << label << " " << e.Caption;
            EXPECT_EQ(s.Max, e.Max) << label << " " << e.Caption;
            EXPECT_EQ(s.ScaleUnit, e.Unit) << label << " " << e.Caption;
            EXPECT_EQ(s.GlyphWord, e.Glyph) << label << " " << e.Caption;
        }
        // An empty expected name doubles as "strip hidden", and the name must then also come back
        // empty.
        EXPECT_EQ(config.EquationVisible, !c.Equation.empty()) << label;
        EXPECT_EQ(config.EquationName, c.Equation) << label;
    }
}

TEST(VirtualCOSYConfigurationTest, ObjectsThatCannotBeEditedShowOnlyTheirNotice) {
    // DISTANCE has no row in the table, yet it follows the same rule when the object is not
    // editable.
    for (const char* category : {"POINT", "LINE:POINT_VECTOR", "DISTANCE", "PLANE:COORDINATES"}) {
        const tVirtualCOSYConfiguration config = VirtualCOSYConfigurationFor(category, "", false, 100, kLE);
        EXPECT_FALSE(config.ViewsVisible) << category;
        // The strip stays visible to show kCosyEquationNone while views, handles and sliders are
        // all hidden.
        EXPECT_TRUE(config.EquationVisible) << category;
        EXPECT_EQ(config.EquationName, kCosyEquationNone) << category;
        for (const auto& h : config.Handles) EXPECT_FALSE(h.Visible) << category;
        for (const auto& s : config.Sliders) EXPECT_FALSE(s.Visible) << category;
    }
}

TEST(VirtualCOSYConfigurationTest, RangesFollowThePlaneWidthWithoutOverflow) {
    // With plane width 250, the coordinate sliders span ±round(250 × 100) = ±25000.
    const auto coordinates = VirtualCOSYConfigurationFor(kCategoryPlaneCoordinates, "", true, 250, kLE);
    EXPECT_EQ(coordinates.Sliders[0].Min, -25000);
    EXPECT_EQ(coordinates.Sliders[3].Max, 25000);
    const auto onLine =
        VirtualCOSYConfigurationFor("POINT", "CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)", true, 37, kLE);
    // Here the range is round(37 × 20) = 740.
    EXPECT_EQ(onLine.Sliders[0].Max, 740);
    // A plane width from a damaged file must not wrap the ranges around.
    const auto huge =
        VirtualCOSYConfigurationFor("POINT", "CONSTRUCTION:POINT_BY_CYLINDER", true, INT_MAX, kLE);
    // The cylinder's h range is PW × 200, which would exceed int at INT_MAX, so Max is expected to
    // stop at INT_MAX and Min must not turn positive.
    EXPECT_EQ(huge.Sliders[1].Max, INT_MAX);
    EXPECT_LT(huge.Sliders[1].Min, 0);
}

TEST(VirtualCOSYConfigurationTest, GlyphWords) {
    // Indexes 0 to 4 follow the order RED, BLUE, GREEN, PINK, YELLOW. The lookup is
    // case-sensitive, and both lower case and the empty word give -1.
    EXPECT_EQ(CosyGlyphIndex("RED"), 0);
    EXPECT_EQ(CosyGlyphIndex("BLUE"), 1);
    EXPECT_EQ(CosyGlyphIndex("GREEN"), 2);
    EXPECT_EQ(CosyGlyphIndex("PINK"), 3);
    EXPECT_EQ(CosyGlyphIndex("YELLOW"), 4);
    EXPECT_EQ(CosyGlyphIndex("red"), -1);
    EXPECT_EQ(CosyGlyphIndex(""), -1);
}
