// The report table: every construction description has exactly one row, routines are present where the
// row says so, "no report" rows print text 1 alone, and the list of descriptions still waiting for their
// routine.
#include "ReportFixture.h"
#include "TavikConstructionCatalog.h"
#include "TavikReportTable.h"

#include <map>

namespace {

TEST(ReportTable, EveryCatalogDescriptionHasExactlyOneRowAndNoOtherRowExists) {
    std::map<std::string_view, int> rows;
    // Counts the rows per description; a description listed twice ends up with a count of 2.
    for (const tReportRow& row : AllReportRows()) ++rows[row.Description];
    for (const tConstructionCatalogEntry& entry : AllConstructionEntries()) {
        // The map's operator[] adds any catalog description that has no row with a count of 0.
        // This both fails here and makes every catalog description a key for the size check below.
        EXPECT_EQ(rows[entry.Description], 1) << entry.Description;
        const tReportRow* row = FindReportRow(entry.Description);
        ASSERT_NE(row, nullptr) << entry.Description;
        EXPECT_EQ(row->Description, entry.Description);
        // A row counts as Routine exactly when it has a routine pointer; a NoReport or NotYet row
        // must have none.
        EXPECT_EQ(row->State == tReportState::Routine, row->Routine != nullptr) << entry.Description;
    }
    // Every catalog description is already a key, so a larger map means some row describes a kind
    // the catalog does not have.
    EXPECT_EQ(rows.size(), AllConstructionEntries().size()) << "a row whose description the catalog lacks";
    // Lookups compare exactly: an empty string, a trailing space and lower case all find nothing.
    EXPECT_EQ(FindReportRow(""), nullptr);
    EXPECT_EQ(FindReportRow("CONSTRUCTION:INTERSECTION_BY_LINE_LINE "), nullptr);
    EXPECT_EQ(FindReportRow("construction:intersection_by_line_line"), nullptr);
}

// The expected flag tells whether a run still writes the computed result back to the object.
TEST(ReportTable, RowsOnPurposeWithoutReport) {
    // The kinds whose report is the single sentence "Keine Rechnung darstellbar.", and whether their result
    // is still written back.
    const std::map<std::string_view, bool> expected = {
        {"CONSTRUCTION:POINT_BY_CYLINDER", true},
        {"CONSTRUCTION:INTERSECTION_BY_LINE_CONE_1", true},
        {"CONSTRUCTION:INTERSECTION_BY_SEGMENT_CONE_2", true},
        {"CONSTRUCTION:TEXT", true},
        {"CONSTRUCTION:REFLECTION_VECTOR_ABOUT_LINE", true},
        {"CALCULATION:DISTANCE_SEGMENT_SEGMENT", false},
    };
    for (const auto& [description, writesBack] : expected) {
        const tReportRow* row = FindReportRow(description);
        ASSERT_NE(row, nullptr) << description;
        EXPECT_EQ(row->State, tReportState::NoReport) << description;
        EXPECT_EQ(row->WritesBack, writesBack) << description;
    }
    EXPECT_EQ(FindReportRow("CONSTRUCTION:INTERSECTION_BY_LINE_LINE")->State, tReportState::Routine);
    EXPECT_EQ(FindReportRow("CALCULATION:DISTANCE_POINT_POINT")->State, tReportState::Routine);
}

// Not a check of behaviour: the list of descriptions whose routine is still to be written, printed for
// whoever writes them, and the count so that the list only ever shrinks on purpose.
TEST(ReportTable, ListsTheDescriptionsStillWithoutRoutine) {
    std::map<std::string, std::vector<std::string_view>> byFamily;
    // Gathers the NotYet rows of one family's row list under that family's name; std::map then
    // prints the families in alphabetical order.
    const auto collect = [&](const char* family, std::span<const tReportRow> rows) {
        for (const tReportRow& row : rows)
            if (row.State == tReportState::NotYet) byFamily[family].push_back(row.Description);
    };
    collect("constructions", ReportRowsConstructions());
    collect("mappings", ReportRowsMappings());
    collect("intersections", ReportRowsIntersections());
    collect("distances", ReportRowsDistances());
    collect("angles", ReportRowsAngles());
    size_t total = 0;
    for (const auto& [family, descriptions] : byFamily) {
        std::string list;
        for (const std::string_view d : descriptions) list += "\n  " + std::string(d);
        // Printed to standard output so that the remaining work shows in the test log.
        std::cout << "[ not yet  ] " << family << " (" << descriptions.size() << "):" << list << "\n";
        total += descriptions.size();
    }
    size_t routines = 0, noReport = 0;
    for (const tReportRow& row : AllReportRows()) {
        // Each comparison adds 1 or 0, so the loop counts the Routine and NoReport rows over all
        // rows.
        routines += row.State == tReportState::Routine;
        noReport += row.State == tReportState::NoReport;
    }
    // NotYet rows from the five family lists, plus Routine and NoReport rows from all rows, must
    // add up to the catalog size. The count only holds if the five lists together hold every
    // NotYet row.
    EXPECT_EQ(total + routines + noReport, AllConstructionEntries().size());
    EXPECT_EQ(ReportStateName(tReportState::NotYet), std::string("not yet"));
}

using ReportTableRuns = ReportFixture;

TEST_F(ReportTableRuns, ANoReportRowPrintsTextOneAndStillWritesBack) {
    const std::string l = Make("l", "LINE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}});
    const std::string k = Make("k", "CONE:POINT_VECTOR_ANGLE", {{5, 0, -5}, {0, 0, 10}, {30, 0, 0}});
    const std::string s = Construct("CONSTRUCTION:INTERSECTION_BY_LINE_CONE_1", "POINT", {l, k});
    // A sentinel value is put into the result slot so that a write-back shows as a change.
    Session.Objects.SetVector(s, 1, {123, 456, 789}, false);
    const tReportOutcome outcome = Report(s);
    EXPECT_EQ(Texts(), std::vector<int>{1});
    EXPECT_EQ(Lines(), std::vector<std::string>{"Keine Rechnung darstellbar."});
    ASSERT_FALSE(outcome.WriteBack.empty());
    const tVector3f written = Slot(s, 1);
    // The report's only text is 1, yet it still replaced the sentinel with a computed result.
    EXPECT_FALSE(SameBits(written, tVector3f{123, 456, 789}));
    // Restores the sentinel and recomputes by the construction engine: the report must have
    // written bit for bit what an ordinary update writes.
    Session.Objects.SetVector(s, 1, {123, 456, 789}, false);
    Session.Constructions.UpdateObjectConstruction(s, "CONSTRUCTION:INTERSECTION_BY_LINE_CONE_1");
    EXPECT_TRUE(SameBits(Slot(s, 1), written));
}

TEST_F(ReportTableRuns, ANoReportRowWithoutWriteBackLeavesTheObjectAlone) {
    const std::string a = Make("a", "SEGMENT:POINT_POINT", {{0, 0, 0}, {1, 0, 0}});
    const std::string b = Make("b", "SEGMENT:POINT_POINT", {{0, 1, 0}, {1, 1, 0}});
    const std::string d = Construct("CALCULATION:DISTANCE_SEGMENT_SEGMENT", "DISTANCE", {a, b});
    // With no write-back for this kind, the preset 7 must stay exactly as it is after the run.
    Session.Objects.SetVector(d, 1, {7, 0, 0}, false);
    const tReportOutcome outcome = Report(d);
    EXPECT_EQ(Texts(), std::vector<int>{1});
    EXPECT_TRUE(outcome.WriteBack.empty());
    EXPECT_TRUE(SameBits(Slot(d, 1), {7, 0, 0}));
}

TEST_F(ReportTableRuns, NotYetRowsAndUnservedDescriptionsGiveAnEmptyReport) {
    const std::string a = Make("a", "POINT", {{1, 2, 3}});
    const std::string b = Make("b", "POINT", {{4, 5, 6}});
    // Any row still waiting for its routine (none once every family is complete).
    for (const tReportRow& row : AllReportRows()) {
        if (row.State != tReportState::NotYet) continue;
        const tConstructionCatalogEntry* entry = FindConstructionEntry(row.Description);
        ASSERT_NE(entry, nullptr) << row.Description;
        const std::string notYet =
            Construct(std::string(row.Description), std::string(entry->ResultCategory), {a, b});
        const tReportOutcome waiting = Report(notYet);
        EXPECT_TRUE(waiting.ObjectFound);
        EXPECT_TRUE(Lines().empty()) << row.Description;
        EXPECT_TRUE(waiting.WriteBack.empty()) << row.Description;
        break;
    }
    tReportOutcome outcome;

    // An unknown description still finds the object but no table row, so the report is empty.
    const std::string odd = Construct("CONSTRUCTION:NO_SUCH_THING", "POINT", {a});
    outcome = Report(odd);
    EXPECT_TRUE(outcome.ObjectFound);
    EXPECT_EQ(outcome.Row, nullptr);
    EXPECT_TRUE(Lines().empty());
    outcome = Report(a); // a free object has no description
    EXPECT_EQ(outcome.Row, nullptr);
    EXPECT_TRUE(Lines().empty());
    // A name with no object gives ObjectFound false rather than a failure.
    outcome = Report("nobody");
    EXPECT_FALSE(outcome.ObjectFound);
    EXPECT_TRUE(Lines().empty());
}

} // namespace

// The list of written slots names every slot the engine changed, also those beyond the category's own (a point on
// a plane keeps a copy of its plane there), with the value each holds afterwards.
TEST_F(ReportTableRuns, TheWriteBackListNamesEverySlotTheEngineChanged) {
    const std::string plane = Make("E", "PLANE:POINT_VECTOR_VECTOR", {{1, 1, 1}, {1, 0, 0}, {0, 0, 2}});
    const std::string point = Construct("CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR_VECTOR)", "POINT", {plane});
    // Two slots beyond the point's own are seeded, so that a value the engine writes there differs
    // from the snapshot.
    Session.Objects.SetVector(point, 3, {-1, 0, 0}, false);
    Session.Objects.SetVector(point, 5, {0.5f, 0, 0}, false);
    // Snapshot of all slots before the run, stored at index slot - 1 because slots count from 1.
    std::array<tVector3f, kSlotCount> before{};
    for (int slot = 1; slot <= kSlotCount; ++slot) before[static_cast<size_t>(slot - 1)] = Slot(point, slot);

    const tReportOutcome outcome = Report(point);

    std::map<int, tVector3f> listed;
    // Maps each listed slot to its value; if a slot were listed twice, the later entry would win.
    for (const tWrittenSlot& written : outcome.WriteBack) listed[written.Slot] = written.Value;
    ASSERT_TRUE(listed.count(1)) << "the point itself";
    int changed = 0;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const tVector3f now = Slot(point, slot);
        // Compared by bits, so a slot that held NaN before and after counts as unchanged.
        if (SameBits(now, before[static_cast<size_t>(slot - 1)])) continue;
        ++changed;
        ASSERT_TRUE(listed.count(slot)) << "slot " << slot << " changed but is not listed";
        EXPECT_TRUE(SameBits(listed[slot], now)) << "slot " << slot;
    }
    // At least two slots changed: the point itself and at least one slot beyond it.
    EXPECT_GT(changed, 1) << "the engine writes more than the point";
}
