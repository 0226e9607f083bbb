// The equation conversion panel in the running program: rows and labels per kind, the height trimmed to
// the rows, following the selection and the values, closing on other selections, NaN rows for a plane
// without a normal, and the fraction toggle.
#include "ReportWindowsTestSupport.h"

#include <cmath>

namespace {

// Reads a row back as text by converting the row's image through LinearText.
std::string RowText(TPopupDialogEQNConversion& panel, int row) { return LinearText(panel.RowImage(row)); }

} // namespace

TEST_F(ReportWindowsTest, EachKindShowsItsRowsWithTheWindowHeightTrimmedToThem) {
    // Each case names a category, the vectors written to its slots in order, and the expected row
    // labels, one per row.
    struct tCase {
        const char* Category;
        std::vector<tVector3f> Slots;
        std::vector<QString> Labels;
    };
    const std::vector<tCase> cases = {
        {kCategoryPlaneCoordinates,
         {{2, 0, 0}, {0, 0, 0}, {0, 0, 0}, {4, 0, 0}},
         {QStringLiteral("Koordinatenform:"), QStringLiteral("Parameterform (Punkt & zwei Richtungen):"),
          QStringLiteral("Parameterform (drei Punkte):"), QStringLiteral("Normalenform:")}},
        {kCategorySpherePointRadius,
         {{1, 2, 3}, {2, 0, 0}},
         {QStringLiteral("Punkt & Radius:"), QStringLiteral("Punkt & Vektor:"), QStringLiteral("Punkt & Punkt:")}},
        {kCategoryLinePointVector,
         {{1, 2, 3}, {1, 0, 0}},
         {QStringLiteral("Parameterform (Punkt & Richtung):"), QStringLiteral("Parameterform (zwei Punkte):")}},
        {kCategorySegmentPointPoint,
         {{0, 0, 0}, {1, 1, 1}},
         {QStringLiteral("Parameterform (zwei Punkte):"), QStringLiteral("Parameterform (Punkt & Richtung):")}},
        {kCategoryTrianglePointPointPoint,
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
         {QStringLiteral("Drei Punkte:"), QStringLiteral("Punkt & zwei Richtungen:")}},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Category);
        const std::string name = Objects().CreateNewObject("O", c.Category);
        // Slots are numbered from 1, so the vector at index 0 goes to slot 1.
        for (size_t k = 0; k < c.Slots.size(); ++k) Objects().SetVector(name, int(k) + 1, c.Slots[k], false);
        OpenConversion(name);
        ASSERT_TRUE(Conversion().isVisible());
        EXPECT_EQ(Conversion().windowTitle(), QStringLiteral("Funktionsgleichungen"));
        // Each row adds 113 pixels of height: a plane's four rows give 452, a sphere's three give
        // 339, and two rows give 226.
        EXPECT_EQ(Conversion().height(), int(c.Labels.size()) * 113);
        ASSERT_EQ(Conversion().Forms().size(), c.Labels.size());
        for (size_t row = 0; row < c.Labels.size(); ++row) {
            EXPECT_EQ(Conversion().Labels[row]->text(), c.Labels[row]) << row;
            EXPECT_FALSE(RowText(Conversion(), int(row)).empty()) << row;
            // Every row image has the same 758 by 75 size, whatever the kind.
            EXPECT_EQ(Conversion().RowImage(int(row)).Width, 758);
            EXPECT_EQ(Conversion().RowImage(int(row)).Height, 75);
        }
        if (std::string(c.Category).starts_with("SEGMENT")) {
            // Both segment rows must end with the parameter range "0 ≤ λ ≤ 1".
            for (int row = 0; row < 2; ++row) EXPECT_TRUE(RowText(Conversion(), row).ends_with("0 ≤ λ ≤ 1"));
        }
        Conversion().close();
        // Closing the panel must also drop its canvas.
        EXPECT_FALSE(Conversion().HasCanvas());
    }
}

TEST_F(ReportWindowsTest, ThePanelFollowsTheObjectAndClosesForOtherSelections) {
    const std::string line = Make("g", kCategoryLinePointVector, {{1, 2, 3}, {1, 0, 0}});
    const std::string sphere = Make("K", kCategorySpherePointRadius, {{0, 0, 0}, {2, 0, 0}});
    const std::string point = Make("P", kCategoryPoint, {{0, 0, 0}});
    OpenConversion(line);
    const std::string before = RowText(Conversion(), 1);
    // A change of the object (a drag reprints the equation panel) updates the rows.
    Objects().SetVector(line, 1, {7, 2, 3}, false);
    // After the support point moves to x = 7, PrintEquationInImage redraws the panel. Row 1 must
    // change and contain a 7.
    window->PrintEquationInImage();
    EXPECT_NE(RowText(Conversion(), 1), before);
    EXPECT_NE(RowText(Conversion(), 1).find('7'), std::string::npos);
    // Another convertible object alone: the panel follows it.
    SelectOnly({sphere});
    EXPECT_TRUE(Conversion().isVisible());
    // The panel now shows the sphere's three rows: 3 × 113 = 339.
    EXPECT_EQ(Conversion().height(), 339);
    // Two objects, or a point alone, close it.
    SelectOnly({sphere, line});
    // Selecting two objects closes the panel. It must be opened again before the next check.
    EXPECT_FALSE(Conversion().isVisible());
    OpenConversion(line);
    ASSERT_TRUE(Conversion().isVisible());
    SelectOnly({point});
    EXPECT_FALSE(Conversion().isVisible());
    // The scene-settings button closes it too.
    OpenConversion(line);
    // Clicking the scene-settings button also closes the panel.
    window->SpeedButtonSettings->click();
    EXPECT_FALSE(Conversion().isVisible());
}

TEST_F(ReportWindowsTest, APlaneWithoutANormalShowsNaNInsteadOfAPlaneThroughTheOrigin) {
    // The second slot, the normal, is the zero vector.
    const std::string plane = Make("E", kCategoryPlanePointVector, {{1, 2, 3}, {0, 0, 0}});
    OpenConversion(plane);
    ASSERT_EQ(Conversion().Forms().size(), 4u);
    for (int row = 1; row < 4; ++row) {
        // Every slot of rows 1 to 3 must have a NaN x. The printed text of each row must contain
        // "NAN".
        for (const tVector3f& v : Conversion().Forms()[size_t(row)].Slots) EXPECT_TRUE(std::isnan(v.x)) << row;
        EXPECT_NE(RowText(Conversion(), row).find("NAN"), std::string::npos) << RowText(Conversion(), row);
    }
}

TEST_F(ReportWindowsTest, TheFractionToggleReprintsTheRows) {
    const std::string line = Make("g", kCategoryLinePointVector, {{0.5f, 0, 0}, {1, 0, 0}});
    // Makes sure fractions start switched off, so the first reading is the decimal form of 0.5. A
    // single toggle must then change row 0.
    if (window->SpeedButtonFraction->isChecked()) ToggleFractions();
    OpenConversion(line);
    const std::string decimal = RowText(Conversion(), 0);
    ToggleFractions();
    EXPECT_NE(RowText(Conversion(), 0), decimal);
}
