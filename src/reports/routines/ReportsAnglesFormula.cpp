// The angle reports: one routine for all fifteen kinds, driven by a table of the two objects and the text
// block of each kind. Two directions and two planes are measured by the cosine, a direction against a plane
// by the sine; the angle printed is the one the engine computes.
#include "ReportsAngles.h"
#include "ReportsAnglesSteps.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

struct tAngleKind {
    std::string_view Description;
    tAngleObject First, Second; // entries 1 and 2
    int Block;                  // the first text of its block
};

using O = tAngleObject;
// clang-format off
constexpr std::array kKinds = std::to_array<tAngleKind>({
    {"CALCULATION:ANGLE_VECTOR_VECTOR",     O::Vector,   O::Vector,   7200},
    {"CALCULATION:ANGLE_VECTOR_LINE",       O::Vector,   O::Line,     7300},
    {"CALCULATION:ANGLE_VECTOR_SEGMENT",    O::Vector,   O::Segment,  7400},
    {"CALCULATION:ANGLE_VECTOR_PLANE",      O::Vector,   O::Plane,    7500},
    {"CALCULATION:ANGLE_VECTOR_CYLINDER",   O::Vector,   O::Cylinder, 7600},
    {"CALCULATION:ANGLE_LINE_LINE",         O::Line,     O::Line,     7700},
    {"CALCULATION:ANGLE_LINE_SEGMENT",      O::Line,     O::Segment,  7800},
    {"CALCULATION:ANGLE_LINE_PLANE",        O::Line,     O::Plane,    7900},
    {"CALCULATION:ANGLE_LINE_CYLINDER",     O::Line,     O::Cylinder, 8000},
    {"CALCULATION:ANGLE_SEGMENT_SEGMENT",   O::Segment,  O::Segment,  8100},
    {"CALCULATION:ANGLE_SEGMENT_PLANE",     O::Segment,  O::Plane,    8200},
    {"CALCULATION:ANGLE_SEGMENT_CYLINDER",  O::Segment,  O::Cylinder, 8300},
    {"CALCULATION:ANGLE_PLANE_PLANE",       O::Plane,    O::Plane,    8400},
    {"CALCULATION:ANGLE_PLANE_CYLINDER",    O::Plane,    O::Cylinder, 8500},
    {"CALCULATION:ANGLE_CYLINDER_CYLINDER", O::Cylinder, O::Cylinder, 8600},
});
// clang-format on

const tAngleKind* FindAngleKind(std::string_view description) {
    for (const tAngleKind& kind : kKinds)
        if (kind.Description == description) return &kind;
    return nullptr;
}

std::string_view Letter(tAngleObject kind) {
    switch (kind) {
    case O::Vector: return "";
    case O::Line: return "G";
    case O::Segment: return "S";
    case O::Plane: return "E";
    case O::Cylinder: return "Z";
    }
    return "";
}

bool IsLineLike(tAngleObject kind) {
    return kind == O::Line || kind == O::Segment;
}

// Object `entry` of the kind as the engine reads it, labelled like a textbook: a letter of its kind, with the
// index when both objects are of the same kind; lines and segments take λ, the second of them μ.
tAngleGiven ReadGiven(const tEngineCopy& engine, const tAngleKind& kind, int entry) {
    const tConstructionCall& call = engine.Inputs();
    tAngleGiven given;
    given.Kind = entry == 1 ? kind.First : kind.Second;
    given.Entry = entry;
    given.Index = entry == 1 ? "1" : "2";
    given.Label = std::string(Letter(given.Kind));
    if (!given.Label.empty() && kind.First == kind.Second) given.Label += entry == 1 ? "₁" : "₂";
    given.Parameter = entry == 2 && IsLineLike(kind.First) ? "mu" : "lambda";
    given.DirectionLetter = "v";
    switch (given.Kind) {
    case O::Vector: given.Direction = ReadMeasuredVectorComponents(call, entry); break;
    case O::Line:
    case O::Segment: given.Direction = ReadMeasuredLine(call, entry).d; break;
    case O::Cylinder: given.Direction = ReadMeasuredCylinderAxis(call, entry).d; break;
    case O::Plane:
        given.Plane = ReadMeasuredPlanePointNormal(call, entry);
        given.Direction = Widen(given.Plane.n);
        given.DirectionLetter = "n";
        break;
    }
    return given;
}

