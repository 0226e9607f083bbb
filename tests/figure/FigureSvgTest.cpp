// The figure's SVG: well-formed XML (read back with libxml2), one titled group per visible object and none
// for hidden ones, safe names, locale-independent numbers, and a structural golden of a small scene.
#include "FigureFixture.h"

#include "TavikFigureSvg.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <map>
#include <sstream>

namespace {

using tDoc = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// NONET keeps the parser off the network, and the two silence flags stop libxml2 printing.
// Malformed input gives a null document. The unique pointer frees a parsed one with `xmlFreeDoc`.
tDoc Parse(const std::string& svg) {
    return tDoc(xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "figure.svg", nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                xmlFreeDoc);
}

std::string Name(const xmlNode* n) {
    return reinterpret_cast<const char*>(n->name);
}
// A missing attribute gives an empty string, so missing and empty look the same to callers. The
// copy libxml2 returns is freed after conversion.
std::string Attr(const xmlNode* n, const char* name) {
    xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(name));
    if (!v) return {};
    std::string s = reinterpret_cast<const char*>(v);
    xmlFree(v);
    return s;
}
// The text of the node and all its descendants.
std::string Content(const xmlNode* n) {
    xmlChar* v = xmlNodeGetContent(n);
    std::string s = v ? reinterpret_cast<const char*>(v) : "";
    xmlFree(v);
    return s;
}

// Depth-first, each element before its children, following siblings from `n`. Text and other
// non-element nodes are skipped, but their siblings are still walked.
void Walk(const xmlNode* n, const std::function<void(const xmlNode*)>& visit) {
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        visit(n);
        Walk(n->children, visit);
    }
}

// Object groups in document order: their title and the kinds of their shapes.
struct tGroup {
    std::string Title;
    std::vector<std::string> Kinds;
};
// Collects groups whose class is exactly "k3d-object". The title is taken from a direct child, and
// only direct children's names go into `Kinds`. Groups nested inside a group are still found by
// the walk, as groups of their own.
std::vector<tGroup> ObjectGroups(const xmlDoc* doc) {
    std::vector<tGroup> groups;
    Walk(xmlDocGetRootElement(doc), [&](const xmlNode* n) {
        if (Name(n) != "g" || Attr(n, "class") != "k3d-object") return;
        tGroup g;
        for (const xmlNode* c = n->children; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE) continue;
            if (Name(c) == "title") {
                g.Title = Content(c);
            } else {
                g.Kinds.push_back(Name(c));
            }
        }
        groups.push_back(g);
    });
    return groups;
}

class FigureSvgTest : public FigureFixture {};

// A hidden point and a vector marked as coordinate labelling are added to the small scene. Each of
// the seven scene objects must appear in exactly one group, the two added objects in none, and no
// group may be empty.
TEST_F(FigureSvgTest, EveryVisibleObjectIsOneTitledGroupAndHiddenOnesAreLeftOut) {
    SmallScene();
    const std::string hidden = Add("Versteckt", "POINT", {{1, 1, 1}});
    store.SetVisible(hidden, false);
    const std::string axisLabel = Add("Achse", "VECTOR", {{5, 0, 0}});
    store.SetSpecialDescription(axisLabel, "KOORDINATENBESCHRIFTUNG");
    for (bool oblique : {true, false}) {
        SCOPED_TRACE(oblique ? "Schrägbild" : "perspective");
        const tDoc doc = Parse(FigureToSvg(Build(oblique ? Oblique() : Perspective(), {true, true, false})));
        ASSERT_NE(doc, nullptr);
        const xmlNode* root = xmlDocGetRootElement(doc.get());
        EXPECT_EQ(Name(root), "svg");
        std::map<std::string, int> titles;
        for (const tGroup& g : ObjectGroups(doc.get())) {
            ++titles[g.Title];
            EXPECT_FALSE(g.Kinds.empty()) << g.Title;
        }
        std::map<std::string, int> expected;
        for (const char* name : {"A", "B", "v", "s", "D", "k", "K"}) expected[name] = 1;
        EXPECT_EQ(titles, expected);
    }
}

TEST_F(FigureSvgTest, PointNamesAreTextAndMarkupInNamesIsEscaped) {
    // The literal is split so the hex escape ends after 01. The expected title and text keep every
    // markup character but have no \x01.
    Add("A<&>\"'\x01" "ä", "POINT", {{0, 2, 1}});
    const std::string svg = FigureToSvg(Build(Oblique(), {}));
    const tDoc doc = Parse(svg);
    ASSERT_NE(doc, nullptr) << svg;
    const auto groups = ObjectGroups(doc.get());
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].Title, "A<&>\"'ä");
    // A point is a cross of two lines followed by its name as text.
    EXPECT_EQ(groups[0].Kinds, (std::vector<std::string>{"line", "line", "text"}));
    std::string text;
    Walk(xmlDocGetRootElement(doc.get()), [&](const xmlNode* n) {
        if (Name(n) == "text" && Content(n).rfind("A<", 0) == 0) text = Content(n);
    });
    EXPECT_EQ(text, "A<&>\"'ä");
}

