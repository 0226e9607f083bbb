// The joined report table and its lookup.
#include "TavikReportTable.h"

#include <algorithm>
#include <vector>

namespace {

// InFamilyOrder owns every row, and ByDescription holds pointers into its buffer, so InFamilyOrder
// must not grow once those pointers are taken.
struct tSortedRows {
    std::vector<tReportRow> InFamilyOrder;
    std::vector<const tReportRow*> ByDescription;
};

const tSortedRows& Rows() {
    // The table is joined and sorted once, on the first call, and then shared by every lookup.
    static const tSortedRows rows = [] {
        tSortedRows r;
        for (const auto part : {ReportRowsConstructions(), ReportRowsMappings(), ReportRowsIntersections(),
                                ReportRowsDistances(),
                                ReportRowsAngles()})
            r.InFamilyOrder.insert(r.InFamilyOrder.end(), part.begin(), part.end());
        for (const tReportRow& row : r.InFamilyOrder) r.ByDescription.push_back(&row);
        // stable_sort keeps the family order among rows with equal descriptions, so a duplicate
        // description finds the row of the earlier family.
        std::stable_sort(
            r.ByDescription.begin(), r.ByDescription.end(),
            [](const tReportRow* a, const tReportRow* b) { return a->Description < b->Description; });
        return r;
    }();
    return rows;
}

} // namespace

std::span<const tReportRow> AllReportRows() {
    return Rows().InFamilyOrder;
}

const tReportRow* FindReportRow(std::string_view description) {
    const auto& sorted = Rows().ByDescription;
    // This is a binary search over the sorted pointers that compares a row's description with the
    // string_view searched for.
    const auto it =
        std::lower_bound(sorted.begin(), sorted.end(), description,
                         [](const tReportRow* row, std::string_view d) { return row->Description < d; });
    // lower_bound gives the first row not less than the description, so only an exact equal counts
    // as found.
    return it != sorted.end() && (*it)->Description == description ? *it : nullptr;
}

const char* ReportStateName(tReportState state) {
    switch (state) {
    case tReportState::Routine:
        return "routine";
    case tReportState::NoReport:
        return "no report";
    case tReportState::NotYet:
        return "not yet";
    }
    // This is reached only for a value outside the enumerators.
    return "not yet";
}
