// The squared paper and the coordinate axes behind a figure.
#pragma once

#include "TavikFigureMarks.h"

// 5 mm squares: two per unit in the Schrägbild at 100 % (lined up with the origin there).
void AddSquaredPaper(const tFigurePen& Pen, std::vector<tFigureShape>& Out);
// The three axes from −HalfLength to +HalfLength, clipped to the page, with arrowheads, numbers on a step
// that keeps them apart, and the names of the axis labelling (1: x, y, z; 2: x₁, x₂, x₃).
void AddAxes(const tFigurePen& Pen, std::vector<tFigureShape>& Out, double HalfLength, int AxesDescription);
