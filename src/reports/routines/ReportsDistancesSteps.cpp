// The shared pieces of the distance reports: the engine on a scratch copy, the given objects, feet of
// perpendiculars on lines and planes, and the length of the connection.
#include "ReportsDistancesSteps.h"

#include "TavikCategories.h"
#include "TavikConstructionCatalog.h"

#include <string>

namespace {

// Indexed by the digit's value, so `Label` can map each character '0' to '9' of an index straight
// to its subscript.
constexpr const char* kSubscriptDigits[10] = {"\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
                                              "\u2085", "\u2086", "\u2087", "\u2088", "\u2089"};

// "E", "E₁", "E₂": a label with its index as a subscript.
std::string Label(std::string_view letter, std::string_view index) {
    std::string label(letter);
    // Characters other than ASCII digits append nothing, so only the digits survive. For example
    // ("E", "2") gives "E₂", and an empty index gives the bare letter "E".
    for (const char digit : index) label += digit >= '0' && digit <= '9' ? kSubscriptDigits[digit - '0'] : "";
    return label;
}

// The index is printed only when non-empty, so a symbol such as {"n", ""} shows as the plain
// letter n.
void Symbol(tCanvasReportProcedures& c, tVectorSymbol v) {
    c.PrintVectorLetter(v.Letter);
    if (!v.Index.empty()) c.PrintIndex(v.Index);
}

// The three products of a dot product with numbers, joined by " + ".
void Products(tCanvasReportProcedures& c, const tVector3d& a, const tVector3d& b) {
    // The components go into arrays so one loop can print them. Each factor is narrowed to
    // `Single` first, so the products show the same single-precision numbers as the columns. For a
    // = (1, −2, 3) and b = (4, 5, 6) this prints 1·4 + (−2)·5 + 3·6, with the negative factor
    // bracketed.
    const double as[3] = {a.x, a.y, a.z}, bs[3] = {b.x, b.y, b.z};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) c.PrintFormulaText(" + ");
        c.PrintNumberWithBracketsIfNegative(static_cast<Single>(as[i]));
        c.PrintDot();
        c.PrintNumberWithBracketsIfNegative(static_cast<Single>(bs[i]));
    }
}

// The callbacks run inside their Begin/End pairs, so whatever they print lands in the right part
// of the fraction. The numerator must come before the denominator.
void Fraction(tCanvasReportProcedures& c, const std::function<void()>& numerator,
              const std::function<void()>& denominator) {
    c.BeginNumerator();
    numerator();
    c.EndNumerator();
    c.BeginDenominator();
    denominator();
    c.EndDenominator();
}

} // namespace

// `FindObject` is dereferenced unchecked, so the report's object must exist. `TheCall` is built
// from `Context`, `Scratch` and `*Entry`, and `Context` from `ScratchErrors`. This works only
// because the header declares those members before `TheCall`; reordering the members would hand
// the call uninitialised parts.
tDistanceEngine::tDistanceEngine(const tReportContext& report)
    : Scratch(*report.Objects().FindObject(report.ObjectName())), Context{report.Objects(), ScratchErrors},
      // A report runs only for the rows of the construction catalogue, so the entry exists.
      Entry(FindConstructionEntry(report.Description())), TheCall(Context, Scratch, *Entry) {}

tDistanceResult tDistanceEngine::Result() {
    // The routine runs on a second copy, so `Scratch`, which the readers behind `TheCall` use,
    // keeps its inputs. `Result` can therefore be called again and give the same answer.
    tObjectData copy = Scratch;
    const tConstructionCall call(Context, copy, *Entry);
    Entry->Routine(call);
    // Slot 1's x component is the length, and slots 2 and 3 are the two end points.
    return {call.Own(1).x, call.Own(2), call.Own(3)};
}

