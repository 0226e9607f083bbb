// What every report routine receives: the store, translations, error report and construction engine of the
// program, the report canvas it prints on, and helpers for the structure all reports share.
//
// WRITING A ROUTINE
// 1. Declare it in the family's header (ReportsConstructions.h, ReportsMappings.h, ReportsIntersections.h,
//    ReportsDistances.h, ReportsAngles.h) with the signature `void Report_X(tReportContext& report)`, define it in a file of that
//    family (ReportsIntersectionsLines.cpp, …), and put it into the family's table part
//    (Reports<Family>Table.cpp) in place of the `NotYet` rows of the descriptions it serves.
// 2. Its sentences go into the family's part of the report texts (src/i18n/TavikReportTexts<Family>.cpp).
// 3. Inside: read the inputs with report.Input(k, slot) / InputCategory(k); write back (where the catalogue
//    says so) with report.WriteBack() before printing — it runs the engine's own routine, so the object
//    gets exactly the engine's values; print the result from report.Own(slot). Print with report.Text(n)
//    for a sentence, report.Line(kind) to start the next formula or text line (the transition is chosen
//    from the previous line's kind), and the canvas (report.Canvas) for the formula's pieces.
#pragma once

#include "TavikBugReport.h"
#include "TavikCanvasReportProcedures.h"
#include "TavikConstructionProcedures.h"
#include "TavikGauss.h"
#include "TavikLanguages.h"
#include "TavikMath.h"
#include "TavikObjectsProcedures.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The program's parts a report works with; all must outlive the report.
struct tReportEnvironment {
    tObjectControls& Objects;
    const tLanguage& Language;
    tBugReport& BugReport;
    tConstructionProcedures& Constructions;
};

// One slot a report wrote into its object, with the value it holds afterwards.
struct tWrittenSlot {
    int Slot = 0;
    tVector3f Value{};
};

// A line form of an involved line or segment: its point and direction (a two-point form converted).
struct tReportLineForm {
    tVector3f P{}, v{};
    tVector3f P2{};         // the second point of a two-point form
    bool TwoPoints = false; // given by two points
    bool Recognised = false;
};

// One closing paragraph per solution class: the class and its text number.
struct tClosingText {
    tGaussSolutionType SolutionType;
    int Text;
};

class tReportContext {
  public:
    tReportContext(const tReportEnvironment& environment, tCanvasReportProcedures& canvas,
                   std::string objectName);

    tCanvasReportProcedures& Canvas;

    const std::string& ObjectName() const { return Name; }
    const std::string& Description() const { return ConstructionDescription; }
    tObjectControls& Objects() const { return Environment.Objects; }
    tBugReport& BugReport() const { return Environment.BugReport; }

    // ---- Inputs: entry k (1 … 10) of the object's involved names
    // The name of entry k; empty when the entry is empty.
    std::string InputName(int k) const;
    // Whether entry k names an object that exists (a deleted input does not).
    bool InputExists(int k) const;
    // Slot `slot` of entry k; (0, 0, 0) when the entry names no existing object.
    tVector3f Input(int k, int slot) const;
    // Category and short category of entry k; empty when the entry names no existing object.
    std::string InputCategory(int k) const;
    std::string InputShortCategory(int k) const;
    // The first entry (1 … 10) whose short category is `shortCategory`; 0 when there is none.
    int EntryOf(std::string_view shortCategory) const;
    // The object's own slot (its result after WriteBack, or its parameters).
    tVector3f Own(int slot) const;

    // ---- Write-back
    // Recomputes the object with the construction engine's routine for its description (the same values,
    // NaN where no result exists, the same error-report entries) and records every slot of the object's
    // category as written. Does nothing for a description the engine does not know.
    void WriteBack();
    const std::vector<tWrittenSlot>& Written() const { return WrittenSlots; }

    // ---- Lines of the report
    // Starts the next line of the given kind with the transition from the current line's kind; the first
    // line of a report needs no transition (the pen stands at its start).
    void Line(tLineKind kind);
    tLineKind CurrentLine() const { return Current; }
    // Report sentence `number` as a paragraph on a new text line.
    void Text(int number);
    // Several sentences, each on its own text line.
    void Texts(std::initializer_list<int> numbers);
    // An empty line between paragraphs.
    void EmptyLine();

    // ---- The given objects
    // "<label>:  " and the symbol form on a one-row line, then ⇔ "<label>:  " and the number form on a
    // formula line: the pattern every given object follows (an empty label prints no prefix).
    void SymbolsThenNumbers(std::string_view label, const std::function<void()>& symbols,
                            const std::function<void()>& numbers);
    // A line or segment of entry k as point and direction (two points: the first point and the difference).
    tReportLineForm LineForm(int k) const;
    // "<label>:  " and the symbol form x⃗ = p⃗ᵢ + <parameter> · v⃗ᵢ on a one-row line; then ⇔ with the
    // numbers on a formula line — for a line through two points first its two-point form, then (⇔ again)
    // the point and the direction as an extra line.
    void GivenLine(std::string_view label, const tReportLineForm& line, std::string_view index,
                   std::string_view parameter, bool segment = false);

    // ---- Linear systems
    // The matrix (rows × cols) before triangulation, ⇔ after it, ⇔ as equations in the named unknowns
    // (Greek letter names such as "lambda"), each on its own formula line. Returns the triangulated matrix.
    tGaussMatrix LinearSystem(const tGaussMatrix& matrix, int rows, int cols,
                              std::initializer_list<std::string_view> unknowns);
    // The closing paragraph of the solution class (a text line); returns false and prints nothing for a
    // class without one.
    bool ClosingParagraph(tGaussSolutionType type, std::initializer_list<tClosingText> texts);

    // ---- Shared formula pieces
    // "√(x² + y² + z²)" with the components of v, negative ones in brackets: the length of a vector.
    void RootOfSquares(const tVector3f& v);

  private:
    const tReportEnvironment& Environment;
    std::string Name;
    std::string ConstructionDescription;
    tInvolvedObjectNames Involved{};
    std::vector<tWrittenSlot> WrittenSlots;
    tLineKind Current = tLineKind::None;
};

// Every report routine has this signature.
using tReportRoutine = void (*)(tReportContext& report);
