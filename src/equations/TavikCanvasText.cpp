// Text elements of the equation canvas: plain text, indices, powers, vector letters, Greek letters, signs
// and the big brackets.
#include "TavikCanvasProcedures.h"

namespace {
// The Symbol font's letters and signs as Unicode characters.
const QString kLambda = QString(QChar(0x03BB));
const QString kMu = QString(QChar(0x03BC));
const QString kCapitalDelta = QString(QChar(0x0394));
const QString kLessEqual = QString(QChar(0x2264));
const QString kGreaterEqual = QString(QChar(0x2265));
const QString kBullet = QString(QChar(0x2022));
const QString kCross = QString(QChar(0x00D7));

// Six lowercase names map to their Greek letters; any other name, a differently cased one
// included, gives an empty string.
QString GreekLetterOf(const QString& name) {
    if (name == QLatin1String("alpha")) return QString(QChar(0x03B1));
    if (name == QLatin1String("beta")) return QString(QChar(0x03B2));
    if (name == QLatin1String("gamma")) return QString(QChar(0x03B3));
    if (name == QLatin1String("delta")) return QString(QChar(0x03B4));
    if (name == QLatin1String("phi")) return QString(QChar(0x03D5));
    if (name == QLatin1String("pi")) return QString(QChar(0x03C0));
    return {};
}
} // namespace

int tCanvasEQNProcedures::PrintText(const QString& Text) {
    // The normal font is selected first, so a font left by an earlier element does not carry over;
    // the returned x adds no gap.
    SetFontNormal();
    TextOut(Posx, Posy - 3, Text);
    return Posx + TextWidth(Text);
}

int tCanvasEQNProcedures::PrintIndex(const QString& Text) {
    // The width is measured in the small font before the normal one is restored: with Posx 100 and
    // a 12-pixel index the next element begins at 115.
    SetFontSizeSmall();
    TextOut(Posx, Posy + 7, Text);
    const int next = Posx + TextWidth(Text) + 3;
    SetFontNormal();
    return next;
}

int tCanvasEQNProcedures::PrintPower(const QString& Text) {
    SetFontSizeSmall();
    // Two pixels left and seven above the pen, the exponent sits close to its base.
    TextOut(Posx - 2, Posy - 7, Text);
    const int next = Posx + TextWidth(Text) + 3;
    SetFontNormal();
    return next;
}

int tCanvasEQNProcedures::PrintBigPower(const QString& Text) {
    // Keeps whatever font is current and raises the text by twice its height: with a current
    // height of 10 the top is at Posy − 20.
    TextOut(Posx - 4, Posy - 2 * currentTextHeight, Text);
    const int next = Posx + TextWidth(Text) + 3;
    SetFontNormal();
    return next;
}

int tCanvasEQNProcedures::PrintVectorLetter(const QString& v) {
    const QFont saved = CurrentFont;
    // The upright width decides the advance, the italic one the arrow's length.
    const int upright = TextWidth(v);
    CurrentFont.setItalic(true);
    TextOut(Posx, Posy - 3, v);
    const int w = TextWidth(v);
    CurrentFont = saved;
    // The arrow: two one-pixel lines closed by a small head.
    for (int y = Posy - 3; y <= Posy - 2; ++y) {
        MoveTo(Posx, y);
        LineTo(Posx + w + 3, y);
        MoveTo(Posx + w + 3, y);
        LineTo(Posx + w, y - 3);
        LineTo(Posx + w, y + 3);
        LineTo(Posx + w + 3, y);
    }
    return Posx + upright + 10;
}

int tCanvasEQNProcedures::PrintSymbolText(const QString& text, int topOffset, int advance) {
    SetFontSymbol();
    TextOut(Posx, Posy + topOffset, text);
    // Measured in the Symbol font before the normal font is restored.
    const int next = Posx + TextWidth(text) + advance;
    SetFontNormal();
    return next;
}

int tCanvasEQNProcedures::PrintGreekLetter(const QString& Letter) {
    const QString letter = GreekLetterOf(Letter);
    // An unknown name draws nothing and leaves the font unchanged.
    if (letter.isEmpty()) return Posx + 4;
    return PrintSymbolText(letter, -5, 4);
}

int tCanvasEQNProcedures::PrintLambda() {
    // Lambda and mu get an 8-pixel gap after them; delta and the comparison signs get 3.
    return PrintSymbolText(kLambda, -5, 8);
}
int tCanvasEQNProcedures::PrintMu() {
    return PrintSymbolText(kMu, -5, 8);
}
int tCanvasEQNProcedures::PrintDelta() {
    return PrintSymbolText(kCapitalDelta, -2, 3);
}
int tCanvasEQNProcedures::PrintLessEqual() {
    return PrintSymbolText(kLessEqual, -2, 3);
}
int tCanvasEQNProcedures::PrintGreaterEqual() {
    return PrintSymbolText(kGreaterEqual, -2, 3);
}
int tCanvasEQNProcedures::PrintDot() {
    // The bullet is raised 7 pixels, the cross below 10.
    return PrintSymbolText(kBullet, -7, 8);
}
int tCanvasEQNProcedures::PrintVecDot() {
    return PrintSymbolText(kCross, -10, 8);
}

int tCanvasEQNProcedures::PrintBigText(const QString& text) {
    SetFontSizeBig();
    // Centres the big text on the pen line: if H measures 68 pixels in the big font, the top goes
    // 34 above Posy.
    const int h = TextHeight(QStringLiteral("H"));
    TextOut(Posx, Posy - h / 2, text);
    const int next = Posx + TextWidth(text) + 3;
    SetFontNormal();
    return next;
}

int tCanvasEQNProcedures::PrintLeftRoundBracket() {
    // Each bracket and the bar is a big-font glyph placed by PrintBigText.
    return PrintBigText(QStringLiteral("("));
}
int tCanvasEQNProcedures::PrintRightRoundBracket() {
    return PrintBigText(QStringLiteral(")"));
}
int tCanvasEQNProcedures::PrintLeftSquareBracket() {
    return PrintBigText(QStringLiteral("["));
}
int tCanvasEQNProcedures::PrintRightSquareBracket() {
    return PrintBigText(QStringLiteral("]"));
}
int tCanvasEQNProcedures::PrintABS() {
    return PrintBigText(QStringLiteral("|"));
}
