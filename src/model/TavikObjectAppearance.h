// What the appearance panel edits of an object's material, and how each edit is written back: the colour
// goes into ambient and diffuse, the transparency into every alpha, the fill flag into solid; the specular
// colour and power stay as they are.
#pragma once

#include "TavikData.h"
#include "TavikObjectsProcedures.h"

#include <string>

struct tObjectAppearance {
    Single ColorR = 0, ColorG = 0, ColorB = 0;
    // The colour's alpha: 1 opaque, 0 invisible.
    Single Transparency = 1;
    Single SpecPower = 0;
    bool Solid = true;
};

// Read from the ambient colour, the specular power and the fill flag.
tObjectAppearance AppearanceFromMaterial(const tMaterial& Material);

// The transparency slider (0 … 255, 255 invisible) and back; out-of-range and NaN alphas show the ends.
int TransparencySliderPosition(Single Transparency);
Single TransparencyFromSliderPosition(int Position);

// Each changes only its part of the named object's material; unknown names change nothing.
void ApplyAppearanceColor(tObjectControls& Objects, const std::string& Name, Single R, Single G, Single B);
void ApplyAppearanceTransparency(tObjectControls& Objects, const std::string& Name, Single Transparency);
void ApplyAppearanceSolid(tObjectControls& Objects, const std::string& Name, bool Solid);
