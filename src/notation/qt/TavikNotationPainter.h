// Draws a notation layout onto any paint device: images for the screen and PNG files, PDF pages whose text
// stays selectable vector text.
#pragma once

#include "TavikNotationLayout.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <cstddef>

class QIODevice;
class QPainter;

// Paints every item with the layout's (0, 0) at `origin`, clipped to the layout's Width × Height; with
// `fillBackground` that rectangle is first filled with the layout's background colour. Lines are one pixel
// wide and drawn without their end pixel, texts with their top-left corner where the layout put them.
void PaintNotationLayout(QPainter& painter, const tNotationLayout& layout, QPoint origin = {},
                         bool fillBackground = true);

// Paints the items [first, last) of the layout as they are, without clip or background: for a canvas that
// brings its image up to date while the layout grows.
void PaintNotationItems(QPainter& painter, const tNotationLayout& layout, size_t first, size_t last);

// A picture of the layout, Width × Height (at least 1 × 1) logical pixels at the given pixel ratio.
QImage RenderNotationLayout(const tNotationLayout& layout, qreal devicePixelRatio = 1.0);

// One PDF page the size of the layout, a layout pixel being 1/96 inch. False when the device is not writable.
bool WriteNotationPdf(const tNotationLayout& layout, QIODevice& device, const QString& title = {});

// The notation's colour encoding (red in the low byte) as a Qt colour and back.
QColor NotationQColor(tCanvasColor color);
tCanvasColor NotationColorOf(const QColor& color);
