// The worksheet export's choices: the options dialog (squared paper, axes, black and white) and the file,
// SVG or PDF.
#pragma once

#include "TavikFigureBuilder.h"

#include <QString>

#include <optional>

class QWidget;

struct tFigureExportChoice {
    QString FileName; // ends in ".svg" or ".pdf"
    tFigureOptions Options;
};

// Asks for the options, then for the file (the last choices are offered again); empty when cancelled.
std::optional<tFigureExportChoice> AskFigureExport(QWidget* Parent, bool Schraegbild);
