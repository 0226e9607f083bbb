// Pictures of the preview dialog: axes, handles, dots, equation pictures and the views with their guides.
#include "TavikVirtualCOSYPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <functional>
#include <map>
#include <string>

namespace {

// Handle k (1 … 5) uses entry k − 1, and the equation pictures below colour what each handle edits
// with the same entry.
constexpr std::array<QRgb, 5> kHandleColors = {qRgb(255, 0, 0), qRgb(0, 132, 255), qRgb(0, 255, 0),
                                                qRgb(255, 0, 252), qRgb(255, 210, 0)};

QFont AxisLabelFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    font.setItalic(true);
    return font;
}

// A filled arrowhead at Tip pointing along (dx, dy) (one of the four axis directions).
void Arrowhead(QPainter& painter, QPointF tip, int dx, int dy) {
    // For (dx, dy) = (1, 0) and tip (194, 100.5), the back is (186, 100.5) and across is (0, 3.5),
    // giving the triangle (194, 100.5), (186, 104), (186, 97).
    constexpr double kLength = 8, kHalfWidth = 3.5;
    const QPointF back = tip - QPointF(dx * kLength, dy * kLength);
    const QPointF across(-dy * kHalfWidth, dx * kHalfWidth);
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(back + across);
    path.lineTo(back - across);
    path.closeSubpath();
    painter.fillPath(path, Qt::black);
}

// The canvas colour is built by FromQColor from a full QColor of the value.
tCanvasColor CanvasColorOf(QRgb rgb) {
    return FromQColor(QColor(rgb));
}

} // namespace

QColor CosyHandleColor(int k) {
    // Any k outside 1 … 5, including 0, gives black.
    if (k < 1 || k > 5) return Qt::black;
    return QColor(kHandleColors[static_cast<std::size_t>(k - 1)]);
}

QColor CosyGlyphColor(int index) {
    // Glyph indices count from 0, so glyph 0 takes handle 1's red.
    return CosyHandleColor(index + 1);
}