tDistanceResult WriteBackDistance(tReportContext& report) {
    // Unlike `Result`, this changes the object itself and then reads the length and ends back from
    // its own slots.
    report.WriteBack();
    return {report.Own(1).x, report.Own(2), report.Own(3)};
}

tReportLineForm LineFormOf(const tMeasuredLine& line) {
    tReportLineForm form;
    form.P = Narrow(line.P);
    form.v = Narrow(line.d);
    // The second point is the line's point at parameter 1, P + d.
    form.P2 = Narrow(line.P + line.d);
    form.Recognised = true;
    return form;
}

// ---- The given objects

void GivenVector(tReportContext& report, std::string_view letter, std::string_view index,
                 const tVector3f& v) {
    report.Line(tLineKind::EQN);
    report.Canvas.PrintEquation_VECTOR(letter, index, v);
}

void GivenPlane(tReportContext& report, int k, std::string_view index, int coordinateText,
                const tMeasuredPlaneCoordinates& plane) {
    tCanvasReportProcedures& c = report.Canvas;
    // The input's category alone picks which pair of symbol and number equations is printed. An
    // unmatched category prints none of the four, but still prints the coordinate form and the
    // normal below.
    const std::string category = report.InputCategory(k);
    const std::string label = Label("E", index);
    const tVector3f s1 = report.Input(k, 1), s2 = report.Input(k, 2), s3 = report.Input(k, 3),
                    s4 = report.Input(k, 4);
    const tVectorSymbol p{"p", index}, u{"u", index}, w{"w", index}, n{"n", index};
    const tVectorSymbol a{"a", index}, b{"b", index}, q{"c", index};
    if (category == kCategoryPlanePointVectorVector)
        report.SymbolsThenNumbers(
            label, [&] { c.PrintEquation_PLANE_PointVectorVector(p, u, w, "sigma", "phi"); },
            [&] { c.PrintEquation_PLANE_PointVectorVector(s1, s2, s3, "sigma", "phi"); });
    else if (category == kCategoryPlanePointPointPoint)
        report.SymbolsThenNumbers(
            label, [&] { c.PrintEquation_PLANE_PointPointPoint(a, b, q, "sigma", "phi"); },
            [&] { c.PrintEquation_PLANE_PointPointPoint(s1, s2, s3, "sigma", "phi"); });
    else if (category == kCategoryPlanePointVector)
        report.SymbolsThenNumbers(
            label, [&] { c.PrintEquation_PLANE_PointVector(p, n); },
            [&] { c.PrintEquation_PLANE_PointVector(s1, s2); });
    else if (category == kCategoryPlaneCoordinates)
        report.SymbolsThenNumbers(
            label, [&] { c.PrintFormulaText("a\u00B7x + b\u00B7y + c\u00B7z  = d"); },
            [&] { c.PrintEquation_PLANE_Coordinates(s1.x, s2.x, s3.x, s4.x); });

    // A plane given in coordinates already showed that form above. Every other form also gets the
    // coordinate form from the engine's normal and constant.
    if (category != kCategoryPlaneCoordinates) {
        report.Text(coordinateText);
        report.Line(tLineKind::EQN);
        c.PrintFormulaText(label + ":  ");
        c.PrintEquation_PLANE_Coordinates(plane.n.x, plane.n.y, plane.n.z, plane.k);
    }
    GivenVector(report, "n", index, plane.n);
}

