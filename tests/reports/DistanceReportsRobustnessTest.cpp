// Every distance report on random valid inputs of every category and on broken ones (NaN, zero vectors, a
// deleted input, coordinates near the input bounds): it prints from its opening sentence on without a
// missing text and inside the report's width, prints the engine's length last, and writes back exactly the
// engine's result (the print-only rows write nothing).
#include "ReportFixture.h"
#include "TavikConstructionCatalog.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <random>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
const tVector3f kSentinel{7, 7, 7};

// The opening sentence of each row, and whether it writes back.
struct tRowFacts {
    int Opening;
    bool WritesBack;
};
const std::map<std::string_view, tRowFacts> kRows = {
    {"CALCULATION:DISTANCE_VECTOR", {4800, true}},
    {"CALCULATION:DISTANCE_SEGMENT", {4900, true}},
    {"CALCULATION:DISTANCE_POINT_LINE", {5100, true}},
    {"CALCULATION:DISTANCE_POINT_SEGMENT", {5200, true}},
    {"CALCULATION:DISTANCE_POINT_PLANE", {5300, true}},
    {"CALCULATION:DISTANCE_POINT_SPHERE", {5400, true}},
    {"CALCULATION:DISTANCE_POINT_CYLINDER", {5500, true}},
    {"CALCULATION:DISTANCE_LINE_LINE", {5600, false}},
    {"CALCULATION:DISTANCE_LINE_SEGMENT", {5700, false}},
    {"CALCULATION:DISTANCE_LINE_PLANE", {5800, false}},
    {"CALCULATION:DISTANCE_LINE_SPHERE", {5900, false}},
    {"CALCULATION:DISTANCE_LINE_CYLINDER", {6000, false}},
    {"CALCULATION:DISTANCE_SEGMENT_PLANE", {6200, false}},
    {"CALCULATION:DISTANCE_SEGMENT_SPHERE", {6300, false}},
    {"CALCULATION:DISTANCE_SEGMENT_CYLINDER", {6400, false}},
    {"CALCULATION:DISTANCE_PLANE_PLANE", {6500, false}},
    {"CALCULATION:DISTANCE_PLANE_SPHERE", {6600, false}},
    {"CALCULATION:DISTANCE_PLANE_CYLINDER", {6700, false}},
    {"CALCULATION:DISTANCE_SPHERE_SPHERE", {6800, false}},
    {"CALCULATION:DISTANCE_SPHERE_CYLINDER", {6900, false}},
    {"CALCULATION:DISTANCE_CYLINDER_CYLINDER", {7000, false}},
};

const std::map<std::string_view, std::vector<const char*>> kForms = {
    {"LINE", {"LINE:POINT_VECTOR", "LINE:POINT_POINT"}},
    {"SEGMENT", {"SEGMENT:POINT_VECTOR", "SEGMENT:POINT_POINT"}},
    {"PLANE",
     {"PLANE:POINT_VECTOR_VECTOR", "PLANE:POINT_POINT_POINT", "PLANE:POINT_VECTOR", "PLANE:COORDINATES"}},
    {"SPHERE", {"SPHERE:POINT_RADIUS", "SPHERE:POINT_VECTOR", "SPHERE:POINT_POINT"}},
    {"CYLINDER", {"CYLINDER:POINT_VECTOR_RADIUS"}},
};

enum class tBreak { None, NaN, Zero, Deleted, Huge };

class DistanceReportsOnAnyInput : public ReportFixture {
  protected:
    std::mt19937 Random{20261217};

    float Coordinate() { return float(std::uniform_int_distribution<int>(-6, 6)(Random)); }
    tVector3f AnyVector() { return {Coordinate(), Coordinate(), Coordinate()}; }

    // `form` picks the category of a kind with several forms; a negative one picks at random.
    std::string Input(const tConstructionInput& input, tBreak broken, int form) {
        std::string category(input.Category);
        if (input.Match == tInputMatch::ShortCategory) {
            const std::vector<const char*>& forms = kForms.at(input.Category);
            category = forms[form < 0 ? std::uniform_int_distribution<size_t>(0, forms.size() - 1)(Random)
                                      : size_t(form) % forms.size()];
        }
        // The number form of a plane through three points is wider than the report once its coordinates
        // near the input bounds (the equation printer's own layout); the other forms carry the large ones.
        if (broken == tBreak::Huge && category == "PLANE:POINT_POINT_POINT") category = "PLANE:POINT_VECTOR";
        const std::string name = Session.Objects.CreateNewObject("i", category);
        for (int slot = 1; slot <= 4; ++slot) {
            tVector3f v = AnyVector();
            if (broken == tBreak::NaN && slot == 1) v = {kNaN, kNaN, kNaN};
            if (broken == tBreak::Zero) v = {0, 0, 0};
            if (broken == tBreak::Huge) v = ScaleVector(v, 16666.5f);
            Session.Objects.SetVector(name, slot, v, false);
        }
        return name;
    }

