// The preview's table of configurations: one row per category, and one per kind of point on an object.
#include "TavikVirtualCOSYConfiguration.h"

#include "TavikCategories.h"
#include "TavikRounding.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace {

constexpr char kDegreeUnit[] = "°";

// Ranges count hundredths; PW × 200 must not overflow for any plane width a file may bring.
int Hundredths(double value) {
    const int64_t rounded = RoundHalfEvenToInt64(value);
    return static_cast<int>(std::clamp<int64_t>(rounded, INT32_MIN + 1, INT32_MAX));
}

// Writes straight into the configuration it refers to. Slider and handle numbers are 1-based and
// become index k − 1 without any range check, so callers must pass 1 … 5.
struct tRowBuilder {
    tVirtualCOSYConfiguration& Config;

    // Handles written as {slot, base}: base 0 for an absolute handle.
    void Handles(std::initializer_list<std::pair<int, int>> handles) {
        // Any handle makes the two views visible. Rows that only add sliders or an equation leave
        // ViewsVisible false.
        Config.ViewsVisible = true;
        for (const auto& [slot, base] : handles) {
            tCosyHandleConfiguration& h = Config.Handles[static_cast<std::size_t>(slot - 1)];
            h.Visible = true;
            // Base 0 becomes −1 (absolute). Any other base is the number of the handle whose point
            // the vector is drawn from: {2, 1} means handle 2 is the tip of a vector starting at
            // handle 1.
            h.RelativeShapeNr = base == 0 ? -1 : base;
        }
    }
    void Slider(int k, const std::string& caption, int slot, int min, int max, const std::string& unit,
                const std::string& glyph) {
        // The braced values follow the field order of tCosySliderConfiguration: Visible, Caption,
        // Slot, Min, Max, ScaleUnit, GlyphWord.
        Config.Sliders[static_cast<std::size_t>(k - 1)] = {true, caption, slot, min, max, unit, glyph};
    }
    void Equation(const std::string& name) {
        Config.EquationVisible = true;
        Config.EquationName = name;
    }
};

} // namespace

// Linear search over the five words; the position of the word in the list is the returned index.
int CosyGlyphIndex(const std::string& word) {
    static constexpr std::string_view kWords[] = {"RED", "BLUE", "GREEN", "PINK", "YELLOW"};
    for (int i = 0; i < 5; ++i)
        if (word == kWords[i]) return i;
    return -1;
}

