// Report export to PDF and PNG through a save file that is committed only when complete.
#include "TavikReportExport.h"

#include "TavikLanguages.h"
#include "TavikNotationPainter.h"
#include "TavikNotationReading.h"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <vector>

namespace {

// A4 at 96 pixels per inch, with margins and a footer strip, in page pixels.
constexpr double kPageWidth = 210.0 / 25.4 * 96.0;
// These work out to about 793.7 × 1122.5 page pixels.
constexpr double kPageHeight = 297.0 / 25.4 * 96.0;
constexpr double kMargin = 40.0;
constexpr double kFooterHeight = 30.0;

// Only scales down to fit the width between the margins. Example: a report 1000 px wide gives
// (793.7 − 80)/1000 ≈ 0.714; narrower reports keep 1. A width of zero or below counts as 1.
double PageScale(const tNotationLayout& report) {
    return std::min(1.0, (kPageWidth - 2 * kMargin) / std::max(1, report.Width));
}

// Where each page begins and ends in report pixels: a page takes whole lines while they fit.
std::vector<std::pair<int, int>> PageSlices(const tNotationLayout& report) {
    // The usable page height converted to report pixels: about 1012 at scale 1, and larger when
    // the report is shrunk.
    const int room = static_cast<int>((kPageHeight - 2 * kMargin - kFooterHeight) / PageScale(report));
    std::vector<std::pair<int, int>> slices;
    int top = 0;
    for (const tReportLine& line : ReportLines(report)) {
        // Breaks before a line that would overflow, but not when the line already starts at the
        // page top; that keeps slices from being empty.
        if (line.Bottom - top > room && line.Top > top) {
            slices.emplace_back(top, line.Top);
            top = line.Top;
        }
        // A single line higher than a page is cut where the page ends.
        while (line.Bottom - top > room) {
            slices.emplace_back(top, top + room);
            top += room;
        }
    }
    // The rest goes to a last slice at least one pixel high; a report with no lines and height 0
    // gives the single slice (0,1).
    if (slices.empty() || top < report.Height) slices.emplace_back(top, std::max(top + 1, report.Height));
    return slices;
}

QFont FooterFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

// Uses A4 with no printer margins; the margins come from the painter translation below.
bool WritePdf(const tNotationLayout& report, QIODevice& device, const tReportFooter& footer) {
    QPdfWriter writer(&device);
    writer.setResolution(96);
    writer.setCreator(QStringLiteral("Kelvarion3D"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    const std::vector<std::pair<int, int>> slices = PageSlices(report);
    const double scale = PageScale(report);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    for (size_t i = 0; i < slices.size(); ++i) {
        // Every page after the first needs a new page, and a failure there ends the export.
        if (i > 0 && !writer.newPage()) return false;
        const auto [top, bottom] = slices[i];
        // Clipped text still stands in a PDF's content (and in its selectable text): texts of other pages
        // are left out of this page's copy.
        tNotationLayout page = report;
        const std::span<const tLayoutItem> items = page.Items();
        for (size_t k = 0; k < items.size(); ++k) {
            // A text straddling a page edge belongs to the page holding its vertical middle.
            // Example: Top 100 and Bottom 120 give middle 110.
            const int middle = (items[k].Top + items[k].Bottom) / 2;
            if (items[k].Kind == tItemKind::Text && (middle < top || middle >= bottom)) page.MutableItem(k).Size = 0;
        }
        painter.save();
        // Translate before scale, so the margin is in unscaled page pixels while the report's
        // coordinates are scaled.
        painter.translate(kMargin, kMargin);
        painter.scale(scale, scale);
        // The painter clips to the layout's height: cut it at the page's last line, then cover what lies
        // above the page's first line with the top margin.
        page.Height = bottom;
        // The origin (0, −top) moves the slice's top to just below the top margin.
        PaintNotationLayout(painter, page, QPoint(0, -top), false);
        painter.restore();
        painter.setClipping(false);
        painter.fillRect(QRectF(0, 0, kPageWidth, kMargin), Qt::white);
        painter.setFont(FooterFont());
        painter.setPen(Qt::black);
        // The footer strip sits 10 px into the footer band above the bottom margin, about 1062.5
        // to 1082.5 page pixels.
        const QRectF strip(kMargin, kPageHeight - kMargin - kFooterHeight + 10, kPageWidth - 2 * kMargin,
                           kFooterHeight - 10);
        painter.drawText(strip, Qt::AlignLeft | Qt::AlignVCenter,
                         footer.CreatedWith + QStringLiteral("    ") + footer.Date + QStringLiteral("    ") +
                             footer.Time);
        // Page numbers count from 1 out of the slice count, e.g. "2/5".
        painter.drawText(strip, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1/%2").arg(i + 1).arg(slices.size()));
    }
    return painter.end();
}

bool WritePng(const tNotationLayout& report, QIODevice& device, const tReportFooter& footer) {
    const int footerHeight = static_cast<int>(kFooterHeight);
    // The picture is the report plus a 30 px footer band below it. The white fill covers that
    // band, since PaintNotationLayout fills only the layout's own area.
    QImage picture(std::max(1, report.Width), std::max(1, report.Height) + footerHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PaintNotationLayout(painter, report);
    painter.setClipping(false);
    painter.setFont(FooterFont());
    painter.setPen(Qt::black);
    // The footer text is inset 10 px on each side and starts at the report's bottom edge.
    painter.drawText(QRect(10, report.Height, picture.width() - 20, footerHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     footer.CreatedWith + QStringLiteral("    ") + footer.Date + QStringLiteral("    ") +
                         footer.Time);
    painter.end();
    return picture.save(&device, "PNG");
}

} // namespace

// The translation keys are the German source texts; dates come out as day.month.year and times on
// a 24-hour clock.
tReportFooter ReportFooter(const tLanguage& language, const QDateTime& moment) {
    const auto translate = [&language](const char* key) {
        return QString::fromStdString(language.GetTranslation(tTranslationGroup::Translate, key));
    };
    return {translate("Erstellt mit Kelvarion3D"),
            translate("Datum: ") + moment.date().toString(QStringLiteral("dd.MM.yyyy")),
            translate("Uhrzeit: ") + moment.time().toString(QStringLiteral("HH:mm"))};
}

// Uses the same slicing as WritePdf, so the count matches the pages written.
int ReportPdfPageCount(const tNotationLayout& report) { return static_cast<int>(PageSlices(report).size()); }

bool ExportReport(const tNotationLayout& report, const QString& fileName, const tReportFooter& footer,
                  QString& error) {
    // The suffix is compared in lower case, so "Report.PDF" is accepted too.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("png")) {
        error = QStringLiteral("Unknown export format: ") + fileName;
        return false;
    }
    // QSaveFile writes to a temporary file; an existing file of that name is replaced only by
    // commit.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    const bool written = suffix == QLatin1String("pdf") ? WritePdf(report, file, footer)
                                                        : WritePng(report, file, footer);
    if (!written) {
        // Discards the partial output, so an existing file stays unchanged.
        file.cancelWriting();
        error = file.errorString();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
