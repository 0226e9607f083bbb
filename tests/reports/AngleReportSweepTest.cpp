// Every angle and the dot product on random inputs of every stored form, and on invalid ones (NaN slots,
// zero directions, inputs no longer in the store): the report prints its block, every text is found, the
// object stays as it was, and the printed angle and error entries are exactly the engine's.
#include "ReportFixture.h"

#include <cstdio>
#include <limits>
#include <random>

namespace {

// Used to spoil one coordinate of a slot.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One construction to sweep: its description, the short categories of its two inputs, and the text
// number its report block must start with; every other text must fall in the same hundred.
struct tSweptKind {
    const char* Description;
    const char* First; // short categories of entries 1 and 2
    const char* Second;
    int Block;
};

// clang-format off
constexpr tSweptKind kKinds[] = {
    {"CONSTRUCTION:DOTPRODUCT",             "VECTOR",   "VECTOR",   7100},
    {"CALCULATION:ANGLE_VECTOR_VECTOR",     "VECTOR",   "VECTOR",   7200},
    {"CALCULATION:ANGLE_VECTOR_LINE",       "VECTOR",   "LINE",     7300},
    {"CALCULATION:ANGLE_VECTOR_SEGMENT",    "VECTOR",   "SEGMENT",  7400},
    {"CALCULATION:ANGLE_VECTOR_PLANE",      "VECTOR",   "PLANE",    7500},
    {"CALCULATION:ANGLE_VECTOR_CYLINDER",   "VECTOR",   "CYLINDER", 7600},
    {"CALCULATION:ANGLE_LINE_LINE",         "LINE",     "LINE",     7700},
    {"CALCULATION:ANGLE_LINE_SEGMENT",      "LINE",     "SEGMENT",  7800},
    {"CALCULATION:ANGLE_LINE_PLANE",        "LINE",     "PLANE",    7900},
    {"CALCULATION:ANGLE_LINE_CYLINDER",     "LINE",     "CYLINDER", 8000},
    {"CALCULATION:ANGLE_SEGMENT_SEGMENT",   "SEGMENT",  "SEGMENT",  8100},
    {"CALCULATION:ANGLE_SEGMENT_PLANE",     "SEGMENT",  "PLANE",    8200},
    {"CALCULATION:ANGLE_SEGMENT_CYLINDER",  "SEGMENT",  "CYLINDER", 8300},
    {"CALCULATION:ANGLE_PLANE_PLANE",       "PLANE",    "PLANE",    8400},
    {"CALCULATION:ANGLE_PLANE_CYLINDER",    "PLANE",    "CYLINDER", 8500},
    {"CALCULATION:ANGLE_CYLINDER_CYLINDER", "CYLINDER", "CYLINDER", 8600},
};
// clang-format on

// The stored forms of each short category.
std::vector<std::string> Forms(const std::string& shortCategory) {
    // Any category not named here, VECTOR among them, falls through to the single VECTOR form.
    if (shortCategory == "LINE") return {"LINE:POINT_VECTOR", "LINE:POINT_POINT"};
    if (shortCategory == "SEGMENT") return {"SEGMENT:POINT_VECTOR", "SEGMENT:POINT_POINT"};
    if (shortCategory == "PLANE")
        return {"PLANE:POINT_VECTOR_VECTOR", "PLANE:POINT_POINT_POINT", "PLANE:POINT_VECTOR", "PLANE:COORDINATES"};
    if (shortCategory == "CYLINDER") return {"CYLINDER:POINT_VECTOR_RADIUS"};
    return {"VECTOR"};
}

// How an input is spoiled.
enum class tSpoil { None, NaNSlot, ZeroSlots, Missing };

class AngleReportSweep : public ReportFixture {
  protected:
    // A fixed seed makes every run build the same inputs and pick the same spoiled side.
    std::mt19937 Random{20261217};

    // Gives a whole number from −6 to 6, or one time in four that number divided by 4; for
    // example, −3 becomes −0.75.
    float Coordinate() {
        // Mostly whole numbers, sometimes a fraction, so both number modes meet both.
        const int whole = std::uniform_int_distribution<int>(-6, 6)(Random);
        return std::uniform_int_distribution<int>(0, 3)(Random) == 0 ? whole / 4.0f : float(whole);
    }
    tVector3f RandomVector() { return {Coordinate(), Coordinate(), Coordinate()}; }

    // Missing returns a name without creating any object. Otherwise slots 1 to 4 are filled:
    // ZeroSlots zeroes all of them, and NaNSlot spoils only the y of slot 2.
    std::string MakeInput(const std::string& category, tSpoil spoil) {
        if (spoil == tSpoil::Missing) return "no_longer_there";
        const std::string name = Session.Objects.CreateNewObject("o", category);
        for (int slot = 1; slot <= 4; ++slot) {
            tVector3f v = RandomVector();
            if (spoil == tSpoil::ZeroSlots) v = {0, 0, 0};
            if (spoil == tSpoil::NaNSlot && slot == 2) v.y = kNaN;
            Session.Objects.SetVector(name, slot, v, false);
        }
        return name;
    }

