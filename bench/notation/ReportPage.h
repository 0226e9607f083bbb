// A report page of about sixty lines with every kind of element, as the benchmarks lay it out.
#pragma once

#include "TavikCanvasReportProcedures.h"
#include "TavikGauss.h"

// Prints seven blocks of nine report lines (63 lines) into `image` and trims it.
inline void PrintSixtyLineReport(tCanvasReportProcedures& canvas, tNotationLayout& image) {
    // Set on every call, because the callers hand the same image to each benchmark iteration.
    image.Width = 892;
    canvas.SetActiveImage(image);
    // Clearing comes before any printing, so each pass starts on a white canvas.
    canvas.ClearCanvas(kCanvasWhite);
    canvas.SetFontColor(kCanvasBlack);
    // Built once and used by both the matrix and the linear-system lines of all seven blocks.
    const tGaussMatrix m = MakeGaussMatrix3x3(2, -1, 3, 0.5f, 4, -10, 1, 1, 12.5f);
    // The line breaks chain: each NewLine call names the kind of line it leaves and the kind it
    // starts. A block ends on text just as it begins, so the next block's first break fits.
    for (int block = 0; block < 7; ++block) {
        canvas.PrintReportText(3400);
        canvas.NewLineTextToEQNSingle();
        canvas.PrintText("G:  ");
        canvas.PrintEquation_LINE_PointVector({"p", "1"}, {"v", "1"}, "lambda");
        canvas.NewLineEQNSingleToEQN();
        canvas.PrintEquivalent();
        canvas.PrintText("G:  ");
        canvas.PrintEquation_LINE_PointVector({1, -2, 3}, {0.5f, 4, -12.25f}, "lambda");
        canvas.NewLineEQNToEQN();
        canvas.PrintEquation_MATRIX(m, 3, 3);
        canvas.NewLineEQNToEQN();
        canvas.PrintEquation_LES(m, 3, 3, "lambda", "mu");
        canvas.NewLineEQNToEQN();
        // Prints √((−2)² + 4²).
        canvas.BeginSqrt();
        canvas.PrintNumberWithBracketsIfNegative(-2);
        canvas.PrintPower("2");
        canvas.PrintText(" + ");
        canvas.PrintNumber(4);
        canvas.PrintPower("2");
        canvas.EndSqrt();
        canvas.NewLineEQNToText();
        canvas.PrintReportText(3406);
        canvas.NewLineTextToText();
        canvas.PrintReportText(3407);
        canvas.NewLineTextToEQNSingle();
        canvas.PrintEquation_PLANE_Coordinates(2, -1, 0.5, 4);
        canvas.NewLineEQNSingleToText();
    }
    canvas.TrimImage();
}
