// The equation canvas: prints textbook notation into a raster image, records the clickable numbers and
// draws anti-aliased line primitives; also holds the equation printer of every object form.
#pragma once

#include "TavikData.h"
#include "TavikNotationColor.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class tObjectControls;


inline QColor ToQColor(tCanvasColor c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
inline tCanvasColor FromQColor(const QColor& c) {
    return static_cast<tCanvasColor>(c.red()) | (static_cast<tCanvasColor>(c.green()) << 8) |
           (static_cast<tCanvasColor>(c.blue()) << 16);
}

// Which of the four notation fonts (or the fraction size) a text was drawn in.
enum class tCanvasFontKind { Normal, Small, Symbol, Big, Fraction };

// One text drawn onto the image (reported to the trace hook; measurement prints are not reported).
struct tCanvasTextEvent {
    QString Text;
    int X = 0, Y = 0; // top-left corner
    tCanvasFontKind Font = tCanvasFontKind::Normal;
    bool Italic = false;
    tCanvasColor Color = 0;
};

class tCanvasEQNProcedures {
  public:
    struct tCanvasVectorBound {
        int ObjectVectorNr = 0;
        char VectorComponent = 'x';
        int Left = 0, Top = 0, Right = 0, Bottom = 0; // Left/Top inside, Right/Bottom outside
        bool AllowMinus = true;
        friend bool operator==(const tCanvasVectorBound&, const tCanvasVectorBound&) = default;
    };

    // Set by the object store when an animated change has ended; cleared by TrimImage.
    bool ForceUpdateCanvas = false;
    // While set, the equation panel is not reprinted and the hit test finds nothing.
    bool LockUpdateCanvas = false;
    bool PlotNumbersAsFraction = false;

    tCanvasEQNProcedures();

    // ---- Injected context ----
    // The main window's theme: equation background (colorPanelEquation) and ink (colorNormalLabel).
    void SetThemeColors(tCanvasColor panelEquation, tCanvasColor normalLabel);
    // The locale whose decimal separator numbers are written with (default: the system locale).
    void SetLocale(const QLocale& locale);
    QChar GetDecimalSeparator() const { return DecimalSeparator; }
    // The store the equation printers read from (may be null: the printers then print nothing).
    void SetObjectStore(const tObjectControls* store) { Store = store; }
    // Translation of an object-name key ("DISTANCE/LENGTH"); default: the German text.
    std::function<std::string(const std::string& key)> TranslateObjectText;
    // Receives every text drawn (not the measurements); for diagnostics and tests.
    std::function<void(const tCanvasTextEvent&)> TextTrace;

    // ---- Set-up and state ----
    void SetActiveImage(QImage* image);
    QImage* GetActiveImage() const { return ActiveImage; }
    void ClearCanvas(tCanvasColor backgroundColor);
    void SetXCoordinate(int x) { Posx = x; }
    void SetYCoordinate(int y) { Posy = y; }
    void SetXYCoordinate(int x, int y) { Posx = x, Posy = y; }
    int GetXCoordinate() const { return Posx; }
    int GetYCoordinate() const { return Posy; }
    void SetFontNormal();
    void SetFontSizeSmall();
    void SetFontSymbol();
    void SetFontSizeBig();
    void SetFontColor(tCanvasColor color) { CurrentFontColor = color; }
    tCanvasColor GetFontColor() const { return CurrentFontColor; }
    void SetPenColor(tCanvasColor color) { CurrentPenColor = color; }
    tCanvasColor GetPenColor() const { return CurrentPenColor; }
    // Like the platform's brush, choosing a colour makes the brush solid.
    void SetBrushColor(tCanvasColor color) {
        CurrentBrushColor = color, CurrentBrushStyle = Qt::SolidPattern;
    }
    void SetBrushStyle(Qt::BrushStyle style) { CurrentBrushStyle = style; }
    int GetCurrentTextHeight() const { return currentTextHeight; }
    int GetTextHeightNormal() const { return textHeightNormal; }
    int GetTextHeightEQN() const { return textHeightEQN; }
    int GetTextHeightSmall() const { return textHeightSmall; }
    // Width and height of a text in the current font, as the drawing surface measures them.
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    void TrimImage();
    // The hit test: the last recorded number rectangle containing (x, y); VectorNr −1 when none or locked.
    void GetVectorDataFromCurPos(int x, int y, int& VectorNr, char& VectorComponent,
                                 tCanvasVectorBound& VectorBound, bool& AllowMinus) const;
    const std::vector<tCanvasVectorBound>& GetVectorBounds() const { return VectorBounds; }
    void ClearVectorBounds() { VectorBounds.clear(); }

    // ---- Print operations: each returns the x at which the next element begins ----
    int PrintText(const QString& Text);
    int PrintIndex(const QString& Text);
    int PrintPower(const QString& Text);
    int PrintBigPower(const QString& Text);
    int PrintVectorLetter(const QString& v);
    int PrintGreekLetter(const QString& Letter);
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
    int PrintStringVector(const QString& strx, const QString& stry, const QString& strz);
    int PrintVectorWithSphereCoordinates(const tVector3f& AzimuthAngle, const tVector3f& PolarAngle,
                                         int VectorNrAzimuthAngle, int VectorNrPolarAngle, bool AllowEdit);
    int PrintFraction(double Value);
    int PrintMixedFraction(double Value);
    // The text a number is written as in decimal mode ("2.500", "---").
    QString NumberText(double Value) const;

    // ---- Anti-aliased line primitives (pen colour, straight into the 32-bit pixels) ----
    void PaintSegment(QPoint SegmentStart, QPoint SegmentEnd);
    void PaintSegment(QPoint SegmentStart, QPoint SegmentThrough, int Length);
    void PaintRayThroughPoints(QPoint StartPoint, QPoint ThroughPoint);
    void PaintLineThroughPoints(QPoint Point1, QPoint Point2);
    void PaintArrow(QPoint ArrowStart, QPoint ArrowEnd, bool filled);
    void PaintCircle(QPoint CircleCenter, int Radius);
    void PaintCircle(QPoint CircleCenter, QPoint ThroughPoint);

    // ---- Plain drawing-surface operations ----
    void MoveTo(int x, int y) { PenX = x, PenY = y; }
    // A one-pixel line from the pen to (x, y), the end pixel excluded; the pen moves to (x, y).
    void LineTo(int x, int y);
    void RoundRect(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH);
    void Polygon(const std::vector<QPoint>& points);
    void TextOut(int x, int y, const QString& text);

    // ---- Equation printers (one per object form); each empties the recorded bounds and ends with TrimImage
    // Picks the printer for the object's category and construction description; false when it has none.
    bool PrintEquationOfObject(const std::string& ObjectName);
    void PrintEquation_VARIABLE(const std::string& ObjectName);
    void PrintEquation_POINT(const std::string& ObjectName);
    void PrintEquation_POINT_BY_LINE_PointScalarVector(const std::string& ObjectName);
    void PrintEquation_POINT_BY_LINE_PointScalarPoint(const std::string& ObjectName);
    void PrintEquation_POINT_BY_SEGMENT_PointScalarVector(const std::string& ObjectName);
    void PrintEquation_POINT_BY_SEGMENT_PointScalarPoint(const std::string& ObjectName);
    void PrintEquation_POINT_BY_PLANE_PointScalarVectorScalarVector(const std::string& ObjectName);
    void PrintEquation_POINT_BY_PLANE_PointScalarPointScalarPoint(const std::string& ObjectName);
    void PrintEquation_POINT_BY_SPHERE_PointAzimuthPolarPointRadius(const std::string& ObjectName);
    void PrintEquation_POINT_BY_CYLINDER_PointAngleHeightPointVectorRadius(const std::string& ObjectName);
    void PrintEquation_POINT_BY_CIRCLE_PointAnglePointVectorRadius(const std::string& ObjectName);
    void PrintEquation_POINT_BY_CONE_PointAngleHeightPointVectorAngle(const std::string& ObjectName);
    void PrintEquation_VECTOR(const std::string& ObjectName);
    void PrintEquation_LINE_PointVector(const std::string& ObjectName);
    void PrintEquation_LINE_PointPoint(const std::string& ObjectName);
    void PrintEquation_SEGMENT_PointPoint(const std::string& ObjectName);
    void PrintEquation_SEGMENT_PointVector(const std::string& ObjectName);
    void PrintEquation_PLANE_PointVectorVector(const std::string& ObjectName);
    void PrintEquation_PLANE_PointPointPoint(const std::string& ObjectName);
    void PrintEquation_PLANE_PointVector(const std::string& ObjectName);
    void PrintEquation_PLANE_Coordinates(const std::string& ObjectName);
    void PrintEquation_SPHERE_PointRadius(const std::string& ObjectName);
    void PrintEquation_SPHERE_PointVector(const std::string& ObjectName);
    void PrintEquation_SPHERE_PointPoint(const std::string& ObjectName);
    void PrintEquation_CONE_PointVectorLengthRadiusRadius(const std::string& ObjectName);
    void PrintEquation_CONE_PointVectorAngle(const std::string& ObjectName);
    void PrintEquation_DOUBLECONE_PointVectorAngle(const std::string& ObjectName);
    void PrintEquation_CYLINDER_PointVectorRadius(const std::string& ObjectName);
    void PrintEquation_CUBOID_PointVectorDimensions(const std::string& ObjectName);
    void PrintEquation_CUBOID_PointPoint(const std::string& ObjectName);
    void PrintEquation_2DTEXT_Point(const std::string& ObjectName);
    void PrintEquation_3DTEXT_Point(const std::string& ObjectName);
    void PrintEquation_TRIANGLE_PointPointPoint(const std::string& ObjectName);
    void PrintEquation_TRIANGLE_PointVectorVector(const std::string& ObjectName);
    void PrintEquation_QUADRANGLE_PointPointPointPoint(const std::string& ObjectName);
    void PrintEquation_QUADRANGLE_PointVectorVectorVector(const std::string& ObjectName);
    void PrintEquation_CIRCLE_PointVectorRadius(const std::string& ObjectName);
    void PrintEquation_DISTANCE_PointPointDistance(const std::string& ObjectName);
    void PrintEquation_ANGLE_PointVectorVector(const std::string& ObjectName);

  private:
    enum class tNumberStyle { Plain, Signed };

    void SelectFont(tCanvasFontKind kind, const QString& family, int pixelSize);
    int PrintSymbolText(const QString& text, int topOffset, int advance);
    int PrintBigText(const QString& text);
    int PrintNumberCore(Single Number, int VectorNr, char VectorComponent, bool AllowEdit,
                        bool AllowHighlight, bool AllowMinus, tNumberStyle style);
    int PrintNumberText(double Number, tNumberStyle style);
    int PrintFractionParts(int64_t numerator, int64_t denominator);
    // Width of an element: printed with the pen at (0, −100) where nothing shows; pen and font restored.
    int MeasureByPrinting(const std::function<int()>& print);
    int MeasureNumber(double Number, tNumberStyle style);
    void BlendPixel(int x, int y, double weight);
    void PlotPair(bool horizontal, int fixed, double position);
    // ---- helpers of the equation printers (TavikCanvasEquation*.cpp)
    void BeginEquation();
    tVector3f Slot(const std::string& name, int k) const;
    bool Editable(const std::string& name) const;
    void V(const std::string& name, int k, bool edit);
    void Pt(const std::string& name, int k, bool edit);
    void N(const std::string& name, int k, bool edit, bool highlight = true, bool minus = true);
    void S(const std::string& name, int k, bool edit);
    void B(const std::string& name, int k, bool edit);
    void T(const QString& text) { Posx = PrintText(text); }
    void XYZ() { Posx = PrintStringVector(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")); }
    void VectorLetterWithIndex(const QString& letter, const QString& index);
    void SegmentRange();
    void PointOnLineTail(const std::string& name, int scalarSlot, int vectorSlot, bool difference);
    void ParametricStart(const std::string& name, bool edit);
    void Rows(int entryX, int entryY, const std::vector<int>& rowYs,
              const std::function<void(int row)>& printRow);

    std::vector<tCanvasVectorBound> VectorBounds;
    QImage* ActiveImage = nullptr;
    int Posx = 0, Posy = 0;
    int currentTextHeight = 0;
    int textHeightNormal = 0, textHeightEQN = 0, textHeightSmall = 0;
    tCanvasColor BackgroundColor = kCanvasWhite, FontColor = kCanvasBlack, PenColor = kCanvasBlack;
    tCanvasColor HighlightEditableNumberBorder = kCanvasWhite, HighlightEditableNumberFill = kCanvasWhite;

    tCanvasColor ThemePanelEquation = kCanvasWhite, ThemeNormalLabel = kCanvasBlack;
    tCanvasColor CurrentFontColor = kCanvasBlack, CurrentPenColor = kCanvasBlack,
                 CurrentBrushColor = kCanvasWhite;
    Qt::BrushStyle CurrentBrushStyle = Qt::NoBrush;
    QFont CurrentFont;
    tCanvasFontKind CurrentFontKind = tCanvasFontKind::Normal;
    QChar DecimalSeparator = '.';
    QImage FallbackImage; // measured against until an image is activated
    int PenX = 0, PenY = 0;
    int MeasuringDepth = 0;
    const tObjectControls* Store = nullptr;
};

using tCanvasVectorBound = tCanvasEQNProcedures::tCanvasVectorBound;
