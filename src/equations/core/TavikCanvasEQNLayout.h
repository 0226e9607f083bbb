// The equation canvas without Qt: prints textbook notation into a notation layout element after element,
// records the clickable numbers as the layout's number boxes and answers the hit test from them. Text widths
// and heights come through the injected font metrics.
#pragma once

#include "TavikData.h"
#include "TavikFontMetrics.h"
#include "TavikNotationLayout.h"
#include "TavikNotationPen.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class tObjectControls;

// The rectangle of an editable number: Left/Top inside, Right/Bottom outside.
struct tCanvasVectorBound {
    int ObjectVectorNr = 0;
    char VectorComponent = 'x';
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool AllowMinus = true;
    friend bool operator==(const tCanvasVectorBound&, const tCanvasVectorBound&) = default;
};

class tCanvasEQNLayout {
  public:
    using tCanvasVectorBound = ::tCanvasVectorBound;

    // Width every activated image starts with; TrimImage crops it to what was printed.
    static constexpr int kActiveImageWidth = 1500;

    // Set by the object store when an animated change has ended; cleared by TrimImage.
    bool ForceUpdateCanvas = false;
    // While set, the equation panel is not reprinted and the hit test finds nothing.
    bool LockUpdateCanvas = false;
    bool PlotNumbersAsFraction = false;

    // `metrics` must outlive the canvas.
    explicit tCanvasEQNLayout(const tFontMetrics& metrics);

    // ---- Injected context
    // The main window's theme: equation background (colorPanelEquation) and ink (colorNormalLabel).
    void SetThemeColors(tCanvasColor panelEquation, tCanvasColor normalLabel);
    // The decimal separator of the user's locale (default ".").
    void SetDecimalSeparator(std::string separator) { DecimalSeparator = std::move(separator); }
    const std::string& GetDecimalSeparator() const { return DecimalSeparator; }
    // The store the equation printers read from (may be null: the printers then print nothing).
    void SetObjectStore(const tObjectControls* store) { Store = store; }
    const tObjectControls* GetObjectStore() const { return Store; }
    // Translation of an object-name key ("DISTANCE/LENGTH"); default: the German text.
    std::function<std::string(const std::string& key)> TranslateObjectText;

    // ---- Set-up and state
    // Draws into `image` from now on: 1500 pixels wide, its height kept, emptied in the theme's background;
    // forgets the recorded numbers, releases the lock and measures the three reference heights.
    void SetActiveImage(tNotationLayout& image);
    tNotationLayout* GetActiveLayout() const { return ActiveImage; }
    void ClearCanvas(tCanvasColor backgroundColor);
    void SetXCoordinate(int x) { Posx = x; }
    void SetYCoordinate(int y) { Posy = y; }
    void SetXYCoordinate(int x, int y) { Posx = x, Posy = y; }
    int GetXCoordinate() const { return Posx; }
    int GetYCoordinate() const { return Posy; }
    void SetFontNormal();    // Arial 12: text and numbers
    void SetFontSizeSmall(); // Arial 8: indices and powers
    void SetFontSymbol();    // Symbol 13: Greek letters and signs
    void SetFontSizeBig();   // Arial 60: brackets and bars
    const tNotationFont& GetFont() const { return Pen.Font(); }
    void SetFontColor(tCanvasColor color) { Pen.FontColor = color; }
    tCanvasColor GetFontColor() const { return Pen.FontColor; }
    void SetPenColor(tCanvasColor color) { Pen.PenColor = color; }
    tCanvasColor GetPenColor() const { return Pen.PenColor; }
    // Like the platform's brush, choosing a colour makes the brush solid.
    void SetBrushColor(tCanvasColor color) { Pen.BrushColor = color, Pen.BrushSolid = true; }
    tCanvasColor GetBrushColor() const { return Pen.BrushColor; }
    void SetBrushSolid(bool solid) { Pen.BrushSolid = solid; }
    bool IsBrushSolid() const { return Pen.BrushSolid; }
    tCanvasColor GetBackgroundColor() const { return BackgroundColor; }
    int GetCurrentTextHeight() const { return currentTextHeight; }
    int GetTextHeightNormal() const { return textHeightNormal; }
    int GetTextHeightEQN() const { return textHeightEQN; }
    int GetTextHeightSmall() const { return textHeightSmall; }
    // Width of a text and the line height in the current font.
    int TextWidth(std::string_view text) const { return Pen.TextWidth(text); }
    int TextHeight(std::string_view = "H") const { return Pen.TextHeight(); }
    // The image ends 15 pixels right of the pen; clears ForceUpdateCanvas.
    void TrimImage();
    // The hit test: the last recorded number rectangle containing (x, y); VectorNr −1 when none or locked.
    void GetVectorDataFromCurPos(int x, int y, int& VectorNr, char& VectorComponent,
                                 tCanvasVectorBound& VectorBound, bool& AllowMinus) const;
    // The editable numbers printed since the list was last emptied, in printing order (the number boxes of
    // the active layout).
    const std::vector<tCanvasVectorBound>& GetVectorBounds() const;
    void ClearVectorBounds();

