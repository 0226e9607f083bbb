// The shapes of one scene object in a figure, by category.
#pragma once

#include "TavikDrawList.h"
#include "TavikFigureMarks.h"
#include "TavikObjectData.h"

// Appends the object's shapes (nothing for categories a figure does not draw: variables and the scene's own
// axis labelling).
void AddObjectShapes(const tFigurePen& Pen, const tObjectData& Object, const tDrawSizes& Sizes,
                     std::vector<tFigureShape>& Out);
