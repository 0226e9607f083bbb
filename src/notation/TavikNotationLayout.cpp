// Recording into a notation layout, its structure and the hit test of its number boxes.
#include "TavikNotationLayout.h"

#include <algorithm>

// Items, nodes, open stack and both pools are emptied together, so no offset or index from before
// can survive.
void tNotationLayout::Clear(tCanvasColor background) {
    Background = background;
    ItemList.clear();
    NodeList.clear();
    OpenStack.clear();
    TextPool.clear();
    PointPool.clear();
}

// The text goes into the shared pool; Offset and Size locate it there, and TextOf reads it back.
void tNotationLayout::AddText(int x, int y, int width, int height, const tNotationFont& font,
                              tCanvasColor color, tTextRole role, std::string_view text, tFontKind fontKind) {
    tLayoutItem item;
    item.Kind = tItemKind::Text;
    item.Role = role;
    item.Font = font;
    item.FontKind = fontKind;
    item.Left = x;
    item.Top = y;
    item.Right = x + width;
    item.Bottom = y + height;
    item.Color = color;
    item.Offset = static_cast<uint32_t>(TextPool.size());
    item.Size = static_cast<uint32_t>(text.size());
    TextPool.append(text);
    ItemList.push_back(item);
}

// The endpoints are stored as given, so Left may exceed Right or Top exceed Bottom; ContentBounds
// orders them.
void tNotationLayout::AddLine(int x1, int y1, int x2, int y2, tCanvasColor color) {
    tLayoutItem item;
    item.Kind = tItemKind::Line;
    item.Left = x1;
    item.Top = y1;
    item.Right = x2;
    item.Bottom = y2;
    item.Color = color;
    ItemList.push_back(item);
}

// An empty point list records nothing. The bounding box spans all points, and the points are
// appended to the shared pool at Offset.
void tNotationLayout::AddPolyline(std::span<const tLayoutPoint> points, tCanvasColor color) {
    if (points.empty()) return;
    tLayoutItem item;
    item.Kind = tItemKind::Polyline;
    item.Color = color;
    item.Offset = static_cast<uint32_t>(PointPool.size());
    item.Size = static_cast<uint32_t>(points.size());
    item.Left = item.Right = points[0].x;
    item.Top = item.Bottom = points[0].y;
    for (const tLayoutPoint& p : points) {
        item.Left = std::min(item.Left, p.x);
        item.Right = std::max(item.Right, p.x);
        item.Top = std::min(item.Top, p.y);
        item.Bottom = std::max(item.Bottom, p.y);
    }
    PointPool.insert(PointPool.end(), points.begin(), points.end());
    ItemList.push_back(item);
}

void tNotationLayout::AddRectangle(int x1, int y1, int x2, int y2, tCanvasColor pen, tCanvasColor fill,
                                   bool filled) {
    tLayoutItem item;
    item.Kind = tItemKind::Rectangle;
    item.Left = x1;
    item.Top = y1;
    item.Right = x2;
    item.Bottom = y2;
    item.Color = pen;
    item.Fill = fill;
    item.Flags = filled ? kItemFilled : 0;
    ItemList.push_back(item);
}

void tNotationLayout::AddRoundedBox(int x1, int y1, int x2, int y2, int ellipseWidth, int ellipseHeight,
                                    tCanvasColor pen, tCanvasColor fill, bool filled) {
    AddRectangle(x1, y1, x2, y2, pen, fill, filled);
    tLayoutItem& item = ItemList.back();
    item.Kind = tItemKind::RoundedBox;
    // A rounded box reuses Offset and Size for the corner ellipse size; negative values become 0.
    item.Offset = static_cast<uint32_t>(std::max(0, ellipseWidth));
    item.Size = static_cast<uint32_t>(std::max(0, ellipseHeight));
}

void tNotationLayout::AddNumberBox(int left, int top, int right, int bottom, int slot, char component,
                                   bool allowMinus, bool editable) {
    tLayoutItem item;
    item.Kind = tItemKind::NumberBox;
    item.Left = left;
    item.Top = top;
    item.Right = right;
    item.Bottom = bottom;
    // For number boxes Offset holds the slot.
    item.Offset = static_cast<uint32_t>(slot);
    item.Component = component;
    item.Flags = static_cast<uint8_t>((allowMinus ? kItemAllowMinus : 0) | (editable ? kItemEditable : 0));
    ItemList.push_back(item);
}

// The parent is whatever CurrentNode reports before the new node is pushed. ItemBegin is the next
// item index, and ItemEnd is marked open until CloseNode. Row and column are stored as 16-bit
// values. The node's index is returned for closing it later.
int tNotationLayout::OpenNode(tNodeKind kind, int32_t number, int row, int column) {
    tLayoutNode node;
    node.Kind = kind;
    node.Number = number;
    node.Row = static_cast<int16_t>(row);
    node.Column = static_cast<int16_t>(column);
    node.Parent = CurrentNode();
    node.ItemBegin = static_cast<uint32_t>(ItemList.size());
    node.ItemEnd = kOpenNodeEnd;
    NodeList.push_back(node);
    const int index = static_cast<int>(NodeList.size()) - 1;
    OpenStack.push_back(index);
    return index;
}