    // ---- Print operations: each returns the x at which the next element begins
    int PrintText(std::string_view Text);
    int PrintIndex(std::string_view Text);
    int PrintPower(std::string_view Text);
    int PrintBigPower(std::string_view Text);
    int PrintVectorLetter(std::string_view v);
    // "alpha", "beta", "gamma", "delta", "phi", "pi"; any other name draws nothing and advances 4 pixels.
    int PrintGreekLetter(std::string_view Letter);
    int PrintLambda();
    int PrintMu();
    int PrintDelta();
    int PrintLessEqual();
    int PrintGreaterEqual();
    int PrintDot();
    int PrintVecDot();
    int PrintLeftRoundBracket();
    int PrintRightRoundBracket();
    int PrintLeftSquareBracket();
    int PrintRightSquareBracket();
    int PrintABS();
    int PrintNumber(Single Number, int VectorNr, char VectorComponent, bool AllowEdit,
                    bool AllowDrawHighlightUnderEditableValue, bool AllowMinus);
    int PrintNumberWithSign(Single Number, int VectorNr, char VectorComponent, bool AllowEdit,
                            bool AllowDrawHighlightUnderEditableValue, bool AllowMinus);
    int PrintNumberWithBracketsIfNegative(Single Number, int VectorNr, char VectorComponent, bool AllowEdit,
                                          bool AllowDrawHighlightUnderEditableValue, bool AllowMinus);
    int PrintPoint(const tVector3f& p, int VectorNr, bool AllowEdit);
    int PrintVector(const tVector3f& v, int VectorNr, bool AllowEdit);
    int PrintStringVector(std::string_view strx, std::string_view stry, std::string_view strz);
    int PrintVectorWithSphereCoordinates(const tVector3f& AzimuthAngle, const tVector3f& PolarAngle,
                                         int VectorNrAzimuthAngle, int VectorNrPolarAngle, bool AllowEdit);
    int PrintFraction(double Value);
    int PrintMixedFraction(double Value);
    // The text a number is written as in decimal mode ("2.500", "---").
    std::string NumberText(double Value) const;

    // ---- Plain drawing-surface operations (recorded into the layout)
    void MoveTo(int x, int y) { Pen.MoveTo(x, y); }
    // A one-pixel line from the pen to (x, y), the end pixel excluded; the pen moves to (x, y).
    void LineTo(int x, int y) { Pen.LineTo(x, y); }
    void RoundRect(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH) {
        Pen.RoundRect(x1, y1, x2, y2, ellipseW, ellipseH);
    }
    void TextOut(int x, int y, std::string_view text) { Pen.TextOut(x, y, text); }

    // ---- Equations (TavikEquationPrinters.cpp)
    // Empties the recorded numbers, prints the equation of the object from the pen and trims the image;
    // false (nothing printed) when its category has no printer or the object is not found.
    bool PrintEquationOfObject(const std::string& ObjectName);

  private:
    enum class tNumberStyle { Plain, Signed };

    void SelectFont(tFontFace face, int points, tFontKind kind);
    void MeasureReferenceHeights();
    // A text in the normal font at the pen, top at Posy − 3, recorded with what it stands for.
    int PrintWord(std::string_view text, tTextRole role);
    int PrintSymbolText(std::string_view text, int topOffset, int advance, tTextRole role);
    int PrintBigText(std::string_view text);
    int PrintNumberCore(Single Number, int VectorNr, char VectorComponent, bool AllowEdit,
                        bool AllowHighlight, bool AllowMinus, tNumberStyle style);
    int PrintNumberText(double Number, tNumberStyle style);
    int PrintFractionParts(int64_t numerator, int64_t denominator);
    // Lays out three entries in one column between round brackets, each centred in the widest.
    int PrintColumn(const std::function<int(int row)>& printRow);
    void HighlightBox(int x1, int y1, int x2, int y2);
    // Width of an element: printed with the pen at (0, −100) and discarded; pen, font and ink restored.
    int MeasureByPrinting(const std::function<int()>& print);
    int MeasureNumber(double Number, tNumberStyle style);

    tNotationPen Pen;
    tNotationLayout* ActiveImage = nullptr;
    int Posx = 0, Posy = 0;
    int currentTextHeight = 0;
    int textHeightNormal = 0, textHeightEQN = 0, textHeightSmall = 0;
    tCanvasColor BackgroundColor = kCanvasWhite, FontColor = kCanvasBlack, PenColor = kCanvasBlack;
    tCanvasColor HighlightEditableNumberBorder = kCanvasWhite, HighlightEditableNumberFill = kCanvasWhite;
    tCanvasColor ThemePanelEquation = kCanvasWhite, ThemeNormalLabel = kCanvasBlack;
    std::string DecimalSeparator = ".";
    const tObjectControls* Store = nullptr;
    // Number boxes before this item belong to an earlier equation.
    size_t BoundsBegin = 0;
    // The bounds as last read from the layout's number boxes (rebuilt on every read).
    mutable std::vector<tCanvasVectorBound> BoundsRead;
};
