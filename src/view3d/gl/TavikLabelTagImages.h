// Paints the label tags of the selection look: a yellow tag with a pointer at its bottom centre and its
// label (vector labels with an arrow over the letter), on the transparent magenta key.
#pragma once

#include "TavikLabelAssets.h"

#include <QImage>

// The 33 × 32 tag as painted, with pure magenta (255, 0, 255) around it.
QImage PaintLabelTag(const tLabelTag& Tag);

// Pure magenta becomes fully transparent; every other pixel stays opaque.
QImage ApplyMagentaColorKey(const QImage& Image);
