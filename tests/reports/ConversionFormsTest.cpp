// The conversion panel's table of forms: rows per category, labels, the conversions behind the rows, and
// a plane whose normal is zero.
#include "ReportFixture.h"
#include "TavikConversionForms.h"

namespace {

// Copies the given vectors into the list from its first position on; later positions keep the
// value they get from the empty braces, so each call passes only the vectors its form reads.
tVectorList Slots(std::initializer_list<tVector3f> vectors) {
    tVectorList list{};
    size_t i = 0;
    for (const tVector3f& v : vectors) list[i++] = v;
    return list;
}

// Labels are the expected row labels and Forms the expected Category of each row, in the same
// order; both stay empty for a category that offers no conversion rows.
struct tFormsCase {
    const char* Category;
    std::vector<std::string_view> Labels;
    std::vector<std::string_view> Forms;
};

class ConversionFormRows : public ::testing::TestWithParam<tFormsCase> {};

// The same four vectors serve every category, since each form reads only its own slots;
// ConversionFormCount must agree with the length of the row list that ConversionForms returns.
TEST_P(ConversionFormRows, LabelsAndFormsInOrder) {
    const tFormsCase& c = GetParam();
    const auto forms = ConversionForms(c.Category, Slots({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}, {2, 0, 0}}));
    ASSERT_EQ(forms.size(), c.Labels.size());
    EXPECT_EQ(ConversionFormCount(c.Category), static_cast<int>(c.Labels.size()));
    for (size_t i = 0; i < forms.size(); ++i) {
        EXPECT_EQ(forms[i].Label, c.Labels[i]) << c.Category << " row " << i + 1;
        EXPECT_EQ(forms[i].Category, c.Forms[i]) << c.Category << " row " << i + 1;
    }
}

// Each plane case lists these four in a different order: the input's own form comes first, then
// the other three in this fixed order.
constexpr std::string_view kPVV = "PLANE:POINT_VECTOR_VECTOR", kPPP = "PLANE:POINT_POINT_POINT",
                           kPV = "PLANE:POINT_VECTOR", kCo = "PLANE:COORDINATES";

