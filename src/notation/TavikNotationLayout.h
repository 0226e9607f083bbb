// The layout a notation pen records: positioned texts, lines, boxes and clickable number boxes, plus the
// structure they were printed in (report lines, paragraphs, column vectors, fractions, roots, matrices,
// linear systems), so the same record can be painted, hit-tested and read as text.
#pragma once

#include "TavikFontMetrics.h"
#include "TavikNotationColor.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class tItemKind : uint8_t { Text, Line, Polyline, Rectangle, RoundedBox, NumberBox };

// What a text stands for; the painter ignores it, the linear reading follows it.
enum class tTextRole : uint8_t {
    Plain,
    Number,       // a number in decimal notation
    SignedNumber, // a number written with its sign ("+2.000"), or the sign of a fraction
    FractionPart, // numerator or denominator of a number in fraction notation
    Index,
    Power,
    VectorLetter, // a letter carrying the vector arrow
    Greek,
    Operator, // multiplication dot, cross, relation and element signs
    Bracket,  // big brackets and absolute-value bars
    Margin,   // the equivalence or equals sign in the left margin of a formula line
};

// Which of a canvas's fonts a text was set in (the canvas decides; sizes differ between canvases).
enum class tFontKind : uint8_t { Normal, Small, Symbol, Big, Fraction, Other };

enum class tNodeKind : uint8_t {
    Line,         // one line of a report; LineKind says which
    Paragraph,    // wrapped text; Number is the report text it came from (0: none)
    Group,        // elements kept together without a meaning of their own
    ColumnVector, // Row children stacked in one column
    Stack,        // Row children stacked, not a vector (rows of corners, dimensions)
    Row,
    Fraction, // a Numerator and a Denominator child
    Numerator,
    Denominator,
    NumberFraction, // a number shown as a stacked fraction
    Root,
    Matrix,       // Cell children (Row, Column) or Row children; Row/Column hold its size
    LinearSystem, // Cell children (Row, Column); Row/Column hold its size
    Cell,
};

enum class tLineKind : uint8_t { None, Text, EQNSingle, EQN };

// 1-based flags of an item.
enum tItemFlag : uint8_t {
    kItemFilled = 1,     // boxes: filled with Fill
    kItemAllowMinus = 2, // number boxes
    kItemEditable = 4,   // number boxes
};

struct tLayoutPoint {
    int32_t x = 0, y = 0;
    friend bool operator==(const tLayoutPoint&, const tLayoutPoint&) = default;
};

// One recorded element. Texts: Left/Top is the top-left corner, Right/Bottom = Left + width, Top + line
// height. Lines: from (Left, Top) to (Right, Bottom), the end pixel not drawn, as the platform draws a line
// to a point. Polylines: the points in the point pool, the last one not drawn. Rectangles and boxes: the
// corners, Right and Bottom outside. Number boxes: the rectangle of a clickable number, Left and Top inside,
// Right and Bottom outside, with the object's vector slot and component.
struct tLayoutItem {
    tItemKind Kind = tItemKind::Text;
    tTextRole Role = tTextRole::Plain;
    uint8_t Flags = 0;
    char Component = 0; // number boxes: 'x', 'y' or 'z'
    tNotationFont Font;
    tFontKind FontKind = tFontKind::Normal;
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    tCanvasColor Color = kCanvasBlack; // ink of texts, pen of lines and boxes
    tCanvasColor Fill = kCanvasWhite;
    // Texts: byte offset and length in the text pool; polylines: first point and count in the point pool;
    // rounded boxes: corner ellipse width and height; number boxes: Offset is the vector slot.
    uint32_t Offset = 0, Size = 0;
};

struct tLayoutNode {
    tNodeKind Kind = tNodeKind::Group;
    tLineKind LineKind = tLineKind::None;
    int16_t Row = 0, Column = 0;
    int32_t Parent = -1;
    uint32_t ItemBegin = 0, ItemEnd = 0; // items [ItemBegin, ItemEnd) belong to the node or its children
    int32_t Number = 0;
};

struct tLayoutRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const tLayoutRect&, const tLayoutRect&) = default;
};

class tNotationLayout {
  public:
    // The picture the layout stands for: its size (painters clip to it) and background.
    int Width = 0, Height = 0;
    tCanvasColor Background = kCanvasWhite;

    tNotationLayout() = default;
    tNotationLayout(int width, int height) : Width(width), Height(height) {}

    // Forgets every item and node (keeping the memory for the next print) and sets the background.
    void Clear(tCanvasColor background);

    // ---- Recording
    void AddText(int x, int y, int width, int height, const tNotationFont& font, tCanvasColor color,
                 tTextRole role, std::string_view text, tFontKind fontKind = tFontKind::Normal);
    void AddLine(int x1, int y1, int x2, int y2, tCanvasColor color);
    void AddPolyline(std::span<const tLayoutPoint> points, tCanvasColor color);
    void AddRectangle(int x1, int y1, int x2, int y2, tCanvasColor pen, tCanvasColor fill, bool filled);
    void AddRoundedBox(int x1, int y1, int x2, int y2, int ellipseWidth, int ellipseHeight, tCanvasColor pen,
                       tCanvasColor fill, bool filled);
    void AddNumberBox(int left, int top, int right, int bottom, int slot, char component, bool allowMinus,
                      bool editable);
    // The item recorded at `index`, for printers that finish an element after recording it.
    tLayoutItem& MutableItem(size_t index) { return ItemList[index]; }

    // ---- Structure: nodes open and close like brackets; items belong to every node open when recorded.
    int OpenNode(tNodeKind kind, int32_t number = 0, int row = 0, int column = 0);
    // Closes `node` and every node opened after it that is still open; a node not open is left alone.
    void CloseNode(int node);
    // Closes every open node.
    void CloseAllNodes();
    bool IsOpen(int node) const;
    // The innermost open node, −1 when none.
    int CurrentNode() const { return OpenStack.empty() ? -1 : OpenStack.back(); }
    tLayoutNode& MutableNode(int node) { return NodeList[static_cast<size_t>(node)]; }
    // Removes the last node when it holds no item and no node (an empty report line, say).
    void DropIfLastAndEmpty(int node);

    // ---- Measuring: everything recorded after a mark is discarded by rewinding to it.
    struct tMark {
        size_t Items = 0, Nodes = 0, Text = 0, Points = 0;
        std::vector<int> Open;
    };
    tMark Mark() const {
        return {ItemList.size(), NodeList.size(), TextPool.size(), PointPool.size(), OpenStack};
    }
    void Rewind(const tMark& mark);

    // ---- Reading
    std::span<const tLayoutItem> Items() const { return ItemList; }
    std::span<const tLayoutNode> Nodes() const { return NodeList; }
    std::string_view TextOf(const tLayoutItem& item) const;
    std::span<const tLayoutPoint> PointsOf(const tLayoutItem& item) const;
    // Items of a node, clamped to what is recorded (a node still open reaches to the end).
    uint32_t ItemEndOf(const tLayoutNode& node) const;
    // Smallest rectangle around every drawn item (number boxes excluded); empty when nothing is drawn.
    tLayoutRect ContentBounds() const;
    // The number box printed last that contains (x, y), or nullptr.
    const tLayoutItem* HitTest(int x, int y) const;

  private:
    std::vector<tLayoutItem> ItemList;
    std::vector<tLayoutNode> NodeList;
    std::vector<int> OpenStack;
    std::string TextPool;
    std::vector<tLayoutPoint> PointPool;
};

inline constexpr uint32_t kOpenNodeEnd = UINT32_MAX;
