// Ranges, positions and effects of the scene settings panel's sliders and boxes.
#include "TavikSceneControls.h"

#include "TavikRounding.h"

#include <algorithm>
#include <cmath>

namespace {

// A file may hold anything: NaN and values beyond the range show the lower or the nearer end.
int HeldPosition(double Value, tSceneControlRange Range) {
    // NaN must be caught before std::clamp, because every comparison with NaN is false and clamp
    // would pass it on to the rounding.
    if (std::isnan(Value)) return Range.Min;
    const double held = std::clamp(Value, static_cast<double>(Range.Min), static_cast<double>(Range.Max));
    // Example: a point width of 0.0123 becomes 12.3 and shows as 12; a stored 2e6 is held at 1000.
    return RoundHalfEven(held);
}

} // namespace

tSceneControlRange SceneControlRange(tSceneControl Control) {
    switch (Control) {
    case tSceneControl::PointWidth:
        return {1, 1000};
    case tSceneControl::LineLength:
        return {5, 1000};
    case tSceneControl::PlaneWidth:
        return {10, 500};
    case tSceneControl::AxesDescription:
        return {0, 1};
    case tSceneControl::ViewAngle:
        return {5, 179};
    case tSceneControl::Glasses:
        return {0, 2};
    case tSceneControl::EffectStrength:
        return {1, 500};
    }
    // Reached only for a Control outside the enum: an empty default range.
    return {};
}

int SceneControlPosition(tSceneControl Control, const tScene& Scene, const tCamera& Camera) {
    const tSceneControlRange range = SceneControlRange(Control);
    switch (Control) {
    case tSceneControl::PointWidth:
        // Point width is shown in thousandths, so a width of 0.025 shows at position 25.
        return HeldPosition(static_cast<double>(Scene.PointWidth) * 1000.0, range);
    case tSceneControl::LineLength:
        return HeldPosition(Scene.LineLength, range);
    case tSceneControl::PlaneWidth:
        return HeldPosition(Scene.PlaneWidth, range);
    case tSceneControl::AxesDescription:
        // AxesDescription and AnaglyphGlasses are stored from 1 while positions start at 0. Hence
        // the −1 here and the +1 in ApplySceneControl.
        return HeldPosition(static_cast<double>(Scene.AxesDescription) - 1, range);
    case tSceneControl::ViewAngle:
        return HeldPosition(Camera.ViewAngle, range);
    case tSceneControl::Glasses:
        return HeldPosition(static_cast<double>(Scene.AnaglyphGlasses) - 1, range);
    case tSceneControl::EffectStrength:
        return HeldPosition(static_cast<double>(Scene.AnaglyphEyeDistance) * 100.0, range);
    }
    return range.Min;
}

tSceneControlEffect ApplySceneControl(tSceneControl Control, int Position, tScene& Scene, tCamera& Camera) {
    const tSceneControlRange range = SceneControlRange(Control);
    // The position is clamped first, so every stored value lies within the range the control
    // reports.
    const int p = std::clamp(Position, range.Min, range.Max);
    tSceneControlEffect effect;
    switch (Control) {
    case tSceneControl::PointWidth:
        Scene.PointWidth = static_cast<Single>(p / 1000.0);
        Scene.RecomputeSizesFromPointWidth();
        break;
    case tSceneControl::LineLength:
        Scene.LineLength = p;
        // The stripes of the axes texture mark whole units only while they are drawn for this length.
        effect.AxesTexture = true;
        break;
    case tSceneControl::PlaneWidth:
        Scene.PlaneWidth = p;
        // The effect flags tell the caller which textures to rebuild. ViewAngle, Glasses and
        // EffectStrength leave both flags false.
        effect.PlaneGridTextures = true;
        break;
    case tSceneControl::AxesDescription:
        Scene.AxesDescription = p + 1;
        effect.PlaneGridTextures = true;
        effect.AxesTexture = true;
        break;
    case tSceneControl::ViewAngle:
        Camera.ViewAngle = p;
        break;
    case tSceneControl::Glasses:
        Scene.AnaglyphGlasses = p + 1;
        break;
    case tSceneControl::EffectStrength:
        // Strength is stored in hundredths: position 250 gives an eye distance of 2.5.
        Scene.AnaglyphEyeDistance = static_cast<Single>(p / 100.0);
        break;
    }
    return effect;
}

tVector4f BackgroundForTheme(const tVector4f& Background, bool Dark) {
    // Exact comparisons: only pure white in a dark theme or pure black in a light one is swapped,
    // and the result gets alpha 1. Any other colour, including near-white, is returned unchanged.
    const bool white = Background.r == 1 && Background.g == 1 && Background.b == 1;
    const bool black = Background.r == 0 && Background.g == 0 && Background.b == 0;
    if (Dark && white) return {0, 0, 0, 1};
    if (!Dark && black) return {1, 1, 1, 1};
    return Background;
}
