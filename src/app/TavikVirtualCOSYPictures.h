// The preview's pictures, drawn in code: the axes of the two views, the ring handles, the slider dots, the
// general equation of each object form, and the guides on top of a view.
#pragma once

#include "TavikCanvasProcedures.h"
#include "TavikVirtualCOSYEditor.h"
#include "TavikVirtualCOSYGuides.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <string>
#include <vector>

// Size of an equation picture.
inline constexpr int kCosyEquationWidth = 393;
inline constexpr int kCosyEquationHeight = 64;
inline constexpr tCanvasColor kCosyEquationBackground = 0xF0F0F0;

// The colour of handle k (1 … 5) and of the slider dot of glyph index i (0 … 4): red, blue, green, magenta,
// amber.
QColor CosyHandleColor(int k);
QColor CosyGlyphColor(int index);

// Picture 0 (top view: y to the right, x downwards) or 1 (side view: y to the right, z upwards), S × S on
// white with black axes through the centre.
QImage CosyAxesPicture(tCosyView view);
// A 20 × 20 ring in the colour of handle k on a transparent background.
QImage CosyHandlePicture(int k);
// A 10 × 10 filled dot of glyph index i; an empty (transparent) picture for any other index.
QImage CosyGlyphPicture(int index);

// Prints the general equation of the picture's name into Image (made 393 × 64) through the canvas, whose
// active image it becomes. Parameters that a handle or slider edits are printed in its colour.
// "EQUATION_NONE" prints NotEditableText. False for a name without a picture (the image is left blank).
bool PaintCosyEquationPicture(tCanvasEQNProcedures& Canvas, QImage& Image, const std::string& Name,
                              const QString& NotEditableText);
// Every name PaintCosyEquationPicture knows.
std::vector<std::string> CosyEquationPictureNames();

// Draws the view: the canvas's active image is cleared to white, the axes picture copied in and the guides
// drawn over it with the canvas's line primitives.
void PaintCosyView(tCanvasEQNProcedures& Canvas, QImage& Image, tCosyView view,
                   const std::vector<tCosyGuide>& guides);
