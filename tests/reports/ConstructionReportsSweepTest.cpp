// Every report of the constructions of objects opened on random valid inputs, on inputs with NaN, on zero
// vectors and on a missing input: it prints without crash, every sentence comes from the string table, and
// whatever it writes into the object is bit for bit what the construction engine computes.
#include "ReportFixture.h"
#include "TavikConstructionCatalog.h"
#include "TavikReportTable.h"

#include <array>
#include <limits>
#include <random>

namespace {

enum class tInputs { Random, NaN, Zero };

// The line transitions let a number line touch the symbol line above it by a pixel.
constexpr int kLineOverlap = 1;

class ConstructionReportsSweep : public ReportFixture {
  protected:
    std::mt19937 Random{20261217};

    float Whole(int lo, int hi) {
        return static_cast<float>(std::uniform_int_distribution<int>(lo, hi)(Random));
    }

    tVector3f Values(tInputs inputs, bool scalar) {
        if (inputs == tInputs::NaN) {
            const float nan = std::numeric_limits<float>::quiet_NaN();
            return {nan, nan, nan};
        }
        if (inputs == tInputs::Zero) return {};
        if (scalar) return {Whole(1, 9), 0, 0};
        return {Whole(-9, 9), Whole(-9, 9), Whole(-9, 9)};
    }

    // An object of the category the input expects, its slots filled as `inputs` says; radii and angles
    // (slot 2 of a sphere by radius, slot 3 of cylinders, circles and cones) as positive scalars.
    std::string Input(const tConstructionInput& input, int k, tInputs inputs) {
        std::string category(input.Category);
        if (input.Match == tInputMatch::ShortCategory) category += k % 2 ? ":POINT_POINT" : ":POINT_VECTOR";
        if (input.Match == tInputMatch::Number) category = k % 2 ? "VARIABLE" : "DISTANCE";
        const std::string name = Session.Objects.CreateNewObject("in", category);
        for (int slot = 1; slot <= 4; ++slot) {
            const bool scalar =
                (category == "SPHERE:POINT_RADIUS" && slot == 2) ||
                (slot == 3 && (category.starts_with("CYLINDER") || category.starts_with("CIRCLE") ||
                               category.find("CONE") != std::string::npos)) ||
                category == "VARIABLE" || category == "DISTANCE";
            Session.Objects.SetVector(name, slot, Values(inputs, scalar), false);
        }
        return name;
    }

    std::string Build(const tConstructionCatalogEntry& entry, tInputs inputs) {
        std::vector<std::string> names;
        for (int k = 1; k <= entry.InputCount(); ++k)
            names.push_back(Input(entry.Inputs[static_cast<size_t>(k - 1)], k, inputs));
        const std::string name = Session.Objects.CreateNewObject("c", std::string(entry.ResultCategory));
        Session.Objects.SetConstructionDescription(name, std::string(entry.Description));
        tInvolvedObjectNames involved{};
        for (size_t i = 0; i < names.size(); ++i) involved[i] = names[i];
        Session.Objects.SetConstructionNames(name, involved);
        // A point on an object keeps its parameters (λ, μ, angles, height) in its own slots 2, 3 and 5.
        for (const tResultSlot& slot : entry.ResultSlots())
            if (slot.IsEditable) Session.Objects.SetVector(name, slot.Slot, {Whole(-2, 360), 0, 0}, false);
        return name;
    }

    std::array<tVector3f, 10> Slots(const std::string& name) const {
        std::array<tVector3f, 10> slots{};
        for (int k = 1; k <= 10; ++k) slots[static_cast<size_t>(k - 1)] = Slot(name, k);
        return slots;
    }
    void Restore(const std::string& name, const std::array<tVector3f, 10>& slots) {
        for (int k = 1; k <= 10; ++k)
            Session.Objects.SetVector(name, k, slots[static_cast<size_t>(k - 1)], false);
    }

    // Reports `name`, then lets the engine recompute the same object from the same start: every slot agrees.
    void ReportAndCompareWithEngine(const std::string& name, std::string_view description, bool expectText) {
        const std::array<tVector3f, 10> before = Slots(name);
        const tReportOutcome outcome = Report(name);
        const std::array<tVector3f, 10> reported = Slots(name);
        for (const std::string& line : Lines())
            EXPECT_EQ(line.find("Error translating"), std::string::npos) << description << ": " << line;
        // Tall formulas (matrices of four rows, fractions of columns) get room: no line reaches into the
        // next.
        const std::vector<tReportLine> lines = ReportLines(Image);
        for (size_t i = 1; i < lines.size(); ++i)
            EXPECT_LE(lines[i - 1].Bottom, lines[i].Top + kLineOverlap)
                << description << ": line " << i - 1 << " \"" << lines[i - 1].Text << "\" reaches into \""
                << lines[i].Text << "\"";
        if (expectText) {
            EXPECT_FALSE(Texts().empty()) << description;
            EXPECT_FALSE(outcome.WriteBack.empty()) << description;
        }
        for (const tWrittenSlot& written : outcome.WriteBack)
            EXPECT_TRUE(SameBits(written.Value, reported[static_cast<size_t>(written.Slot - 1)]))
                << description;
        Restore(name, before);
        Session.Constructions.UpdateObjectConstruction(name, std::string(description));
        const std::array<tVector3f, 10> engine = Slots(name);
        for (size_t k = 0; k < 10; ++k)
            EXPECT_TRUE(SameBits(engine[k], reported[k])) << description << " slot " << k + 1;
    }
};

TEST_F(ConstructionReportsSweep, EveryDescriptionOnRandomNaNAndZeroInputs) {
    for (const tReportRow& row : ReportRowsConstructions()) {
        const tConstructionCatalogEntry* entry = FindConstructionEntry(row.Description);
        ASSERT_NE(entry, nullptr) << row.Description;
        EXPECT_NE(row.State, tReportState::NotYet) << row.Description;
        for (const tInputs inputs :
             {tInputs::Random, tInputs::Random, tInputs::Random, tInputs::NaN, tInputs::Zero})
            ReportAndCompareWithEngine(Build(*entry, inputs), row.Description, true);
    }
}

TEST_F(ConstructionReportsSweep, AMissingOrWrongInputPrintsNoDerivationAndNoCrash) {
    for (const tReportRow& row : ReportRowsConstructions()) {
        const tConstructionCatalogEntry* entry = FindConstructionEntry(row.Description);
        ASSERT_NE(entry, nullptr);
        for (const bool wrongKind : {false, true}) {
            const std::string name = Build(*entry, tInputs::Random);
            tInvolvedObjectNames involved = Session.Objects.FindObject(name)->InvolvedObjectNames;
            // The first input replaced by a name no object has, or by an object of a kind no input takes.
            involved[0] = wrongKind ? Make("t", "TEXT:2D", {{1, 2, 3}}) : "gone";
            Session.Objects.SetConstructionNames(name, involved);
            Report(name);
            for (const std::string& line : Lines())
                EXPECT_EQ(line.find("Error translating"), std::string::npos) << row.Description;
            const std::vector<int> texts = Texts();
            if (row.State == tReportState::Routine)
                EXPECT_TRUE(texts.empty()) << row.Description;
            else
                EXPECT_EQ(texts, std::vector<int>{1}) << row.Description;
        }
    }
}

} // namespace
