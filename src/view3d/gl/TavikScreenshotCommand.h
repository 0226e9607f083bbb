// The command-line screenshot: "--screenshot OUT [--size WxH] [FILE | --example NAME]" renders a project
// offscreen after its glides have finished and writes the picture, without showing a window.
#pragma once

#include "TavikBugReport.h"
#include "TavikCameraProcedures.h"
#include "TavikObjectsProcedures.h"
#include "TavikSceneProcedures.h"

#include <string>
#include <vector>

struct tScreenshotRequest {
    bool Requested = false; // "--screenshot" was given
    std::string Output;
    int Width = 1280;
    int Height = 720;
    bool Schraegbild = false; // "--schraegbild": the textbook view, fitted to the scene
    std::string ProjectFile; // empty: no file
    std::string Example;     // resource name of a built-in example; empty: none
};

// Reads the arguments after the program name. False (with Error) when "--screenshot" is given but the
// rest does not fit the pattern; true otherwise (Requested says whether a screenshot was asked for).
bool ParseScreenshotRequest(const std::vector<std::string>& Arguments, tScreenshotRequest& Request,
                            std::string& Error);

// Runs the frame loop's camera and store steps (camera glide, animated changes, construction pass) until
// nothing moves any more, at most MaxSteps times; returns the number of steps taken.
int SettleScene(tObjectControls& Objects, tCamera& Camera, int MaxSteps = 400);

// Lets the camera glides and the animated changes run to their end (recomputing the constructions on
// every step, at most a few hundred steps), renders offscreen at the requested size and writes the file
// (PNG for ".png", otherwise BMP). Returns 0, or 1 with Error. Needs a QGuiApplication.
int RenderScreenshot(tObjectControls& Objects, tScene& Scene, tCamera& Camera, tBugReport& BugReport,
                     const tScreenshotRequest& Request, std::string& Error);