// Only the segment case has Labels that differ from Forms: its rows are labelled with line forms
// but carry segment categories. The last four cases (a point, a cylinder, an empty string, an
// unknown plane form) expect no rows at all.
INSTANTIATE_TEST_SUITE_P(
    EveryCategory, ConversionFormRows,
    ::testing::Values(tFormsCase{"LINE:POINT_VECTOR",
                                 {"LINE:POINT_VECTOR", "LINE:POINT_POINT"},
                                 {"LINE:POINT_VECTOR", "LINE:POINT_POINT"}},
                      tFormsCase{"SEGMENT:POINT_POINT",
                                 {"LINE:POINT_POINT", "LINE:POINT_VECTOR"},
                                 {"SEGMENT:POINT_POINT", "SEGMENT:POINT_VECTOR"}},
                      tFormsCase{"PLANE:POINT_VECTOR_VECTOR", {kPVV, kPPP, kPV, kCo}, {kPVV, kPPP, kPV, kCo}},
                      tFormsCase{"PLANE:POINT_POINT_POINT", {kPPP, kPVV, kPV, kCo}, {kPPP, kPVV, kPV, kCo}},
                      tFormsCase{"PLANE:POINT_VECTOR", {kPV, kPVV, kPPP, kCo}, {kPV, kPVV, kPPP, kCo}},
                      tFormsCase{"PLANE:COORDINATES", {kCo, kPVV, kPPP, kPV}, {kCo, kPVV, kPPP, kPV}},
                      tFormsCase{"TRIANGLE:POINT_VECTOR_VECTOR",
                                 {"TRIANGLE:POINT_VECTOR_VECTOR", "TRIANGLE:POINT_POINT_POINT"},
                                 {"TRIANGLE:POINT_VECTOR_VECTOR", "TRIANGLE:POINT_POINT_POINT"}},
                      tFormsCase{
                          "QUADRANGLE:POINT_POINT_POINT_POINT",
                          {"QUADRANGLE:POINT_POINT_POINT_POINT", "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR"},
                          {"QUADRANGLE:POINT_POINT_POINT_POINT", "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR"}},
                      tFormsCase{"SPHERE:POINT_POINT",
                                 {"SPHERE:POINT_POINT", "SPHERE:POINT_RADIUS", "SPHERE:POINT_VECTOR"},
                                 {"SPHERE:POINT_POINT", "SPHERE:POINT_RADIUS", "SPHERE:POINT_VECTOR"}},
                      tFormsCase{"POINT", {}, {}}, tFormsCase{"CYLINDER:POINT_VECTOR_RADIUS", {}, {}},
                      tFormsCase{"", {}, {}}, tFormsCase{"PLANE:NONSENSE", {}, {}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes '_', e.g. "LINE:POINT_VECTOR" gives "LINE_POINT_VECTOR"; the empty category
        // would give an empty name, hence "Empty".
        std::string name = info.param.Category;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name.empty() ? std::string("Empty") : name;
    });

// The expected heights grow by 113 per row: four rows give 452, three give 339, two give 226, and
// a category without rows gives 0.
TEST(ConversionForms, ThePanelIsTrimmedToItsRows) {
    EXPECT_EQ(ConversionPanelClientHeight("PLANE:COORDINATES"), 452);
    EXPECT_EQ(ConversionPanelClientHeight("SPHERE:POINT_RADIUS"), 339);
    for (const char* category : {"LINE:POINT_POINT", "SEGMENT:POINT_VECTOR", "TRIANGLE:POINT_POINT_POINT",
                                 "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR"})
        EXPECT_EQ(ConversionPanelClientHeight(category), 226) << category;
    EXPECT_EQ(ConversionPanelClientHeight("POINT"), 0);
}

TEST(ConversionForms, ARowIsCentredVerticallyInItsImage) {
    const tFixedFontMetrics metrics;
    tCanvasReportProcedures canvas(metrics);
    canvas.PlotNumbersAsFraction = false;
    tNotationLayout image(kConversionImageWidth, kConversionImageHeight);
    const auto forms = ConversionForms("LINE:POINT_VECTOR", Slots({{1, 2, 3}, {4, 5, 6}}));
    PrintConversionRow(canvas, image, forms[0], kCanvasWhite, kCanvasBlack);
    // The one-row part of the formula (its first text, x⃗) stands centred; the columns and brackets reach
    // above and below it.
    ASSERT_FALSE(image.Items().empty());
    // The first item sits 10 from the left edge, and its top is half the image height less half a
    // normal text height, so the text line is centred.
    const tLayoutItem& first = image.Items().front();
    EXPECT_EQ(first.Left, 10);
    EXPECT_EQ(first.Top, kConversionImageHeight / 2 - canvas.GetTextHeightNormal() / 2);
    const tLayoutRect bounds = image.ContentBounds();
    // The bounds of the whole row, brackets and columns included, must still be centred within 8
    // units of the middle.
    EXPECT_NEAR((bounds.Top + bounds.Bottom) / 2.0, kConversionImageHeight / 2.0, 8);
}

// The first slot (2,0,0) and the fourth slot (4,0,0) together are expected to yield a foot of the
// perpendicular at x = 2 and a normal with x = 2.
TEST(ConversionForms, CoordinatePlaneConvertsToAPointOnThePlaneAndItsNormal) {
    const auto forms =
        ConversionForms("PLANE:COORDINATES", Slots({{2, 0, 0}, {0, 0, 0}, {0, 0, 0}, {4, 0, 0}}));
    ASSERT_EQ(forms.size(), 4u);
    // For PLANE:COORDINATES the rows run coordinates, point-vector-vector, point-point-point,
    // point-vector, so row 3 is the point-vector form with its two slots, a point and a normal.
    const tConversionForm& normal = forms[3];
    ASSERT_EQ(normal.Slots.size(), 2u);
    EXPECT_FLOAT_EQ(normal.Slots[0].x, 2); // the foot of the perpendicular from the origin
    EXPECT_FLOAT_EQ(normal.Slots[1].x, 2);
    for (const tConversionForm& form : forms)
        for (const tVector3f& v : form.Slots) EXPECT_FALSE(AllNaN(v)) << form.Category;
}

TEST(ConversionForms, APlaneWithoutNormalGivesNaNRowsInsteadOfAPlaneThroughTheOrigin) {
    // A coordinate form with a = b = c = 0, a normal form with the zero normal, two equal directions.
    const auto coordinates =
        ConversionForms("PLANE:COORDINATES", Slots({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {4, 0, 0}}));
    ASSERT_EQ(coordinates.size(), 4u);
    // Row 0 is the input's own form, so only the converted rows 1 to 3 must come out NaN.
    for (size_t row = 1; row < 4; ++row)
        for (const tVector3f& v : coordinates[row].Slots) EXPECT_TRUE(AllNaN(v)) << coordinates[row].Category;

    const auto normal = ConversionForms("PLANE:POINT_VECTOR", Slots({{1, 2, 3}, {0, 0, 0}}));
    for (size_t row = 1; row < 4; ++row)
        for (const tVector3f& v : normal[row].Slots) EXPECT_TRUE(AllNaN(v)) << normal[row].Category;

    // The directions (1,1,0) and (2,2,0) are parallel. The three-point row (row 1) can still be
    // built from the point and the point plus each direction, e.g. (2,3,3) in slot 1. Rows 2 and 3
    // need a normal, so they must be NaN.
    const auto flat = ConversionForms("PLANE:POINT_VECTOR_VECTOR", Slots({{1, 2, 3}, {1, 1, 0}, {2, 2, 0}}));
    EXPECT_FALSE(AllNaN(flat[1].Slots[1])) << "three points need no normal";
    for (size_t row = 2; row < 4; ++row)
        for (const tVector3f& v : flat[row].Slots) EXPECT_TRUE(AllNaN(v)) << flat[row].Category;
}

// Every segment row, whichever of its two forms, must end with the range of λ from 0 to 1.
TEST(ConversionForms, SegmentRowsPrintTheRangeOfTheParameter) {
    const tFixedFontMetrics metrics;
    tCanvasReportProcedures canvas(metrics);
    canvas.PlotNumbersAsFraction = false;
    for (const tConversionForm& form :
         ConversionForms("SEGMENT:POINT_POINT", Slots({{0, 0, 0}, {1, 1, 1}}))) {
        // Each form is printed on a fresh, cleared 758 by 75 image, so the text read back belongs
        // to that form alone.
        tNotationLayout image(758, 75);
        canvas.SetActiveImage(image);
        canvas.ClearCanvas(kCanvasWhite);
        PrintConversionForm(canvas, form);
        EXPECT_TRUE(LinearText(image).ends_with("0 ≤ λ ≤ 1")) << LinearText(image);
    }
}

TEST(ConversionForms, EveryRowPrintsSomethingAndFractionsWhenAsked) {
    const tFixedFontMetrics metrics;
    tCanvasReportProcedures canvas(metrics);
    // With fractions switched on, inputs such as 0.5 and 0.25 must print as fractions, so the
    // decimal text "0.500" must not appear in any row.
    canvas.PlotNumbersAsFraction = true;
    for (const char* category : {"LINE:POINT_VECTOR", "PLANE:COORDINATES", "TRIANGLE:POINT_POINT_POINT",
                                 "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR", "SPHERE:POINT_RADIUS"})
        for (const tConversionForm& form :
             ConversionForms(category, Slots({{0.5f, 1, 1}, {1, 0.25f, 0}, {0, 0, 1}, {1, 0, 0}}))) {
            tNotationLayout image(758, 75);
            canvas.SetActiveImage(image);
            canvas.ClearCanvas(kCanvasWhite);
            PrintConversionForm(canvas, form);
            EXPECT_FALSE(image.Items().empty()) << form.Category;
            EXPECT_EQ(LinearText(image).find("0.500"), std::string::npos) << LinearText(image);
        }
}

} // namespace
