// Running the report of one object: choosing its routine from the table, printing it onto a layout from
// the first line to the trimmed end, and what it wrote back and into the error report.
#pragma once

#include "TavikReportTable.h"

#include <string>
#include <vector>

// The report window's image: 892 pixels wide, printed into 8000 pixels and trimmed afterwards.
inline constexpr int kReportImageWidth = 892;
inline constexpr int kReportImageHeight = 8000;

struct tReportOutcome {
    bool ObjectFound = false;        // the object exists (otherwise nothing was printed)
    std::string Description;         // its construction description
    const tReportRow* Row = nullptr; // the table's row; nullptr when no row serves the description
    std::vector<tWrittenSlot> WriteBack;
    // Entries the report made in the error report, each without its time line; the error report keeps
    // what it held before when the report made none.
    std::vector<std::string> Errors;
};

// Prints the report of `objectName` into `image` (sized to the report window's width and 8000 pixels, then
// trimmed) in the canvas's current colours and number mode. An object without a row, or a "not yet" row,
// gives an empty report; a "no report" row the single sentence of text 1.
tReportOutcome PrintReport(const tReportEnvironment& environment, tCanvasReportProcedures& canvas,
                           tNotationLayout& image, const std::string& objectName,
                           tCanvasColor background = kCanvasWhite);
