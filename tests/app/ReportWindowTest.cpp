// The calculation report window in the running program: opening from the equation panel, its texts and
// picture, the reprint on the fraction toggle, raising versus reprinting, closing, reports without a
// routine, invalid and deleted inputs, and a golden picture of the first page.
#include "ReportWindowsTestSupport.h"
#include "AppGoldenPictures.h"

#include "TavikNotationPainter.h"

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool Contains(const std::vector<int>& numbers, int n) {
    return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

} // namespace

TEST_F(ReportWindowsTest, TheButtonOpensTheReportOfTheSelectedIntersectionWithAPictureThatFitsIt) {
    const std::string s = CrossingLines();
    OpenReport(s);
    ASSERT_TRUE(Report().isVisible());
    EXPECT_TRUE(Report().HasCanvas());
    EXPECT_EQ(Report().ObjectName, s);
    EXPECT_TRUE(Report().windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(Report().isModal());
    EXPECT_EQ(Report().windowTitle(), QStringLiteral("Rechnung"));
    EXPECT_EQ(Report().ButtonSave->text(), QStringLiteral("Exportieren ..."));
    EXPECT_EQ(Report().ButtonClose->text(), QStringLiteral("Schließen"));

    const std::vector<int> texts = ReportTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), 3400);
    EXPECT_TRUE(Contains(texts, 3410));
    EXPECT_TRUE(Contains(texts, 3411));

    // The picture is trimmed to the report: higher than a few lines, far below the 8000 printed into, and
    // its last line ends inside it.
    const tNotationLayout& image = Report().ReportImage();
    EXPECT_EQ(image.Width, kReportImageWidth);
    EXPECT_GT(image.Height, 300);
    EXPECT_LT(image.Height, kReportImageHeight);
    const std::vector<tReportLine> lines = ReportLines(image);
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines.back().Bottom, image.Height);
    EXPECT_EQ(Report().ImageCalculation->height(), image.Height);
    EXPECT_FALSE(Report().ScrollBoxEquation->horizontalScrollBar()->isVisible());
    EXPECT_EQ(Report().ScrollBoxEquation->verticalScrollBar()->value(), 0);

    // The written-back point is the engine's intersection, and the view shows it.
    const tVector3f point = Objects().GetVector(s, 1);
    EXPECT_NEAR(point.x, 1.0f, 1e-6f);
    EXPECT_NEAR(point.y, 0.0f, 1e-6f);
    EXPECT_NEAR(point.z, 0.0f, 1e-6f);
}

TEST_F(ReportWindowsTest, OpeningFirstSettlesAGlidingInputSoTheReportShowsWhereTheObjectIsGoing) {
    const std::string s = CrossingLines();
    // The second line glides to x = 3: the crossing moves to (3, 0, 0).
    Objects().SetVector(h, 1, {3, 1, 0}, true);
    Frame();
    OpenReport(s);
    const tVector3f point = Objects().GetVector(s, 1);
    EXPECT_NEAR(point.x, 3.0f, 1e-6f);
    EXPECT_TRUE(Objects().GetVector(h, 1) == (tVector3f{3, 1, 0}));
    const std::vector<std::string> lines = ReportLineTexts();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find('3') != std::string::npos && l.find("H:") != std::string::npos;
    }));
}

TEST_F(ReportWindowsTest, TheFractionToggleReprintsWhileVisibleAndNotAfterClosing) {
    g = Make("g", kCategoryLinePointVector, {{0, 0, 0}, {3, 0, 0}});
    h = Make("h", kCategoryLinePointVector, {{1, 1, 0}, {0, 3, 0}});
    const std::string s = ConstructAs("CONSTRUCTION:INTERSECTION_BY_LINE_LINE", kCategoryPoint, {g, h});
    if (window->SpeedButtonFraction->isChecked()) ToggleFractions();
    OpenReport(s);
    const std::vector<std::string> decimal = ReportLineTexts();
    // λ = 1/3 reads as a decimal number first.
    EXPECT_TRUE(std::any_of(decimal.begin(), decimal.end(),
                            [](const std::string& l) { return l.find("0.333") != std::string::npos ||
                                                              l.find("0,333") != std::string::npos; }));
    ToggleFractions();
    ASSERT_TRUE(window->SpeedButtonFraction->isChecked());
    const std::vector<std::string> fractions = ReportLineTexts();
    EXPECT_NE(fractions, decimal);
    EXPECT_FALSE(std::any_of(fractions.begin(), fractions.end(),
                             [](const std::string& l) { return l.find("0.333") != std::string::npos ||
                                                               l.find("0,333") != std::string::npos; }));

    Report().ButtonClose->click();
    EXPECT_FALSE(Report().isVisible());
    EXPECT_FALSE(Report().HasCanvas());
    ToggleFractions(); // must not print into a freed canvas
    EXPECT_FALSE(Report().HasCanvas());
    EXPECT_FALSE(Report().isVisible());
}

