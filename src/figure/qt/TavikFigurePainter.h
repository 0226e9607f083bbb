// Paints a worksheet figure with QPainter (on a picture or a PDF page) and writes it to a file: PDF through
// QPdfWriter, SVG through the figure's own writer, chosen by the file name's ending.
#pragma once

#include "TavikFigure.h"

#include <QString>

class QPainter;

// Draws the figure into the rectangle (0, 0) – (Figure.Width·Scale, Figure.Height·Scale) of the painter.
void PaintFigure(QPainter& Painter, const tFigure& Figure, double Scale);

// ".pdf" (any case) writes PDF, anything else SVG. False with a reason when the file cannot be written; an
// existing file is then left as it was.
bool WriteFigureFile(const tFigure& Figure, const QString& FileName, QString& Error);
