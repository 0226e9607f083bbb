// Our own small SVG writer for figures: numbers in the C locale with two decimals, whatever the user's
// locale is.
#include "TavikFigureSvg.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Non-finite values print as 0. Values below 0.005 in size would print as ±0.00, so they become 0.
// std::to_chars with a fixed precision of 2 does not depend on the locale.
std::string Num(double v) {
    if (!std::isfinite(v)) v = 0;
    if (std::fabs(v) < 0.005) v = 0; // no "-0.00"
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
    std::string s(buffer, result.ptr);
    // Trailing zeros carry nothing.
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string Hex(const tFigureColor& c) {
    static const char digits[] = "0123456789abcdef";
    std::string s = "#";
    for (double v : {c.r, c.g, c.b}) {
        // Each channel is clamped to [0, 1] and rounded to 0–255, written as two lowercase hex
        // digits; for example, 0.5 gives lround(127.5) = 128, written "80".
        const int b = static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
        s += digits[b / 16];
        s += digits[b % 16];
    }
    return s;
}

std::string Paint(const tFigureShape& s) {
    std::string a;
    if (s.Filled) {
        a += " fill=\"" + Hex(s.Fill) + "\"";
        // Full opacity is the SVG default, so the attribute is only written below 1.
        if (s.FillOpacity < 1) a += " fill-opacity=\"" + Num(s.FillOpacity) + "\"";
    } else {
        a += " fill=\"none\"";
    }
    // A stroke width of zero or less writes no stroke attributes at all.
    if (s.StrokeWidth > 0) {
        a += " stroke=\"" + Hex(s.Stroke) + "\" stroke-width=\"" + Num(s.StrokeWidth) +
             "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
        // Dashes and gaps scale with the stroke width; for example, width 1.5 gives "9 6".
        if (s.Dashed) a += " stroke-dasharray=\"" + Num(s.StrokeWidth * 6) + " " + Num(s.StrokeWidth * 4) + "\"";
    }
    return a;
}

std::string Points(const std::vector<tFigurePoint>& points) {
    std::string p;
    for (const tFigurePoint& q : points) {
        if (!p.empty()) p += ' ';
        // Pairs are written as "x,y" separated by spaces, as the points attribute of polyline and
        // polygon takes them.
        p += Num(q.x) + "," + Num(q.y);
    }
    return p;
}

void Shape(std::string& out, const tFigureShape& s, const std::string& indent) {
    switch (s.Kind) {
    case tFigureShapeKind::Line:
        // Exactly two points make a plain line; any other count is written as a polyline.
        if (s.Points.size() == 2) {
            out += indent + "<line x1=\"" + Num(s.Points[0].x) + "\" y1=\"" + Num(s.Points[0].y) + "\" x2=\"" +
                   Num(s.Points[1].x) + "\" y2=\"" + Num(s.Points[1].y) + "\"" + Paint(s) + "/>\n";
        } else {
            out += indent + "<polyline points=\"" + Points(s.Points) + "\"" + Paint(s) + "/>\n";
        }
        break;
    case tFigureShapeKind::Polygon:
        out += indent + "<polygon points=\"" + Points(s.Points) + "\"" + Paint(s) + "/>\n";
        break;
    case tFigureShapeKind::Ellipse:
        out += indent + "<ellipse cx=\"" + Num(s.Centre.x) + "\" cy=\"" + Num(s.Centre.y) + "\" rx=\"" +
               Num(s.Rx) + "\" ry=\"" + Num(s.Ry) + "\"";
        // The rotation is compared as printed, so an angle that rounds to "0" writes no transform.
        if (Num(s.Angle) != "0")
            out += " transform=\"rotate(" + Num(s.Angle) + " " + Num(s.Centre.x) + " " + Num(s.Centre.y) + ")\"";
        out += Paint(s) + "/>\n";
        break;
    case tFigureShapeKind::Text: {
        static const char* anchors[] = {"start", "middle", "end"};
        // The anchors array is indexed by the tFigureAnchor value, so its order must match that
        // enum: start, middle, end.
        out += indent + "<text x=\"" + Num(s.Centre.x) + "\" y=\"" + Num(s.Centre.y) + "\" font-size=\"" +
               Num(s.FontSize) + "\" text-anchor=\"" + anchors[static_cast<int>(s.Anchor)] + "\" fill=\"" +
               Hex(s.Fill) + "\">" + EscapeXml(s.Text);
        if (!s.Subscript.empty())
            out += "<tspan dy=\"" + Num(s.FontSize * 0.3) + "\" font-size=\"" + Num(s.FontSize * 0.7) + "\">" +
                   EscapeXml(s.Subscript) + "</tspan>";
        out += "</text>\n";
        break;
    }
    }
}

// The length of the UTF-8 sequence starting at i, or 0 when it is broken.
size_t Utf8Length(const std::string& t, size_t i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    // Lead bytes 0xxxxxxx, 110xxxxx, 1110xxxx and 11110xxx give lengths 1 to 4. Any other byte, or
    // a sequence running past the end, gives 0.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > t.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(t[i + k]) >> 6) != 2) return 0;
    return n;
}

} // namespace

