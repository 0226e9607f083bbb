// The pinned fonts of the notation: Liberation Sans for Arial and DejaVu Sans for the Symbol font's Greek
// letters and signs, loaded from the installed font files so that pictures are the same on every machine.
#pragma once

#include "TavikFontMetrics.h"

#include <QFont>
#include <QString>

struct tNotationFontFamilies {
    QString Text, Symbol;
    bool Pinned = false; // both font files were found and loaded
};

// Loads the font files once (a QGuiApplication must exist) and returns the family names to use. When a
// file is missing the family is still asked for by name, and Pinned is false.
const tNotationFontFamilies& NotationFontFamilies();

// The Qt font for a notation font: pixel size as given, no kerning (widths add up as the layout assumes), no
// hinting (the same glyphs whatever the machine's font configuration).
QFont NotationQFont(const tNotationFont& font);
