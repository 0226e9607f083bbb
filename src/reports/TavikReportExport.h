// Exporting a printed report: a PDF (A4, vector text, split across pages at line boundaries) or a PNG of the
// whole report, each with the footer "Erstellt mit Kelvarion3D", date, time (and on PDF pages n/m).
#pragma once

#include "TavikNotationLayout.h"

#include <QDateTime>
#include <QString>

class tLanguage;

struct tReportFooter {
    QString CreatedWith; // "Erstellt mit Kelvarion3D"
    QString Date;        // "Datum: 17.12.2026"
    QString Time;        // "Uhrzeit: 01:30"
};

// The footer's texts from the translation table for the given moment.
tReportFooter ReportFooter(const tLanguage& Language, const QDateTime& Moment);

// Writes the report to `FileName`; its extension (".pdf" or ".png", any case) chooses the format. The file
// is written to a temporary file next to it and renamed only when complete, so a failed export leaves
// nothing behind. False with a reason in `Error` when the format is unknown or the file cannot be written.
bool ExportReport(const tNotationLayout& Report, const QString& FileName, const tReportFooter& Footer,
                  QString& Error);

// The number of PDF pages the report takes (a page is cut only between lines).
int ReportPdfPageCount(const tNotationLayout& Report);