// A German-style number format for the C++ global locale.
struct tCommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(FigureSvgTest, NumbersUseADecimalPointWhateverTheLocale) {
    Add("P", "POINT", {{0.3f, 1.7f, 2.1f}});
    const std::string expected = FigureToSvg(Build(Oblique(), {true, true, false}));
    // Returns the previous global locale so it can be put back.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new tCommaPunct));
    // The C library locale is changed too where the machine has the German locale. The result is
    // only reported in the failure message.
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr; // where the machine has it
    const std::string svg = FigureToSvg(Build(Oblique(), {true, true, false}));
    // Both locales are restored before any check, so a failure cannot leave the locale changed for
    // later tests.
    std::setlocale(LC_ALL, "C");
    std::locale::global(before);
    // The figure built under the German locale must be byte for byte the one built before.
    EXPECT_EQ(svg, expected) << (german ? "with" : "without") << " the German C locale";
    EXPECT_NE(Parse(svg), nullptr);
    EXPECT_NE(svg.find("x1=\""), std::string::npos);
}

TEST_F(FigureSvgTest, PageSizeKeepsOneUnitOneCentimetre) {
    const tDoc doc = Parse(FigureToSvg(Build(Oblique(), {})));
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    // 756 × 567 pixels of 1/96 inch: 20.00 cm × 15.00 cm.
    EXPECT_EQ(Attr(root, "width"), "200.03mm");
    EXPECT_EQ(Attr(root, "height"), "150.02mm");
    EXPECT_EQ(Attr(root, "viewBox"), "0 0 756 567");
}

// ---- Structural golden: element kinds and their numbers, compared to 0.01 ----

struct tElement {
    std::string Path; // element names from the root, with the group title where there is one
    std::vector<double> Numbers;
    std::string Text;
};

// Reads every number in an attribute value in order, so "translate(10,-2.5)" gives 10 and −2.5. A
// '-' or '.' that `strtod` cannot start a number from is skipped one character at a time.
std::vector<double> NumbersIn(const std::string& s) {
    std::vector<double> out;
    const char* p = s.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '.') {
            char* end = nullptr;
            const double v = std::strtod(p, &end);
            if (end != p) {
                out.push_back(v);
                p = end;
                continue;
            }
        }
        ++p;
    }
    return out;
}

// Flattens the document into elements in document order. Each path is its element names joined by
// '/'. Numbers come from a fixed list of attributes, in that order. The text joins five style
// attributes, each followed by ';', and appends the content of text, title and tspan elements.
std::vector<tElement> Structure(const xmlDoc* doc) {
    std::vector<tElement> out;
    std::function<void(const xmlNode*, const std::string&)> walk = [&](const xmlNode* n, const std::string& path) {
        for (; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE) continue;
            tElement e;
            e.Path = path + "/" + Name(n);
            for (const char* a : {"x", "y", "x1", "y1", "x2", "y2", "cx", "cy", "rx", "ry", "points", "transform",
                                  "width", "height", "font-size", "stroke-width", "fill-opacity"})
                for (double v : NumbersIn(Attr(n, a))) e.Numbers.push_back(v);
            for (const char* a : {"fill", "stroke", "text-anchor", "stroke-dasharray", "class"}) e.Text += Attr(n, a) + ";";
            if (Name(n) == "text" || Name(n) == "title" || Name(n) == "tspan") e.Text += Content(n);
            out.push_back(e);
            walk(n->children, e.Path);
        }
    };
    walk(xmlDocGetRootElement(doc), "");
    return out;
}

// With `K3D_UPDATE_GOLDENS` set, the test writes the current figure as the golden and skips.
// Otherwise it compares the two structures element by element: path and text exactly, numbers
// within 0.0101.
TEST_F(FigureSvgTest, SmallSceneMatchesTheGoldenStructurally) {
    SmallScene();
    const std::string svg = FigureToSvg(Build(Oblique(), {true, true, false}));
    const std::filesystem::path golden = std::filesystem::path(K3D_SOURCE_DIR) / "tests/figure/golden/small_scene.svg";
    if (std::getenv("K3D_UPDATE_GOLDENS")) {
        std::ofstream(golden) << svg;
        GTEST_SKIP() << "golden written";
    }
    std::ifstream in(golden);
    ASSERT_TRUE(in) << "missing " << golden;
    std::stringstream expectedText;
    expectedText << in.rdbuf();
    const tDoc expectedDoc = Parse(expectedText.str()), actualDoc = Parse(svg);
    ASSERT_NE(expectedDoc, nullptr);
    ASSERT_NE(actualDoc, nullptr);
    const auto expected = Structure(expectedDoc.get()), actual = Structure(actualDoc.get());
    const std::filesystem::path written = std::filesystem::path(K3D_BINARY_DIR) / "small_scene.actual.svg";
    bool same = expected.size() == actual.size();
    // Comparison stops after the first element that adds a failure.
    for (size_t i = 0; same && i < expected.size(); ++i) {
        const tElement &e = expected[i], &a = actual[i];
        EXPECT_EQ(a.Path, e.Path) << "element " << i;
        EXPECT_EQ(a.Text, e.Text) << "element " << i << " " << e.Path;
        ASSERT_EQ(a.Numbers.size(), e.Numbers.size()) << "element " << i << " " << e.Path;
        for (size_t k = 0; k < e.Numbers.size(); ++k)
            EXPECT_NEAR(a.Numbers[k], e.Numbers[k], 0.0101) << "element " << i << " " << e.Path << " number " << k;
        // `HasFailure` covers the whole test, so any failure so far ends the loop.
        same = !::testing::Test::HasFailure();
    }
    // On any mismatch the actual figure is written to the build directory for inspection. The
    // final check reports a size difference and names that file.
    if (!same) std::ofstream(written) << svg;
    EXPECT_EQ(actual.size(), expected.size()) << "actual figure written to " << written;
}

} // namespace
