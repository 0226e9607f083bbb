// Report canvas: the equations of points, vectors, lines, segments, planes, spheres, triangles, quadrangles
// and cylinders, with numbers and with symbols.
#include "TavikCanvasReportProcedures.h"

#include <algorithm>
#include <string>
#include <utility>

// Each symbolic overload prints its named vectors through here: the letter, then its index.
void tCanvasReportProcedures::VectorSymbol(tVectorSymbol v) {
    PrintVectorLetter(v.Letter);
    PrintIndex(v.Index);
}

// Appended after a segment's equation: the range 0 ≤ parameter ≤ 1, separated from the equation by
// a semicolon and spaces.
void tCanvasReportProcedures::SegmentRange(std::string_view parameter) {
    Word(";     0 ");
    PrintLessEqual();
    Word(" ");
    PrintGreekLetter(parameter);
    Word(" ");
    PrintLessEqual();
    Word("1");
}

// Prints the label and a space, then the point. It returns whatever PrintPoint returns, which the
// triangle layout uses as the row's end position.
int tCanvasReportProcedures::PrintEquation_POINT(std::string_view PointLabel, const tVector3f& Point) {
    Word(std::string(PointLabel) + " ");
    return PrintPoint(Point);
}

int tCanvasReportProcedures::PrintEquation_VECTOR(std::string_view VectorLabel,
                                                  std::string_view VectorLabelIndex,
                                                  const tVector3f& Vector) {
    PrintVectorLetter(VectorLabel);
    PrintIndex(VectorLabelIndex);
    Word(" = ");
    return PrintVector(Vector);
}

// ---- Pieces of the parametric equations

void tCanvasReportProcedures::XEquals() {
    // Every parametric equation here starts with the vector letter x followed by " = ".
    PrintVectorLetter("x");
    Word(" = ");
}

// The caller passes the plus text, so the spacing differs between forms: the numeric overloads
// pass "+ " after a printed vector, while some symbolic ones pass " + " after a symbol.
void tCanvasReportProcedures::Coefficient(std::string_view plus, std::string_view parameter) {
    Word(plus);
    PrintGreekLetter(parameter);
    PrintDot();
}

// A negative value is printed in brackets, so the join reads as "+ (−2)·" rather than "+ −2·".
void tCanvasReportProcedures::Coefficient(double scalar) {
    Word("+ ");
    PrintNumberWithBracketsIfNegative(scalar);
    PrintDot();
}

// Written as P2 minus P1 inside square brackets and never evaluated. The direction therefore reads
// from P1 towards P2, matching the λ = 0 point P1.
void tCanvasReportProcedures::PointDifference(const tVector3f& P2, const tVector3f& P1) {
    PrintLeftSquareBracket();
    PrintVector(P2);
    Word("-");
    PrintVector(P1);
    PrintRightSquareBracket();
}

// The symbolic form uses round brackets instead of the square ones.
void tCanvasReportProcedures::PointDifference(tVectorSymbol P2, tVectorSymbol P1) {
    Word("( ");
    VectorSymbol(P2);
    Word(" - ");
    VectorSymbol(P1);
    Word(") ");
}

// ---- Lines and segments

int tCanvasReportProcedures::PrintEquation_LINE_PointVector(const tVector3f& P, const tVector3f& v,
                                                            std::string_view Parameter) {
    // x = P + λ·v. It returns PrintVector's result for the last vector, the end of the equation.
    XEquals();
    PrintVector(P);
    Coefficient("+ ", Parameter);
    return PrintVector(v);
}

int tCanvasReportProcedures::PrintEquation_LINE_PointVector(tVectorSymbol P, tVectorSymbol v,
                                                            std::string_view Parameter) {
    // VectorSymbol returns nothing, so the symbolic forms return Posx after the last piece.
    XEquals();
    VectorSymbol(P);
    Coefficient(" + ", Parameter);
    VectorSymbol(v);
    return Posx;
}

int tCanvasReportProcedures::PrintEquation_LINE_PointScalarVector(const tVector3f& P, double s,
                                                                  const tVector3f& v) {
    // The form with the parameter's value filled in: x = P + s·v.
    XEquals();
    PrintVector(P);
    Coefficient(s);
    return PrintVector(v);
}

