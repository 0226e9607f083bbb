// Sample report pages: every line kind, a matrix and a system, a root and fractions, numbers as fractions.
#include "NotationQtSupport.h"

#include "TavikGauss.h"

#include <limits>

namespace {

// Fixes the width at 892 and starts with a generous 8000-pixel height so every line fits;
// TrimImage at the end of each page cuts the image down. The image is made active before clearing
// and before setting the colour, since both act on the canvas.
void Begin(tCanvasReportProcedures& canvas, tNotationLayout& image) {
    image.Width = 892;
    image.Height = 8000;
    canvas.SetActiveImage(image);
    canvas.ClearCanvas(kCanvasWhite);
    canvas.SetFontColor(kCanvasBlack);
}

} // namespace

// Uses the same darkness as Ink, 255 minus the smallest channel, and counts a pixel only when that
// exceeds 96. When no pixel qualifies, the box keeps its initial values and empty() reports it
// through right < 0.
tInkBox InkIn(const QImage& image, QRect region) {
    tInkBox box;
    // Clipping first keeps the loops inside the image even for regions that reach past its edges.
    region = region.intersected(image.rect());
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (255 - std::min({qRed(p), qGreen(p), qBlue(p)}) <= 96) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    return box;
}

// Covers each line-to-line change. The second half of each NewLine name always matches the first
// half of the next one: Text, EQN and EQNSingle.
void PrintLineKindsPage(tCanvasReportProcedures& canvas, tNotationLayout& image) {
    Begin(canvas, image);
    canvas.PrintReportText(3400);
    canvas.NewLineTextToEQNSingle();
    canvas.PrintText("G:  ");
    // The same line equation is printed first with symbolic names and then, at the next call, with
    // numbers.
    canvas.PrintEquation_LINE_PointVector({"p", "1"}, {"v", "1"}, "lambda");
    canvas.NewLineEQNSingleToEQN();
    canvas.PrintEquivalent();
    canvas.PrintText("G:  ");
    canvas.PrintEquation_LINE_PointVector({1, -2, 3}, {0.5f, 4, -12.25f}, "lambda");
    canvas.NewLineEQNToEQN();
    canvas.PrintText("H:  ");
    canvas.PrintEquation_SEGMENT_PointPoint({0, 0, 1}, {2, 2, 2}, "mu");
    canvas.NewLineEQNToText();
    // A long paragraph, so that plain text wider than the 892-pixel image appears on the page.
    canvas.PrintText(
        "Ein Absatz, der so lang ist, dass er im Bericht auf mehrere Zeilen verteilt werden "
        "muss, damit er in die Breite des Bildes passt; danach geht es mit einer Formel weiter.");
    canvas.NewLineTextToEQN();
    canvas.PrintEquation_PLANE_PointVector({1, 2, 3}, {0, 0, 1});
    canvas.NewLineEQNToEQNSingle();
    canvas.PrintEquation_PLANE_Coordinates(2, -1, 0.5, 4);
    canvas.NewLineEQNSingleToEQNSingle();
    canvas.PrintVectorLetter("n");
    canvas.PrintText(" ");
    canvas.PrintIsElement();
    canvas.PrintText(" E;   ");
    canvas.PrintGreekLetter("alpha");
    canvas.PrintText(" ");
    canvas.PrintLessEqual();
    canvas.PrintText(" 90\u00B0");
    canvas.NewLineEQNSingleToText();
    canvas.PrintReportText(3410);
    canvas.TrimImage();
}

// Shows a 3×3 matrix, its triangulated form, and that form as a system, followed by a 2×4 and a
// 4×5 matrix and a 2×4 system with three variable names. Two formula line breaks follow each of
// these blocks.
void PrintMatrixAndSystemPage(tCanvasReportProcedures& canvas, tNotationLayout& image) {
    Begin(canvas, image);
    canvas.PrintReportText(3406);
    const tGaussMatrix m = MakeGaussMatrix3x3(2, -1, 3, 0.5f, 4, -10, 1, 1, 12.5f);
    canvas.NewLineTextToEQN();
    canvas.PrintEquation_MATRIX(m, 3, 3);
    canvas.NewLineEQNToEQN();
    canvas.NewLineEQNToEQN();
    canvas.PrintEquivalent();
    canvas.PrintEquation_MATRIX(TriangulateGaussMatrix(m, 3, 3), 3, 3);
    canvas.NewLineEQNToEQN();
    canvas.NewLineEQNToEQN();
    canvas.PrintEquivalent();
    canvas.PrintEquation_LES(TriangulateGaussMatrix(m, 3, 3), 3, 3, "lambda", "mu");
    canvas.NewLineEQNToEQN();
    canvas.NewLineEQNToEQN();
    canvas.PrintEquation_MATRIX(MakeGaussMatrix2x4(1, 2, 3, 4, 5, 6, 7, 8), 2, 4);
    canvas.NewLineEQNToEQN();
    canvas.NewLineEQNToEQN();
    canvas.PrintEquation_MATRIX(
        MakeGaussMatrix4x5(1, 0, 0, 0, 1, 0, 1, 0, 0, 2, 0, 0, 1, 0, 3, 0, 0, 0, 1, 4), 4, 5);
    canvas.NewLineEQNToEQN();
    canvas.NewLineEQNToEQN();
    canvas.PrintEquation_LES(MakeGaussMatrix2x4(1, 2, -3, 4, 0, 1, 5, -6), 2, 4, "lambda", "mu", "sigma");
    canvas.NewLineEQNToText();
    canvas.PrintReportText(3407);
    canvas.TrimImage();
}

