// The routine context: inputs, write-back through the construction engine, line transitions and the
// helpers for the given objects, linear systems and closing paragraphs.
#include "TavikReportRoutine.h"

#include "TavikCategories.h"
#include "TavikConstructionCatalog.h"
#include "TavikObjectData.h"

#include <array>
#include <cstring>

// If the object is not found, the construction description and the involved names stay empty:
// every input then reads as missing and WriteBack returns early.
tReportContext::tReportContext(const tReportEnvironment& environment, tCanvasReportProcedures& canvas,
                               std::string objectName)
    : Canvas(canvas), Environment(environment), Name(std::move(objectName)) {
    if (const tObjectData* object = Environment.Objects.FindObject(Name)) {
        ConstructionDescription = object->ConstructionDescription;
        Involved = object->InvolvedObjectNames;
    }
    // The lambda holds a reference to the environment's language, so report texts are looked up by
    // number at print time. The environment must outlive the canvas's use of this source.
    Canvas.SetReportTextSource(
        [&language = Environment.Language](int number) { return language.GetString(number); });
}

// ---- Inputs

std::string tReportContext::InputName(int k) const {
    // Inputs are numbered from 1. Example: with two involved names, k = 2 gives the second one,
    // while 0 or 3 give an empty name.
    if (k < 1 || k > static_cast<int>(Involved.size())) return {};
    return Involved[static_cast<size_t>(k - 1)];
}

bool tReportContext::InputExists(int k) const {
    const std::string name = InputName(k);
    // An empty name never counts as existing, so out-of-range inputs are never looked up.
    return !name.empty() && Environment.Objects.ObjectExists(name);
}

tVector3f tReportContext::Input(int k, int slot) const {
    // A missing input reads as a default vector instead of failing.
    if (!InputExists(k)) return {};
    return Environment.Objects.GetVector(InputName(k), slot);
}

std::string tReportContext::InputCategory(int k) const {
    return InputExists(k) ? Environment.Objects.GetCategory(InputName(k)) : std::string{};
}

std::string tReportContext::InputShortCategory(int k) const {
    return InputExists(k) ? Environment.Objects.GetShortCategory(InputName(k)) : std::string{};
}

// Returns the 1-based number of the first involved object with this short category, or 0. Example:
// involved names [point, line] searched for the line short category give 2.
int tReportContext::EntryOf(std::string_view shortCategory) const {
    for (int k = 1; k <= static_cast<int>(Involved.size()); ++k)
        if (InputShortCategory(k) == shortCategory) return k;
    return 0;
}

// Reads the report's own object without an existence check, unlike Input.
tVector3f tReportContext::Own(int slot) const {
    return Environment.Objects.GetVector(Name, slot);
}

// ---- Write-back

void tReportContext::WriteBack() {
    // An early return leaves WrittenSlots as it was.
    if (FindConstructionEntry(ConstructionDescription) == nullptr || !Environment.Objects.ObjectExists(Name))
        return;
    // The engine may also write slots beyond the category's own (a point on an object keeps its parameters
    // there): those that changed are listed as written, too.
    std::array<tVector3f, kSlotCount> before{};
    // The snapshot must come before the engine runs, or changes in slots outside the category
    // could not be detected.
    for (int slot = 1; slot <= kSlotCount; ++slot) before[static_cast<size_t>(slot - 1)] = Own(slot);
    Environment.Constructions.UpdateObjectConstruction(Name, ConstructionDescription);
    WrittenSlots.clear();
    std::array<bool, kSlotCount> listed{};
    if (const tCategoryInfo* info = FindCategoryInfo(Environment.Objects.GetCategory(Name)))
        for (const tSlotInfo& slot : info->UsedSlots()) listed[static_cast<size_t>(slot.Slot - 1)] = true;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const tVector3f& old = before[static_cast<size_t>(slot - 1)];
        const tVector3f now = Own(slot);
        // The comparison is bytewise, so a slot keeps counting as unchanged only if its bits are
        // identical, including a NaN left as it was.
        const bool changed = std::memcmp(&old, &now, sizeof now) != 0;
        if (listed[static_cast<size_t>(slot - 1)] || changed) WrittenSlots.push_back({slot, now});
    }
}

// ---- Lines

void tReportContext::Line(tLineKind kind) {
    tCanvasReportProcedures& c = Canvas;
    using K = tLineKind;
    // The canvas's line break depends on both the previous and the next line kind, so Current must
    // reflect the last line printed.
    switch (Current) {
    case K::None:
        // The first line: the pen stands where the report begins; a formula line starts indented.
        if (kind != K::Text) c.Indent();
        break;
    case K::Text:
        kind == K::Text        ? c.NewLineTextToText()
        : kind == K::EQNSingle ? c.NewLineTextToEQNSingle()
                               : c.NewLineTextToEQN();
        break;
    case K::EQNSingle:
        kind == K::Text        ? c.NewLineEQNSingleToText()
        : kind == K::EQNSingle ? c.NewLineEQNSingleToEQNSingle()
                               : c.NewLineEQNSingleToEQN();
        break;
    case K::EQN:
        kind == K::Text        ? c.NewLineEQNToText()
        : kind == K::EQNSingle ? c.NewLineEQNToEQNSingle()
                               : c.NewLineEQNToEQN();
        break;
    }
    // A request for None takes the EQN transition in the switch and is then recorded as Text.
    Current = kind == K::None ? K::Text : kind;
}

void tReportContext::Text(int number) {
    Line(tLineKind::Text);
    Canvas.PrintReportText(number);
}

