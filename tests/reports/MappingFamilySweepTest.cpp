// Every description of the parallels, perpendiculars, translations and reflections, opened on random valid
// inputs and on invalid ones (NaN, zero vectors, a point on the given object, a deleted input): each prints
// without a missing text, writes back exactly what the engine computes, and together they print every
// sentence of the family's blocks.
#include "ReportFixture.h"
#include "TavikCategories.h"
#include "TavikConstructionCatalog.h"
#include "TavikReportTable.h"
#include "TavikReportTextParts.h"

#include <limits>
#include <random>
#include <set>

namespace {

// The concrete categories an input of the catalog accepts.
std::vector<std::string> ConcreteCategories(const tConstructionInput& input) {
    // An input that matches exactly yields its own category. The generic LINE and PLANE expand to
    // every concrete form. Any other generic name yields an empty list, which the sweep asserts
    // against.
    if (input.Match == tInputMatch::Category) return {std::string(input.Category)};
    if (input.Category == "LINE") return {kCategoryLinePointVector, kCategoryLinePointPoint};
    if (input.Category == "PLANE")
        return {kCategoryPlanePointVectorVector, kCategoryPlanePointPointPoint, kCategoryPlanePointVector,
                kCategoryPlaneCoordinates};
    return {};
}

// Random runs twice per pair. PointOnObject changes the inputs only when the first input is a
// point, and otherwise behaves like Random.
enum class tVariant { Random, NaN, Zero, PointOnObject, DeletedInput };

class MappingFamilySweep : public ReportFixture {
  protected:
    // A fixed seed makes every run draw the same inputs. Printed collects the sentence numbers of
    // all runs for the final coverage check.
    std::mt19937 Random{20261217};
    std::set<int> Printed;

    tVector3f RandomVector() {
        // Whole numbers from −5 to 5 are exact in Single, so the derivations print exact values.
        std::uniform_int_distribution<int> d(-5, 5);
        return {static_cast<Single>(d(Random)), static_cast<Single>(d(Random)),
                static_cast<Single>(d(Random))};
    }

    // Creates the object and fills each used slot. A scalar slot gets |x| + 1 in x, so it is at
    // least 1 even in the Zero variant: (0,0,0) becomes (1,0,0). The NaN variant poisons only x of
    // slot 1. An unknown category returns the object without any slot set.
    std::string MakeInput(const std::string& category, tVariant variant) {
        const std::string name = Session.Objects.CreateNewObject("i", category);
        const tCategoryInfo* info = FindCategoryInfo(category);
        if (info == nullptr) return name;
        for (const tSlotInfo& slot : info->UsedSlots()) {
            tVector3f v = variant == tVariant::Zero ? tVector3f{0, 0, 0} : RandomVector();
            if (slot.IsScalar) v = {std::fabs(v.x) + 1, 0, 0};
            if (variant == tVariant::NaN && slot.Slot == 1) v.x = std::numeric_limits<Single>::quiet_NaN();
            Session.Objects.SetVector(name, slot.Slot, v, false);
        }
        return name;
    }

    void Run(const tConstructionCatalogEntry& entry, const tReportRow& row,
             const std::vector<std::string>& categories, tVariant variant) {
        std::vector<std::string> names;
        for (const std::string& category : categories) names.push_back(MakeInput(category, variant));
        // Slot 1 of the second input is copied into the point, so the point sits on the given
        // object and the derivation meets its degenerate branch.
        if (variant == tVariant::PointOnObject && categories[0] == kCategoryPoint)
            Session.Objects.SetVector(names[0], 1, Session.Objects.GetVector(names[1], 1), false);
        const std::string s = Construct(std::string(entry.Description), std::string(entry.ResultCategory),
                                        {names[0], names[1]});
        // The second involved name is rewired to "gone", a name never created, so the report runs
        // with a missing input.
        if (variant == tVariant::DeletedInput) {
            tInvolvedObjectNames involved{};
            involved[0] = names[0];
            involved[1] = "gone";
            Session.Objects.SetConstructionNames(s, involved);
        }
        const std::string where = std::string(entry.Description) + " " + categories[0] + " " + categories[1] +
                                  " variant " + std::to_string(static_cast<int>(variant));

        // The NaN variant is reported in fraction mode, so the fraction printer is also driven
        // with NaN values.
        const tReportOutcome outcome = Report(s, variant == tVariant::NaN);
        const std::vector<int> texts = Texts();
        Printed.insert(texts.begin(), texts.end());
        EXPECT_FALSE(AnyLineContains("Error translating")) << where;
        EXPECT_TRUE(outcome.Errors.empty()) << where;
        // A NoReport row must print sentence 1 and nothing else. Every other row, except a deleted
        // input, must open with a sentence between 2700 and 3399.
        if (row.State == tReportState::NoReport) {
            EXPECT_EQ(texts, std::vector<int>{1}) << where;
        } else if (variant != tVariant::DeletedInput) {
            ASSERT_FALSE(texts.empty()) << where;
            EXPECT_GE(texts.front(), 2700) << where;
            EXPECT_LE(texts.front(), 3399) << where;
        }
        // The write-back is the engine's, bit for bit.
        ASSERT_FALSE(outcome.WriteBack.empty()) << where;
        // For each written slot, the sentinel is restored and the engine is run alone. The bits it
        // produces must equal what the report wrote.
        for (const tWrittenSlot& written : outcome.WriteBack) {
            Session.Objects.SetVector(s, written.Slot, {123, 456, 789}, false);
            Session.Constructions.UpdateObjectConstruction(s, std::string(entry.Description));
            EXPECT_TRUE(SameBits(Slot(s, written.Slot), written.Value)) << where << " slot " << written.Slot;
        }
    }
};

TEST_F(MappingFamilySweep, EveryDescriptionPrintsOnValidAndInvalidInputsAndWritesTheEnginesResult) {
    int descriptions = 0;
    for (const tReportRow& row : ReportRowsMappings()) {
        const tConstructionCatalogEntry* entry = FindConstructionEntry(row.Description);
        ASSERT_NE(entry, nullptr) << row.Description;
        ASSERT_EQ(entry->InputCount(), 2) << row.Description;
        ASSERT_NE(row.State, tReportState::NotYet) << row.Description;
        ++descriptions;
        const std::vector<std::string> first = ConcreteCategories(entry->Inputs[0]);
        const std::vector<std::string> second = ConcreteCategories(entry->Inputs[1]);
        ASSERT_FALSE(first.empty() || second.empty()) << row.Description;
        // Every pair of concrete categories runs all six variants. The two Random entries draw
        // different inputs because the generator advances between them.
        for (const std::string& a : first)
            for (const std::string& b : second)
                for (const tVariant variant :
                     {tVariant::Random, tVariant::Random, tVariant::NaN, tVariant::Zero,
                      tVariant::PointOnObject, tVariant::DeletedInput})
                    Run(*entry, row, {a, b}, variant);
    }
    // The summands give the expected count per block, 116 descriptions in total. A row added to or
    // dropped from the mapping table breaks this count.
    EXPECT_EQ(descriptions, 7 + 8 + 4 + 26 + 24 + 24 + 23);

    // Together the runs print every sentence of the family's blocks: none is written without a use.
    for (const tReportText& text : ReportTextsMappings())
        EXPECT_TRUE(Printed.count(text.number)) << "never printed: " << text.number;
}

} // namespace