std::string EscapeXml(const std::string& Text) {
    std::string out;
    for (size_t i = 0; i < Text.size();) {
        const size_t n = Utf8Length(Text, i);
        if (n == 0) {
            // A broken byte is dropped on its own, so the scan picks up again at the next byte.
            ++i;
            continue;
        }
        const char c = Text[i];
        if (n == 1) {
            switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                // Control characters below 0x20 are dropped, except tab and newline, which XML
                // allows.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out += c;
            }
        } else {
            out.append(Text, i, n);
        }
        i += n;
    }
    return out;
}

std::string FigureToSvg(const tFigure& f) {
    const double mm = f.MillimetresPerPixel;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The viewBox is in page pixels, while width and height are those pixels times
    // MillimetresPerPixel. For example, Width 800 at 0.25 gives 200 mm.
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Num(f.Width * mm) +
           "mm\" height=\"" + Num(f.Height * mm) + "mm\" viewBox=\"0 0 " + Num(f.Width) + " " + Num(f.Height) +
           "\" font-family=\"Liberation Sans, Arial, Helvetica, sans-serif\">\n";
    // The page clip cuts away any part of a shape drawn outside the page rectangle.
    out += "  <defs><clipPath id=\"k3d-page\"><rect x=\"0\" y=\"0\" width=\"" + Num(f.Width) + "\" height=\"" +
           Num(f.Height) + "\"/></clipPath></defs>\n";
    out += "  <rect x=\"0\" y=\"0\" width=\"" + Num(f.Width) + "\" height=\"" + Num(f.Height) +
           "\" fill=\"#ffffff\"/>\n";
    out += "  <g clip-path=\"url(#k3d-page)\">\n";
    // Groups come in the order paper, axes, objects, so later groups paint over earlier ones. The
    // objects group is written even when it is empty.
    if (!f.Paper.empty()) {
        out += "    <g id=\"k3d-paper\">\n";
        for (const tFigureShape& s : f.Paper) Shape(out, s, "      ");
        out += "    </g>\n";
    }
    if (!f.Axes.empty()) {
        out += "    <g id=\"k3d-axes\">\n";
        for (const tFigureShape& s : f.Axes) Shape(out, s, "      ");
        out += "    </g>\n";
    }
    out += "    <g id=\"k3d-objects\">\n";
    for (const tFigureObject& o : f.Objects) {
        out += "      <g class=\"k3d-object\" data-category=\"" + EscapeXml(o.Category) + "\">\n";
        out += "        <title>" + EscapeXml(o.Name) + "</title>\n";
        for (const tFigureShape& s : o.Shapes) Shape(out, s, "        ");
        out += "      </g>\n";
    }
    out += "    </g>\n  </g>\n</svg>\n";
    return out;
}