void tReportContext::Texts(std::initializer_list<int> numbers) {
    for (const int number : numbers) Text(number);
}

void tReportContext::EmptyLine() {
    // Has an effect only after a text line. After a formula, or before the first line, nothing is
    // printed.
    if (Current == tLineKind::Text) Canvas.NewLineTextToText();
}

// ---- The given objects

tReportLineForm tReportContext::LineForm(int k) const {
    const std::string category = InputCategory(k);
    tReportLineForm line;
    // Slot 1 is always read as the point. Example: point-vector with P = (1,2,3) and v = (1,0,0)
    // gives P2 = (2,2,3). An unrecognised category leaves Recognised false and v and P2 at their
    // defaults.
    line.P = Input(k, 1);
    if (category == kCategoryLinePointVector || category == kCategorySegmentPointVector) {
        line.v = Input(k, 2);
        line.P2 = AddVectors(line.P, line.v);
        line.Recognised = true;
    } else if (category == kCategoryLinePointPoint || category == kCategorySegmentPointPoint) {
        line.P2 = Input(k, 2);
        line.v = SubtractVectors(line.P2, line.P);
        line.TwoPoints = line.Recognised = true;
    }
    return line;
}

void tReportContext::SymbolsThenNumbers(std::string_view label, const std::function<void()>& symbols,
                                        const std::function<void()>& numbers) {
    const std::string prefix = label.empty() ? std::string() : std::string(label) + ":  ";
    // The symbolic form goes on an EQNSingle line, and the numbers follow on an EQN line after an
    // equivalence sign. Both lines carry the same label prefix.
    Line(tLineKind::EQNSingle);
    if (!prefix.empty()) Canvas.PrintFormulaText(prefix);
    symbols();
    Line(tLineKind::EQN);
    Canvas.PrintEquivalent();
    if (!prefix.empty()) Canvas.PrintFormulaText(prefix);
    numbers();
}

void tReportContext::GivenLine(std::string_view label, const tReportLineForm& line, std::string_view index,
                               std::string_view parameter, bool segment) {
    tCanvasReportProcedures& c = Canvas;
    const tVectorSymbol P{"p", index}, v{"v", index};
    const auto symbols = [&] {
        segment ? c.PrintEquation_SEGMENT_PointVector(P, v, parameter)
                : c.PrintEquation_LINE_PointVector(P, v, parameter);
    };
    const auto pointAndDirection = [&] {
        segment ? c.PrintEquation_SEGMENT_PointVector(line.P, line.v, parameter)
                : c.PrintEquation_LINE_PointVector(line.P, line.v, parameter);
    };
    const auto twoPoints = [&] {
        segment ? c.PrintEquation_SEGMENT_PointPoint(line.P, line.P2, parameter)
                : c.PrintEquation_LINE_PointPoint(line.P, line.P2, parameter);
    };
    // A point-direction line shows its numbers once. A two-point line gets a third line that
    // rewrites it through P and v.
    if (!line.TwoPoints) {
        SymbolsThenNumbers(label, symbols, pointAndDirection);
        return;
    }
    // The two-point form as given, then the extra line with the point and the direction.
    SymbolsThenNumbers(label, symbols, twoPoints);
    Line(tLineKind::EQN);
    c.PrintEquivalent();
    c.PrintFormulaText(std::string(label) + ":  ");
    pointAndDirection();
}

// ---- Linear systems

tGaussMatrix tReportContext::LinearSystem(const tGaussMatrix& matrix, int rows, int cols,
                                          std::initializer_list<std::string_view> unknowns) {
    // Unknowns beyond five are dropped, and missing ones stay empty views passed to the system
    // printer.
    const tGaussMatrix triangulated = TriangulateGaussMatrix(matrix, rows, cols);
    std::string_view letters[5] = {};
    int i = 0;
    for (const std::string_view unknown : unknowns)
        if (i < 5) letters[i++] = unknown;
    // Prints three formula lines: the given matrix, then the triangulated matrix, then the
    // equation system read from it. The caller receives the triangulated matrix.
    Line(tLineKind::EQN);
    Canvas.PrintEquation_MATRIX(matrix, rows, cols);
    Line(tLineKind::EQN);
    Canvas.PrintEquivalent();
    Canvas.PrintEquation_MATRIX(triangulated, rows, cols);
    Line(tLineKind::EQN);
    Canvas.PrintEquivalent();
    Canvas.PrintEquation_LES(triangulated, rows, cols, letters[0], letters[1], letters[2], letters[3],
                             letters[4]);
    return triangulated;
}

bool tReportContext::ClosingParagraph(tGaussSolutionType type, std::initializer_list<tClosingText> texts) {
    // Only the first entry whose solution type matches is printed. It returns false when none
    // matches, so the caller can print its own text.
    for (const tClosingText& closing : texts)
        if (closing.SolutionType == type) {
            Text(closing.Text);
            return true;
        }
    return false;
}

// ---- Shared formula pieces

void tReportContext::RootOfSquares(const tVector3f& v) {
    tCanvasReportProcedures& c = Canvas;
    c.BeginSqrt();
    const Single components[3] = {v.x, v.y, v.z};
    // Prints √(x² + y² + z²), with each component passed to the bracket-if-negative number
    // printer, so (3, −4, 0) prints its three squares joined by " + ".
    for (int i = 0; i < 3; ++i) {
        if (i > 0) c.PrintFormulaText(" + ");
        c.PrintNumberWithBracketsIfNegative(components[i]);
        c.PrintFormulaText(" ");
        c.PrintPower("2");
    }
    c.EndSqrt();
}