int tCanvasReportProcedures::PrintEquation_LINE_PointPoint(const tVector3f& P1, const tVector3f& P2,
                                                           std::string_view Parameter) {
    // x = P1 + λ·[P2 − P1], with the direction left as a difference of the two points.
    XEquals();
    PrintVector(P1);
    Coefficient("+ ", Parameter);
    PointDifference(P2, P1);
    return Posx;
}

int tCanvasReportProcedures::PrintEquation_LINE_PointPoint(tVectorSymbol P1, tVectorSymbol P2,
                                                           std::string_view Parameter) {
    // Symbolic counterpart of the line through two points.
    XEquals();
    VectorSymbol(P1);
    Coefficient("+ ", Parameter);
    PointDifference(P2, P1);
    return Posx;
}

int tCanvasReportProcedures::PrintEquation_LINE_PointScalarPoint(const tVector3f& P1, double s,
                                                                 const tVector3f& P2) {
    // The point-point line with the parameter's value substituted for λ.
    XEquals();
    PrintVector(P1);
    Coefficient(s);
    PointDifference(P2, P1);
    return Posx;
}

int tCanvasReportProcedures::PrintEquation_SEGMENT_PointVector(const tVector3f& P, const tVector3f& v,
                                                               std::string_view Parameter) {
    // The segment is the line equation followed by SegmentRange. Posx is returned rather than the
    // line's result because the range is printed after the line.
    PrintEquation_LINE_PointVector(P, v, Parameter);
    SegmentRange(Parameter);
    return Posx;
}

int tCanvasReportProcedures::PrintEquation_SEGMENT_PointVector(tVectorSymbol P, tVectorSymbol v,
                                                               std::string_view Parameter) {
    PrintEquation_LINE_PointVector(P, v, Parameter);
    SegmentRange(Parameter);
    return Posx;
}

int tCanvasReportProcedures::PrintEquation_SEGMENT_PointScalarVector(const tVector3f& P, double s,
                                                                     const tVector3f& v) {
    // With a given value there is no parameter left to bound, so no range is added and the output
    // equals the line's.
    return PrintEquation_LINE_PointScalarVector(P, s, v);
}

int tCanvasReportProcedures::PrintEquation_SEGMENT_PointPoint(const tVector3f& P1, const tVector3f& P2,
                                                              std::string_view Parameter) {
    // The point-point segment: the line, then the range of its parameter.
    PrintEquation_LINE_PointPoint(P1, P2, Parameter);
    SegmentRange(Parameter);
    return Posx;
}

int tCanvasReportProcedures::PrintEquation_SEGMENT_PointPoint(tVectorSymbol P1, tVectorSymbol P2,
                                                              std::string_view Parameter) {
    // Symbolic point-point segment with its range.
    PrintEquation_LINE_PointPoint(P1, P2, Parameter);
    SegmentRange(Parameter);
    return Posx;
}

int tCanvasReportProcedures::PrintEquation_SEGMENT_PointScalarPoint(const tVector3f& P1, double s,
                                                                    const tVector3f& P2) {
    // As with the vector form, a substituted value gets no range.
    return PrintEquation_LINE_PointScalarPoint(P1, s, P2);
}

// ---- Planes

int tCanvasReportProcedures::PrintEquation_PLANE_PointVectorVector(const tVector3f& P, const tVector3f& v1,
                                                                   const tVector3f& v2,
                                                                   std::string_view Parameter1,
                                                                   std::string_view Parameter2) {
    // x = P + λ·v1 + μ·v2, with the two parameter names supplied by the caller.
    XEquals();
    PrintVector(P);
    Coefficient("+ ", Parameter1);
    PrintVector(v1);
    Coefficient("+ ", Parameter2);
    return PrintVector(v2);
}

