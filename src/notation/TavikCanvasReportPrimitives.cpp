// Report canvas: indices, powers, vector letters, Greek letters, signs and the big brackets.
#include "TavikCanvasReportProcedures.h"

#include "TavikNotationSymbols.h"
#include "TavikRounding.h"

// An empty text draws nothing and leaves the pen where it is. The index goes 3 px left and
// round(0.6 × h) below the pen, which is 11 px when h = 18; the font is normal again afterwards.
int tCanvasReportProcedures::PrintIndex(std::string_view Text) {
    if (Text.empty()) return Posx;
    // Hung below the line it belongs to: placed by the height of the font current at the call.
    const int h = currentTextHeight;
    SelectFont(tFontFace::Text, kSmallPoints, false);
    Pen.TextOut(Posx - 3, Posy + RoundHalfEven(0.6 * h), Text, tTextRole::Index);
    Posx += Pen.TextWidth(Text);
    SetFontNormal();
    return Posx;
}

// Raised by round(0.18 × h) of the font current at the call (3 px when h = 18), followed by a 3 px
// gap; only the size goes back to normal, so the face is kept.
int tCanvasReportProcedures::PrintPower(std::string_view Text) {
    if (Text.empty()) return Posx;
    const int h = currentTextHeight;
    SetFontSize(kSmallPoints);
    Pen.TextOut(Posx - 2, Posy - RoundHalfEven(0.18 * h), Text, tTextRole::Power);
    Posx += Pen.TextWidth(Text) + 3;
    SetFontSize(kNormalPoints);
    return Posx;
}

int tCanvasReportProcedures::PrintBigPower(std::string_view Text) {
    if (Text.empty()) return Posx;
    // The exponent of a big bracket: raised by the normal font's height, whatever size the bracket left.
    SetFontNormal();
    // With a normal height of 18 the exponent rises 27 px; unlike PrintPower, it stays in the
    // normal size.
    Pen.TextOut(Posx - 4, Posy - RoundHalfEven(1.5 * currentTextHeight), Text, tTextRole::Power);
    Posx += Pen.TextWidth(Text) + 3;
    return Posx;
}

// The letter is italic and the arrow spans its italic width w, but the pen advances by its upright
// width plus 4 px, and the font is left upright.
int tCanvasReportProcedures::PrintVectorLetter(std::string_view v) {
    if (v.empty()) return Posx;
    SelectFont(tFontFace::Text, kNormalPoints, true);
    Pen.TextOut(Posx, Posy, v, tTextRole::VectorLetter);
    const int w = Pen.TextWidth(v);
    Pen.SetItalic(false);
    const int upright = Pen.TextWidth(v);
    // The arrow: two one-pixel lines, at the letter's top and one pixel above, closed by a small head.
    for (const int y : {Posy, Posy - 1})
        Pen.Polyline({{Posx, y}, {Posx + w + 3, y}, {Posx + w, y - 3}, {Posx + w, y + 3}, {Posx + w + 3, y}});
    Posx += upright + 4;
    return Posx;
}

// The size is set before the raise is computed, so the raise scales with the new font's height;
// afterwards the face returns to Text, but the size stays at points. Example: a raise of 0.12 with
// h = 18 gives 2 px.
int tCanvasReportProcedures::PrintSymbolText(std::string_view text, int points, double raise, int gap,
                                             tTextRole role) {
    SetFontSize(points);
    SetFontFace(tFontFace::Symbol);
    Pen.SetItalic(false);
    Pen.TextOut(Posx, Posy - RoundHalfEven(raise * currentTextHeight), text, role);
    Posx += Pen.TextWidth(text) + gap;
    SetFontFace(tFontFace::Text);
    return Posx;
}

int tCanvasReportProcedures::PrintGreekLetter(std::string_view Letter) {
    // "x", "y" and "z" are drawn in the upright text face, raised like the Greek letters but with
    // no role argument; other names go through GreekLetterOf, and an unknown name draws nothing.
    // No gap follows either kind.
    if (Letter == "x" || Letter == "y" || Letter == "z") {
        SelectFont(tFontFace::Text, kNormalPoints, false);
        Pen.TextOut(Posx, Posy - RoundHalfEven(0.06 * currentTextHeight), Letter);
        Posx += Pen.TextWidth(Letter);
        return Posx;
    }
    const std::string_view letter = GreekLetterOf(Letter);
    if (letter.empty()) return Posx;
    return PrintSymbolText(letter, kNormalPoints, 0.06, 0, tTextRole::Greek);
}

int tCanvasReportProcedures::PrintLambda() {
    return PrintGreekLetter("lambda");
}
int tCanvasReportProcedures::PrintMu() {
    return PrintGreekLetter("mu");
}
int tCanvasReportProcedures::PrintTheta() {
    return PrintGreekLetter("theta");
}
int tCanvasReportProcedures::PrintPhi() {
    return PrintGreekLetter("phi");
}
int tCanvasReportProcedures::PrintDelta() {
    return PrintSymbolText(notation::kCapitalDelta, kNormalPoints, 0.12, 3, tTextRole::Greek);
}
int tCanvasReportProcedures::PrintLessEqual() {
    return PrintSymbolText(notation::kLessEqual, kNormalPoints, 0.12, 3, tTextRole::Operator);
}
int tCanvasReportProcedures::PrintGreaterEqual() {
    return PrintSymbolText(notation::kGreaterEqual, kNormalPoints, 0.12, 3, tTextRole::Operator);
}
int tCanvasReportProcedures::PrintDot() {
    // Built once: a space before the middle dot, followed by an 8 px gap.
    static const std::string dot = " " + std::string(notation::kMiddleDot);
    return PrintSymbolText(dot, kNormalPoints, 0.12, 8, tTextRole::Operator);
}

int tCanvasReportProcedures::PrintVecDot() {
    // The cross sign in the 12-point symbol font, then an 8 px gap, then the normal font again.
    SelectFont(tFontFace::Symbol, kSymbolPoints, false);
    Pen.TextOut(Posx, Posy - RoundHalfEven(0.12 * currentTextHeight), notation::kCross, tTextRole::Operator);
    Posx += Pen.TextWidth(notation::kCross) + 8;
    SetFontNormal();
    return Posx;
}

// Drawn at 50 points and raised by 0.45 of that font's height, with a 3 px gap after it; the big
// size stays selected until Word or PrintBigPower resets it.
int tCanvasReportProcedures::PrintBigText(std::string_view text) {
    SelectFont(tFontFace::Text, kBigPoints, false);
    Pen.TextOut(Posx, Posy - RoundHalfEven(0.45 * currentTextHeight), text, tTextRole::Bracket);
    Posx += Pen.TextWidth(text) + 3;
    return Posx;
}

int tCanvasReportProcedures::PrintLeftRoundBracket() {
    return PrintBigText("(");
}
int tCanvasReportProcedures::PrintRightRoundBracket() {
    return PrintBigText(")");
}
int tCanvasReportProcedures::PrintLeftSquareBracket() {
    return PrintBigText("[");
}
int tCanvasReportProcedures::PrintRightSquareBracket() {
    return PrintBigText("]");
}
int tCanvasReportProcedures::PrintABS() {
    return PrintBigText("|");
}
