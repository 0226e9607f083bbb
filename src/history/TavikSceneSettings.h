// Every value of the scene that a project holds or the settings panel sets, as one comparable record.
#pragma once

#include "TavikCameraProcedures.h"
#include "TavikSceneProcedures.h"

struct tSceneSettings {
    Single PrismHeight = 0, PointWidth = 0, LineWidth = 0, ArrowWidth = 0, ArrowApexWidth = 0,
           VectorArrowLength = 0;
    int32_t LineLength = 0, PlaneWidth = 0;
    bool AnaglyphMode = false;
    int32_t AnaglyphGlasses = 0;
    Single AnaglyphEyeDistance = 0;
    int32_t AxesDescription = 0;
    tVector4f BGColor{}, LightAmbient{}, LightDiffuse{}, LightSpecular{};
    int32_t LightRange = 0;
    tVector3f LightAttenuation{};
    // The camera's opening angle, which the settings panel sets; where the camera stands is no setting.
    int32_t ViewAngle = 0;
};

tSceneSettings CaptureSceneSettings(const tScene& Scene, const tCamera& Camera);
void ApplySceneSettings(const tSceneSettings& Settings, tScene& Scene, tCamera& Camera);
// Bit for bit, so that a NaN equals itself and −0 differs from 0 (as they differ in a saved file).
bool SameSceneSettings(const tSceneSettings& a, const tSceneSettings& b);
