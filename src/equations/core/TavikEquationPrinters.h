// The equation printer of every object form: each a short list of notation elements read from the object's
// slots, all in one table keyed by category and, for points placed on objects, by construction description.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

enum class tEquationElementKind : uint8_t {
    Text,            // the text as it stands (blanks matter)
    Translated,      // the translation of an object-name key
    Vector,          // the column vector of the slot
    Point,           // ( x | y | z ) of the slot
    Number,          // the x component of the slot
    SignedNumber,    // the same with an explicit sign
    BracketedNumber, // the same in "( … )" when negative
    NumberOverPi,    // the x component of the slot divided by π, never clickable
    XYZ,             // the column of the letters x, y, z
    VectorLetter,    // the letter with the vector arrow
    IndexedLetter,   // the letter with the arrow, then Index followed by a blank
    Index,
    Power,
    BigPower, // the exponent of a big bracket
    Greek,    // the letter named by Text
    Lambda,
    Mu,
    Delta,
    LessEqual,
    Dot,
    Cross,
    LeftRound,
    RightRound,
    LeftSquare,
    RightSquare,
    Abs,
    SegmentRange, // ";     0 ≤ λ ≤ 1"
    SphereVector, // the unit vector of the azimuth (slot 2) and the polar angle (slot 3)
    BeginRows,    // rows stacked from the pen
    Row,          // the next row: at the block's x, Pixels + Heights × (normal text height) from the entry y
    RowHeight,    // the current row goes on at another height (Pixels from the entry y)
    NextColumn,   // the following rows start Pixels right of the widest row so far
    EndRows,      // the pen after the widest row, back at the entry y
};

// Who may click a number: the object's editable flag, always, or never.
enum class tNumberEdit : uint8_t { Object, Always, Never };

struct tEquationElement {
    tEquationElementKind Kind = tEquationElementKind::Text;
    std::string_view Text = {};
    int8_t Slot = 0;
    int8_t Pixels = 0, Heights = 0;
    tNumberEdit Edit = tNumberEdit::Object;
    bool AllowMinus = true;
    bool Highlight = true;
};

struct tEquationPrinter {
    std::string_view Name;        // the printer's name ("PrintEquation_LINE_PointVector")
    std::string_view Category;    // compared exactly
    std::string_view Description; // points only: the construction description; empty for every other point
    std::span<const tEquationElement> Elements;
};

// Every printer, in one table.
std::span<const tEquationPrinter> EquationPrinters();
// The printer of an object of `category` with the construction `description`: points placed on objects by
// their description, every other point by the free point's printer; nullptr when the category has none.
const tEquationPrinter* FindEquationPrinter(std::string_view category, std::string_view description);
