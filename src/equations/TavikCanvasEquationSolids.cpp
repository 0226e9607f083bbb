// Equation printers of spheres, cones, cylinders, cuboids, texts, triangles, quadrangles and circles.
#include "TavikCanvasProcedures.h"

#include <algorithm>

namespace {
// kSeparator divides the labelled groups of one equation; kSpacedMinus is the minus with spaces
// used in the cone and cylinder forms.
const QString kSeparator = QStringLiteral(";     ");
const QString kMinus = QStringLiteral("-");
const QString kSpacedMinus = QStringLiteral(" - ");
} // namespace

// Prints one row per entry of rowYs, each starting at entryX on its own y, then ends on the entry
// baseline right of the widest row: rows ending at 120, 150 and 90 leave the position at (150,
// entryY). With no rows the position returns to (entryX, entryY).
void tCanvasEQNProcedures::Rows(int entryX, int entryY, const std::vector<int>& rowYs,
                                const std::function<void(int row)>& printRow) {
    int end = entryX;
    for (int row = 0; row < static_cast<int>(rowYs.size()); ++row) {
        SetXYCoordinate(entryX, rowYs[static_cast<std::size_t>(row)]);
        printRow(row);
        // end starts at entryX, so the final x never lies left of where the rows began.
        end = std::max(end, Posx);
    }
    SetXYCoordinate(end, entryY);
}

