// Builds a worksheet figure of the object store for a view: visible objects only, back to front.
#pragma once

#include "TavikFigure.h"
#include "TavikFigureView.h"
#include "TavikObliqueView.h"

class tObjectControls;
class tScene;

struct tFigureOptions {
    bool Paper = false;         // squared paper, two squares per unit in the Schrägbild
    bool Axes = true;           // axes with arrowheads, numbers and names
    bool BlackAndWhite = false; // for photocopies: black lines, grey fills
};

tFigure BuildFigure(const tObjectControls& Objects, const tScene& Scene, const tFigureView& View,
                    const tFigureOptions& Options);
// Only what lies behind the objects: the squared paper and the axes the options ask for.
tFigure BuildFigureBackground(const tScene& Scene, const tFigureView& View, const tFigureOptions& Options);

// The Schrägbild of a Width × Height pixel page that shows the origin and the visible objects' centres and
// points: centred on them, at 100 % or the largest of 50, 25, 20 and 10 % that leaves two units to spare.
tObliqueCamera FitSchraegbild(const tObjectControls& Objects, int Width, int Height);

// Page sizes of the figure's marks, in millimetres.
constexpr double kFigureLineMm = 0.35;      // lines, segments, vectors, outlines
constexpr double kFigureThinMm = 0.2;       // secondary outlines (end circles of solids)
constexpr double kFigureCrossMm = 1.2;      // half the size of a point's cross
constexpr double kFigureHeadLengthMm = 2.6; // arrowheads
constexpr double kFigureHeadWidthMm = 1.0;  // half their width
constexpr double kFigureFontMm = 3.5;       // names and texts
constexpr double kFigureNumberFontMm = 2.8; // axis numbers
constexpr double kFigureFillOpacity = 0.25; // planes, faces and solids
constexpr double kFigureMaxLuminance = 0.55; // lighter material colours are darkened to this
