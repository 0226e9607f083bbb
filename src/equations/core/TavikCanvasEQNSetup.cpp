// Equation canvas: set-up, fonts, trimming, measuring, the recorded numbers and the hit test.
#include "TavikCanvasEQNLayout.h"

#include <algorithm>

namespace {
// Font sizes in points (Arial and the Symbol font of the equation panel).
constexpr int kNormalPoints = 12;
// Small size for indices and powers, and for the reference height textHeightSmall.
constexpr int kSmallPoints = 8;
// Size for PrintSymbolText, which prints the Greek letters and operator signs.
constexpr int kSymbolPoints = 13;
// Size for PrintBigText, which prints the round and square brackets and the absolute-value bars.
constexpr int kBigPoints = 60;
} // namespace

// Fraction output starts off. Reference heights are measured once here from the metrics, before
// any image is attached, and again in SetActiveImage.
tCanvasEQNLayout::tCanvasEQNLayout(const tFontMetrics& metrics) : Pen(metrics) {
    PlotNumbersAsFraction = false;
    MeasureReferenceHeights();
}

// The colours are only stored here. They reach the drawing colours at the next SetActiveImage.
void tCanvasEQNLayout::SetThemeColors(tCanvasColor panelEquation, tCanvasColor normalLabel) {
    ThemePanelEquation = panelEquation;
    ThemeNormalLabel = normalLabel;
}

// Starts drawing into a new image. It resets all colours from the theme (the highlight border and
// fill both take the panel colour) and gives the image its full width, which TrimImage narrows
// later. ClearCanvas also sets BoundsBegin to 0, so number boxes are read from the start of this
// image.
void tCanvasEQNLayout::SetActiveImage(tNotationLayout& image) {
    BackgroundColor = ThemePanelEquation;
    FontColor = PenColor = ThemeNormalLabel;
    HighlightEditableNumberBorder = HighlightEditableNumberFill = ThemePanelEquation;
    ActiveImage = &image;
    Pen.SetLayout(&image);
    image.Width = kActiveImageWidth;
    LockUpdateCanvas = false;
    ClearCanvas(BackgroundColor);
    SetFontColor(FontColor);
    SetPenColor(FontColor);
    MeasureReferenceHeights();
}

// Each setter updates currentTextHeight, and its value is copied before the next call. The method
// ends in the normal font, so callers find the usual face selected.
void tCanvasEQNLayout::MeasureReferenceHeights() {
    SetFontNormal();
    textHeightNormal = currentTextHeight;
    SetFontSizeBig();
    textHeightEQN = currentTextHeight;
    SetFontSizeSmall();
    textHeightSmall = currentTextHeight;
    SetFontNormal();
}

// With no image attached, only BoundsBegin is reset.
void tCanvasEQNLayout::ClearCanvas(tCanvasColor backgroundColor) {
    if (ActiveImage) ActiveImage->Clear(backgroundColor);
    BoundsBegin = 0;
}

// Keeps currentTextHeight in step with the face just set. The box heights, row spacing and bracket
// offsets are all computed from it.
void tCanvasEQNLayout::SelectFont(tFontFace face, int points, tFontKind kind) {
    Pen.SetFace(face);
    Pen.SetPoints(points);
    Pen.FontKind = kind;
    Pen.BrushSolid = false; // text is drawn without background
    currentTextHeight = Pen.TextHeight();
}

void tCanvasEQNLayout::SetFontNormal() {
    SelectFont(tFontFace::Text, kNormalPoints, tFontKind::Normal);
}
void tCanvasEQNLayout::SetFontSizeSmall() {
    SelectFont(tFontFace::Text, kSmallPoints, tFontKind::Small);
}
void tCanvasEQNLayout::SetFontSymbol() {
    SelectFont(tFontFace::Symbol, kSymbolPoints, tFontKind::Symbol);
}
void tCanvasEQNLayout::SetFontSizeBig() {
    SelectFont(tFontFace::Text, kBigPoints, tFontKind::Big);
}

// Call after printing. It closes every open node and sets the width to the end of the output plus
// 15. The width is never below 1; for example, Posx = -20 gives 1.
void tCanvasEQNLayout::TrimImage() {
    if (ActiveImage) {
        ActiveImage->CloseAllNodes();
        ActiveImage->Width = std::max(1, Posx + 15);
    }
    ForceUpdateCanvas = false;
}

// Runs print with Posx at 0, so its return value is the width. It then rewinds every image item it
// added, number boxes included, and restores position, font, font kind, ink and text height. Pen
// colour and brush are not saved, so print should not leave them changed.
int tCanvasEQNLayout::MeasureByPrinting(const std::function<int()>& print) {
    const int savedX = Posx, savedY = Posy;
    const tNotationFont savedFont = Pen.Font();
    const tFontKind savedKind = Pen.FontKind;
    const tCanvasColor savedInk = Pen.FontColor;
    const int savedHeight = currentTextHeight;
    tNotationLayout::tMark mark;
    if (ActiveImage) mark = ActiveImage->Mark();
    Posx = 0;
    Posy = -100;
    const int width = print();
    if (ActiveImage) ActiveImage->Rewind(mark);
    Posx = savedX;
    Posy = savedY;
    Pen.SetFont(savedFont);
    Pen.FontKind = savedKind;
    Pen.FontColor = savedInk;
    currentTextHeight = savedHeight;
    return width;
}

// Rebuilds BoundsRead on each call. The returned reference changes at the next call. Only
// NumberBox items from BoundsBegin onward count. std::min keeps the start in range if the image
// now holds fewer items than when BoundsBegin was set.
const std::vector<tCanvasVectorBound>& tCanvasEQNLayout::GetVectorBounds() const {
    BoundsRead.clear();
    if (!ActiveImage) return BoundsRead;
    const auto items = ActiveImage->Items();
    for (size_t i = std::min(BoundsBegin, items.size()); i < items.size(); ++i) {
        const tLayoutItem& item = items[i];
        if (item.Kind != tItemKind::NumberBox) continue;
        // The item's Offset carries the VectorNr given to NumberBox, and the kItemAllowMinus flag
        // bit becomes AllowMinus.
        BoundsRead.push_back({static_cast<int>(item.Offset), item.Component, item.Left, item.Top, item.Right,
                              item.Bottom, (item.Flags & kItemAllowMinus) != 0});
    }
    return BoundsRead;
}

void tCanvasEQNLayout::ClearVectorBounds() {
    // Does not delete anything. It moves the start past the current items, so only boxes recorded
    // afterwards are reported.
    BoundsBegin = ActiveImage ? ActiveImage->Items().size() : 0;
}

// VectorNr = -1 means no hit, and the other outputs are then left unchanged. Each box is
// half-open: the left and top edges count, the right and bottom do not. While LockUpdateCanvas is
// set, every position misses.
void tCanvasEQNLayout::GetVectorDataFromCurPos(int x, int y, int& VectorNr, char& VectorComponent,
                                               tCanvasVectorBound& VectorBound, bool& AllowMinus) const {
    VectorNr = -1;
    if (LockUpdateCanvas) return;
    // A later match overwrites an earlier one: the number printed last wins.
    for (const tCanvasVectorBound& bound : GetVectorBounds()) {
        if (bound.Left <= x && x < bound.Right && bound.Top <= y && y < bound.Bottom) {
            VectorNr = bound.ObjectVectorNr;
            VectorComponent = bound.VectorComponent;
            VectorBound = bound;
            AllowMinus = bound.AllowMinus;
        }
    }
}
