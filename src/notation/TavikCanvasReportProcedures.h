// The report canvas: lays out multi-line mathematical reports (wrapped paragraphs and formula lines with
// column vectors, big brackets, stacked fractions, roots, matrices and linear systems) into a notation
// layout, element after element; every print operation returns the x where the next element begins and
// leaves the pen there.
#pragma once

#include "TavikData.h"
#include "TavikFontMetrics.h"
#include "TavikGauss.h"
#include "TavikNotationLayout.h"
#include "TavikNotationPen.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// A vector written as a letter with an index in the symbol flavour of the equation printers (p⃗₁).
struct tVectorSymbol {
    std::string_view Letter;
    std::string_view Index;
};

class tCanvasReportProcedures {
  public:
    tCanvasColor DefaultCanvasColor = kCanvasWhite; // the main window's colorNormalPanel at creation
    tCanvasColor DefaultFontColor = kCanvasBlack;   // the main window's colorNormalLabel at creation
    bool ForceUpdateCanvas = false;                 // cleared by TrimImage
    bool LockUpdateCanvas = false;                  // cleared by SetActiveImage
    // Numbers as mixed fractions; every user sets it from the main window's fraction toggle before printing.
    bool PlotNumbersAsFraction = true;

    // Create. Text widths and heights come from `metrics`, which must outlive the canvas.
    explicit tCanvasReportProcedures(const tFontMetrics& metrics, tCanvasColor canvasColor = kCanvasWhite,
                                     tCanvasColor fontColor = kCanvasBlack);

    // ---- Injected context
    // The decimal separator of the user's locale (default ".").
    void SetDecimalSeparator(std::string separator) { DecimalSeparator = std::move(separator); }
    const std::string& GetDecimalSeparator() const { return DecimalSeparator; }
    // Where PrintReportText finds the numbered report sentences (default: the built-in German table).
    void SetReportTextSource(std::function<std::string(int number)> source);

    // ---- Set-up
    // Draws into `image` from now on (its size is kept); measures the three reference heights.
    void SetActiveImage(tNotationLayout& image);
    tNotationLayout* GetActiveImage() const { return ActiveImage; }
    // Empties the image in the given colour and puts the pen at (10, 10): a report begins here.
    void ClearCanvas(tCanvasColor BackgroundColor);
    void SetFontColor(tCanvasColor FontColor);
    void SetFontNormal();    // Arial 11
    void SetFontSizeSmall(); // Arial 7
    void SetFontSymbol();    // Symbol 12
    void SetXCoordinate(int x) { Posx = x; }
    void SetYCoordinate(int y) { Posy = y; }
    void SetXYCoordinate(int x, int y) { Posx = x, Posy = y; }
    int GetXCoordinate() const { return Posx; }
    int GetYCoordinate() const { return Posy; }
    int GetCurrentTextHeight() const { return currentTextHeight; }
    int GetTextHeightNormal() const { return textHeightNormal; }
    int GetTextHeightEQN() const { return textHeightEQN; }
    int GetTextHeightSmall() const { return textHeightSmall; }
    const tNotationFont& GetFont() const { return Pen.Font(); }
    // Ends a report: the image's height becomes Posy + round(3 × h), so it ends three text heights below the
    // last line however long the report is (and lower when something drawn reaches further down).
    void TrimImage();
    void DrawRectangle(int x1, int y1, int x2, int y2);
    void DrawHorizontalLine();

    // ---- Text and line layout
    // A paragraph in the normal font wrapped into a box from the pen, (image width − 100) wide; afterwards
    // the pen stands right of its widest line, at the top of its last line. An empty text does nothing.
    int PrintText(std::string_view Text);
    // PrintText of the numbered report sentence; its number is recorded on the paragraph.
    int PrintReportText(int Number);
    int PrintSmallText(std::string_view Text); // as PrintText, in Arial 8 italic
    // A short text inside a formula line (" = ", "G:  "): normal font, no wrapping, no paragraph.
    int PrintFormulaText(std::string_view Text) { return Word(Text); }
    int PrintSymbol(std::string_view Text);    // Unicode signs in the symbol face, size 11
    void Indent();                             // the pen to x = 50, where formula lines start
    int PrintEquivalent();                     // ⇔ in the left margin; the pen stays
    int PrintEqual();                          // = in the left margin; the pen stays
    int PrintIsElement();
    int PrintIsNotElement();

