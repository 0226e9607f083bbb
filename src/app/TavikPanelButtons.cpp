// Painting of the command-link buttons of the left panel, and the glyph speed buttons.
#include "TavikPanelButtons.h"

#include <QPainter>
#include <QStyleOption>

// The button takes no keyboard focus and has a fixed 40-pixel height, and its width expands with
// the panel. The caption goes through SetCaption so the chevron flag is set before the first
// paint.
tPanelButton::tPanelButton(tGlyph Glyph, const QString& Caption, QWidget* Parent)
    : QAbstractButton(Parent), ButtonGlyph(Glyph) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kButtonHeight);
    SetCaption(Caption);
}

void tPanelButton::SetCaption(const QString& Caption) {
    FullCaption = Caption;
    QString shown = Caption;
    Chevron = shown.endsWith(QChar(kMenuArrowCharacter));
    if (Chevron) shown = shown.left(shown.size() - 1).trimmed();
    setText(shown);
    update();
}

QSize tPanelButton::sizeHint() const {
    const int textWidth = fontMetrics().horizontalAdvance(text());
    // Left margin 12, glyph 24 and a gap of 12 come before the text, then 28 for the chevron or 8
    // of padding: 100 pixels of text with a chevron give 176.
    return {12 + 24 + 12 + textWidth + (Chevron ? 28 : 8), kButtonHeight};
}

void tPanelButton::enterEvent(QEnterEvent* Event) {
    Hovered = true;
    update();
    QAbstractButton::enterEvent(Event);
}

void tPanelButton::leaveEvent(QEvent* Event) {
    Hovered = false;
    update();
    QAbstractButton::leaveEvent(Event);
}

void tPanelButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPalette& pal = palette();
    QColor ink = pal.color(QPalette::ButtonText);
    // A disabled button draws glyph and text at 40 % opacity; the hover or press shade below
    // replaces that alpha with its own 0.09 or 0.18.
    if (!isEnabled()) ink.setAlphaF(0.4f);
    if (isDown() || Hovered) {
        QColor shade = ink;
        shade.setAlphaF(isDown() ? 0.18f : 0.09f);
        p.fillRect(rect().adjusted(2, 1, -2, -1), shade);
    }
    const int glyphSide = 24;
    const QRectF glyphRect(12, (height() - glyphSide) / 2.0, glyphSide, glyphSide);
    PaintGlyph(p, ButtonGlyph, glyphRect, ink);
    p.setPen(ink);
    const int textLeft = 12 + glyphSide + 12;
    // The text stops 30 pixels from the right edge, leaving room for the 16-pixel chevron drawn at
    // width − 28.
    const int right = Chevron ? width() - 30 : width() - 6;
    p.drawText(QRect(textLeft, 0, right - textLeft, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    if (Chevron) PaintGlyph(p, tGlyph::Chevron, QRectF(width() - 28, (height() - 16) / 2.0, 16, 16), ink);
}

tSpeedButton::tSpeedButton(tGlyph Glyph, const QString& Name, QWidget* Parent)
    : QToolButton(Parent), ButtonGlyph(Glyph) {
    setObjectName(Name);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(20, 20));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    SetGlyphColor(Qt::black);
}

// The icon is rebuilt from the stored glyph on each call; the constructor starts it black.
void tSpeedButton::SetGlyphColor(const QColor& Color) {
    setIcon(GlyphIcon(ButtonGlyph, Color));
}
