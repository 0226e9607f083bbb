// What the preview shows for an object: its views, handles, sliders and equation picture, by category (or,
// for a point placed on an object, by its construction description).
#pragma once

#include <array>
#include <string>

inline constexpr int kCosyHandleCount = 5;
inline constexpr int kCosySliderCount = 5;

// Names of the equation pictures; "EQUATION_NONE" stands for an object that cannot be edited here.
inline constexpr char kCosyEquationNone[] = "EQUATION_NONE";

// Handle k edits slot k; a relative handle marks the tip of a vector drawn from handle RelativeShapeNr.
struct tCosyHandleConfiguration {
    bool Visible = false;
    int RelativeShapeNr = -1;
};

// A slider stores hundredths of the x component of slot Slot. The glyph word names the colour of the dot
// next to it ("RED", "BLUE", "GREEN", "PINK", "YELLOW").
struct tCosySliderConfiguration {
    bool Visible = false;
    std::string Caption;
    int Slot = 0;
    int Min = 0;
    int Max = 0;
    std::string ScaleUnit;
    std::string GlyphWord;
};

struct tVirtualCOSYConfiguration {
    bool ViewsVisible = false;
    std::array<tCosyHandleConfiguration, kCosyHandleCount> Handles{};
    std::array<tCosySliderConfiguration, kCosySliderCount> Sliders{};
    bool EquationVisible = false;
    std::string EquationName;
};

// The configuration of an object with this category, construction description and editable flag, for the
// plane width PW (slider ranges) and the translated length unit (" LE").
tVirtualCOSYConfiguration VirtualCOSYConfigurationFor(const std::string& category, const std::string& description,
                                                      bool editable, int planeWidth,
                                                      const std::string& lengthUnit);

// Index of a glyph word in the list of dots: "RED" 0, "BLUE" 1, "GREEN" 2, "PINK" 3, "YELLOW" 4; −1 for
// any other word (no dot is shown).
int CosyGlyphIndex(const std::string& word);
