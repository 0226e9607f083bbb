// The controls of the scene settings panel as plain rules: their ranges, the positions that show the
// settings of a scene, what a new position changes, and the background a theme switch leaves.
#pragma once

#include "TavikCameraProcedures.h"
#include "TavikData.h"
#include "TavikSceneProcedures.h"

enum class tSceneControl {
    PointWidth,
    LineLength,
    PlaneWidth,
    AxesDescription,
    ViewAngle,
    Glasses,
    EffectStrength
};

// Slider positions, or the item numbers (from 0) of the two boxes.
struct tSceneControlRange {
    int Min = 0;
    int Max = 0;
};

tSceneControlRange SceneControlRange(tSceneControl Control);

// The position that shows the setting. A value outside the range (from a file) shows the nearest end;
// reading never changes the setting.
int SceneControlPosition(tSceneControl Control, const tScene& Scene, const tCamera& Camera);

// What has to follow a change of a setting.
struct tSceneControlEffect {
    bool PlaneGridTextures = false;
    bool AxesTexture = false;
};

// Sets what the control stands for from a position the user chose (held inside the range): the point
// width with every size derived from it, the line length, the plane width, the axis labels, the camera's
// opening angle, the kind of glasses or the distance of the eyes.
tSceneControlEffect ApplySceneControl(tSceneControl Control, int Position, tScene& Scene, tCamera& Camera);

// The background after switching the theme: white becomes black in the dark theme and black becomes white
// in the light one, both opaque; every other colour stays as it is.
tVector4f BackgroundForTheme(const tVector4f& Background, bool Dark);
