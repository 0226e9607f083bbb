// Equation printers of variables, vectors, lines, segments and planes.
#include "TavikCanvasProcedures.h"

// Only slot 1 of the object follows the fixed label "a = ", and whether it can be clicked comes
// straight from Editable(ObjectName).
void tCanvasEQNProcedures::PrintEquation_VARIABLE(const std::string& ObjectName) {
    BeginEquation();
    T(QStringLiteral("a = "));
    N(ObjectName, 1, Editable(ObjectName));
    TrimImage();
}

// The x returned by PrintVectorLetter is stored in Posx, so the "=" and slot 1 are placed after
// the letter.
void tCanvasEQNProcedures::PrintEquation_VECTOR(const std::string& ObjectName) {
    BeginEquation();
    Posx = PrintVectorLetter(QStringLiteral("v"));
    T(QStringLiteral("="));
    V(ObjectName, 1, Editable(ObjectName));
    TrimImage();
}

namespace {
// Shared by the printers below: the plus carries its own trailing space, while the minus between
// two bracketed slots has none.
const QString kPlus = QStringLiteral("+ ");
const QString kMinus = QStringLiteral("-");
} // namespace

// →x "=" V(1) "+ " λ ·, the start of every parametric line, segment and plane.
void tCanvasEQNProcedures::ParametricStart(const std::string& name, bool edit) {
    Posx = PrintVectorLetter(QStringLiteral("x"));
    T(QStringLiteral("="));
    // The edit flag is passed in, so each caller computes Editable once and every slot of one
    // equation agrees.
    V(name, 1, edit);
    T(kPlus);
    Posx = PrintLambda();
    Posx = PrintDot();
}

void tCanvasEQNProcedures::PrintEquation_LINE_PointVector(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    // Slot 1 is the support written by ParametricStart; slot 2 is appended as the direction
    // without brackets.
    ParametricStart(ObjectName, edit);
    V(ObjectName, 2, edit);
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_LINE_PointPoint(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    ParametricStart(ObjectName, edit);
    // The direction is printed as the bracketed difference slot 2 minus slot 1, so slot 1 appears
    // twice: once as the support and once as the subtrahend.
    Posx = PrintLeftSquareBracket();
    V(ObjectName, 2, edit);
    T(kMinus);
    V(ObjectName, 1, edit);
    Posx = PrintRightSquareBracket();
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_SEGMENT_PointPoint(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    ParametricStart(ObjectName, edit);
    Posx = PrintLeftSquareBracket();
    V(ObjectName, 2, edit);
    T(kMinus);
    V(ObjectName, 1, edit);
    Posx = PrintRightSquareBracket();
    // The text is the same as the two-point line; only SegmentRange, called after the closing
    // bracket, sets a segment apart.
    SegmentRange();
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_SEGMENT_PointVector(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    ParametricStart(ObjectName, edit);
    V(ObjectName, 2, edit);
    // This matches the point-vector line except for SegmentRange at the end.
    SegmentRange();
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_PLANE_PointVectorVector(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    ParametricStart(ObjectName, edit);
    V(ObjectName, 2, edit);
    T(kPlus);
    // The second parameter μ and its dot come after the first direction, so slot 3 follows as the
    // second direction.
    Posx = PrintMu();
    Posx = PrintDot();
    V(ObjectName, 3, edit);
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_PLANE_PointPointPoint(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    ParametricStart(ObjectName, edit);
    Posx = PrintLeftSquareBracket();
    V(ObjectName, 2, edit);
    T(kMinus);
    V(ObjectName, 1, edit);
    Posx = PrintRightSquareBracket();
    // Both directions are taken from slot 1, which gives the bracketed differences slot 2 minus
    // slot 1 and slot 3 minus slot 1.
    T(kPlus);
    Posx = PrintMu();
    Posx = PrintDot();
    Posx = PrintLeftSquareBracket();
    V(ObjectName, 3, edit);
    T(kMinus);
    V(ObjectName, 1, edit);
    Posx = PrintRightSquareBracket();
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_PLANE_PointVector(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    // Unlike the forms above there is no ParametricStart: slot 2 stands in front of the dotted
    // bracket of XYZ minus slot 1, and the line closes with "= 0".
    V(ObjectName, 2, edit);
    Posx = PrintDot();
    Posx = PrintLeftSquareBracket();
    XYZ();
    T(kMinus);
    V(ObjectName, 1, edit);
    Posx = PrintRightSquareBracket();
    T(QStringLiteral("= 0"));
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_PLANE_Coordinates(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    N(ObjectName, 1, edit);
    T(QStringLiteral("\u00B7x "));
    S(ObjectName, 2, edit);
    T(QStringLiteral("\u00B7y "));
    S(ObjectName, 3, edit);
    T(QStringLiteral("\u00B7z  = "));
    N(ObjectName, 4, edit);
    TrimImage();
}