// Closes the node and every node opened after it that is still open, all ending at the current
// item count. Example: with open stack [0, 3, 5], closing 3 closes 3 and 5 and leaves [0]. A node
// that is not open is ignored.
void tNotationLayout::CloseNode(int node) {
    const auto at = std::find(OpenStack.begin(), OpenStack.end(), node);
    if (at == OpenStack.end()) return;
    for (auto it = at; it != OpenStack.end(); ++it)
        NodeList[static_cast<size_t>(*it)].ItemEnd = static_cast<uint32_t>(ItemList.size());
    OpenStack.erase(at, OpenStack.end());
}

void tNotationLayout::CloseAllNodes() {
    // Closing the bottom of the stack closes every open node.
    if (!OpenStack.empty()) CloseNode(OpenStack.front());
}

bool tNotationLayout::IsOpen(int node) const {
    return std::find(OpenStack.begin(), OpenStack.end(), node) != OpenStack.end();
}

// Removes the node only when it is the last node, already closed, and no item was recorded since
// it began.
void tNotationLayout::DropIfLastAndEmpty(int node) {
    if (node < 0 || node + 1 != static_cast<int>(NodeList.size()) || IsOpen(node)) return;
    if (NodeList.back().ItemBegin != ItemList.size()) return;
    NodeList.pop_back();
}

// Truncates each list to its size at the mark (never growing one). It then reopens the nodes that
// were open at the mark, stopping at the first that no longer exists.
void tNotationLayout::Rewind(const tMark& mark) {
    ItemList.resize(std::min(mark.Items, ItemList.size()));
    NodeList.resize(std::min(mark.Nodes, NodeList.size()));
    TextPool.resize(std::min(mark.Text, TextPool.size()));
    PointPool.resize(std::min(mark.Points, PointPool.size()));
    OpenStack.clear();
    for (int node : mark.Open) {
        if (node >= static_cast<int>(NodeList.size())) break;
        NodeList[static_cast<size_t>(node)].ItemEnd = kOpenNodeEnd;
        OpenStack.push_back(node);
    }
}

std::string_view tNotationLayout::TextOf(const tLayoutItem& item) const {
    // Items other than text have no text, so an empty view is returned.
    if (item.Kind != tItemKind::Text) return {};
    return std::string_view(TextPool).substr(item.Offset, item.Size);
}

std::span<const tLayoutPoint> tNotationLayout::PointsOf(const tLayoutItem& item) const {
    if (item.Kind != tItemKind::Polyline) return {};
    return std::span<const tLayoutPoint>(PointPool).subspan(item.Offset, item.Size);
}

uint32_t tNotationLayout::ItemEndOf(const tLayoutNode& node) const {
    // The end never reaches past the items recorded, even for a node still open.
    return std::min<uint32_t>(node.ItemEnd, static_cast<uint32_t>(ItemList.size()));
}

// Union of all drawn items, ignoring number boxes. Each item's corners are ordered and widened to
// at least one pixel: a line from (50, 30) to (10, 30) covers 10..50 by 30..31. With no drawn item
// the default rectangle is returned.
tLayoutRect tNotationLayout::ContentBounds() const {
    tLayoutRect bounds;
    bool any = false;
    for (const tLayoutItem& item : ItemList) {
        if (item.Kind == tItemKind::NumberBox) continue;
        const int left = std::min(item.Left, item.Right), right = std::max(item.Left, item.Right);
        const int top = std::min(item.Top, item.Bottom), bottom = std::max(item.Top, item.Bottom);
        // A line covers the pixels it passes; give it at least one pixel in each direction.
        const tLayoutRect r{left, top, std::max(right, left + 1), std::max(bottom, top + 1)};
        if (!any) {
            bounds = r;
            any = true;
            continue;
        }
        bounds.Left = std::min(bounds.Left, r.Left);
        bounds.Top = std::min(bounds.Top, r.Top);
        bounds.Right = std::max(bounds.Right, r.Right);
        bounds.Bottom = std::max(bounds.Bottom, r.Bottom);
    }
    return bounds;
}

// Boxes are half-open, so right and bottom edges do not hit. The last matching box in recording
// order is returned.
const tLayoutItem* tNotationLayout::HitTest(int x, int y) const {
    const tLayoutItem* found = nullptr;
    for (const tLayoutItem& item : ItemList)
        if (item.Kind == tItemKind::NumberBox && item.Left <= x && x < item.Right && item.Top <= y &&
            y < item.Bottom)
            found = &item;
    return found;
}