    // ---- Line transitions: the pen moves down and to the start of the next line.
    void NewLineTextToText();
    void NewLineTextToEQNSingle();
    void NewLineTextToEQN();
    void NewLineEQNSingleToText();
    void NewLineEQNSingleToEQNSingle();
    void NewLineEQNSingleToEQN();
    void NewLineEQNToEQN();
    void NewLineEQNToText();
    void NewLineEQNToEQNSingle();

    // ---- Primitive printers
    int PrintIndex(std::string_view Text);
    int PrintPower(std::string_view Text);
    int PrintBigPower(std::string_view Text);
    int PrintVectorLetter(std::string_view v);
    // "alpha" … "kappa" (see GreekLetterOf); "x", "y" and "z" in the normal face; any other name nothing.
    int PrintGreekLetter(std::string_view Letter);
    int PrintLambda();
    int PrintMu();
    int PrintTheta();
    int PrintPhi();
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

    // ---- Structures (close them in the order they were opened; they do not nest with themselves)
    int BeginSqrt();
    int EndSqrt();
    int BeginNumerator();
    int EndNumerator();
    int BeginDenominator();
    int EndDenominator();
    int BeginFirstVectorRow();
    int BeginSecondVectorRow();
    int BeginThirdVectorRow();
    int EndVectorRow();
    int PrintLeftMatrixBracket(int Rows);
    int NewMatrixLine();
    int PrintRightMatrixBracket(int Rows);

    // ---- Numbers and vectors
    int PrintNumber(double Number);
    int PrintNumberWithSign(double Number);
    int PrintNumberWithBracketsIfNegative(double Number);
    int PrintFraction(double Value);
    int PrintMixedFraction(double Value);
    int PrintFraction(std::string_view Numerator, std::string_view Denominator);
    int PrintPoint(const tVector3f& p);
    int PrintVector(const tVector3f& v);
    int PrintStringVector(std::string_view strx, std::string_view stry, std::string_view strz);
    int PrintStringVectorWithIndex(std::string_view strx, std::string_view stry, std::string_view strz,
                                   std::string_view index_x, std::string_view index_y,
                                   std::string_view index_z);
    // ( sin ϑ · cos ϕ | sin ϑ · sin ϕ | cos ϑ )
    int PrintVectorWithSphereCoordinates();
    // The same with the angles' numbers (the x components, in degrees).
    int PrintVectorWithSphereCoordinates(const tVector3f& AzimuthAngle, const tVector3f& PolarAngle);
    int PrintCrossProduct(std::string_view strVec1, std::string_view strVec2, std::string_view indexVec1,
                          std::string_view indexVec2);
    int PrintCrossProduct(const tVector3f& v1, const tVector3f& v2);

    // ---- Equation printers: number flavour (vectors and numbers) and symbol flavour (letters with indices;
    // parameters are Greek letter names such as "lambda").
    int PrintEquation_POINT(std::string_view PointLabel, const tVector3f& Point);
    int PrintEquation_VECTOR(std::string_view VectorLabel, std::string_view VectorLabelIndex,
                             const tVector3f& Vector);
    int PrintEquation_MATRIX(const tGaussMatrix& Matrix, int Rows, int Cols);
    int PrintEquation_LES(const tGaussMatrix& Matrix, int Rows, int Cols, std::string_view LetterCol1,
                          std::string_view LetterCol2 = {}, std::string_view LetterCol3 = {},
                          std::string_view LetterCol4 = {}, std::string_view LetterCol5 = {});

