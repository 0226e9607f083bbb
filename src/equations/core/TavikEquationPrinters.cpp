// Printing an object's equation: finds its printer in the table and prints the elements one after the
// other from the object's slots.
#include "TavikEquationPrinters.h"

#include "TavikCanvasEQNLayout.h"
#include "TavikObjectsProcedures.h"

#include <algorithm>
#include <numbers>
#include <string>

namespace {

using K = tEquationElementKind;

// Rows stacked from an entry point (corners, dimensions, the rows of the measurements).
struct tRowBlock {
    // X is the left edge of the current column, EntryY is the pen's y at BeginRows (every Row and
    // RowHeight offset counts from it), and End is the right edge of the widest row closed so far.
    int X = 0, EntryY = 0, End = 0;
    // Handles of the layout's open stack and open row; -1 means none is open or there is no active
    // layout, and closing is then skipped.
    int Node = -1, RowNode = -1;
};

class tEquationPrinting {
  public:
    // The editable flag is read once here; Name is held by reference, so the string must outlive
    // the printing, as the caller's ObjectName does.
    tEquationPrinting(tCanvasEQNLayout& canvas, const tObjectControls& store, const std::string& name)
        : Canvas(canvas), Store(store), Name(name), ObjectEditable(store.IsEditable(name)) {}

    void Print(std::span<const tEquationElement> elements) {
        for (const tEquationElement& e : elements) Print(e);
    }

  private:
    // Never always gives false; Object defers to the flag read at construction.
    bool Clickable(tNumberEdit edit) const {
        return edit == tNumberEdit::Always || (edit == tNumberEdit::Object && ObjectEditable);
    }
    tVector3f Slot(int k) const { return Store.GetVector(Name, k); }
    // Each canvas Print call returns the x after its mark, and every element hands it here so the
    // next element starts there.
    void Advance(int x) { Canvas.SetXCoordinate(x); }
    tNotationLayout* Layout() const { return Canvas.GetActiveLayout(); }
    void OpenRow() {
        if (Layout()) Rows.RowNode = Layout()->OpenNode(tNodeKind::Row);
    }
    void CloseRow() {
        // The pen's x when a row closes widens End, so End ends up as the rightmost point of all
        // rows in all columns.
        Rows.End = std::max(Rows.End, Canvas.GetXCoordinate());
        if (Layout() && Rows.RowNode >= 0) Layout()->CloseNode(Rows.RowNode);
        Rows.RowNode = -1;
    }
    // Without a translator, only the key "DISTANCE/LENGTH" gets a fixed text and every other key
    // prints as it stands.
    std::string Translated(std::string_view key) const {
        if (Canvas.TranslateObjectText) return Canvas.TranslateObjectText(std::string(key));
        return key == "DISTANCE/LENGTH" ? "Abstand / Länge" : std::string(key);
    }