void GivenSphere(tReportContext& report, int k, std::string_view index, const tVector3d& centre) {
    tCanvasReportProcedures& c = report.Canvas;
    const std::string category = report.InputCategory(k);
    const std::string label = Label("K", index);
    // For the point–radius form the radius is the x component of the second input.
    const tVector3f s1 = report.Input(k, 1), s2 = report.Input(k, 2);
    const tVectorSymbol m{"m", index}, v{"v", index}, p{"p", index};
    if (category == kCategorySpherePointRadius)
        report.SymbolsThenNumbers(
            label, [&] { c.PrintEquation_SPHERE_PointRadius(m, "r", index); },
            [&] { c.PrintEquation_SPHERE_PointRadius(s1, s2.x); });
    else if (category == kCategorySpherePointVector)
        report.SymbolsThenNumbers(
            label, [&] { c.PrintEquation_SPHERE_PointVector(m, v); },
            [&] { c.PrintEquation_SPHERE_PointVector(s1, s2); });
    else if (category == kCategorySpherePointPoint)
        report.SymbolsThenNumbers(
            label, [&] { c.PrintEquation_SPHERE_PointPoint(m, p); },
            [&] { c.PrintEquation_SPHERE_PointPoint(s1, s2); });
    // The centre printed is the one the engine read, not a raw input.
    GivenVector(report, "m", index, Narrow(centre));
}

void GivenCylinder(tReportContext& report, int k, std::string_view index) {
    tCanvasReportProcedures& c = report.Canvas;
    // The radius is the x component of the third input.
    const tVector3f s1 = report.Input(k, 1), s2 = report.Input(k, 2), s3 = report.Input(k, 3);
    report.SymbolsThenNumbers(
        Label("Z", index),
        [&] {
            c.PrintEquation_CYLINDER_PointVectorRadius({"p", index}, {"v", index}, "r", index);
        },
        [&] { c.PrintEquation_CYLINDER_PointVectorRadius(s1, s2, s3.x); });
}

// ---- Derivation steps

double FootParameter(tReportContext& report, std::string_view greek, tVectorSymbol X,
                     std::string_view lineIndex, const tVector3d& x, const tMeasuredLine& line, bool single) {
    tCanvasReportProcedures& c = report.Canvas;
    const tVectorSymbol p{"p", lineIndex}, v{"v", lineIndex};
    const tVector3d difference = x - line.P;
    // Applied to doubles, a zero direction makes the denominator 0, and the quotient is then NaN
    // or infinite.
    const double numerator = Dot(difference, line.d), denominator = Dot(line.d, line.d);
    const double quotient = numerator / denominator;
    // Rounding through `Single` when `single` is set makes the printed and returned value match
    // the engine's. For example, x = (3, 4, 0), P = (0, 0, 0) and d = (1, 0, 0) give 3 / 1 = 3.
    const double value = single ? double(static_cast<Single>(quotient)) : quotient;

    // Four equation lines follow: the formula in symbols, the difference column, the products, and
    // the sums with the value.
    report.Line(tLineKind::EQN);
    c.PrintGreekLetter(greek);
    c.PrintFormulaText(" = ");
    Fraction(
        c,
        [&] {
            c.PrintFormulaText("( ");
            Symbol(c, X);
            c.PrintFormulaText(" - ");
            Symbol(c, p);
            c.PrintFormulaText(" ) ");
            c.PrintDot();
            Symbol(c, v);
        },
        [&] {
            Symbol(c, v);
            c.PrintDot();
            Symbol(c, v);
        });

    report.Line(tLineKind::EQN);
    Symbol(c, X);
    c.PrintFormulaText(" - ");
    Symbol(c, p);
    c.PrintFormulaText("  =  ");
    c.PrintVector(Narrow(x));
    c.PrintFormulaText(" - ");
    c.PrintVector(Narrow(line.P));
    c.PrintFormulaText("  =  ");
    c.PrintVector(Narrow(difference));

    report.Line(tLineKind::EQN);
    c.PrintGreekLetter(greek);
    c.PrintFormulaText(" = ");
    Fraction(
        c, [&] { Products(c, difference, line.d); }, [&] { Products(c, line.d, line.d); });
    // The sums on a line of their own: with large coordinates the products alone fill a line.
    report.Line(tLineKind::EQN);
    c.PrintGreekLetter(greek);
    c.PrintFormulaText(" = ");
    Fraction(
        c, [&] { c.PrintNumber(numerator); }, [&] { c.PrintNumber(denominator); });
    c.PrintFormulaText("  =  ");
    c.PrintNumber(value);
    return value;
}