    // The engine's slot and error entry for the object, on a copy of the session's store state.
    std::string EngineErrorAfterUpdate(const std::string& name, const std::string& description) {
        // Cleared first, so that HasError reflects this update alone. The entry returned is the
        // text after the first '\r', or the whole message when it has none.
        Session.BugReport.DeleteErrorMessage();
        Session.Constructions.UpdateObjectConstruction(name, description);
        if (!Session.BugReport.HasError()) return {};
        const std::string& message = Session.BugReport.GetErrorMessage();
        const size_t end = message.find('\r');
        return end == std::string::npos ? message : message.substr(end + 1);
    }

    // False as soon as any printed line carries the translation error marker.
    bool Translated() const {
        for (const std::string& line : Lines())
            if (line.find("Error translating ID") != std::string::npos) return false;
        return true;
    }
    // Returns the first printed line with that prefix, or an empty string when no line has it.
    std::string LineStarting(const std::string& start) const {
        for (const std::string& line : Lines())
            if (line.starts_with(start)) return line;
        return {};
    }
};

std::string Formatted(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string s = text;
    if (s.starts_with("-")) s = "−" + s.substr(1);
    return s;
}

TEST_F(AngleReportSweep, EveryKindAndFormPrintsTheEnginesAngleAndWritesNothing) {
    // None is listed three times, so half of the six runs for each combination use sound inputs.
    const tSpoil spoils[] = {tSpoil::None, tSpoil::None, tSpoil::None, tSpoil::NaNSlot, tSpoil::ZeroSlots,
                             tSpoil::Missing};
    int reports = 0;
    // Forms give 64 pairs of forms over the 16 kinds; times 6 spoils and 2 number modes, that
    // makes 768 reports.
    for (const tSweptKind& kind : kKinds)
        for (const std::string& firstForm : Forms(kind.First))
            for (const std::string& secondForm : Forms(kind.Second))
                for (const tSpoil spoil : spoils)
                    for (const bool fractions : {false, true}) {
                        SCOPED_TRACE(std::string(kind.Description) + " " + firstForm + " " + secondForm +
                                     " spoil " + std::to_string(int(spoil)) + (fractions ? " fractions" : ""));
                        const bool dot = kind.Block == 7100;
                        // The first input stays sound for half the spoiled cases, so each side meets each spoil.
                        const bool spoilFirst = std::uniform_int_distribution<int>(0, 1)(Random) == 0;
                        const std::string a = MakeInput(firstForm, spoilFirst ? spoil : tSpoil::None);
                        const std::string b = MakeInput(secondForm, spoilFirst ? tSpoil::None : spoil);
                        const std::string name = Construct(kind.Description, dot ? "VARIABLE" : "ANGLE", {a, b});
                        // Slots 1 to 5 of the result are preset to 42, 43, 44, so any write made
                        // by Report shows up in the bitwise comparison below.
                        for (int slot = 1; slot <= 5; ++slot)
                            Session.Objects.SetVector(name, slot, {42, 43, 44}, false);

                        const tReportOutcome outcome = Report(name, fractions);
                        ++reports;
                        const std::vector<int> texts = Texts();
                        ASSERT_FALSE(texts.empty());
                        EXPECT_EQ(texts.front(), kind.Block);
                        // Every text must lie in the block's hundred; for example, a text of 7312
                        // passes for block 7300.
                        for (const int text : texts) EXPECT_EQ(text / 100, kind.Block / 100) << text;
                        EXPECT_TRUE(Translated());
                        EXPECT_TRUE(outcome.WriteBack.empty());
                        for (int slot = 1; slot <= 5; ++slot)
                            EXPECT_TRUE(SameBits(Slot(name, slot), {42, 43, 44})) << "slot " << slot;

                        // The engine's own values and error entry, now written by the engine itself.
                        const std::vector<std::string> reported = outcome.Errors;
                        // Runs after the report has been checked and compares the engine's error
                        // entry with the report's first one; both are empty when there is no
                        // error.
                        const std::string engineError = EngineErrorAfterUpdate(name, kind.Description);
                        EXPECT_EQ(reported.empty() ? std::string() : reported.front(), engineError);
                        // In fraction mode only the block, the write-back and the error entries
                        // are checked; the printed numbers are compared in decimal mode alone.
                        if (fractions) continue;
                        if (dot) {
                            EXPECT_EQ(Lines().back(), "v⃗₁ · v⃗₂ = " + Formatted(Slot(name, 1).x));
                            continue;
                        }
                        // Read after EngineErrorAfterUpdate, so these are the values the engine
                        // itself wrote: the degrees in slot 1 and the radians in slot 2.
                        const double degrees = Slot(name, 1).x, radians = Slot(name, 2).x;
                        EXPECT_EQ(LineStarting("ϕ ="), "ϕ = " + Formatted(degrees) + "°");
                        // The b line shows the radians and their multiple of π; for example,
                        // 1.5708 prints as "1.571 = 0.500 · π".
                        EXPECT_EQ(LineStarting("b ="), "b = " + Formatted(radians) + " = " +
                                                           Formatted(radians / 3.14159265358979323846) + " · π");
                    }
    EXPECT_GT(reports, 500);
}

} // namespace
