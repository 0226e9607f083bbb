// Reading and writing the parts of a material that the appearance panel edits.
#include "TavikObjectAppearance.h"

#include "TavikRounding.h"

#include <algorithm>
#include <cmath>

// Reads only the ambient colour and alpha. The Apply functions below keep diffuse equal to
// ambient.
tObjectAppearance AppearanceFromMaterial(const tMaterial& Material) {
    tObjectAppearance a;
    a.ColorR = Material.ambientR;
    a.ColorG = Material.ambientG;
    a.ColorB = Material.ambientB;
    a.Transparency = Material.ambientA;
    a.SpecPower = Material.specPower;
    a.Solid = Material.solid;
    return a;
}

// The slider runs the other way from alpha: alpha 1 gives 0, and alpha 0.6 gives (1 − 0.6) · 255 =
// 102. NaN shows the opaque end, 0.
int TransparencySliderPosition(Single Transparency) {
    if (std::isnan(Transparency)) return 0;
    const double alpha = std::clamp(static_cast<double>(Transparency), 0.0, 1.0);
    return RoundHalfEven((1.0 - alpha) * 255.0);
}

Single TransparencyFromSliderPosition(int Position) {
    // The position is clamped first; 102 maps back to 1 − 102/255 = 0.6.
    return static_cast<Single>(1.0 - std::clamp(Position, 0, 255) / 255.0);
}

void ApplyAppearanceColor(tObjectControls& Objects, const std::string& Name, Single R, Single G, Single B) {
    if (!Objects.ObjectExists(Name)) return;
    tMaterial m = Objects.GetMaterial(Name);
    // The colour goes into both ambient and diffuse; the specular colour is left unchanged.
    m.ambientR = m.diffuseR = R;
    m.ambientG = m.diffuseG = G;
    m.ambientB = m.diffuseB = B;
    Objects.SetMaterial(Name, m);
}

void ApplyAppearanceTransparency(tObjectControls& Objects, const std::string& Name, Single Transparency) {
    if (!Objects.ObjectExists(Name)) return;
    tMaterial m = Objects.GetMaterial(Name);
    // The same alpha goes into ambient, diffuse and specular.
    m.ambientA = m.diffuseA = m.specularA = Transparency;
    Objects.SetMaterial(Name, m);
}

void ApplyAppearanceSolid(tObjectControls& Objects, const std::string& Name, bool Solid) {
    if (!Objects.ObjectExists(Name)) return;
    tMaterial m = Objects.GetMaterial(Name);
    m.solid = Solid;
    Objects.SetMaterial(Name, m);
}