    int PrintEquation_LINE_PointVector(const tVector3f& P, const tVector3f& v, std::string_view Parameter);
    int PrintEquation_LINE_PointVector(tVectorSymbol P, tVectorSymbol v, std::string_view Parameter);
    int PrintEquation_LINE_PointScalarVector(const tVector3f& P, double s, const tVector3f& v);
    int PrintEquation_LINE_PointPoint(const tVector3f& P1, const tVector3f& P2, std::string_view Parameter);
    int PrintEquation_LINE_PointPoint(tVectorSymbol P1, tVectorSymbol P2, std::string_view Parameter);
    int PrintEquation_LINE_PointScalarPoint(const tVector3f& P1, double s, const tVector3f& P2);
    int PrintEquation_SEGMENT_PointVector(const tVector3f& P, const tVector3f& v, std::string_view Parameter);
    int PrintEquation_SEGMENT_PointVector(tVectorSymbol P, tVectorSymbol v, std::string_view Parameter);
    int PrintEquation_SEGMENT_PointScalarVector(const tVector3f& P, double s, const tVector3f& v);
    int PrintEquation_SEGMENT_PointPoint(const tVector3f& P1, const tVector3f& P2,
                                         std::string_view Parameter);
    int PrintEquation_SEGMENT_PointPoint(tVectorSymbol P1, tVectorSymbol P2, std::string_view Parameter);
    int PrintEquation_SEGMENT_PointScalarPoint(const tVector3f& P1, double s, const tVector3f& P2);
    int PrintEquation_PLANE_PointVectorVector(const tVector3f& P, const tVector3f& v1, const tVector3f& v2,
                                              std::string_view Parameter1, std::string_view Parameter2);
    int PrintEquation_PLANE_PointVectorVector(tVectorSymbol P, tVectorSymbol v1, tVectorSymbol v2,
                                              std::string_view Parameter1, std::string_view Parameter2);
    int PrintEquation_PLANE_PointScalarVectorScalarVector(const tVector3f& P, double s1, const tVector3f& v1,
                                                          double s2, const tVector3f& v2);
    int PrintEquation_PLANE_PointPointPoint(const tVector3f& P1, const tVector3f& P2, const tVector3f& P3,
                                            std::string_view Parameter1, std::string_view Parameter2);
    int PrintEquation_PLANE_PointPointPoint(tVectorSymbol P1, tVectorSymbol P2, tVectorSymbol P3,
                                            std::string_view Parameter1, std::string_view Parameter2);
    int PrintEquation_PLANE_PointScalarPointScalarPoint(const tVector3f& P1, double s1, const tVector3f& P2,
                                                        double s2, const tVector3f& P3);
    int PrintEquation_PLANE_PointVector(const tVector3f& Point, const tVector3f& Vector);
    int PrintEquation_PLANE_PointVector(tVectorSymbol Point, tVectorSymbol Vector);
    int PrintEquation_PLANE_Coordinates(double a, double b, double c, double d);
    int PrintEquation_SPHERE_PointRadius(const tVector3f& P, double Radius);
    int PrintEquation_SPHERE_PointRadius(tVectorSymbol P, std::string_view RadiusText,
                                         std::string_view RadiusIndex);
    int PrintEquation_SPHERE_PointVector(const tVector3f& P, const tVector3f& v);
    int PrintEquation_SPHERE_PointVector(tVectorSymbol P, tVectorSymbol v);
    int PrintEquation_SPHERE_PointPoint(const tVector3f& P1, const tVector3f& P2);
    int PrintEquation_SPHERE_PointPoint(tVectorSymbol P1, tVectorSymbol P2);
    int PrintEquation_TRIANGLE_PointPointPoint(const tVector3f& P1, const tVector3f& P2, const tVector3f& P3);
    int PrintEquation_TRIANGLE_PointVectorVector(const tVector3f& P, const tVector3f& v1,
                                                 const tVector3f& v2);
    int PrintEquation_QUADRANGLE_PointPointPointPoint(const tVector3f& P1, const tVector3f& P2,
                                                      const tVector3f& P3, const tVector3f& P4);
    int PrintEquation_QUADRANGLE_PointVectorVectorVector(const tVector3f& P, const tVector3f& v1,
                                                         const tVector3f& v2, const tVector3f& v3);
    int PrintEquation_CYLINDER_PointVectorRadius(const tVector3f& P, const tVector3f& v, double Radius);
    int PrintEquation_CYLINDER_PointVectorRadius(tVectorSymbol P, tVectorSymbol v,
                                                 std::string_view RadiusText, std::string_view RadiusIndex);
    // λ = (d − n⃗ · p⃗) / n⃗², the parameter of the foot of the perpendicular from a point to a plane.
    int PrintEquation_LambdaForDistancePointPlane(double d, const tVector3f& n, const tVector3f& p);
    int PrintEquation_LambdaForDistancePointPlane(std::string_view d, tVectorSymbol n, tVectorSymbol p);

  private:
    enum class tNumberStyle { Plain, Signed };

