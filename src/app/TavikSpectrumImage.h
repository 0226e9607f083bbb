// The colour spectrum picture stretched into a control with a one-pixel black frame and a selector ring.
// Pressing the left button, dragging with it or touching picks the colour under the point; a point
// beyond the picture is held at its edge, and so is the mouse pointer.
#pragma once

#include "TavikSpectrumPlacement.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <functional>

class tSpectrumImage : public QWidget {
    Q_OBJECT
  public:
    // ImageSize is the size the picture is stretched to; the frame comes around it.
    tSpectrumImage(QSize ImageSize, QWidget* Parent = nullptr);

    QSize ImageSize() const { return Image; }
    // The centre of the selector ring, in picture-control coordinates (without the frame).
    QPoint Selector() const { return SelectorPoint; }
    void SetSelector(QPoint Point);
    // Places the ring where FindSpectrumColor puts the colour, or at the top-left corner.
    void PlaceSelectorOn(tRGB8 Color);
    // True when picking at the ring gives this colour.
    bool SelectorShows(tRGB8 Color) const;

    // A pick at a point given in picture-control coordinates, as a press or drag there does it.
    void PickAt(QPoint Point, bool MovePointer);
    // Called with the colour of every pick.
    std::function<void(tRGB8 Color)> ColorPicked;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    bool event(QEvent* Event) override;

  private:
    QPoint ToImage(QPointF WidgetPoint) const;

    QSize Image;
    QImage Picture;
    QPoint SelectorPoint;
};
