// Exporting a report: a PDF whose text carries the report and the footer on every page, split between
// lines; a PNG of the whole report with the footer; a failed export that leaves nothing behind.
#include "ReportWindowsTestSupport.h"

#include "TavikNotationPainter.h"
#include "TavikQtFontMetrics.h"
#include "TavikReportExport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The text of a PDF as pdftotext reads it; pages are separated by form feeds.
QString PdfText(const QString& path) {
    QProcess process;
    // With "-layout" the text keeps its lines, and "-" sends it to standard output.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // After 30 seconds, or on any failure, a marker string is returned so the content checks fail
    // and show it instead of reading partial output.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A fixed footer keeps the exported text the same on every run.
tReportFooter FixedFooter() {
    return {QStringLiteral("Erstellt mit Kelvarion3D"), QStringLiteral("Datum: 17.12.2026"),
            QStringLiteral("Uhrzeit: 01:30")};
}

} // namespace

TEST_F(ReportWindowsTest, ExportingAsPdfWritesTheReportAndTheFooterOnEveryPage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bericht.pdf"));
    OpenReport(CrossingLines());
    // The file name comes from this hook instead of a dialog, and errors are collected to be
    // counted.
    Report().GetExportFileName = [&path] { return path; };
    QStringList errors;
    Report().ShowError = [&errors](const QString& e) { errors << e; };
    Report().ButtonSave->click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(QFile::exists(path));
    const QString text = PdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Es sollen zwei Geraden"))) << text.toStdString();
    // ReportPdfPageCount gives the expected number of pages: the footer text appears once on each,
    // and the last page number reads as, for example, "3/3".
    const int pages = ReportPdfPageCount(Report().ReportImage());
    EXPECT_EQ(text.count(QStringLiteral("Erstellt mit Kelvarion3D")), pages);
    EXPECT_EQ(text.count(QStringLiteral("Datum: ")), pages);
    EXPECT_TRUE(text.contains(QStringLiteral("%1/%1").arg(pages)));
    // Only the PDF remains in the folder: the export leaves no temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("bericht.pdf")});
}

TEST_F(ReportWindowsTest, ALongReportIsSplitAcrossPagesBetweenItsLines) {
    const tQtFontMetrics metrics;
    tCanvasReportProcedures canvas(metrics);
    // Ninety printed lines on the report canvas, trimmed to their height, are long enough to need
    // more than one page.
    constexpr int kLines = 90;
    tNotationLayout image(kReportImageWidth, kReportImageHeight);
    canvas.SetActiveImage(image);
    canvas.ClearCanvas(kCanvasWhite);
    for (int i = 0; i < kLines; ++i) {
        canvas.PrintText("Zeile " + std::to_string(i + 1) + " eines langen Berichts.");
        canvas.NewLineTextToText();
    }
    canvas.TrimImage();
    const int count = ReportPdfPageCount(image);
    // At least two pages are needed, or the split between lines would go untested.
    ASSERT_GE(count, 2);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lang.pdf"));
    QString error;
    ASSERT_TRUE(ExportReport(image, path, FixedFooter(), error)) << error.toStdString();
    // Pages are split at form feeds; SkipEmptyParts drops the empty piece after the last one.
    const QStringList pages = PdfText(path).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), count);
    EXPECT_TRUE(pages.front().contains(QStringLiteral("Zeile 1 eines")));
    EXPECT_TRUE(pages.back().contains(QStringLiteral("Zeile %1 eines").arg(kLines)));
    for (int p = 0; p < count; ++p) {
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Erstellt mit Kelvarion3D"))) << p;
        // Each page carries its own number out of the total, for example "2/3".
        EXPECT_TRUE(pages[p].contains(QStringLiteral("%1/%2").arg(p + 1).arg(count))) << p;
    }
    // Every line is on exactly one page: none is cut in two.
    for (int i = 1; i <= kLines; ++i) {
        const QString line = QStringLiteral("Zeile %1 eines").arg(i);
        int found = 0;
        for (const QString& page : pages) found += page.count(line);
        EXPECT_EQ(found, 1) << i;
    }
}

TEST_F(ReportWindowsTest, ExportingAsPngWritesTheWholeReportWithTheFooterBelowIt) {
    QTemporaryDir dir;
    // The extension in upper case still selects PNG.
    const QString path = dir.filePath(QStringLiteral("bericht.PNG"));
    OpenReport(CrossingLines());
    QString error;
    const tNotationLayout& image = Report().ReportImage();
    ASSERT_TRUE(ExportReport(image, path, FixedFooter(), error)) << error.toStdString();
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), image.Width);
    // The picture keeps the report's width and adds a 30-pixel footer strip below it.
    EXPECT_EQ(picture.height(), image.Height + 30);
    int ink = 0;
    // Dark pixels (grey below 128) are counted only in that strip; more than 50 shows the footer
    // was drawn there.
    for (int y = image.Height; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) ++ink;
    EXPECT_GT(ink, 50) << "the footer is printed below the report";
}

TEST_F(ReportWindowsTest, AFailedExportSaysSoAndLeavesNothingBehind) {
    QTemporaryDir dir;
    // A folder that cannot exist: its parent is a file.
    const QString blocker = dir.filePath(QStringLiteral("datei"));
    {
        // An empty file named "datei" blocks the folder of the same name, so the export path below
        // it cannot be created.
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    OpenReport(CrossingLines());
    Report().GetExportFileName = [&blocker] { return blocker + QStringLiteral("/bericht.pdf"); };
    QStringList errors;
    Report().ShowError = [&errors](const QString& e) { errors << e; };
    Report().ButtonSave->click();
    // Exactly one error is shown, naming the file, and the folder still holds only the blocker.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("bericht.pdf")));
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Die Rechnung konnte nicht als \"bericht.pdf\" gespeichert")))
        << "the message comes from the translation table: " << errors[0].toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("datei")});

    // A name without a known extension becomes a PDF.
    const QString plain = dir.filePath(QStringLiteral("ohne"));
    Report().GetExportFileName = [&plain] { return plain; };
    // No new error is added, and the plain name gains ".pdf".
    Report().ButtonSave->click();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(QFile::exists(plain + QStringLiteral(".pdf")));
}