    void Print(const tEquationElement& e) {
        tCanvasEQNLayout& c = Canvas;
        const bool edit = Clickable(e.Edit);
        switch (e.Kind) {
        case K::Text:
            return Advance(c.PrintText(e.Text));
        case K::Translated:
            return Advance(c.PrintText(Translated(e.Text)));
        case K::Vector:
            return Advance(c.PrintVector(Slot(e.Slot), e.Slot, edit));
        case K::Point:
            return Advance(c.PrintPoint(Slot(e.Slot), e.Slot, edit));
        case K::Number:
            // Only the x component of the slot is printed, so one slot can hold a scalar.
            return Advance(c.PrintNumber(Slot(e.Slot).x, e.Slot, 'x', edit, e.Highlight, e.AllowMinus));
        case K::SignedNumber:
            return Advance(c.PrintNumberWithSign(Slot(e.Slot).x, e.Slot, 'x', edit, true, true));
        case K::BracketedNumber:
            return Advance(
                c.PrintNumberWithBracketsIfNegative(Slot(e.Slot).x, e.Slot, 'x', edit, true, true));
        case K::NumberOverPi: {
            // The slot's x is divided by π, for example π/2 prints as 0.5; edit is passed as
            // false, so the Edit setting of the element is ignored.
            const auto value = static_cast<Single>(Slot(e.Slot).x / std::numbers::pi);
            return Advance(c.PrintNumber(value, e.Slot, 'x', false, false, false));
        }
        case K::XYZ:
            return Advance(c.PrintStringVector("x", "y", "z"));
        case K::VectorLetter:
            return Advance(c.PrintVectorLetter(e.Text));
        case K::IndexedLetter:
            // The -8 pulls the index 8 pixels back under the arrowed letter; the index is the slot
            // number followed by a blank.
            Advance(c.PrintVectorLetter(e.Text) - 8);
            return Advance(c.PrintIndex(std::to_string(e.Slot) + " "));
        case K::Index:
            return Advance(c.PrintIndex(e.Text));
        case K::Power:
            return Advance(c.PrintPower(e.Text));
        case K::BigPower:
            return Advance(c.PrintBigPower(e.Text));
        case K::Greek:
            return Advance(c.PrintGreekLetter(e.Text));
        case K::Lambda:
            return Advance(c.PrintLambda());
        case K::Mu:
            return Advance(c.PrintMu());
        case K::Delta:
            return Advance(c.PrintDelta());
        case K::LessEqual:
            return Advance(c.PrintLessEqual());
        case K::Dot:
            return Advance(c.PrintDot());
        case K::Cross:
            return Advance(c.PrintVecDot());
        case K::LeftRound:
            return Advance(c.PrintLeftRoundBracket());
        case K::RightRound:
            return Advance(c.PrintRightRoundBracket());
        case K::LeftSquare:
            return Advance(c.PrintLeftSquareBracket());
        case K::RightSquare:
            return Advance(c.PrintRightSquareBracket());
        case K::Abs:
            return Advance(c.PrintABS());
        case K::SegmentRange:
            Advance(c.PrintText(";     0 "));
            Advance(c.PrintLessEqual());
            Advance(c.PrintText(" "));
            Advance(c.PrintLambda());
            Advance(c.PrintLessEqual());
            return Advance(c.PrintText("1"));
        case K::SphereVector:
            // Slots 2 and 3 are fixed here; e.Slot is not read.
            return Advance(c.PrintVectorWithSphereCoordinates(Slot(2), Slot(3), 2, 3, edit));
        case K::BeginRows:
            // X and End both start at the pen's x, and any handles left over from an earlier block
            // are reset.
            Rows = {c.GetXCoordinate(), c.GetYCoordinate(), c.GetXCoordinate(), -1, -1};
            if (Layout()) Rows.Node = Layout()->OpenNode(tNodeKind::Stack);
            return;
        case K::Row:
            // The first Row after BeginRows finds no open row; later ones close the previous row
            // first so End takes in its width.
            if (Rows.RowNode >= 0) CloseRow();
            // For example, EntryY 100, Pixels 4, Heights 2 and a normal text height of 20 put the
            // row at y = 100 + 4 + 40 = 144.
            c.SetXYCoordinate(Rows.X, Rows.EntryY + e.Pixels + e.Heights * c.GetTextHeightNormal());
            return OpenRow();
        case K::RowHeight:
            // Only y moves; x and the open row stay as they are.
            return c.SetYCoordinate(Rows.EntryY + e.Pixels);
        case K::NextColumn:
            CloseRow();
            // For example, with the widest row ending at 300 and Pixels 10, the following rows
            // start at x = 310, and End restarts there too.
            Rows.X = Rows.End = Rows.End + e.Pixels;
            return;
        case K::EndRows:
            CloseRow();
            if (Layout() && Rows.Node >= 0) Layout()->CloseNode(Rows.Node);
            // The pen leaves the block just right of the widest row, back on the line where the
            // block began.
            c.SetXYCoordinate(Rows.End, Rows.EntryY);
            return;
        }
    }

    tCanvasEQNLayout& Canvas;
    const tObjectControls& Store;
    const std::string& Name;
    const bool ObjectEditable;
    tRowBlock Rows;
};

} // namespace

// Returns false when there is no store, the object is unknown, or no printer matches its category
// and construction description; otherwise it clears the vector bounds, prints every element of the
// printer in table order and trims the image, in that order, so the trim sees only this equation's
// marks.
bool tCanvasEQNLayout::PrintEquationOfObject(const std::string& ObjectName) {
    if (!Store || !Store->ObjectExists(ObjectName)) return false;
    const tEquationPrinter* printer =
        FindEquationPrinter(Store->GetCategory(ObjectName), Store->GetConstructionDescription(ObjectName));
    if (!printer) return false;
    ClearVectorBounds();
    tEquationPrinting(*this, *Store, ObjectName).Print(printer->Elements);
    TrimImage();
    return true;
}
