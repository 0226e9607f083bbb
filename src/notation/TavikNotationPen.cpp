// Recording operations of the notation pen.
#include "TavikNotationPen.h"

#include "TavikNotationNumbers.h"

#include <algorithm>
#include <string>

void tNotationPen::TextOut(int x, int y, std::string_view text, tTextRole role) {
    // The width comes from the current font, so the recorded Right is x plus the measured width
    // and Bottom is y plus the line height.
    if (!Target || text.empty()) return;
    Target->AddText(x, y, TextWidth(text), TextHeight(), CurrentFont, FontColor, role, text, FontKind);
}

void tNotationPen::LineTo(int x, int y) {
    // A zero-length line records nothing, but the pen still moves so the next LineTo starts from
    // here.
    if (Target && (x != PenX || y != PenY)) Target->AddLine(PenX, PenY, x, y, PenColor);
    PenX = x;
    PenY = y;
}

void tNotationPen::Polyline(std::initializer_list<tLayoutPoint> points) {
    // The list's points are contiguous, so they pass as one span, and the layout stores them in
    // its point pool.
    if (Target) Target->AddPolyline(std::span<const tLayoutPoint>(points.begin(), points.size()), PenColor);
}

void tNotationPen::Rectangle(int x1, int y1, int x2, int y2) {
    if (Target) Target->AddRectangle(x1, y1, x2, y2, PenColor, BrushColor, BrushSolid);
}

void tNotationPen::RoundRect(int x1, int y1, int x2, int y2, int ellipseWidth, int ellipseHeight) {
    if (Target)
        Target->AddRoundedBox(x1, y1, x2, y2, ellipseWidth, ellipseHeight, PenColor, BrushColor, BrushSolid);
}

void tNotationPen::NumberBox(int left, int top, int right, int bottom, int slot, char component,
                             bool allowMinus, bool editable) {
    if (Target) Target->AddNumberBox(left, top, right, bottom, slot, component, allowMinus, editable);
}

int tNotationPen::LastItem() const {
    // Gives -1 both when there is no layout and when the layout holds no item yet.
    return Target ? static_cast<int>(Target->Items().size()) - 1 : -1;
}

int tNotationPen::OpenNode(tNodeKind kind, int32_t number, int row, int column) {
    // Gives -1 without a layout; CloseNode(-1) then does nothing, because it also checks the
    // layout.
    return Target ? Target->OpenNode(kind, number, row, column) : -1;
}

void tNotationPen::CloseNode(int node) {
    if (Target) Target->CloseNode(node);
}

int tNotationPen::StackedFraction(int x, int y, int64_t numerator, int64_t denominator) {
    const int h = TextHeight();
    // The node wraps exactly the two texts and the bar, which is what the linear reading of a
    // NumberFraction node expects.
    const int node = OpenNode(tNodeKind::NumberFraction);
    const std::string n = WholeNumberText(numerator), d = WholeNumberText(denominator);
    const int wn = TextWidth(n), wd = TextWidth(d);
    // The narrower part is centred: numerator width 6 and denominator width 12 give w 12, so the
    // numerator starts at x+4 and the denominator at x+1.
    const int w = std::max(wn, wd);
    // The numerator's top is half a line above y, so its bottom meets the bar at y + h/2; the
    // denominator starts on the bar.
    TextOut(x + (w - wn) / 2 + 1, y - h / 2, n + " ", tTextRole::FractionPart);
    TextOut(x + (w - wd) / 2 + 1, y + h / 2, d + " ", tTextRole::FractionPart);
    MoveTo(x, y + h / 2);
    // The bar is w+2 long, one pixel beyond the text on each side, and that length is what the
    // call returns.
    LineTo(x + w + 2, y + h / 2);
    CloseNode(node);
    return w + 2;
}
