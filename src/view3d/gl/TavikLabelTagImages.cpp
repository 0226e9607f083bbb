// Paints the label tags of the selection look: a yellow tag with a pointer at its bottom centre and its
// label (vector labels with an arrow over the letter), on the transparent magenta key.
#include "TavikLabelTagImages.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kKey(255, 0, 255);
const QColor kTagYellow(255, 230, 60);
const QColor kTagEdge(120, 90, 0);
const QColor kInk(20, 20, 20);

} // namespace

QImage PaintLabelTag(const tLabelTag& Tag) {
    QImage image(kLabelTagWidth, kLabelTagHeight, QImage::Format_RGB32);
    image.fill(kKey);
    QPainter p(&image);
    // The outline stays hard-edged so that no pixel mixes with the key colour.
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath tag;
    tag.addRoundedRect(QRectF(1, 1, 30, 23), 4, 4);
    QPolygonF pointer;
    pointer << QPointF(11, 23) << QPointF(21, 23) << QPointF(16, 31);
    tag.addPolygon(pointer);
    tag = tag.simplified();
    p.setPen(QPen(kTagEdge, 1));
    p.setBrush(kTagYellow);
    p.drawPath(tag);

    // The label: a letter with an optional index digit, the vector arrow above it.
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QString label = QString::fromStdString(Tag.Label);
    const QString letter = label.left(1), index = label.mid(1);
    QFont letterFont(QStringLiteral("Liberation Sans"));
    letterFont.setPixelSize(Tag.IsVector ? 14 : 16);
    letterFont.setBold(true);
    letterFont.setItalic(Tag.IsVector);
    QFont indexFont = letterFont;
    indexFont.setPixelSize(10);
    const QFontMetrics lm(letterFont), im(indexFont);
    const int lw = lm.horizontalAdvance(letter), iw = index.isEmpty() ? 0 : im.horizontalAdvance(index);
    const int total = lw + iw;
    const int left = 16 - total / 2;
    const int baseline = Tag.IsVector ? 21 : 19;
    p.setPen(kInk);
    p.setFont(letterFont);
    p.drawText(left, baseline, letter);
    if (!index.isEmpty()) {
        p.setFont(indexFont);
        p.drawText(left + lw, baseline + 2, index);
    }
    if (Tag.IsVector) {
        const qreal y = 6.5, x0 = left, x1 = left + total + 1;
        p.setPen(QPen(kInk, 1.2));
        p.drawLine(QPointF(x0, y), QPointF(x1, y));
        p.setBrush(kInk);
        QPolygonF head;
        head << QPointF(x1 + 1.5, y) << QPointF(x1 - 2.5, y - 2.5) << QPointF(x1 - 2.5, y + 2.5);
        p.drawPolygon(head);
    }
    p.end();
    return image;
}

QImage ApplyMagentaColorKey(const QImage& Image) {
    QImage out = Image.convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < out.height(); ++y) {
        uchar* row = out.scanLine(y);
        for (int x = 0; x < out.width(); ++x) {
            uchar* px = row + 4 * x;
            if (px[0] == 255 && px[1] == 0 && px[2] == 255) px[0] = px[1] = px[2] = px[3] = 0;
        }
    }
    return out;
}