void PointOnLine(tReportContext& report, std::string_view label, const tMeasuredLine& line, double s,
                 const tVector3f& point) {
    report.Line(tLineKind::EQN);
    if (!label.empty()) report.Canvas.PrintFormulaText(std::string(label) + ":  ");
    // The point on the right is the caller's, typically the engine's end point, and is not
    // recomputed from s.
    report.Canvas.PrintEquation_LINE_PointScalarVector(Narrow(line.P), s, Narrow(line.d));
    report.Canvas.PrintFormulaText("  =  ");
    report.Canvas.PrintVector(point);
}

void LengthLines(tReportContext& report, const tDistanceResult& result) {
    tCanvasReportProcedures& c = report.Canvas;
    // The difference is formed in double from the widened ends and narrowed only for printing. The
    // final number is `result.L` from the engine, not a length computed here.
    const tVector3d d = Widen(result.E2) - Widen(result.E1);
    report.Line(tLineKind::EQN);
    c.PrintFormulaText("L = ");
    c.PrintABS();
    c.PrintVector(result.E2);
    c.PrintFormulaText(" - ");
    c.PrintVector(result.E1);
    c.PrintABS();

    report.Line(tLineKind::EQN);
    c.PrintFormulaText("L = ");
    c.PrintABS();
    c.PrintVector(Narrow(d));
    c.PrintABS();
    c.PrintFormulaText("  =  ");
    report.RootOfSquares(Narrow(d));
    c.PrintFormulaText("  =  ");
    c.PrintNumber(result.L);
}

void ZeroLength(tReportContext& report, const tDistanceResult& result) {
    report.Line(tLineKind::EQNSingle);
    report.Canvas.PrintFormulaText("L = ");
    // Prints the engine's `L` rather than a literal 0, so the line shows what the object holds.
    report.Canvas.PrintNumber(result.L);
}

void ScalarLine(tReportContext& report, std::string_view greek, double value) {
    report.Line(tLineKind::EQNSingle);
    report.Canvas.PrintGreekLetter(greek);
    report.Canvas.PrintFormulaText(" = ");
    report.Canvas.PrintNumber(value);
}

void PerpendicularToPlane(tReportContext& report, tVectorSymbol p, tVectorSymbol n, const tVector3d& X,
                          const tMeasuredPlaneCoordinates& plane, const int (&texts)[4],
                          const tDistanceResult& result) {
    tCanvasReportProcedures& c = report.Canvas;
    report.Text(texts[0]);
    report.SymbolsThenNumbers(
        "l", [&] { c.PrintEquation_LINE_PointVector(p, n, "lambda"); },
        [&] { c.PrintEquation_LINE_PointVector(Narrow(X), plane.n, "lambda"); });

    const tVector3d normal = Widen(plane.n);
    // λ = (k − n·X) / (n·n). For the plane z = 2, n = (0, 0, 1), k = 2 and X = (1, 1, 5), this
    // gives (2 − 5) / 1 = −3, the foot (1, 1, 2) and L = 3.
    const double lambda = (double(plane.k) - Dot(normal, X)) / Dot(normal, normal);
    report.Text(texts[1]);
    report.Line(tLineKind::EQN);
    c.PrintEquation_LambdaForDistancePointPlane("d", n, p);
    report.Line(tLineKind::EQN);
    c.PrintEquation_LambdaForDistancePointPlane(plane.k, plane.n, Narrow(X));
    c.PrintFormulaText("  =  ");
    c.PrintNumber(lambda);

    report.Text(texts[2]);
    // The perpendicular line is built from X and the normal. The foot shown is the engine's `E2`,
    // not X + λ·n computed here.
    PointOnLine(report, "l", {X, normal}, lambda, result.E2);
    report.Text(texts[3]);
    LengthLines(report, result);
}
