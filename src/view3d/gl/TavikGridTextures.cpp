// Paints the coordinate-grid textures of the three coordinate planes and the striped axes texture.
#include "TavikGridTextures.h"

#include "TavikGridLayout.h"
#include "TavikRounding.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace {

// Passes red, green, blue and alpha straight to QColor's integer constructor.
QColor ToQColor(const tColorRGBA& c) {
    return QColor(c.r, c.g, c.b, c.a);
}

// Each position becomes a 2-pixel line across the whole texture, as a column, a row or both. Flat
// caps stop each stroke exactly at 0 and at size instead of extending past the ends.
void DrawLines(QPainter& p, const std::vector<int>& positions, const QColor& color, int size, bool vertical,
               bool horizontal) {
    p.setPen(QPen(color, 2, Qt::SolidLine, Qt::FlatCap));
    for (int pos : positions) {
        if (vertical) p.drawLine(pos, 0, pos, size);
        if (horizontal) p.drawLine(0, pos, size, pos);
    }
}

// Paints the layers from weakest to strongest, so where positions coincide the later layer wins:
// background, 1-pixel border, unit lines, five-unit lines, ten-unit lines in the foreground
// colour, then the 3-pixel axes through the centre.
QImage BaseGrid(int planeWidth, const tGridColors& colors, QImage::Format format) {
    const int s = kPlaneGridTextureSize;
    QImage image(s, s, format);
    QPainter p(&image);
    // Without antialiasing every stroke covers whole pixels in the exact theme colours, never
    // blends of them.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, s, s, ToQColor(colors.Background));
    p.setPen(QPen(ToQColor(colors.Foreground), 1));
    p.drawRect(0, 0, s - 1, s - 1);
    const tGridLines lines = GridLinePositions(s, planeWidth);
    DrawLines(p, lines.Unit, ToQColor(colors.UnitLine), s, true, true);
    DrawLines(p, lines.Five, ToQColor(colors.FiveUnitLine), s, true, true);
    DrawLines(p, lines.Ten, ToQColor(colors.Foreground), s, true, true);
    // For the 2048-pixel texture this is 1024, the centre row and column that the fixed positions
    // in LayoutOf are built around.
    const int c = RoundHalfEven(s / 2.0);
    p.setPen(QPen(ToQColor(colors.Foreground), 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(0, c, s, c);
    p.drawLine(c, 0, c, s);
    return image;
}

// Text whose top-left corner is at (x, y).
void DrawTextAt(QPainter& p, int x, int y, const QString& text) {
    // The 400 × 200 box only anchors the text: with top-left alignment and TextDontClip, its size
    // neither moves nor cuts the text.
    p.drawText(QRect(x, y, 400, 200), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
}

QFont AxisFont(int pixelSize) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setItalic(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

struct tAxisName {
    int x, y;           // the letter ("x", "y" or "z", or "x" of "x1")
    int indexX, indexY; // the index digit of the second labelling
    const char* letter; // first labelling
    const char* index;  // second labelling
};

// arrows holds one triangle per axis, tip first, then the two base corners. A sign of −1 pairs
// with an arrowhead at the 0 end of its axis (left or top) and negates the numbers printed along
// that axis.
struct tPlaneLayout {
    QPoint arrows[2][3];
    tAxisName names1[2]; // AxeDescription 1
    tAxisName names2[2]; // AxeDescription 2
    int horizontalSign, verticalSign;
};

// Fixed positions for the 2048-pixel texture. For example, the XY horizontal arrowhead has its tip
// at (2048, 1024) and its base 25 pixels back, 16 pixels wide. XZ, and any other value, falls
// through to the last return, whose horizontal arrowhead sits at the left edge until
// PaintPlaneGridTexture mirrors the picture.
tPlaneLayout LayoutOf(tGridPlane plane) {
    switch (plane) {
    case tGridPlane::XY:
        return {{{QPoint(2048, 1024), QPoint(2023, 1016), QPoint(2023, 1032)},
                 {QPoint(1024, 2048), QPoint(1016, 2023), QPoint(1032, 2023)}},
                {{1044, 2008, 0, 0, "x", ""}, {2018, 1037, 0, 0, "y", ""}},
                {{1044, 2008, 1057, 2018, "x", "1"}, {2008, 1037, 2018, 1050, "x", "2"}},
                1,
                1};
    case tGridPlane::YZ:
        return {{{QPoint(2048, 1024), QPoint(2023, 1016), QPoint(2023, 1032)},
                 {QPoint(1024, 0), QPoint(1016, 25), QPoint(1032, 25)}},
                {{1044, 13, 0, 0, "z", ""}, {2018, 984, 0, 0, "y", ""}},
                {{1044, 13, 1054, 26, "x", "3"}, {2008, 976, 2018, 989, "x", "2"}},
                1,
                -1};
    case tGridPlane::XZ:
        break;
    }
    return {{{QPoint(0, 1024), QPoint(25, 1016), QPoint(25, 1032)},
             {QPoint(1024, 0), QPoint(1016, 25), QPoint(1032, 25)}},
            {{1044, 13, 0, 0, "z", ""}, {20, 984, 0, 0, "x", ""}},
            {{1044, 13, 1054, 26, "x", "3"}, {20, 976, 30, 989, "x", "1"}},
            -1,
            -1};
}

} // namespace

QImage PaintPlaneGridTexture(tGridPlane Plane, int PlaneWidth, int AxeDescription, bool DarkMode,
                             QImage::Format Format) {
    const tGridColors colors = GridColors(DarkMode);
    const QColor fg = ToQColor(colors.Foreground), bg = ToQColor(colors.Background);
    const int s = kPlaneGridTextureSize;
    const int c = RoundHalfEven(s / 2.0);
    QImage image = BaseGrid(PlaneWidth, colors, Format);
    const tPlaneLayout layout = LayoutOf(Plane);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setPen(QPen(fg, 1));
        p.setBrush(fg);
        // The triangles are filled with the foreground brush, which is cleared right after so
        // nothing drawn later gets a fill.
        for (const auto& arrow : layout.arrows) p.drawPolygon(QPolygon({arrow[0], arrow[1], arrow[2]}));
        p.setBrush(Qt::NoBrush);

        // Axis names: 18 pt (24 pixels), the index digits 14 pt (19 pixels).
        const tAxisName* names = AxeDescription == 2 ? layout.names2 : layout.names1;
        for (int i = 0; i < 2; ++i) {
            // The letter font is set on every pass because the second labelling leaves the smaller
            // index font active.
            p.setFont(AxisFont(24));
            DrawTextAt(p, names[i].x, names[i].y, QString::fromLatin1(names[i].letter));
            if (AxeDescription == 2) {
                p.setFont(AxisFont(19));
                DrawTextAt(p, names[i].indexX, names[i].indexY, QString::fromLatin1(names[i].index));
            }
        }

        // Numbers every 10 units, 15 pt (20 pixels), on the background colour, with their 1-pixel lines.
        const QFont numberFont = AxisFont(20);
        p.setFont(numberFont);
        const QFontMetrics metrics(numberFont);
        for (const tGridNumber& number : GridNumbers(s, PlaneWidth)) {
            const int pos = number.Position;
            for (int axis = 0; axis < 2; ++axis) {
                // Each grid number is printed on both axes at the same pixel position, negated on
                // an axis whose sign is −1.
                const int value = number.Value * (axis == 0 ? layout.horizontalSign : layout.verticalSign);
                const QString text = QString::number(value);
                const int w = metrics.horizontalAdvance(text), h = metrics.height();
                QRect box;
                if (axis == 0) {
                    // Line and number are both skipped unless the text's width fits on either side
                    // of the position inside the texture. For example, with w = 30 a position of
                    // 20 fails, since 20 − 30 ≤ 0.
                    if (!(pos - w > 0 && pos + w < s)) continue;
                    p.setPen(QPen(fg, 1));
                    p.drawLine(pos, 0, pos, s);
                    // Centred under the position, 5 pixels below the horizontal axis.
                    box = QRect(pos - w / 2, c + 5, w, h);
                } else {
                    if (!(pos - h > 0 && pos + h < s)) continue;
                    p.setPen(QPen(fg, 1));
                    p.drawLine(0, pos, s, pos);
                    // Centred vertically on the position, 6 pixels right of the vertical axis.
                    box = QRect(c + 6, pos - h / 2, w, h);
                }
                // The background fill hides the grid lines behind the digits.
                p.fillRect(box, bg);
                p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
            }
        }
    }
    // Only XZ is mirrored left to right.
    if (Plane == tGridPlane::XZ) return image.mirrored(true, false);
    return image;
}

// The stripes run along the height only, so Width just sets how many identical columns the image
// has. Unit, five- and ten-unit stripes are painted in that order so the stronger ones cover the
// weaker.
QImage PaintAxesGridTexture(int LineLength, bool DarkMode, int Width, QImage::Format Format) {
    const tGridColors colors = GridColors(DarkMode);
    const int s = kAxesGridTextureSize;
    QImage image(Width, s, Format);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, Width, s, ToQColor(colors.Background));
    const tGridLines lines = GridLinePositions(s, LineLength);
    auto stripes = [&](const std::vector<int>& positions, const tColorRGBA& color) {
        p.setPen(QPen(ToQColor(color), 2, Qt::SolidLine, Qt::FlatCap));
        for (int pos : positions) p.drawLine(0, pos, Width, pos);
    };
    stripes(lines.Unit, colors.UnitLine);
    stripes(lines.Five, colors.FiveUnitLine);
    stripes(lines.Ten, colors.Foreground);
    // Ending the painter before returning makes sure all stripes are in the image that leaves the
    // function.
    p.end();
    return image;
}
