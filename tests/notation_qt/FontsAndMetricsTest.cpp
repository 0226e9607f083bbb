// The pinned fonts and their metrics: both font files load, every Greek letter and sign of the notation
// has a glyph in the symbol face, and the metrics the layout uses are Qt's.
#include "NotationQtSupport.h"

#include "TavikNotationFonts.h"
#include "TavikNotationSymbols.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>

namespace {

// Passes only when NotationFontFamilies reports the fonts as pinned and Qt resolves a requested
// text font to exactly that family; the streamed message names the packages to install when Pinned
// is false.
TEST_F(NotationQtTest, TheFontFilesArePinned) {
    const tNotationFontFamilies& families = NotationFontFamilies();
    EXPECT_TRUE(families.Pinned) << "install fonts-liberation and fonts-dejavu-core";
    EXPECT_EQ(families.Text, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(families.Symbol, QStringLiteral("DejaVu Sans"));
    // QFontInfo reports the face Qt actually matched rather than the one requested, so a fallback
    // family, a lost italic or a rounded pixel size would all show up in the checks below.
    const QFont text = NotationQFont({tFontFace::Text, true, 15});
    EXPECT_EQ(QFontInfo(text).family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(QFontInfo(text).italic());
    EXPECT_EQ(QFontInfo(text).pixelSize(), 15);
    EXPECT_FALSE(text.kerning());
}

TEST_F(NotationQtTest, EverySignHasAGlyphInTheSymbolFace) {
    // QRawFont::fromFont pins the one concrete face Qt chose, so supportsCharacter tests that face
    // alone and a glyph borrowed from a fallback font would not count.
    const QRawFont symbol = QRawFont::fromFont(NotationQFont({tFontFace::Symbol, false, 15}));
    ASSERT_TRUE(symbol.isValid());
    std::vector<std::string_view> signs = {
        notation::kEquivalent, notation::kIsElement,    notation::kIsNotElement,
        notation::kLessEqual,  notation::kGreaterEqual, notation::kCapitalDelta,
        notation::kMiddleDot,  notation::kCross,        notation::kBullet};
    // Greek letters are looked up by name through GreekLetterOf and checked together with the
    // fixed signs above.
    for (const char* name :
         {"alpha", "beta", "gamma", "delta", "phi", "pi", "lambda", "mu", "sigma", "theta", "tau", "kappa"})
        signs.push_back(GreekLetterOf(name));
    for (const std::string_view sign : signs) {
        // Only the first UTF-16 code unit of each sign is tested, so a sign made of several
        // characters is judged by its first one alone.
        const QString text = QString::fromUtf8(sign.data(), static_cast<qsizetype>(sign.size()));
        EXPECT_TRUE(symbol.supportsCharacter(text.at(0))) << sign;
    }
}

TEST_F(NotationQtTest, MetricsAreQtsForThePixelSize) {
    const tQtFontMetrics metrics;
    // Each point size goes through PixelSizeOfPoints, and the resulting font is measured both by
    // tQtFontMetrics and by a plain QFontMetrics; the streamed size names the case that fails.
    for (const int points : {7, 11, 50}) {
        const tNotationFont font{tFontFace::Text, false, static_cast<uint16_t>(PixelSizeOfPoints(points))};
        const QFontMetrics qt(NotationQFont(font));
        EXPECT_EQ(metrics.TextHeight(font), qt.height()) << points;
        EXPECT_EQ(metrics.TextWidth(font, "-12,500 \u03BB"),
                  qt.horizontalAdvance(QStringLiteral("-12,500 \u03BB")));
        EXPECT_EQ(metrics.Ascent(font), qt.ascent());
    }
    const tNotationFont normal{tFontFace::Text, false, 15};
    // An empty string must measure zero pixels wide.
    EXPECT_EQ(metrics.TextWidth(normal, ""), 0);
    // Bigger sizes measure bigger; the report's three reference heights are ordered.
    tCanvasReportProcedures canvas(metrics);
    // A layout 892 pixels wide and 100 high is made the active image before any of the reference
    // heights are read.
    tNotationLayout image(892, 100);
    canvas.SetActiveImage(image);
    EXPECT_LT(canvas.GetTextHeightSmall(), canvas.GetTextHeightNormal());
    // The formula line must be more than three normal text lines high.
    EXPECT_GT(canvas.GetTextHeightEQN(), 3 * canvas.GetTextHeightNormal());
}

} // namespace