TEST_F(ReportWindowsTest, ShowingTheSameObjectAgainOnlyRaisesButAnotherObjectIsReprinted) {
    const std::string s = CrossingLines();
    OpenReport(s);
    const std::vector<std::string> first = ReportLineTexts();
    // A change of an input does not reprint the open report of the same object …
    Objects().SetVector(g, 1, {0, 0, 5}, false);
    OpenReport(s);
    EXPECT_EQ(ReportLineTexts(), first);
    // … but a request for another object shows that object's report.
    const std::string a = Make("A", kCategoryPoint, {{0, 0, 0}});
    const std::string b = Make("B", kCategoryPoint, {{3, 4, 0}});
    const std::string d = ConstructAs("CALCULATION:DISTANCE_POINT_POINT", kCategoryVariable, {a, b});
    OpenReport(d);
    EXPECT_EQ(Report().ObjectName, d);
    const std::vector<int> texts = ReportTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), 5000);
}

TEST_F(ReportWindowsTest, ReportsWithoutARoutineOpenNormally) {
    struct tCase {
        const char* Description;
        const char* Category;
        std::vector<int> Texts;
        int MaxHeight;
    };
    const std::string p = Make("P", kCategoryPoint, {{1, 2, 3}});
    const std::string q = Make("Q", kCategoryPoint, {{0, 1, 0}});
    // The dot product has its own report now: two columns and the sum of products.
    for (const tCase& c : {tCase{"CONSTRUCTION:POINT_BY_CYLINDER", kCategoryPoint, {1}, 200},
                           tCase{"CONSTRUCTION:DOTPRODUCT", kCategoryVariable, {7100}, 500},
                           tCase{"CONSTRUCTION:NO_SUCH_THING", kCategoryPoint, {}, 200}}) {
        SCOPED_TRACE(c.Description);
        const std::string s = ConstructAs(c.Description, c.Category, {p, q});
        OpenReport(s);
        EXPECT_TRUE(Report().isVisible());
        EXPECT_EQ(ReportTexts(), c.Texts);
        EXPECT_GT(Report().ReportImage().Height, 0);
        EXPECT_LT(Report().ReportImage().Height, c.MaxHeight);
        Report().close();
    }
}

TEST_F(ReportWindowsTest, InvalidAndMissingInputsPrintWithoutCrashing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    g = Make("g", kCategoryLinePointVector, {{nan, nan, nan}, {1, 0, 0}});
    h = Make("h", kCategoryLinePointVector, {{1, 1, 0}, {0, 1, 0}});
    const std::string invalid = ConstructAs("CONSTRUCTION:INTERSECTION_BY_LINE_LINE", kCategoryPoint, {g, h});
    OpenReport(invalid);
    EXPECT_TRUE(Report().isVisible());
    EXPECT_FALSE(ReportTexts().empty());
    Report().close();

    const std::string lonely = ConstructAs("CONSTRUCTION:INTERSECTION_BY_LINE_LINE", kCategoryPoint, {h});
    OpenReport(lonely);
    EXPECT_TRUE(Report().isVisible());
    Report().close();
}

TEST_F(ReportWindowsTest, AReportWhoseObjectWasDeletedIsNotReprintedAndTheWindowCloses) {
    const std::string s = CrossingLines();
    OpenReport(s);
    ASSERT_TRUE(Report().isVisible());
    ASSERT_TRUE(Objects().DeleteObject(s));
    // The toggle is used for another object afterwards.
    SelectOnly({g});
    ASSERT_TRUE(window->SpeedButtonFraction->isEnabled());
    ToggleFractions();
    EXPECT_FALSE(Report().isVisible());
    EXPECT_FALSE(Report().HasCanvas());
    EXPECT_FALSE(Objects().ObjectExists(s)) << "the report must not bring its object back";
}

TEST_F(ReportWindowsTest, TheSceneSettingsButtonClosesTheReport) {
    OpenReport(CrossingLines());
    ASSERT_TRUE(Report().isVisible());
    window->SpeedButtonSettings->click();
    EXPECT_FALSE(Report().isVisible());
    EXPECT_FALSE(Report().HasCanvas());
}

TEST_F(ReportWindowsTest, TheFirstPageOfTheLineLineReportMatchesItsGoldenPicture) {
    const std::string s = CrossingLines();
    if (window->SpeedButtonFraction->isChecked()) ToggleFractions();
    OpenReport(s);
    const QImage picture = RenderNotationLayout(Report().ReportImage());
    const QImage page = picture.copy(0, 0, kReportImageWidth, std::min(picture.height(), 640));
    // The ink is on the left: the opening sentence starts at the 10-pixel margin, nothing to the right of the
    // text area but background.
    const QColor background = NotationQColor(Report().BackgroundColor);
    int inkLeft = page.width();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y) != background) inkLeft = std::min(inkLeft, x);
    EXPECT_GE(inkLeft, 9);
    EXPECT_LE(inkLeft, 14);
    EXPECT_TRUE(MatchesAppGolden(page, "report_line_line_page1"));
}