int tCanvasReportProcedures::PrintEquation_PLANE_PointVectorVector(tVectorSymbol P, tVectorSymbol v1,
                                                                   tVectorSymbol v2,
                                                                   std::string_view Parameter1,
                                                                   std::string_view Parameter2) {
    // Symbolic plane; Posx is returned because the last piece is a symbol.
    XEquals();
    VectorSymbol(P);
    Coefficient(" + ", Parameter1);
    VectorSymbol(v1);
    Coefficient(" + ", Parameter2);
    VectorSymbol(v2);
    return Posx;
}

int tCanvasReportProcedures::PrintEquation_PLANE_PointScalarVectorScalarVector(const tVector3f& P, double s1,
                                                                               const tVector3f& v1, double s2,
                                                                               const tVector3f& v2) {
    // The plane with both parameters' values substituted, each bracketed when negative.
    XEquals();
    PrintVector(P);
    Coefficient(s1);
    PrintVector(v1);
    Coefficient(s2);
    return PrintVector(v2);
}

int tCanvasReportProcedures::PrintEquation_PLANE_PointPointPoint(const tVector3f& P1, const tVector3f& P2,
                                                                 const tVector3f& P3,
                                                                 std::string_view Parameter1,
                                                                 std::string_view Parameter2) {
    // Both span directions start at P1: [P2 − P1] and [P3 − P1].
    XEquals();
    PrintVector(P1);
    Coefficient("+ ", Parameter1);
    PointDifference(P2, P1);
    Coefficient("+ ", Parameter2);
    PointDifference(P3, P1);
    return Posx;
}

int tCanvasReportProcedures::PrintEquation_PLANE_PointPointPoint(tVectorSymbol P1, tVectorSymbol P2,
                                                                 tVectorSymbol P3,
                                                                 std::string_view Parameter1,
                                                                 std::string_view Parameter2) {
    // Symbolic plane through three points, with both differences taken from P1.
    XEquals();
    VectorSymbol(P1);
    Coefficient("+ ", Parameter1);
    PointDifference(P2, P1);
    Coefficient("+ ", Parameter2);
    PointDifference(P3, P1);
    return Posx;
}

int tCanvasReportProcedures::PrintEquation_PLANE_PointScalarPointScalarPoint(const tVector3f& P1, double s1,
                                                                             const tVector3f& P2, double s2,
                                                                             const tVector3f& P3) {
    // The three-point plane with values substituted for both parameters.
    XEquals();
    PrintVector(P1);
    Coefficient(s1);
    PointDifference(P2, P1);
    Coefficient(s2);
    PointDifference(P3, P1);
    return Posx;
}

int tCanvasReportProcedures::PrintEquation_PLANE_PointVector(const tVector3f& Point,
                                                             const tVector3f& Vector) {
    // Normal form: the given vector, then a dot, then the bracket of XYZ() minus the point, then
    // "= 0". Its result is that of the closing Word.
    PrintVector(Vector);
    PrintDot();
    PrintLeftSquareBracket();
    XYZ();
    Word("-");
    PrintVector(Point);
    PrintRightSquareBracket();
    return Word("= 0");
}

int tCanvasReportProcedures::PrintEquation_PLANE_PointVector(tVectorSymbol Point, tVectorSymbol Vector) {
    // Symbolic normal form: v·(x − P) = 0.
    VectorSymbol(Vector);
    PrintDot();
    Word("( ");
    PrintVectorLetter("x");
    Word(" - ");
    VectorSymbol(Point);
    Word(" )");
    return Word(" = 0");
}

// Coordinate form a·x + b·y + c·z = d. Only b and c go through PrintNumberWithSign, so they carry
// the sign that joins the terms, while a is printed plain.
int tCanvasReportProcedures::PrintEquation_PLANE_Coordinates(double a, double b, double c, double d) {
    PrintNumber(a);
    Word("\u00B7x ");
    PrintNumberWithSign(b);
    Word("\u00B7y ");
    PrintNumberWithSign(c);
    Word("\u00B7z  = ");
    return PrintNumber(d);
}

// ---- Spheres

int tCanvasReportProcedures::PrintEquation_SPHERE_PointRadius(const tVector3f& P, double Radius) {
    // The squared bracket of XYZ() minus the centre, set equal to the radius squared.
    PrintLeftSquareBracket();
    XYZ();
    Word(" - ");
    PrintVector(P);
    PrintRightSquareBracket();
    PrintBigPower("2");
    Word("= ");
    PrintNumber(Radius);
    Word(" ");
    return PrintPower("2");
}