tVirtualCOSYConfiguration VirtualCOSYConfigurationFor(const std::string& category, const std::string& description,
                                                      bool editable, int planeWidth,
                                                      const std::string& lengthUnit) {
    // Starts with everything hidden; each branch below switches on only what its row needs.
    tVirtualCOSYConfiguration config;
    // A non-editable object shows only the equation picture named by kCosyEquationNone, whatever
    // its category or description.
    if (!editable) {
        config.EquationVisible = true;
        config.EquationName = kCosyEquationNone;
        return config;
    }
    tRowBuilder row{config};
    const double pw = planeWidth;
    // These are hundredths of PW / 5, PW and 2 · PW. For PW 10 they are 200, 1000 and 2000, so a
    // scalar slider built from pw20 runs from −2.00 to 2.00.
    const int pw20 = Hundredths(pw * 20), pw100 = Hundredths(pw * 100), pw200 = Hundredths(pw * 200);
    const std::string none;

    // A point placed on an object: the row of its description.
    if (category == kCategoryPoint && !description.empty()) {
        // A point on a line has one scalar in slot 3 with range ±PW / 5. The two descriptions
        // differ only in which equation picture is shown.
        if (description == "CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)" ||
            description == "CONSTRUCTION:POINT_BY_LINE_(POINT_POINT)") {
            row.Slider(1, "Skalar", 3, -pw20, pw20, none, "RED");
            // The picture is chosen by the substring: "POINT_VECTOR" gives the PV picture,
            // anything else the PP one.
            row.Equation(description.find("POINT_VECTOR") != std::string::npos ? "EQUATION_POINT_ON_LINE_PV"
                                                                               : "EQUATION_POINT_ON_LINE_PP");
        } else if (description == "CONSTRUCTION:POINT_BY_SEGMENT_(POINT_VECTOR)" ||
                   description == "CONSTRUCTION:POINT_BY_SEGMENT_(POINT_POINT)") {
            // On a segment the scalar runs 0 … 100 hundredths (0.00 … 1.00), independent of the
            // plane width.
            row.Slider(1, "Skalar", 3, 0, 100, none, "RED");
            row.Equation(description.find("POINT_VECTOR") != std::string::npos ? "EQUATION_POINT_ON_SEGMENT_PV"
                                                                               : "EQUATION_POINT_ON_SEGMENT_PP");
        } else if (description == "CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR_VECTOR)" ||
                   description == "CONSTRUCTION:POINT_BY_PLANE_(POINT_POINT_POINT)") {
            // A point on a plane has two scalars, in slots 3 and 5.
            row.Slider(1, "Skalar1", 3, -pw20, pw20, none, "RED");
            row.Slider(2, "Skalar2", 5, -pw20, pw20, none, "BLUE");
            row.Equation(description.find("VECTOR_VECTOR") != std::string::npos ? "EQUATION_POINT_ON_PLANE_PVV"
                                                                                : "EQUATION_POINT_ON_PLANE_PPP");
        } else if (description == "CONSTRUCTION:POINT_BY_SPHERE_(POINT_RADIUS)" ||
                   description == "CONSTRUCTION:POINT_BY_SPHERE_(POINT_VECTOR)" ||
                   description == "CONSTRUCTION:POINT_BY_SPHERE_(POINT_POINT)") {
            // Phi covers 0 … 360.00 degrees in slot 2 and Theta 0 … 180.00 degrees in slot 3; all
            // three sphere descriptions share this row.
            row.Slider(1, "Phi", 2, 0, 36000, kDegreeUnit, "BLUE");
            row.Slider(2, "Theta", 3, 0, 18000, kDegreeUnit, "RED");
            row.Equation("EQUATION_POINT_ON_SPHERE");
        } else if (description == "CONSTRUCTION:POINT_BY_CYLINDER") {
            row.Slider(1, "Phi", 2, 0, 36000, kDegreeUnit, "RED");
            row.Slider(2, "h", 3, -pw200, pw200, lengthUnit, "BLUE");
        } else if (description == "CONSTRUCTION:POINT_BY_CIRCLE") {
            row.Slider(1, "Phi", 2, 0, 36000, kDegreeUnit, "RED");
        } else {
            // Any other editable point on an object: the views with their axes, nothing to drag.
            config.ViewsVisible = true;
        }
        return config;
    }

    // From here on each row is chosen by the exact category; the first match wins.
    if (category == kCategoryPoint || category == kCategoryText2D || category == kCategoryText3D) {
        row.Handles({{1, 0}});
    } else if (category == kCategoryVector) {
        // Handle 2 is absolute, and handle 1 is the tip of a vector drawn from handle 2's point.
        row.Handles({{1, 2}, {2, 0}});
    } else if (category == kCategoryLinePointVector) {
        // Handle 1 is the absolute point; handle 2 is the direction, drawn from it.
        row.Handles({{1, 0}, {2, 1}});
        row.Equation("EQUATION_LINE_PV");
    } else if (category == kCategoryLinePointPoint) {
        row.Handles({{1, 0}, {2, 0}});
        row.Equation("EQUATION_LINE_PP");
    } else if (category == kCategorySegmentPointPoint) {
        row.Handles({{1, 0}, {2, 0}});
        row.Equation("EQUATION_SEGMENT_PP");
    } else if (category == kCategorySegmentPointVector) {
        row.Handles({{1, 0}, {2, 1}});
        row.Equation("EQUATION_SEGMENT_PV");
    } else if (category == kCategoryPlanePointVectorVector) {
        row.Handles({{1, 0}, {2, 1}, {3, 1}});
        row.Equation("EQUATION_PLANE_PVV");
    } else if (category == kCategoryPlanePointPointPoint) {
        row.Handles({{1, 0}, {2, 0}, {3, 0}});
        row.Equation("EQUATION_PLANE_PPP");
    } else if (category == kCategoryPlanePointVector) {
        row.Handles({{1, 0}, {2, 1}});
        row.Equation("EQUATION_PLANE_PV");
    } else if (category == kCategoryPlaneCoordinates) {
        // The coordinate plane has four sliders on slots 1 … 4 and no handles, so its views stay
        // hidden.
        row.Slider(1, "a", 1, -pw100, pw100, none, "RED");
        row.Slider(2, "b", 2, -pw100, pw100, none, "BLUE");
        row.Slider(3, "c", 3, -pw100, pw100, none, "GREEN");
        row.Slider(4, "d", 4, -pw100, pw100, none, "YELLOW");
        row.Equation("EQUATION_PLANE_COORDINATES");
    } else if (category == kCategorySpherePointRadius) {
        row.Handles({{1, 0}});
        // The radius lives in slot 2 and runs from 0 to PW.
        row.Slider(1, "r", 2, 0, pw100, lengthUnit, "BLUE");
        row.Equation("EQUATION_SPHERE_PR");
    } else if (category == kCategorySpherePointVector) {
        row.Handles({{1, 0}, {2, 1}});
        row.Equation("EQUATION_SPHERE_PV");
    } else if (category == kCategorySpherePointPoint) {
        row.Handles({{1, 0}, {2, 0}});
        row.Equation("EQUATION_SPHERE_PP");
    } else if (category == kCategoryConePointVectorLengthRadiusRadius) {
        row.Handles({{1, 0}, {2, 1}});
        row.Slider(1, "L", 3, 0, pw100, lengthUnit, "GREEN");
        row.Slider(2, "r1", 4, 0, pw100, lengthUnit, "PINK");
        row.Slider(3, "r2", 5, 0, pw100, lengthUnit, "YELLOW");
    } else if (category == kCategoryConePointVectorAngle || category == kCategoryDoubleConePointVectorAngle) {
        row.Handles({{1, 0}, {2, 1}});
        // Alpha runs from 0 to 89.99 degrees. The cone and the double cone share the row and
        // differ only in their picture.
        row.Slider(1, "Alpha", 3, 0, 8999, kDegreeUnit, "GREEN");
        row.Equation(category == kCategoryConePointVectorAngle ? "EQUATION_CONE" : "EQUATION_DOUBLECONE");
    } else if (category == kCategoryCuboidPointVectorDimension) {
        row.Handles({{1, 0}, {2, 1}});
        row.Slider(1, "dx", 3, 0, pw100, lengthUnit, "GREEN");
        row.Slider(2, "dy", 4, 0, pw100, lengthUnit, "PINK");
        row.Slider(3, "dz", 5, 0, pw100, lengthUnit, "YELLOW");
    } else if (category == kCategoryCuboidPointPoint) {
        row.Handles({{1, 0}, {2, 0}});
    } else if (category == kCategoryTrianglePointPointPoint) {
        row.Handles({{1, 0}, {2, 0}, {3, 0}});
    } else if (category == kCategoryTrianglePointVectorVector) {
        row.Handles({{1, 0}, {2, 1}, {3, 1}});
    } else if (category == kCategoryQuadranglePointPointPointPoint) {
        row.Handles({{1, 0}, {2, 0}, {3, 0}, {4, 0}});
    } else if (category == kCategoryQuadranglePointVectorVectorVector) {
        row.Handles({{1, 0}, {2, 1}, {3, 1}, {4, 1}});
    } else if (category == kCategoryCirclePointVectorRadius) {
        row.Handles({{1, 0}, {2, 1}});
        row.Slider(1, "Radius", 3, 0, pw100, lengthUnit, "GREEN");
    } else if (category == kCategoryCylinderPointVectorRadius) {
        row.Handles({{1, 0}, {2, 1}});
        row.Slider(1, "r", 3, 0, pw100, lengthUnit, "GREEN");
        row.Equation("EQUATION_CYLINDER");
    } else if (category == kCategoryVariable) {
        // A variable is a single slider on slot 1 with no views and no picture.
        row.Slider(1, "a", 1, -pw100, pw100, none, "GREEN");
    } else {
        // Any other editable object (the axis numberings, an unknown category): only the axes.
        config.ViewsVisible = true;
    }
    return config;
}
