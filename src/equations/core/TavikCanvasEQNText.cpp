// Equation canvas: plain text, indices, powers, vector letters, Greek letters, signs and the big brackets.
#include "TavikCanvasEQNLayout.h"

#include "TavikNotationSymbols.h"

namespace {
// The letters PrintGreekLetter knows (the Symbol font's a, b, g, d, j, p), as Unicode.
std::string_view EquationGreekLetter(std::string_view name) {
    // Any other name, such as "lambda", gives an empty view, which PrintGreekLetter treats as
    // unknown.
    for (const std::string_view known : {"alpha", "beta", "gamma", "delta", "phi", "pi"})
        if (name == known) return GreekLetterOf(name);
    return {};
}
} // namespace

// Always prints in the normal font, three pixels above Posy, and returns the end x without moving
// Posx. Callers assign the result to Posx themselves.
int tCanvasEQNLayout::PrintWord(std::string_view text, tTextRole role) {
    SetFontNormal();
    Pen.TextOut(Posx, Posy - 3, text, role);
    return Posx + TextWidth(text);
}

int tCanvasEQNLayout::PrintText(std::string_view Text) {
    return PrintWord(Text, tTextRole::Plain);
}

// Small font, seven pixels below the line, with a three-pixel gap after it. The width is taken in
// the small font before the normal font returns.
int tCanvasEQNLayout::PrintIndex(std::string_view Text) {
    SetFontSizeSmall();
    Pen.TextOut(Posx, Posy + 7, Text, tTextRole::Index);
    const int next = Posx + TextWidth(Text) + 3;
    SetFontNormal();
    return next;
}

// Like PrintIndex, but raised seven pixels and shifted two pixels back toward the preceding text.
int tCanvasEQNLayout::PrintPower(std::string_view Text) {
    SetFontSizeSmall();
    Pen.TextOut(Posx - 2, Posy - 7, Text, tTextRole::Power);
    const int next = Posx + TextWidth(Text) + 3;
    SetFontNormal();
    return next;
}

int tCanvasEQNLayout::PrintBigPower(std::string_view Text) {
    // In the font current at the call: the exponent of a big bracket.
    Pen.TextOut(Posx - 4, Posy - 2 * currentTextHeight, Text, tTextRole::Power);
    const int next = Posx + TextWidth(Text) + 3;
    SetFontNormal();
    return next;
}

// The letter is italic, but the advance uses its upright width plus 10. The arrow length uses the
// italic width. The upright font is restored before the arrow is drawn.
int tCanvasEQNLayout::PrintVectorLetter(std::string_view v) {
    const tNotationFont upright = Pen.Font();
    const int uprightWidth = TextWidth(v);
    Pen.SetItalic(true);
    Pen.TextOut(Posx, Posy - 3, v, tTextRole::VectorLetter);
    const int w = TextWidth(v);
    Pen.SetFont(upright);
    // The arrow: two one-pixel lines closed by a small head.
    for (int y = Posy - 3; y <= Posy - 2; ++y) {
        Pen.MoveTo(Posx, y);
        Pen.LineTo(Posx + w + 3, y);
        Pen.LineTo(Posx + w, y - 3);
        Pen.LineTo(Posx + w, y + 3);
        Pen.LineTo(Posx + w + 3, y);
    }
    return Posx + uprightWidth + 10;
}

// Shared by every Greek and operator glyph. topOffset and advance differ per glyph, the width is
// measured in the symbol font, and the normal font is restored before returning.
int tCanvasEQNLayout::PrintSymbolText(std::string_view text, int topOffset, int advance, tTextRole role) {
    SetFontSymbol();
    Pen.TextOut(Posx, Posy + topOffset, text, role);
    const int next = Posx + TextWidth(text) + advance;
    SetFontNormal();
    return next;
}

int tCanvasEQNLayout::PrintGreekLetter(std::string_view Letter) {
    const std::string_view letter = EquationGreekLetter(Letter);
    // An unknown name prints nothing but still advances four pixels.
    if (letter.empty()) return Posx + 4;
    return PrintSymbolText(letter, -5, 4, tTextRole::Greek);
}

int tCanvasEQNLayout::PrintLambda() {
    return PrintSymbolText(GreekLetterOf("lambda"), -5, 8, tTextRole::Greek);
}
int tCanvasEQNLayout::PrintMu() {
    return PrintSymbolText(GreekLetterOf("mu"), -5, 8, tTextRole::Greek);
}
int tCanvasEQNLayout::PrintDelta() {
    return PrintSymbolText(notation::kCapitalDelta, -2, 3, tTextRole::Greek);
}
int tCanvasEQNLayout::PrintLessEqual() {
    return PrintSymbolText(notation::kLessEqual, -2, 3, tTextRole::Operator);
}
int tCanvasEQNLayout::PrintGreaterEqual() {
    return PrintSymbolText(notation::kGreaterEqual, -2, 3, tTextRole::Operator);
}
// The multiplication dot used between factors, such as "λ · v" and the sphere vector's "sin θ ·
// cos φ".
int tCanvasEQNLayout::PrintDot() {
    return PrintSymbolText(notation::kBullet, -7, 8, tTextRole::Operator);
}
int tCanvasEQNLayout::PrintVecDot() {
    return PrintSymbolText(notation::kCross, -10, 8, tTextRole::Operator);
}

// The text is centred on Posy by half the big font's height. Every bracket and bar is therefore
// aligned to the middle of a column vector, whose rows sit above and below Posy.
int tCanvasEQNLayout::PrintBigText(std::string_view text) {
    SetFontSizeBig();
    const int h = currentTextHeight;
    Pen.TextOut(Posx, Posy - h / 2, text, tTextRole::Bracket);
    const int next = Posx + TextWidth(text) + 3;
    SetFontNormal();
    return next;
}

// The bracket and bar printers differ only in their glyph. Each gets the same big size, centring
// and three-pixel gap.
int tCanvasEQNLayout::PrintLeftRoundBracket() {
    return PrintBigText("(");
}
int tCanvasEQNLayout::PrintRightRoundBracket() {
    return PrintBigText(")");
}
int tCanvasEQNLayout::PrintLeftSquareBracket() {
    return PrintBigText("[");
}
int tCanvasEQNLayout::PrintRightSquareBracket() {
    return PrintBigText("]");
}
int tCanvasEQNLayout::PrintABS() {
    return PrintBigText("|");
}
