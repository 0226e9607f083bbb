// Moving a project between the live store, scene and camera and its stream form.
#pragma once

#include "TavikCameraProcedures.h"
#include "TavikObjectsProcedures.h"
#include "TavikProjectData.h"
#include "TavikSceneProcedures.h"

tProjectSceneBlock CaptureSceneBlock(const tScene& Scene);
tProjectCameraBlock CaptureCameraBlock(const tCamera& Camera);

// The current project as a version "4.0" stream, objects in list order (auxiliary objects included).
std::vector<uint8_t> WriteProjectStream(const tObjectControls& Objects, const tScene& Scene,
                                        const tCamera& Camera);

// Replaces the store's objects, the scene settings and the camera view with a project that was read
// completely. Objects are created again through the store's public operations, so they glide from the
// origin to their stored slots, and the camera glides to the stored view.
void ApplyProject(const tProjectData& Project, tObjectControls& Objects, tScene& Scene, tCamera& Camera);
