// QPainter drawing of a figure and its PDF and SVG files.
#include "TavikFigurePainter.h"

#include "TavikFigureSvg.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>

#include <cmath>

namespace {

// Pixels per inch of a PDF page; a figure pixel is 1/96 inch.
constexpr int kPdfResolution = 1200;

QColor ToQColor(const tFigureColor& c, double alpha = 1) {
    return QColor::fromRgbF(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
                            static_cast<float>(alpha));
}

// Sets the pen and brush for one shape at scale k. A stroke width of zero or less means no outline
// at all; otherwise the width grows with k, so lines keep their look on a finer device.
void Style(QPainter& p, const tFigureShape& s, double k) {
    if (s.StrokeWidth > 0) {
        QPen pen(ToQColor(s.Stroke), s.StrokeWidth * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        // Qt measures dash patterns in pen widths, so the dashes scale along with the stroke.
        if (s.Dashed) pen.setDashPattern({6, 4});
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(s.Filled ? QBrush(ToQColor(s.Fill, s.FillOpacity)) : QBrush(Qt::NoBrush));
}

QFont FigureFont(double pixels) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Places the text by its anchor, using the combined width of text and subscript. A middle-anchored
// label 40 pixels wide in all starts 20 pixels left of Centre.x. Centre.y is the baseline that
// drawText uses.
void Text(QPainter& p, const tFigureShape& s, double k) {
    const QFont main = FigureFont(s.FontSize * k), sub = FigureFont(s.FontSize * 0.7 * k);
    const QString text = QString::fromStdString(s.Text), subscript = QString::fromStdString(s.Subscript);
    const double width = QFontMetricsF(main).horizontalAdvance(text) +
                         (subscript.isEmpty() ? 0 : QFontMetricsF(sub).horizontalAdvance(subscript));
    double x = s.Centre.x * k;
    if (s.Anchor == tFigureAnchor::Middle) x -= width / 2;
    if (s.Anchor == tFigureAnchor::End) x -= width;
    const double y = s.Centre.y * k;
    // Text is painted in the fill colour; the stroke settings do not apply to it.
    p.setPen(ToQColor(s.Fill));
    p.setFont(main);
    p.drawText(QPointF(x, y), text);
    if (!subscript.isEmpty()) {
        p.setFont(sub);
        // The subscript starts where the main text ends, at 0.7 of the size and 0.3 font sizes
        // lower.
        p.drawText(QPointF(x + QFontMetricsF(main).horizontalAdvance(text), y + s.FontSize * 0.3 * k), subscript);
    }
}

// Points and Centre are scaled by k; the ellipse Angle is not, since it is in degrees.
void Shape(QPainter& p, const tFigureShape& s, double k) {
    QPolygonF points;
    for (const tFigurePoint& q : s.Points) points << QPointF(q.x * k, q.y * k);
    switch (s.Kind) {
    case tFigureShapeKind::Line:
        Style(p, s, k);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(points);
        break;
    case tFigureShapeKind::Polygon:
        Style(p, s, k);
        p.drawPolygon(points);
        break;
    case tFigureShapeKind::Ellipse:
        Style(p, s, k);
        p.save();
        // Translating first makes the rotation turn about the ellipse centre. The restore undoes
        // both, so the next shape starts untransformed.
        p.translate(s.Centre.x * k, s.Centre.y * k);
        p.rotate(s.Angle);
        p.drawEllipse(QPointF(0, 0), s.Rx * k, s.Ry * k);
        p.restore();
        break;
    case tFigureShapeKind::Text:
        Text(p, s, k);
        break;
    }
}

// The page is the figure size in millimetres: 400 pixels at 0.25 mm each give 100 mm. At 1200 dots
// per inch, each figure pixel becomes 12.5 device dots, which is the scale passed to PaintFigure.
bool WritePdf(const tFigure& figure, QSaveFile& file) {
    QPdfWriter pdf(&file);
    pdf.setCreator(QStringLiteral("Kelvarion3D"));
    pdf.setTitle(QStringLiteral("Arbeitsblatt-Grafik"));
    pdf.setResolution(kPdfResolution);
    const double mm = figure.MillimetresPerPixel;
    pdf.setPageSize(QPageSize(QSizeF(figure.Width * mm, figure.Height * mm), QPageSize::Millimeter));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    PaintFigure(painter, figure, kPdfResolution / 96.0);
    return painter.end();
}

} // namespace

// Paints white first so the page is opaque, and clips to the page so nothing spills past its
// edges. Paper, axes and objects follow in that order, each layer drawn over the earlier ones. The
// save and restore leave the caller's hints and clip as they were.
void PaintFigure(QPainter& p, const tFigure& figure, double k) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF page(0, 0, figure.Width * k, figure.Height * k);
    p.fillRect(page, Qt::white);
    p.setClipRect(page);
    for (const tFigureShape& s : figure.Paper) Shape(p, s, k);
    for (const tFigureShape& s : figure.Axes) Shape(p, s, k);
    for (const tFigureObject& o : figure.Objects)
        for (const tFigureShape& s : o.Shapes) Shape(p, s, k);
    p.restore();
}

bool WriteFigureFile(const tFigure& Figure, const QString& FileName, QString& Error) {
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly)) {
        Error = file.errorString();
        return false;
    }
    bool written = false;
    if (FileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        written = WritePdf(Figure, file);
    } else {
        const std::string svg = FigureToSvg(Figure);
        written = file.write(svg.data(), static_cast<qint64>(svg.size())) == static_cast<qint64>(svg.size());
    }
    // When the write fell short, commit is not tried. cancelWriting drops the unfinished copy, and
    // a fixed message stands in when Qt gives no reason.
    if (!written || !file.commit()) {
        Error = file.errorString().isEmpty() ? QStringLiteral("the file could not be written") : file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}
