// Taking the scene's values, putting them back and comparing them.
#include "TavikSceneSettings.h"

#include "TavikBitwise.h"

// Copies the stored values field by field and reads the lighting through the scene's getters. From
// the camera, only the opening angle is taken.
tSceneSettings CaptureSceneSettings(const tScene& Scene, const tCamera& Camera) {
    tSceneSettings s;
    s.PrismHeight = Scene.PrismHeight;
    s.PointWidth = Scene.PointWidth;
    s.LineWidth = Scene.LineWidth;
    s.ArrowWidth = Scene.ArrowWidth;
    s.ArrowApexWidth = Scene.ArrowApexWidth;
    s.VectorArrowLength = Scene.VectorArrowLength;
    s.LineLength = Scene.LineLength;
    s.PlaneWidth = Scene.PlaneWidth;
    s.AnaglyphMode = Scene.AnaglyphMode;
    s.AnaglyphGlasses = Scene.AnaglyphGlasses;
    s.AnaglyphEyeDistance = Scene.AnaglyphEyeDistance;
    s.AxesDescription = Scene.AxesDescription;
    s.BGColor = Scene.GetBackgroundColor();
    s.LightAmbient = Scene.GetAmbientLight();
    s.LightDiffuse = Scene.GetDiffuseLight();
    s.LightSpecular = Scene.GetSpecularLight();
    s.LightRange = Scene.GetLightRange();
    s.LightAttenuation = Scene.GetLightAttenuation();
    s.ViewAngle = Camera.ViewAngle;
    return s;
}

// Writes back exactly the values that capture reads, in the same grouping. Where the camera stands
// is left untouched.
void ApplySceneSettings(const tSceneSettings& s, tScene& Scene, tCamera& Camera) {
    Scene.PrismHeight = s.PrismHeight;
    Scene.PointWidth = s.PointWidth;
    Scene.LineWidth = s.LineWidth;
    Scene.ArrowWidth = s.ArrowWidth;
    Scene.ArrowApexWidth = s.ArrowApexWidth;
    Scene.VectorArrowLength = s.VectorArrowLength;
    Scene.LineLength = s.LineLength;
    Scene.PlaneWidth = s.PlaneWidth;
    Scene.AnaglyphMode = s.AnaglyphMode;
    Scene.AnaglyphGlasses = s.AnaglyphGlasses;
    Scene.AnaglyphEyeDistance = s.AnaglyphEyeDistance;
    Scene.AxesDescription = s.AxesDescription;
    Scene.SetBackgroundColor(s.BGColor);
    Scene.SetAmbientLight(s.LightAmbient);
    Scene.SetDiffuseLight(s.LightDiffuse);
    Scene.SetSpecularLight(s.LightSpecular);
    Scene.SetLightRange(s.LightRange);
    // Attenuation is set per index: 0 takes x, 1 takes y and 2 takes z.
    for (int k = 0; k < 3; ++k)
        Scene.SetLightAttenuation(k, k == 0   ? s.LightAttenuation.x
                                     : k == 1 ? s.LightAttenuation.y
                                              : s.LightAttenuation.z);
    Camera.ViewAngle = s.ViewAngle;
}

// Single and vector fields compare bitwise, while integers and flags use ==. So PointWidth 0
// against −0 counts as a change.
bool SameSceneSettings(const tSceneSettings& a, const tSceneSettings& b) {
    return SameBits(a.PrismHeight, b.PrismHeight) && SameBits(a.PointWidth, b.PointWidth) &&
           SameBits(a.LineWidth, b.LineWidth) && SameBits(a.ArrowWidth, b.ArrowWidth) &&
           SameBits(a.ArrowApexWidth, b.ArrowApexWidth) && SameBits(a.VectorArrowLength, b.VectorArrowLength) &&
           a.LineLength == b.LineLength && a.PlaneWidth == b.PlaneWidth && a.AnaglyphMode == b.AnaglyphMode &&
           a.AnaglyphGlasses == b.AnaglyphGlasses && SameBits(a.AnaglyphEyeDistance, b.AnaglyphEyeDistance) &&
           a.AxesDescription == b.AxesDescription && SameBits(a.BGColor, b.BGColor) &&
           SameBits(a.LightAmbient, b.LightAmbient) && SameBits(a.LightDiffuse, b.LightDiffuse) &&
           SameBits(a.LightSpecular, b.LightSpecular) && a.LightRange == b.LightRange &&
           SameBits(a.LightAttenuation, b.LightAttenuation) && a.ViewAngle == b.ViewAngle;
}
