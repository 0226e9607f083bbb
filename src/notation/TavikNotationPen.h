// The drawing surface of the notation canvases: the current font, ink, pen and brush, text measurement
// through the injected metrics, and the operations that record into the active layout.
#pragma once

#include "TavikFontMetrics.h"
#include "TavikNotationLayout.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

class tNotationPen {
  public:
    explicit tNotationPen(const tFontMetrics& metrics) : FontMetrics(&metrics) {}

    // The layout drawn into; without one nothing is recorded, but texts are still measured.
    void SetLayout(tNotationLayout* layout) { Target = layout; }
    tNotationLayout* Layout() const { return Target; }
    const tFontMetrics& Metrics() const { return *FontMetrics; }

    // ---- Font
    void SetFont(const tNotationFont& font) { CurrentFont = font; }
    const tNotationFont& Font() const { return CurrentFont; }
    void SetFace(tFontFace face) { CurrentFont.Face = face; }
    void SetPoints(int points) { CurrentFont.PixelSize = static_cast<uint16_t>(PixelSizeOfPoints(points)); }
    void SetItalic(bool italic) { CurrentFont.Italic = italic; }
    // Recorded with every text, for readers that ask which of the canvas's fonts it was.
    tFontKind FontKind = tFontKind::Normal;
    int TextWidth(std::string_view text) const { return FontMetrics->TextWidth(CurrentFont, text); }
    int TextHeight() const { return FontMetrics->TextHeight(CurrentFont); }

    // ---- Ink, pen and brush (brush clear: boxes are drawn as outlines)
    tCanvasColor FontColor = kCanvasBlack;
    tCanvasColor PenColor = kCanvasBlack;
    tCanvasColor BrushColor = kCanvasWhite;
    bool BrushSolid = false;

    // ---- Recording (all positions in layout pixels)
    // A text in the current font and ink with its top-left corner at (x, y); empty texts record nothing.
    void TextOut(int x, int y, std::string_view text, tTextRole role = tTextRole::Plain);
    void MoveTo(int x, int y) { PenX = x, PenY = y; }
    // A line from the pen to (x, y) in the pen colour; the pen moves to (x, y).
    void LineTo(int x, int y);
    void Polyline(std::initializer_list<tLayoutPoint> points);
    void Rectangle(int x1, int y1, int x2, int y2);
    void RoundRect(int x1, int y1, int x2, int y2, int ellipseWidth, int ellipseHeight);
    void NumberBox(int left, int top, int right, int bottom, int slot, char component, bool allowMinus,
                   bool editable);
    // A stacked fraction in the current font with its left edge at x and its bar at y + h/2 (h the font's
    // line height): numerator and denominator centred over each other, each followed by a blank. Returns its
    // width (the bar's length).
    int StackedFraction(int x, int y, int64_t numerator, int64_t denominator);
    // Index of the item recorded last, −1 when nothing is recorded.
    int LastItem() const;

    // ---- Structure of the active layout (no-ops without one)
    int OpenNode(tNodeKind kind, int32_t number = 0, int row = 0, int column = 0);
    void CloseNode(int node);

  private:
    const tFontMetrics* FontMetrics;
    tNotationLayout* Target = nullptr;
    tNotationFont CurrentFont;
    int PenX = 0, PenY = 0;
};