    // "λ = " and a fraction whose numerator is raised and denominator lowered by the given pixels, the
    // denominator starting DenominatorShift left of the numerator's middle; the bar spans the numerator.
    int PrintLambdaFraction(int NumeratorRise, int DenominatorDrop, int DenominatorShift,
                            const std::function<void()>& Numerator, const std::function<void()>& Denominator);

    // Font sizes in points.
    static constexpr int kNormalPoints = 11;   // text and numbers
    static constexpr int kSmallPoints = 7;     // indices and powers
    static constexpr int kFractionPoints = 7;  // numbers in fraction notation
    static constexpr int kSymbolPoints = 12;   // the symbol font as SetFontSymbol selects it
    static constexpr int kBigPoints = 50;      // big brackets and bars
    static constexpr int kSmallTextPoints = 8; // PrintSmallText

    // Fonts: face and size in points; every change sets currentTextHeight to the new font's line height.
    void SelectFont(tFontFace face, int points, bool italic);
    void SetFontSize(int points);
    void SetFontFace(tFontFace face);
    void FontChanged();
    int PrintWrapped(std::string_view text, int number, int points, bool italic);
    int PrintSymbolRun(std::string_view text, tTextRole role);
    // A sign or letter in the symbol face at `points`, raised by round(raise × h) of that font, then `gap`.
    int PrintSymbolText(std::string_view text, int points, double raise, int gap, tTextRole role);
    int PrintBigText(std::string_view text);
    void NewLine(tLineKind from, tLineKind to, int advance, int x);
    void OpenLine(tLineKind kind);
    int PrintNumberText(double number, tNumberStyle style);
    int PrintFractionParts(int64_t numerator, int64_t denominator);
    int PrintMatrixBracket(int rows, bool left);
    // Width of what `print` draws from x = 0: printed at (0, −100) and discarded; pen and font restored.
    int Measure(const std::function<int()>& print);
    // Vector letter followed by its index (the index only when not empty).
    void VectorSymbol(tVectorSymbol v);
    // Pieces of the parametric equations: "x⃗ = "; the coefficient of a direction with its dot (a parameter
    // after `plus`, or "+ " and a number in brackets if negative); the direction between two points.
    void XEquals();
    void Coefficient(std::string_view plus, std::string_view parameter);
    void Coefficient(double scalar);
    void PointDifference(const tVector3f& P2, const tVector3f& P1);
    void PointDifference(tVectorSymbol P2, tVectorSymbol P1);
    // "P" with the point, then ";     " v⃗ᵢ " = " and the column of each vector.
    void PointAndVectors(const tVector3f& P, std::initializer_list<const tVector3f*> vectors);
    // A short text of a formula in the normal font: no wrapping, no paragraph.
    int Word(std::string_view text, tTextRole role = tTextRole::Plain);
    void XYZ() { PrintStringVector("x", "y", "z"); }
    void SegmentRange(std::string_view parameter);
    // A column vector of three rows at the given offsets from the line, centred in the column of the widest
    // or left-aligned (then the closing bracket follows the longest row).
    int Rows3(const int offsets[3], bool centred, const std::function<void(int row)>& printRow);

    tNotationPen Pen;
    tNotationLayout* ActiveImage = nullptr;
    int Posx = 0, Posy = 0;
    tLayoutPoint SavedBeginSqrt, SavedBeginNumerator, SavedEndNumerator, SavedBeginDenominator,
        SavedEndDenominator;
    int SavedMatrixLinePosx = 0;
    int SavedBeginVectorRowPosx = 0, SavedEndVectorRowPosx = 0, SavedBeginVectorRowPosy = 0;
    int currentTextHeight = 0, textHeightNormal = 0, textHeightEQN = 0, textHeightSmall = 0;
    std::string DecimalSeparator = ".";
    std::function<std::string(int)> ReportText;
    tCanvasColor FontColor = kCanvasBlack;
    int CurrentPoints = kNormalPoints;
    // Structure of the report being printed.
    int LineNode = -1;
    int SqrtNode = -1, FractionNode = -1, FractionPartNode = -1, FractionBar = -1, VectorRowsNode = -1,
        VectorRowNode = -1;
    int VectorRowsEnded = 0, MatrixNode = -1, MatrixRowNode = -1;
};