void tCanvasEQNProcedures::PrintEquation_SPHERE_PointRadius(const std::string& ObjectName) {
    // edit is read once before BeginEquation and reused for every slot.
    const bool edit = Editable(ObjectName);
    BeginEquation();
    Posx = PrintLeftSquareBracket();
    XYZ();
    T(kMinus);
    V(ObjectName, 1, edit);
    Posx = PrintRightSquareBracket();
    // The big power follows the closing bracket; the right side gets the plain power after a
    // space.
    Posx = PrintBigPower(QStringLiteral("2"));
    T(QStringLiteral("= "));
    // Slot 2 goes through B here, where the other two sphere forms use V for slot 2.
    B(ObjectName, 2, edit);
    T(QStringLiteral(" "));
    Posx = PrintPower(QStringLiteral("2"));
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_SPHERE_PointVector(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    Posx = PrintLeftSquareBracket();
    XYZ();
    T(kMinus);
    V(ObjectName, 1, edit);
    Posx = PrintRightSquareBracket();
    Posx = PrintBigPower(QStringLiteral("2"));
    T(QStringLiteral("=  "));
    Posx = PrintABS();
    // Here slot 2 is a vector between absolute-value bars, squared with the big power.
    V(ObjectName, 2, edit);
    Posx = PrintABS();
    Posx = PrintBigPower(QStringLiteral("2"));
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_SPHERE_PointPoint(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    Posx = PrintLeftSquareBracket();
    XYZ();
    T(kMinus);
    V(ObjectName, 1, edit);
    Posx = PrintRightSquareBracket();
    Posx = PrintBigPower(QStringLiteral("2"));
    T(QStringLiteral("=  "));
    // With two points, the right side is the bar-enclosed difference slot 2 minus slot 1.
    Posx = PrintABS();
    V(ObjectName, 2, edit);
    T(kMinus);
    V(ObjectName, 1, edit);
    Posx = PrintABS();
    Posx = PrintBigPower(QStringLiteral("2"));
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_CONE_PointVectorLengthRadiusRadius(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    T(QStringLiteral("P"));
    Pt(ObjectName, 1, edit);
    // There are five groups separated by kSeparator: point slot 1, vector slot 2, and the values
    // L, r₁ and r₂ from slots 3 to 5, each passed to N with edit, true, false.
    T(kSeparator);
    Posx = PrintVectorLetter(QStringLiteral("v"));
    T(QStringLiteral("="));
    V(ObjectName, 2, edit);
    T(kSeparator);
    T(QStringLiteral("L"));
    T(QStringLiteral(" = "));
    N(ObjectName, 3, edit, true, false);
    T(kSeparator);
    T(QStringLiteral("r"));
    Posx = PrintIndex(QStringLiteral("1"));
    T(QStringLiteral(" = "));
    N(ObjectName, 4, edit, true, false);
    T(kSeparator);
    T(QStringLiteral("r"));
    Posx = PrintIndex(QStringLiteral("2"));
    T(QStringLiteral(" = "));
    N(ObjectName, 5, edit, true, false);
    TrimImage();
}

// The bracket of XYZ minus slot 1, dotted with slot 2, is set equal to the bar value of the same
// difference times the bar value of slot 2 times the cosine of slot 3 in degrees.
void tCanvasEQNProcedures::PrintEquation_CONE_PointVectorAngle(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    Posx = PrintLeftSquareBracket();
    XYZ();
    T(kSpacedMinus);
    V(ObjectName, 1, edit);
    Posx = PrintRightSquareBracket();
    Posx = PrintDot();
    V(ObjectName, 2, edit);
    T(QStringLiteral(" = "));
    Posx = PrintABS();
    XYZ();
    T(kSpacedMinus);
    V(ObjectName, 1, edit);
    Posx = PrintABS();
    Posx = PrintDot();
    Posx = PrintABS();
    V(ObjectName, 2, edit);
    Posx = PrintABS();
    Posx = PrintDot();
    T(QStringLiteral("cos("));
    N(ObjectName, 3, edit, true, false);
    T(QStringLiteral("°)"));
    TrimImage();
}

// This is the squared cone form: an extra outer bracket takes the big power 2, each bar value is
// squared, and cos gets the small power before its opening parenthesis.
void tCanvasEQNProcedures::PrintEquation_DOUBLECONE_PointVectorAngle(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    Posx = PrintLeftSquareBracket();
    Posx = PrintLeftSquareBracket();
    XYZ();
    T(kSpacedMinus);
    V(ObjectName, 1, edit);
    Posx = PrintRightSquareBracket();
    Posx = PrintDot();
    V(ObjectName, 2, edit);
    Posx = PrintRightSquareBracket();
    Posx = PrintBigPower(QStringLiteral("2"));
    T(QStringLiteral(" = "));
    Posx = PrintABS();
    XYZ();
    T(kSpacedMinus);
    V(ObjectName, 1, edit);
    Posx = PrintABS();
    Posx = PrintBigPower(QStringLiteral("2"));
    Posx = PrintDot();
    Posx = PrintABS();
    V(ObjectName, 2, edit);
    Posx = PrintABS();
    Posx = PrintBigPower(QStringLiteral("2"));
    Posx = PrintDot();
    T(QStringLiteral("cos"));
    Posx = PrintPower(QStringLiteral("2"));
    T(QStringLiteral("("));
    N(ObjectName, 3, edit, true, false);
    T(QStringLiteral("°)"));
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_CYLINDER_PointVectorRadius(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    // The left bars enclose slot 2, PrintVecDot and the bracket of XYZ minus slot 1; the right
    // side is slot 3 times the bar value of slot 2.
    Posx = PrintABS();
    V(ObjectName, 2, edit);
    Posx = PrintVecDot();
    Posx = PrintLeftSquareBracket();
    XYZ();
    T(kSpacedMinus);
    V(ObjectName, 1, edit);
    Posx = PrintRightSquareBracket();
    Posx = PrintABS();
    T(QStringLiteral(" = "));
    N(ObjectName, 3, edit, true, false);
    T(QStringLiteral("  "));
    Posx = PrintDot();
    Posx = PrintABS();
    V(ObjectName, 2, edit);
    Posx = PrintABS();
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_CUBOID_PointVectorDimensions(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    T(QStringLiteral("P"));
    Pt(ObjectName, 1, edit);
    T(kSeparator);
    Posx = PrintVectorLetter(QStringLiteral("v"));
    T(QStringLiteral("="));
    V(ObjectName, 2, edit);
    T(kSeparator);
    // y is taken after the point and vector groups, so the three rows stand to their right around
    // this baseline.
    const int y = Posy;
    static const QString kAxes[3] = {QStringLiteral("x = "), QStringLiteral("y = "), QStringLiteral("z = ")};
    // Rows at y − 28, y + 1 and y + 30 print PrintDelta, an axis label and slots 3, 4 and 5; kAxes
    // has three entries, matching the three row positions that bound row.
    Rows(Posx, y, {y - 28, y + 1, y + 30}, [&](int row) {
        Posx = PrintDelta();
        T(kAxes[row]);
        N(ObjectName, 3 + row, edit, true, false);
    });
    TrimImage();
}

// This form has two corners only, labelled A and G, from slots 1 and 2.
void tCanvasEQNProcedures::PrintEquation_CUBOID_PointPoint(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    T(QStringLiteral("A"));
    Pt(ObjectName, 1, edit);
    T(kSeparator);
    T(QStringLiteral("G"));
    Pt(ObjectName, 2, edit);
    TrimImage();
}

// The 2D and 3D text printers produce the same line: P and slot 1.
void tCanvasEQNProcedures::PrintEquation_2DTEXT_Point(const std::string& ObjectName) {
    BeginEquation();
    T(QStringLiteral("P"));
    Pt(ObjectName, 1, Editable(ObjectName));
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_3DTEXT_Point(const std::string& ObjectName) {
    BeginEquation();
    T(QStringLiteral("P"));
    Pt(ObjectName, 1, Editable(ObjectName));
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_TRIANGLE_PointPointPoint(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    // Rows are spaced two normal text heights apart around y; with h = 20 they lie at y − 40, y
    // and y + 40.
    const int y = Posy, h = textHeightNormal;
    // There are three labels for the three rows, and Pt gets slots 1 to 3 by row.
    static const QString kCorners[3] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    Rows(Posx, y, {y - 2 * h, y, y + 2 * h}, [&](int row) {
        T(kCorners[row]);
        Pt(ObjectName, 1 + row, edit);
    });
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_TRIANGLE_PointVectorVector(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    T(QStringLiteral("P"));
    Pt(ObjectName, 1, edit);
    // k runs over slots 2 and 3 while the label index is k − 1, which gives v₁ and v₂.
    for (int k = 2; k <= 3; ++k) {
        T(kSeparator);
        VectorLetterWithIndex(QStringLiteral("v"), QString::number(k - 1));
        T(QStringLiteral("="));
        V(ObjectName, k, edit);
    }
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_QUADRANGLE_PointPointPointPoint(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    // Two columns of two rows each sit at y − h and y + h: A and B from slots 1 and 2, then C and
    // D from slots 3 and 4.
    const int x = Posx, y = Posy, h = textHeightNormal;
    static const QString kCorners[4] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                        QStringLiteral("D")};
    Rows(x, y, {y - h, y + h}, [&](int row) {
        T(kCorners[row]);
        Pt(ObjectName, 1 + row, edit);
    });
    // Posx here is where the first Rows left off, at the end of its wider row, so the second
    // column starts 30 pixels to its right.
    Rows(Posx + 30, y, {y - h, y + h}, [&](int row) {
        T(kCorners[2 + row]);
        Pt(ObjectName, 3 + row, edit);
    });
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_QUADRANGLE_PointVectorVectorVector(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    T(QStringLiteral("P"));
    Pt(ObjectName, 1, edit);
    // There are three vectors here: slots 2 to 4 labelled v₁ to v₃.
    for (int k = 2; k <= 4; ++k) {
        T(kSeparator);
        VectorLetterWithIndex(QStringLiteral("v"), QString::number(k - 1));
        T(QStringLiteral("="));
        V(ObjectName, k, edit);
    }
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_CIRCLE_PointVectorRadius(const std::string& ObjectName) {
    const bool edit = Editable(ObjectName);
    BeginEquation();
    // Centre point M comes from slot 1, vector n from slot 2 and r from slot 3, divided by
    // kSeparator.
    T(QStringLiteral("M"));
    Pt(ObjectName, 1, edit);
    T(kSeparator);
    Posx = PrintVectorLetter(QStringLiteral("n"));
    T(QStringLiteral("="));
    V(ObjectName, 2, edit);
    T(kSeparator);
    T(QStringLiteral("r"));
    T(QStringLiteral(" = "));
    N(ObjectName, 3, edit, true, false);
    TrimImage();
}