QImage CosyAxesPicture(tCosyView view) {
    // S is the side of the square picture and c its centre row and column.
    constexpr int S = kCosyViewSize, c = kCosyViewCentre;
    QImage image(S, S, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    painter.setFont(AxisLabelFont());
    const QFontMetrics metrics(painter.font());
    constexpr int kMargin = 6;
    // The horizontal axis is y in both views, arrowhead at the right.
    painter.drawLine(kMargin, c, S - kMargin - 1, c);
    // The half-pixel offset puts the arrowhead's axis on the middle of the 1-pixel line at row c.
    Arrowhead(painter, QPointF(S - kMargin, c + 0.5), 1, 0);
    // The y label sits below the axis, its right edge 2 pixels left of the line's end. drawText
    // takes the baseline, hence the added ascent.
    painter.drawText(S - kMargin - metrics.horizontalAdvance(QStringLiteral("y")) - 2, c + 4 + metrics.ascent(),
                     QStringLiteral("y"));
    // The vertical axis is the same in both views; only its arrowhead and label differ.
    painter.drawLine(c, kMargin, c, S - kMargin - 1);
    if (view == tCosyView::Top) {
        // x points down in the top view.
        Arrowhead(painter, QPointF(c + 0.5, S - kMargin), 0, 1);
        // The baseline is lifted by the descent so the label stays inside the bottom margin.
        painter.drawText(c + 6, S - kMargin - metrics.descent(), QStringLiteral("x"));
    } else {
        // z points up in the side view.
        Arrowhead(painter, QPointF(c + 0.5, kMargin - 1), 0, -1);
        // The ascent moves the baseline down so the label's top starts at the margin.
        painter.drawText(c + 6, kMargin + metrics.ascent(), QStringLiteral("z"));
    }
    return image;
}

QImage CosyHandlePicture(int k) {
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen 3 wide on radius 7.5 reaches 9 pixels from the centre, inside the 20-pixel picture; an
    // out-of-range k gives a black ring.
    painter.setPen(QPen(CosyHandleColor(k), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(10, 10), 7.5, 7.5);
    return image;
}

QImage CosyGlyphPicture(int index) {
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Indices outside 0 … 4 give a fully transparent picture instead of a dot.
    if (index < 0 || index > 4) return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(CosyGlyphColor(index));
    painter.drawEllipse(QPointF(5, 5), 4.5, 4.5);
    return image;
}

// ---- Equation pictures ----

namespace {

// Prints one equation from left to right, each element in the colour of the handle or slider that edits it.
class tEquationWriter {
  public:
    explicit tEquationWriter(tCanvasEQNProcedures& canvas) : Canvas(canvas) {}

    // Each method prints one element at the current position and returns the writer, so an
    // equation is one chain; text reaches the canvas as UTF-8.
    tEquationWriter& T(const QString& text, QRgb color = kInk) {
        const std::string utf8 = text.toStdString();
        Colored(color, [&] { return Canvas.PrintText(utf8); });
        return *this;
    }
    tEquationWriter& V(const QString& letter, QRgb color = kInk) {
        const std::string utf8 = letter.toStdString();
        Colored(color, [&] { return Canvas.PrintVectorLetter(utf8); });
        return *this;
    }
    tEquationWriter& Lambda(QRgb color = kInk) {
        Colored(color, [&] { return Canvas.PrintLambda(); });
        return *this;
    }
    tEquationWriter& Mu(QRgb color = kInk) {
        Colored(color, [&] { return Canvas.PrintMu(); });
        return *this;
    }
    tEquationWriter& Alpha(QRgb color = kInk) {
        Colored(color, [&] { return Canvas.PrintGreekLetter("alpha"); });
        return *this;
    }
    tEquationWriter& Dot() {
        Colored(kInk, [&] { return Canvas.PrintDot(); });
        return *this;
    }
    tEquationWriter& Cross() {
        Colored(kInk, [&] { return Canvas.PrintVecDot(); });
        return *this;
    }
    tEquationWriter& LessEqual() {
        Colored(kInk, [&] { return Canvas.PrintLessEqual(); });
        return *this;
    }
    tEquationWriter& Square() {
        Colored(kInk, [&] { return Canvas.PrintPower("2"); });
        return *this;
    }

    // Opaque black, the colour of uncoloured elements.
    static constexpr QRgb kInk = 0xFF000000;

  private:
    // The int each print call returns becomes the new x coordinate, so the next element starts
    // where this one ended. Font and pen go back to ink afterwards, so the canvas is left in ink
    // between elements.
    void Colored(QRgb color, const std::function<int()>& print) {
        const tCanvasColor c = CanvasColorOf(color);
        Canvas.SetFontColor(c);
        Canvas.SetPenColor(c);
        Canvas.SetXCoordinate(print());
        Canvas.SetFontColor(CanvasColorOf(kInk));
        Canvas.SetPenColor(CanvasColorOf(kInk));
    }
    tCanvasEQNProcedures& Canvas;
};

// The colours of handles 1, 2, 3 and 5.
const QRgb kRed = kHandleColors[0], kBlue = kHandleColors[1], kGreen = kHandleColors[2],
           kAmber = kHandleColors[4];

// The source literals are UTF-8, so signs such as "−", "θ" and "φ" reach QString intact.
QString S(const char* text) {
    return QString::fromUtf8(text);
}

// "(x⃗ − p⃗)" with p in the given colour.
void Difference(tEquationWriter& w, const char* a, QRgb aColor, const char* b, QRgb bColor) {
    // Both operands are vector letters; the parentheses and the minus stay in ink.
    w.T(S("( ")).V(S(a), aColor).T(S(" − ")).V(S(b), bColor).T(S(" )"));
}

void SegmentRange(tEquationWriter& w) {
    // λ is red here, as in the point-on-segment pictures that use this; the EQUATION_SEGMENT_*
    // pictures print their range with an ink λ.
    w.T(S(",   0 ")).LessEqual().Lambda(kRed).T(S(" ")).LessEqual().T(S("1"));
}

using tPrinter = std::function<void(tEquationWriter&)>;

// The map is built once, on first use. As a std::map it keeps the names sorted, which is the order
// CosyEquationPictureNames lists them in.
const std::map<std::string, tPrinter>& Printers() {
    static const std::map<std::string, tPrinter> printers = {
        {"EQUATION_LINE_PV",
         [](tEquationWriter& w) {
             // p takes handle 1's red and v handle 2's blue; λ stays ink.
             w.T(S("g:  ")).V(S("x")).T(S(" = ")).V(S("p"), kRed).T(S(" + ")).Lambda().Dot().V(S("v"), kBlue);
         }},
        {"EQUATION_LINE_PP",
         [](tEquationWriter& w) {
             // Two-point form: a is red wherever it appears, b blue.
             w.T(S("g:  ")).V(S("x")).T(S(" = ")).V(S("a"), kRed).T(S(" + ")).Lambda().Dot();
             Difference(w, "b", kBlue, "a", kRed);
         }},
        {"EQUATION_SEGMENT_PP",
         [](tEquationWriter& w) {
             w.T(S("s:  ")).V(S("x")).T(S(" = ")).V(S("a"), kRed).T(S(" + ")).Lambda().Dot();
             Difference(w, "b", kBlue, "a", kRed);
             // The range is written out here rather than through SegmentRange, so that λ stays
             // ink.
             w.T(S(",   0 ")).LessEqual().Lambda().T(S(" ")).LessEqual().T(S("1"));
         }},
        {"EQUATION_SEGMENT_PV",
         [](tEquationWriter& w) {
             w.T(S("s:  ")).V(S("x")).T(S(" = ")).V(S("p"), kRed).T(S(" + ")).Lambda().Dot().V(S("v"), kBlue);
             w.T(S(",   0 ")).LessEqual().Lambda().T(S(" ")).LessEqual().T(S("1"));
         }},
        {"EQUATION_PLANE_PVV",
         [](tEquationWriter& w) {
             // The three vectors take handles 1, 2 and 3: p red, u blue, w green.
             w.T(S("E:  ")).V(S("x")).T(S(" = ")).V(S("p"), kRed).T(S(" + ")).Lambda().Dot().V(S("u"), kBlue);
             w.T(S(" + ")).Mu().Dot().V(S("w"), kGreen);
         }},
        {"EQUATION_PLANE_PPP",
         [](tEquationWriter& w) {
             w.T(S("E:  ")).V(S("x")).T(S(" = ")).V(S("a"), kRed).T(S(" + ")).Lambda().Dot();
             Difference(w, "b", kBlue, "a", kRed);
             w.T(S(" + ")).Mu().Dot();
             Difference(w, "c", kGreen, "a", kRed);
         }},
        {"EQUATION_PLANE_PV",
         [](tEquationWriter& w) {
             // Normal form: n blue, p red inside the difference, x in ink.
             w.T(S("E:  ")).V(S("n"), kBlue).Dot();
             Difference(w, "x", tEquationWriter::kInk, "p", kRed);
             w.T(S(" = 0"));
         }},
        {"EQUATION_PLANE_COORDINATES",
         [](tEquationWriter& w) {
             // The coefficients are plain text, not vector letters, each in its own colour; d
             // takes handle 5's amber.
             w.T(S("E:  ")).T(S("a"), kRed).Dot().T(S("x + ")).T(S("b"), kBlue).Dot().T(S("y + "));
             w.T(S("c"), kGreen).Dot().T(S("z = ")).T(S("d"), kAmber);
         }},
        {"EQUATION_SPHERE_PR",
         [](tEquationWriter& w) {
             w.T(S("K:  "));
             Difference(w, "x", tEquationWriter::kInk, "m", kRed);
             // Square prints the exponent 2 after whatever came last, here the parenthesis and
             // then r.
             w.Square().T(S(" = ")).T(S("r"), kBlue).Square();
         }},
        {"EQUATION_SPHERE_PV",
         [](tEquationWriter& w) {
             w.T(S("K:  "));
             Difference(w, "x", tEquationWriter::kInk, "m", kRed);
             // The radius is the length of the blue vector v.
             w.Square().T(S(" = | ")).V(S("v"), kBlue).T(S(" |")).Square();
         }},
        {"EQUATION_SPHERE_PP",
         [](tEquationWriter& w) {
             w.T(S("K:  "));
             Difference(w, "x", tEquationWriter::kInk, "m", kRed);
             // The radius is |q − m|, with m red as in the difference before it.
             w.Square().T(S(" = | ")).V(S("q"), kBlue).T(S(" − ")).V(S("m"), kRed).T(S(" |")).Square();
         }},
        {"EQUATION_CONE",
         [](tEquationWriter& w) {
             Difference(w, "x", tEquationWriter::kInk, "p", kRed);
             w.Dot().V(S("v"), kBlue).T(S(" = | ")).V(S("x")).T(S(" − ")).V(S("p"), kRed).T(S(" |")).Dot();
             // The angle α takes handle 3's green.
             w.T(S("| ")).V(S("v"), kBlue).T(S(" |")).Dot().T(S("cos ")).Alpha(kGreen);
         }},
        {"EQUATION_DOUBLECONE",
         [](tEquationWriter& w) {
             // The squared form of the cone equation, so it holds for both nappes.
             w.T(S("[ "));
             Difference(w, "x", tEquationWriter::kInk, "p", kRed);
             w.Dot().V(S("v"), kBlue).T(S(" ]")).Square().T(S(" = | ")).V(S("x")).T(S(" − ")).V(S("p"), kRed);
             w.T(S(" |")).Square().Dot().T(S("| ")).V(S("v"), kBlue).T(S(" |")).Square().Dot().T(S("cos"));
             w.Square().Alpha(kGreen);
         }},
        {"EQUATION_CYLINDER",
         [](tEquationWriter& w) {
             // v is blue on both sides and r green.
             w.T(S("| ")).V(S("v"), kBlue).Cross();
             Difference(w, "x", tEquationWriter::kInk, "p", kRed);
             w.T(S(" | = ")).T(S("r"), kGreen).Dot().T(S("| ")).V(S("v"), kBlue).T(S(" |"));
         }},
        {"EQUATION_POINT_ON_LINE_PV",
         [](tEquationWriter& w) {
             // Point-on pictures colour only their parameters (λ red, μ blue); every vector stays
             // ink.
             w.V(S("OP")).T(S(" = ")).V(S("p")).T(S(" + ")).Lambda(kRed).Dot().V(S("v"));
         }},
        {"EQUATION_POINT_ON_LINE_PP",
         [](tEquationWriter& w) {
             w.V(S("OP")).T(S(" = ")).V(S("a")).T(S(" + ")).Lambda(kRed).Dot();
             Difference(w, "b", tEquationWriter::kInk, "a", tEquationWriter::kInk);
         }},
        {"EQUATION_POINT_ON_SEGMENT_PV",
         [](tEquationWriter& w) {
             w.V(S("OP")).T(S(" = ")).V(S("p")).T(S(" + ")).Lambda(kRed).Dot().V(S("v"));
             SegmentRange(w);
         }},
        {"EQUATION_POINT_ON_SEGMENT_PP",
         [](tEquationWriter& w) {
             w.V(S("OP")).T(S(" = ")).V(S("a")).T(S(" + ")).Lambda(kRed).Dot();
             Difference(w, "b", tEquationWriter::kInk, "a", tEquationWriter::kInk);
             SegmentRange(w);
         }},
        {"EQUATION_POINT_ON_PLANE_PVV",
         [](tEquationWriter& w) {
             w.V(S("OP")).T(S(" = ")).V(S("p")).T(S(" + ")).Lambda(kRed).Dot().V(S("u")).T(S(" + "));
             w.Mu(kBlue).Dot().V(S("w"));
         }},
        {"EQUATION_POINT_ON_PLANE_PPP",
         [](tEquationWriter& w) {
             w.V(S("OP")).T(S(" = ")).V(S("a")).T(S(" + ")).Lambda(kRed).Dot();
             Difference(w, "b", tEquationWriter::kInk, "a", tEquationWriter::kInk);
             w.T(S(" + ")).Mu(kBlue).Dot();
             Difference(w, "c", tEquationWriter::kInk, "a", tEquationWriter::kInk);
         }},
        {"EQUATION_POINT_ON_SPHERE",
         [](tEquationWriter& w) {
             // Spherical coordinates: θ red, φ blue, with the three components separated by "|".
             w.V(S("OP")).T(S(" = ")).V(S("m")).T(S(" + r")).Dot().T(S("( sin "));
             w.T(S("θ"), kRed).T(S(" cos ")).T(S("φ"), kBlue).T(S(" | sin ")).T(S("θ"), kRed).T(S(" sin "));
             w.T(S("φ"), kBlue).T(S(" | cos ")).T(S("θ"), kRed).T(S(" )"));
         }},
    };
    return printers;
}

} // namespace

std::vector<std::string> CosyEquationPictureNames() {
    // kCosyEquationNone comes first, then the map's names in sorted order.
    std::vector<std::string> names{kCosyEquationNone};
    for (const auto& [name, printer] : Printers()) names.push_back(name);
    return names;
}

bool PaintCosyEquationPicture(tCanvasEQNProcedures& Canvas, QImage& Image, const std::string& Name,
                              const QString& NotEditableText) {
    Canvas.SetThemeColors(kCosyEquationBackground, kCanvasBlack);
    Canvas.SetActiveImage(&Image);
    // The canvas widens what it activates for the equation panel; these pictures have their own size.
    Image = QImage(kCosyEquationWidth, kCosyEquationHeight, QImage::Format_RGB32);
    Canvas.ClearCanvas(kCosyEquationBackground);
    Canvas.SetFontNormal();
    Canvas.SetFontColor(kCanvasBlack);
    Canvas.SetPenColor(kCanvasBlack);
    // The reference line sits so that a row of normal text is centred vertically.
    Canvas.SetXYCoordinate(12, (kCosyEquationHeight - Canvas.GetTextHeightNormal()) / 2 + 3);
    tEquationWriter writer(Canvas);
    if (Name == kCosyEquationNone) {
        // The none picture shows the caller's text in ink and always returns true.
        writer.T(NotEditableText);
        Canvas.PaintPending();
        return true;
    }
    const auto found = Printers().find(Name);
    // An unknown name returns false before anything is printed.
    if (found == Printers().end()) return false;
    found->second(writer);
    // The canvas paints what was printed only when asked; the picture is read right away.
    Canvas.PaintPending();
    return true;
}

void PaintCosyView(tCanvasEQNProcedures& Canvas, QImage& Image, tCosyView view,
                   const std::vector<tCosyGuide>& guides) {
    // The two axes pictures are drawn once and reused: index 0 is the top view, 1 the side view.
    static const QImage axes[2] = {CosyAxesPicture(tCosyView::Top), CosyAxesPicture(tCosyView::Side)};
    // Activating and reallocating only when needed lets repeated calls reuse the same image.
    if (Canvas.GetActiveImage() != &Image) Canvas.SetActiveImage(&Image);
    if (Image.size() != QSize(kCosyViewSize, kCosyViewSize))
        Image = QImage(kCosyViewSize, kCosyViewSize, QImage::Format_RGB32);
    // The canvas clears first, then the axes are copied over it, then the guides are drawn on top
    // through the canvas.
    Canvas.ClearCanvas(kCanvasWhite);
    {
        // The painter ends with this block, so it is closed before the canvas draws on the same
        // image.
        QPainter painter(&Image);
        painter.drawImage(0, 0, axes[view == tCosyView::Top ? 0 : 1]);
    }
    for (const tCosyGuide& g : guides) {
        // Each guide sets its own pen colour before it is drawn.
        Canvas.SetPenColor(g.Color);
        const QPoint a(g.A.X, g.A.Y), b(g.B.X, g.B.Y);
        switch (g.Kind) {
        case tCosyGuideKind::Segment:
            Canvas.PaintSegment(a, b);
            break;
        case tCosyGuideKind::Arrow:
            Canvas.PaintArrow(a, b, false);
            break;
        case tCosyGuideKind::Line:
            Canvas.PaintLineThroughPoints(a, b);
            break;
        case tCosyGuideKind::Ray:
            Canvas.PaintRayThroughPoints(a, b);
            break;
        case tCosyGuideKind::Circle:
            // A circle of radius zero or less is skipped.
            if (g.Radius > 0) Canvas.PaintCircle(a, g.Radius);
            break;
        }
    }
}