// Symbolic sphere: the radius is given as text with an index instead of a number.
int tCanvasReportProcedures::PrintEquation_SPHERE_PointRadius(tVectorSymbol P, std::string_view RadiusText,
                                                              std::string_view RadiusIndex) {
    Word("( ");
    PrintVectorLetter("x");
    Word(" - ");
    VectorSymbol(P);
    Word(") ");
    PrintPower("2");
    Word("= ");
    Word(RadiusText);
    Word(" ");
    PrintIndex(RadiusIndex);
    return PrintPower("2");
}

// Here the radius is the length of v, written |v| squared.
int tCanvasReportProcedures::PrintEquation_SPHERE_PointVector(const tVector3f& P, const tVector3f& v) {
    PrintLeftSquareBracket();
    XYZ();
    Word("-");
    PrintVector(P);
    PrintRightSquareBracket();
    PrintBigPower("2");
    Word("=  ");
    PrintABS();
    PrintVector(v);
    PrintABS();
    return PrintBigPower("2");
}

// Symbolic sphere with the radius written as |v| squared.
int tCanvasReportProcedures::PrintEquation_SPHERE_PointVector(tVectorSymbol P, tVectorSymbol v) {
    Word("( ");
    PrintVectorLetter("x");
    Word(" - ");
    VectorSymbol(P);
    Word(") ");
    PrintPower("2");
    Word("= | ");
    VectorSymbol(v);
    Word(" | ");
    return PrintPower("2");
}

// The radius is the distance between the two points, written |P2 − P1| squared.
int tCanvasReportProcedures::PrintEquation_SPHERE_PointPoint(const tVector3f& P1, const tVector3f& P2) {
    PrintLeftSquareBracket();
    XYZ();
    Word("-");
    PrintVector(P1);
    PrintRightSquareBracket();
    PrintBigPower("2");
    Word("=  ");
    PrintABS();
    PrintVector(P2);
    Word("-");
    PrintVector(P1);
    PrintABS();
    return PrintBigPower("2");
}

// Symbolic sphere with the radius written as |P2 − P1| squared.
int tCanvasReportProcedures::PrintEquation_SPHERE_PointPoint(tVectorSymbol P1, tVectorSymbol P2) {
    Word("( ");
    PrintVectorLetter("x");
    Word(" - ");
    VectorSymbol(P1);
    Word(") ");
    PrintPower("2");
    Word("= | ");
    VectorSymbol(P2);
    Word(" - ");
    VectorSymbol(P1);
    Word(" | ");
    return PrintPower("2");
}

// ---- Triangles, quadrangles and cylinders

int tCanvasReportProcedures::PrintEquation_TRIANGLE_PointPointPoint(const tVector3f& P1, const tVector3f& P2,
                                                                    const tVector3f& P3) {
    // The start position is saved, because each of the three stacked rows is placed from it and
    // the caller must continue on the original baseline.
    const int x = Posx, y = Posy;
    const int node = Pen.OpenNode(tNodeKind::Stack);
    const std::pair<const char*, const tVector3f*> rows[3] = {{"A", &P1}, {"B", &P2}, {"C", &P3}};
    // Vertical offsets of rows A, B and C from the caller's y. The middle row sits almost on the
    // baseline, with about 29 pixels between rows.
    const int offsets[3] = {-28, 1, 30};
    // Tracks the right end of the longest row, so the text after the triangle starts past all
    // three rows.
    int widest = x;
    for (int r = 0; r < 3; ++r) {
        const int row = Pen.OpenNode(tNodeKind::Row);
        Posx = x;
        Posy = y + offsets[r];
        Word(rows[r].first);
        widest = std::max(widest, PrintPoint(*rows[r].second));
        Pen.CloseNode(row);
    }
    Pen.CloseNode(node);
    // Restores y and moves x to the widest row's end before returning.
    Posx = widest;
    Posy = y;
    return Posx;
}