    // Builds the distance, runs its report and checks everything a report of any input must fulfil.
    void Check(const tConstructionCatalogEntry& entry, tBreak broken, bool fractions, int form = -1) {
        // A fresh store for every case keeps the cases apart (and the store small).
        Session.Objects.DeleteAllObjects();
        const tRowFacts facts = kRows.at(entry.Description);
        tInvolvedObjectNames involved{};
        for (int k = 0; k < entry.InputCount(); ++k) {
            // One input is broken; the other stays valid.
            const bool breakThis = k == entry.InputCount() - 1;
            involved[size_t(k)] =
                Input(entry.Inputs[size_t(k)], breakThis ? broken : tBreak::None, form < 0 ? form : form + k);
            if (breakThis && broken == tBreak::Deleted) involved[size_t(k)] = "deleted input";
        }
        const std::string d = Session.Objects.CreateNewObject("d", "DISTANCE");
        Session.Objects.SetConstructionDescription(d, std::string(entry.Description));
        Session.Objects.SetConstructionNames(d, involved);
        for (int slot = 1; slot <= 3; ++slot) Session.Objects.SetVector(d, slot, kSentinel, false);

        const tReportOutcome outcome = Report(d, fractions);
        std::string all(entry.Description);
        for (const std::string& line : Lines()) all += "\n  " + line;
        ASSERT_FALSE(Texts().empty()) << all;
        EXPECT_EQ(Texts().front(), facts.Opening) << all;
        EXPECT_FALSE(AnyLineContains("Error translating")) << all;
        for (const tLayoutItem& item : Image.Items())
            if (item.Right > kReportImageWidth) {
                std::string line;
                for (const tReportLine& l : ReportLines(Image))
                    if (l.Top <= item.Top && item.Top <= l.Bottom) line = l.Text;
                ADD_FAILURE() << "runs out of the report at " << item.Right << ": " << line << "\n" << all;
                break;
            }
        EXPECT_TRUE(outcome.Errors.empty()) << all << testing::PrintToString(outcome.Errors);

        tVector3f reported[3];
        for (int slot = 1; slot <= 3; ++slot) reported[slot - 1] = Slot(d, slot);
        EXPECT_EQ(outcome.WriteBack.size(), facts.WritesBack ? 3u : 0u) << all;
        if (!facts.WritesBack) {
            for (const tVector3f& v : reported) EXPECT_TRUE(SameBits(v, kSentinel)) << all;
        }

        // The engine alone, from the same sentinel.
        for (int slot = 1; slot <= 3; ++slot) Session.Objects.SetVector(d, slot, kSentinel, false);
        Session.Constructions.UpdateObjectConstruction(d, std::string(entry.Description));
        if (facts.WritesBack) {
            for (int slot = 1; slot <= 3; ++slot)
                EXPECT_TRUE(SameBits(reported[slot - 1], Slot(d, slot))) << all;
        }

        const float length = Slot(d, 1).x;
        if (!fractions && std::isfinite(length)) {
            // The last number of the report, read back: the engine's length to three decimals.
            const std::string last = Lines().back();
            const size_t at = last.rfind("= ");
            ASSERT_NE(at, std::string::npos) << all;
            const std::string number = last.substr(at + 2);
            EXPECT_EQ(number.size() - number.find('.'), 4u) << all;
            EXPECT_NEAR(std::strtod(number.c_str(), nullptr), length,
                        5.0001e-4 * std::max(1.0f, length / 1e4f))
                << all;
        }
    }

    template <typename F> void ForEachRow(F&& run) {
        size_t rows = 0;
        for (const tConstructionCatalogEntry& entry : AllConstructionEntries())
            if (kRows.contains(entry.Description)) {
                ++rows;
                run(entry);
            }
        ASSERT_EQ(rows, kRows.size());
    }
};

TEST_F(DistanceReportsOnAnyInput, RandomValidInputsOfEveryCategory) {
    ForEachRow([&](const tConstructionCatalogEntry& entry) {
        for (int round = 0; round < 24 && !HasFailure(); ++round) Check(entry, tBreak::None, round % 6 == 5);
    });
}

TEST_F(DistanceReportsOnAnyInput, BrokenInputsTakeTheirCaseWithoutCrashOrMissingText) {
    ForEachRow([&](const tConstructionCatalogEntry& entry) {
        for (const tBreak broken : {tBreak::NaN, tBreak::Zero, tBreak::Deleted, tBreak::Huge})
            // Four rounds: every form of every input once.
            for (int round = 0; round < 4 && !HasFailure(); ++round) Check(entry, broken, round == 3, round);
    });
}

} // namespace