// x⃗ᵢ as a symbol.
void Symbol(tCanvasReportProcedures& c, const tAngleGiven& given) {
    c.PrintVectorLetter(given.DirectionLetter);
    c.PrintIndex(given.Index);
}

// "| x⃗ᵢ |" as text bars.
void SymbolLength(tCanvasReportProcedures& c, const tAngleGiven& given) {
    c.PrintFormulaText("| ");
    Symbol(c, given);
    c.PrintFormulaText(" |");
}

// The quotient (x⃗ · y⃗) / (|x⃗| · |y⃗|) in symbols, then with numbers; in big bars for the sine.
void Quotients(tCanvasReportProcedures& c, const tAngleGiven& x, const tAngleGiven& y, bool bars) {
    if (bars) c.PrintABS();
    c.BeginNumerator();
    c.PrintFormulaText("    ");
    Symbol(c, x);
    c.PrintDot();
    Symbol(c, y);
    c.EndNumerator();
    c.BeginDenominator();
    SymbolLength(c, x);
    c.PrintDot();
    SymbolLength(c, y);
    c.EndDenominator();
    if (bars) c.PrintABS();

    c.PrintFormulaText("  =  ");
    if (bars) c.PrintABS();
    c.BeginNumerator();
    c.PrintNumber(Dot(x.Direction, y.Direction));
    c.EndNumerator();
    c.BeginDenominator();
    c.PrintNumber(Length(x.Direction));
    c.PrintFormulaText(" ");
    c.PrintDot();
    c.PrintNumberWithBracketsIfNegative(Length(y.Direction));
    c.EndDenominator();
    if (bars) c.PrintABS();
}

} // namespace

void Report_Angle(tReportContext& report) {
    const tAngleKind* kind = FindAngleKind(report.Description());
    if (kind == nullptr) return;
    // The engine's angle (and its error-report entries) without touching the object.
    const tEngineCopy engine(report);
    if (!engine.Ran()) return;
    tCanvasReportProcedures& c = report.Canvas;

    const tAngleGiven first = ReadGiven(engine, *kind, 1), second = ReadGiven(engine, *kind, 2);
    const bool firstPlane = first.Kind == O::Plane, secondPlane = second.Kind == O::Plane;
    const bool withPlane = firstPlane || secondPlane;
    // The sine measures a direction against a plane; the direction comes first in its formula.
    const bool sine = firstPlane != secondPlane;
    const tAngleGiven& x = secondPlane || !sine ? first : second;
    const tAngleGiven& y = secondPlane || !sine ? second : first;
    int text = kind->Block;

    report.Text(text++);
    PrintAngleGiven(report, first);
    PrintAngleGiven(report, second);
    if (withPlane) {
        const int normalFormText = text++;
        const bool firstShown = !firstPlane || GivenInNormalForm(report, first);
        const bool secondShown = !secondPlane || GivenInNormalForm(report, second);
        if (!firstShown || !secondShown) {
            report.Text(normalFormText);
            if (!firstShown) PrintNormalForm(report, first);
            if (!secondShown) PrintNormalForm(report, second);
        }
    }

    // The quotient in single precision as the engine forms it. A zero or invalid direction leaves no number:
    // it prints as the conversion writes "not a number" instead of being clamped silently to 1.
    const float quotient = static_cast<float>(Dot(x.Direction, y.Direction) /
                                              (Length(y.Direction) * Length(x.Direction)));
    const float cosine = quotient > 1 ? 1.0f : quotient < -1 ? -1.0f : quotient;

    report.Text(text++);
    report.Line(tLineKind::EQN);
    c.PrintFormulaText(sine ? "sin " : "cos ");
    c.PrintPhi();
    c.PrintFormulaText("  =  ");
    Quotients(c, x, y, sine);
    c.PrintFormulaText("  =  ");
    c.PrintNumber(sine ? std::fabs(cosine) : cosine);

    // The angle as the engine computes it (for a missing quotient its substitute, 0° or 90°).
    report.Text(text);
    const double degrees = engine.Result(1).x, radians = engine.Result(2).x;
    report.Line(tLineKind::EQNSingle);
    c.PrintPhi();
    c.PrintFormulaText("  =  ");
    c.PrintNumber(degrees);
    c.PrintFormulaText("°");
    report.Line(tLineKind::EQNSingle);
    c.PrintFormulaText("b  =  ");
    c.PrintNumber(radians);
    c.PrintFormulaText("  =  ");
    c.PrintNumber(radians / std::numbers::pi);
    c.PrintDot();
    c.PrintGreekLetter("pi");
}
