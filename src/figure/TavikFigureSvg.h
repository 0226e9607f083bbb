// Writes a worksheet figure as an SVG document (vector shapes, texts as text, one group per object titled
// with the object's name), sized so that one page pixel is tFigure::MillimetresPerPixel.
#pragma once

#include "TavikFigure.h"

#include <string>

std::string FigureToSvg(const tFigure& Figure);
// Text made safe for XML character data and attribute values: markup characters escaped, characters XML
// forbids (control characters, broken UTF-8) left out.
std::string EscapeXml(const std::string& Text);