// Prints "P", the point, then "; v1 = …", "; v2 = …" and so on. The index character counts up from
// '1', so with the two or three vectors passed here it runs '1' … '3'.
void tCanvasReportProcedures::PointAndVectors(const tVector3f& P,
                                              std::initializer_list<const tVector3f*> vectors) {
    Word("P");
    PrintPoint(P);
    char index = '1';
    for (const tVector3f* v : vectors) {
        Word(";     ");
        PrintVectorLetter("v");
        PrintIndex(std::string(1, index++));
        Word(" = ");
        PrintVector(*v);
    }
}

// The triangle given by a point and two vectors prints these as labelled values, not as an
// equation.
int tCanvasReportProcedures::PrintEquation_TRIANGLE_PointVectorVector(const tVector3f& P, const tVector3f& v1,
                                                                      const tVector3f& v2) {
    PointAndVectors(P, {&v1, &v2});
    return Posx;
}

int tCanvasReportProcedures::PrintEquation_QUADRANGLE_PointPointPointPoint(const tVector3f& P1,
                                                                           const tVector3f& P2,
                                                                           const tVector3f& P3,
                                                                           const tVector3f& P4) {
    // Lays the corners out in two columns of two rows, with A above B and C above D, at offsets
    // −14 and 19 from the baseline.
    const int x = Posx, y = Posy;
    const int node = Pen.OpenNode(tNodeKind::Stack);
    // Places one labelled row at the given start, wrapping it in its own Row node, and returns the
    // row's end position.
    const auto row = [&](int startX, int offset, const char* label, const tVector3f& p) {
        const int r = Pen.OpenNode(tNodeKind::Row);
        Posx = startX;
        Posy = y + offset;
        Word(label);
        const int end = PrintPoint(p);
        Pen.CloseNode(r);
        return end;
    };
    const int endA = row(x, -14, "A", P1);
    const int endB = row(x, 19, "B", P2);
    // The second column starts 30 pixels past the longer of rows A and B, so it never overlaps the
    // first column.
    const int x2 = std::max(endA, endB) + 30;
    const int endC = row(x2, -14, "C", P3);
    const int endD = row(x2, 19, "D", P4);
    const int end = std::max(endC, endD);
    Pen.CloseNode(node);
    // Like the triangle, it ends on the caller's baseline at the right edge of the wider column.
    Posx = end;
    Posy = y;
    return Posx;
}

int tCanvasReportProcedures::PrintEquation_QUADRANGLE_PointVectorVectorVector(const tVector3f& P,
                                                                              const tVector3f& v1,
                                                                              const tVector3f& v2,
                                                                              const tVector3f& v3) {
    // The quadrangle given by a point and three vectors, shown as labelled values.
    PointAndVectors(P, {&v1, &v2, &v3});
    return Posx;
}

int tCanvasReportProcedures::PrintEquation_CYLINDER_PointVectorRadius(const tVector3f& P, const tVector3f& v,
                                                                      double Radius) {
    // The numeric cylinder: |v PrintVecDot [XYZ() − P]| = r · |v|.
    PrintABS();
    PrintVector(v);
    PrintVecDot();
    PrintLeftSquareBracket();
    XYZ();
    Word(" - ");
    PrintVector(P);
    PrintRightSquareBracket();
    PrintABS();
    Word(" = ");
    PrintNumber(Radius);
    Word("  ");
    PrintDot();
    PrintABS();
    PrintVector(v);
    return PrintABS();
}

int tCanvasReportProcedures::PrintEquation_CYLINDER_PointVectorRadius(tVectorSymbol P, tVectorSymbol v,
                                                                      std::string_view RadiusText,
                                                                      std::string_view RadiusIndex) {
    // Symbolic cylinder in the same shape as the numeric one, with the radius as text plus an
    // index.
    Word("| ");
    VectorSymbol(v);
    Word(" ");
    PrintVecDot();
    Word("( ");
    PrintVectorLetter("x");
    Word(" - ");
    VectorSymbol(P);
    Word(") |  =  ");
    Word(RadiusText);
    PrintIndex(RadiusIndex);
    PrintDot();
    Word("| ");
    VectorSymbol(v);
    return Word("|");
}