void PrintRootAndFractionPage(tCanvasReportProcedures& canvas, tNotationLayout& image) {
    Begin(canvas, image);
    canvas.PrintReportText(5001);
    canvas.NewLineTextToEQN();
    canvas.PrintText("L = ");
    canvas.PrintABS();
    canvas.PrintVector({-2, 4, 0});
    canvas.PrintABS();
    canvas.PrintText("  =  ");
    canvas.BeginSqrt();
    // The same components as the vector inside the absolute bars, so the root shows its length:
    // (−2)² + 4² + 0² = 20, and √20 ≈ 4.472136.
    const double d[3] = {-2, 4, 0};
    for (int i = 0; i < 3; ++i) {
        if (i) canvas.PrintText(" + ");
        canvas.PrintNumberWithBracketsIfNegative(d[i]);
        canvas.PrintText(" ");
        canvas.PrintPower("2");
    }
    canvas.EndSqrt();
    canvas.PrintText("  =  ");
    canvas.PrintNumber(4.472136);
    canvas.NewLineEQNToEQN();
    canvas.PrintText("cos ");
    canvas.PrintPhi();
    canvas.PrintText("  =  ");
    // The numerator and the denominator are filled between their Begin and End calls, and the two
    // parts make up a single fraction.
    canvas.BeginNumerator();
    canvas.PrintText("    ");
    canvas.PrintVectorLetter("v");
    canvas.PrintIndex("1");
    canvas.PrintDot();
    canvas.PrintVectorLetter("v");
    canvas.PrintIndex("2");
    canvas.EndNumerator();
    canvas.BeginDenominator();
    canvas.PrintText("| ");
    canvas.PrintVectorLetter("v");
    canvas.PrintIndex("1");
    canvas.PrintText(" | ");
    canvas.PrintDot();
    canvas.PrintText("| ");
    canvas.PrintVectorLetter("v");
    canvas.PrintIndex("2");
    canvas.PrintText(" |");
    canvas.EndDenominator();
    canvas.PrintText("  =  ");
    canvas.PrintNumber(0.707);
    canvas.NewLineEQNToEQN();
    // The λ for the distance from a point to a plane, first with letters and then with numbers.
    canvas.PrintEquation_LambdaForDistancePointPlane("d", {"n", ""}, {"p", ""});
    // The λ with numbers stacks two columns: it takes the room of three formula lines.
    canvas.NewLineEQNToEQN();
    canvas.NewLineEQNToEQN();
    canvas.PrintEquation_LambdaForDistancePointPlane(4, {0, 0, 1}, {1, 2, 3});
    canvas.NewLineEQNToEQN();
    canvas.NewLineEQNToEQN();
    canvas.PrintCrossProduct(tVector3f{1, 2, 3}, tVector3f{-4, 5, 6});
    canvas.PrintText(" = ");
    canvas.PrintCrossProduct("a", "b", "1", "2");
    canvas.NewLineEQNToEQN();
    canvas.PrintVectorWithSphereCoordinates(tVector3f{60, 0, 0}, tVector3f{30, 0, 0});
    canvas.NewLineEQNToText();
    // Closes the page with a line in small text.
    canvas.PrintSmallText("Erstellt mit Kelvarion3D");
    canvas.TrimImage();
}

// Turns fractions on before Begin. The values include 1/3, 5e9, NaN and infinity, so the page also
// shows numbers that do not come out as simple fractions.
void PrintMixedFractionsPage(tCanvasReportProcedures& canvas, tNotationLayout& image) {
    canvas.PlotNumbersAsFraction = true;
    Begin(canvas, image);
    canvas.PrintReportText(1000);
    canvas.NewLineTextToEQN();
    canvas.PrintEquation_LINE_PointScalarVector({0.5f, -2.75f, 1.0f / 3.0f}, -0.25, {4, 0, -12.5f});
    canvas.NewLineEQNToEQNSingle();
    canvas.PrintEquation_PLANE_Coordinates(0.5, -1.25, 2, 5e9);
    canvas.NewLineEQNSingleToEQN();
    canvas.PrintEquation_LES(MakeGaussMatrix2x4(0.5f, 1.5f, -0.125f, 3, 0, -2.25f, 1, 7.75f), 2, 4, "lambda",
                             "mu", "sigma");
    canvas.NewLineEQNToEQNSingle();
    canvas.PrintText("Nicht darstellbar: ");
    canvas.PrintNumber(std::numeric_limits<double>::quiet_NaN());
    canvas.PrintText(";  ");
    canvas.PrintNumber(std::numeric_limits<double>::infinity());
    canvas.NewLineEQNSingleToText();
    canvas.PrintReportText(1);
    canvas.TrimImage();
}
