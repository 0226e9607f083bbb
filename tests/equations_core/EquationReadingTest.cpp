// Every object form's equation read back from the layout: its linear text, and its clickable numbers as
// number boxes around the numbers they stand for, which the hit test finds.
#include "EquationLayoutFixture.h"

#include "TavikCategories.h"
#include "TavikEquationPrinters.h"
#include "TavikNotationReading.h"
#include "TavikObjectsProcedures.h"

#include <set>
#include <string>
#include <utility>

namespace {

struct ReadingCase {
    const char* category;
    const char* description;
    const char* linear;
};

// Slots: 1 = (1, −2, 3), 2 = (4, 0.5, −6), 3 = (−1.25, 10, 0), 4 = (2, 2, 2), 5 = (0.5, 1, 1), 6 = (7, 8, 9).
const ReadingCase kCases[] = {
    {"POINT", "CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)",
     "(1.000 | −2.000 | 3.000) = (4.000 | 0.500 | −6.000) − 1.250 • (2.000 | 2.000 | 2.000)"},
    {"POINT", "CONSTRUCTION:POINT_BY_LINE_(POINT_POINT)",
     "(1.000 | −2.000 | 3.000) = (4.000 | 0.500 | −6.000) − 1.250 • [(2.000 | 2.000 | 2.000) − (4.000 | "
     "0.500 | −6.000)]"},
    {"POINT", "CONSTRUCTION:POINT_BY_SEGMENT_(POINT_VECTOR)",
     "(1.000 | −2.000 | 3.000) = (4.000 | 0.500 | −6.000) − 1.250 • (2.000 | 2.000 | 2.000); 0 ≤ λ ≤ 1"},
    {"POINT", "CONSTRUCTION:POINT_BY_SEGMENT_(POINT_POINT)",
     "(1.000 | −2.000 | 3.000) = (4.000 | 0.500 | −6.000) − 1.250 • [(2.000 | 2.000 | 2.000) − (4.000 | "
     "0.500 | −6.000)]; 0 ≤ λ ≤ 1"},
    {"POINT", "CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR_VECTOR)",
     "(1.000 | −2.000 | 3.000) = (4.000 | 0.500 | −6.000) − 1.250 • (2.000 | 2.000 | 2.000) + 0.500 • (7.000 "
     "| 8.000 | 9.000)"},
    {"POINT", "CONSTRUCTION:POINT_BY_PLANE_(POINT_POINT_POINT)",
     "(1.000 | −2.000 | 3.000) = (4.000 | 0.500 | −6.000) − 1.250 • [(2.000 | 2.000 | 2.000) − (4.000 | "
     "0.500 | −6.000)] + 0.500 • [(7.000 | 8.000 | 9.000) − (4.000 | 0.500 | −6.000)]"},
    {"POINT", "CONSTRUCTION:POINT_BY_SPHERE_(POINT_RADIUS)",
     "(1.000 | −2.000 | 3.000) = (2.000 | 2.000 | 2.000) + 0.500 • (sin −1.250° • cos 4.000° | sin −1.250° • "
     "sin 4.000° | cos −1.250°)"},
    {"POINT", "CONSTRUCTION:POINT_BY_SPHERE_(POINT_VECTOR)",
     "(1.000 | −2.000 | 3.000) = (2.000 | 2.000 | 2.000) + 0.500 • (sin −1.250° • cos 4.000° | sin −1.250° • "
     "sin 4.000° | cos −1.250°)"},
    {"POINT", "CONSTRUCTION:POINT_BY_SPHERE_(POINT_POINT)",
     "(1.000 | −2.000 | 3.000) = (2.000 | 2.000 | 2.000) + 0.500 • (sin −1.250° • cos 4.000° | sin −1.250° • "
     "sin 4.000° | cos −1.250°)"},
    {"POINT", "CONSTRUCTION:POINT_BY_CYLINDER",
     "p⃗ = (1.000 | −2.000 | 3.000) um die Zylinderachse mit ϕ = 4.000°; h = −1.250"},
    {"POINT", "CONSTRUCTION:POINT_BY_CIRCLE",
     "p⃗ = (1.000 | −2.000 | 3.000) um Kreismittelpunkt mit ϕ = 4.000°"},
    {"POINT", "CONSTRUCTION:POINT_BY_CONE",
     "p⃗ = (1.000 | −2.000 | 3.000) um die Kegelachse mit ϕ = 4.000°; h = −1.250"},
    {"POINT", "CONSTRUCTION:POINT_BY_DOUBLECONE",
     "p⃗ = (1.000 | −2.000 | 3.000) um die Kegelachse mit ϕ = 4.000°; h = −1.250"},
    {"POINT", "", "P (1.000 | −2.000 | 3.000)"},
    {"VARIABLE", "", "a = 1.000"},
    {"VECTOR", "", "v⃗ = (1.000 | −2.000 | 3.000)"},
    {"LINE:POINT_VECTOR", "", "x⃗ = (1.000 | −2.000 | 3.000) + λ • (4.000 | 0.500 | −6.000)"},
    {"LINE:POINT_POINT", "",
     "x⃗ = (1.000 | −2.000 | 3.000) + λ • [(4.000 | 0.500 | −6.000) − (1.000 | −2.000 | 3.000)]"},
    {"SEGMENT:POINT_POINT", "",
     "x⃗ = (1.000 | −2.000 | 3.000) + λ • [(4.000 | 0.500 | −6.000) − (1.000 | −2.000 | 3.000)]; 0 ≤ λ ≤ 1"},
    {"SEGMENT:POINT_VECTOR", "", "x⃗ = (1.000 | −2.000 | 3.000) + λ • (4.000 | 0.500 | −6.000); 0 ≤ λ ≤ 1"},
    {"PLANE:POINT_VECTOR_VECTOR", "",
     "x⃗ = (1.000 | −2.000 | 3.000) + λ • (4.000 | 0.500 | −6.000) + μ • (−1.250 | 10.000 | 0.000)"},
    {"PLANE:POINT_POINT_POINT", "",
     "x⃗ = (1.000 | −2.000 | 3.000) + λ • [(4.000 | 0.500 | −6.000) − (1.000 | −2.000 | 3.000)] + μ • "
     "[(−1.250 | 10.000 | 0.000) − (1.000 | −2.000 | 3.000)]"},
    {"PLANE:POINT_VECTOR", "", "(4.000 | 0.500 | −6.000) • [(x | y | z) − (1.000 | −2.000 | 3.000)] = 0"},
    {"PLANE:COORDINATES", "", "1.000·x + 4.000·y − 1.250·z = 2.000"},
    {"SPHERE:POINT_RADIUS", "", "[(x | y | z) − (1.000 | −2.000 | 3.000)]² = 4.000²"},
    {"SPHERE:POINT_VECTOR", "", "[(x | y | z) − (1.000 | −2.000 | 3.000)]² = |(4.000 | 0.500 | −6.000)|²"},
    {"SPHERE:POINT_POINT", "",
     "[(x | y | z) − (1.000 | −2.000 | 3.000)]² = |(4.000 | 0.500 | −6.000) − (1.000 | −2.000 | 3.000)|²"},
    {"CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS", "",
     "P (1.000 | −2.000 | 3.000); v⃗ = (4.000 | 0.500 | −6.000); L = −1.250; r₁ = 2.000; r₂ = 0.500"},
    {"CONE:POINT_VECTOR_ANGLE", "",
     "[(x | y | z) − (1.000 | −2.000 | 3.000)] • (4.000 | 0.500 | −6.000) = |(x | y | z) − (1.000 | −2.000 | "
     "3.000)| • |(4.000 | 0.500 | −6.000)| • cos(−1.250°)"},
    {"DOUBLECONE:POINT_VECTOR_ANGLE", "",
     "[[(x | y | z) − (1.000 | −2.000 | 3.000)] • (4.000 | 0.500 | −6.000)]² = |(x | y | z) − (1.000 | "
     "−2.000 | 3.000)|² • |(4.000 | 0.500 | −6.000)|² • cos²(−1.250°)"},
    {"CYLINDER:POINT_VECTOR_RADIUS", "",
     "|(4.000 | 0.500 | −6.000) × [(x | y | z) − (1.000 | −2.000 | 3.000)]| = −1.250 • |(4.000 | 0.500 | "
     "−6.000)|"},
    {"CUBOID:POINT_VECTOR_DIMENSION", "",
     "P (1.000 | −2.000 | 3.000); v⃗ = (4.000 | 0.500 | −6.000); Δx = −1.250; Δy = 2.000; Δz = 0.500"},
    {"CUBOID:POINT_POINT", "", "A (1.000 | −2.000 | 3.000); G (4.000 | 0.500 | −6.000)"},
    {"TEXT:2D", "", "P (1.000 | −2.000 | 3.000)"},
    {"TEXT:3D", "", "P (1.000 | −2.000 | 3.000)"},
    {"TRIANGLE:POINT_POINT_POINT", "",
     "A (1.000 | −2.000 | 3.000); B (4.000 | 0.500 | −6.000); C (−1.250 | 10.000 | 0.000)"},
    {"TRIANGLE:POINT_VECTOR_VECTOR", "",
     "P (1.000 | −2.000 | 3.000); v⃗₁ = (4.000 | 0.500 | −6.000); v⃗₂ = (−1.250 | 10.000 | 0.000)"},
    {"QUADRANGLE:POINT_POINT_POINT_POINT", "",
     "A (1.000 | −2.000 | 3.000); B (4.000 | 0.500 | −6.000); C (−1.250 | 10.000 | 0.000); D (2.000 | 2.000 "
     "| 2.000)"},
    {"QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR", "",
     "P (1.000 | −2.000 | 3.000); v⃗₁ = (4.000 | 0.500 | −6.000); v⃗₂ = (−1.250 | 10.000 | 0.000); v⃗₃ = (2.000 "
     "| 2.000 | 2.000)"},
    {"CIRCLE:POINT_VECTOR_RADIUS", "",
     "M (1.000 | −2.000 | 3.000); n⃗ = (4.000 | 0.500 | −6.000); r = −1.250"},
    {"DISTANCE", "", "Abstand / Länge: d = 1.000; P₁ (4.000 | 0.500 | −6.000); P₂ (−1.250 | 10.000 | 0.000)"},
    {"ANGLE", "", "α = 1.000°; b = 4.000 = 1.273 π"},

};

class EquationReadingTest : public CanvasFixture {
  protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        canvas.SetObjectStore(&store);
    }
    // Creates one object of the given category, fills its six slots with the values listed above
    // and prints its equation into the fixture's layout. It returns the store's name for the
    // object, which later calls must use. A false `editable` is what the non-editable test passes.
    std::string Print(const std::string& category, const std::string& description, bool editable = true) {
        // Every later call uses the name the store returns, not the requested "Object". The first
        // test creates a new object per case without deleting the earlier ones.
        const std::string name = store.CreateNewObject("Object", category);
        // Only a non-empty description is stored, so category-only cases print with no
        // construction description at all.
        if (!description.empty()) store.SetConstructionDescription(name, description);
        store.SetEditable(name, editable);
        const tVector3f slots[6] = {{1, -2, 3}, {4, 0.5f, -6}, {-1.25f, 10, 0},
                                    {2, 2, 2},  {0.5f, 1, 1},  {7, 8, 9}};
        // Slots are numbered from 1, so slot k takes `slots[k - 1]`. All six are set even for
        // forms that read fewer of them.
        for (int k = 1; k <= 6; ++k) store.SetVector(name, k, slots[k - 1], false);
        canvas.SetActiveImage(layout);
        // The print starts at (10, 42). The non-editable test probes at y = 42 to hit the same
        // row.
        canvas.SetXYCoordinate(10, 42);
        // EXPECT rather than ASSERT, so a failed print is recorded but the name is still returned
        // and the caller's checks still run.
        EXPECT_TRUE(canvas.PrintEquationOfObject(name));
        return name;
    }
    // Seeded with 5. It is declared before `store`, whose constructor takes it, so it is
    // initialised first.
    tRandomGenerator rng{5};
    tObjectControls store{rng};
};

// Prints every table row and compares the layout's linear text exactly. It then requires each
// printer in `EquationPrinters()` to have its (Category, Description) pair among the rows printed.
// A table row that matches no printer is not reported.
TEST_F(EquationReadingTest, EveryFormReadsAsItsEquation) {
    // A set, so duplicate rows collapse. The count checked below is therefore 1 for a covered
    // printer and 0 for a missing one.
    std::set<std::pair<std::string, std::string>> covered;
    for (const ReadingCase& c : kCases) {
        SCOPED_TRACE(std::string(c.category) + " " + c.description);
        Print(c.category, c.description);
        // Compared character for character, including the Unicode minus, bullets, arrows and the
        // three decimals.
        EXPECT_EQ(LinearText(layout), c.linear);
        covered.insert({c.category, c.description});
    }
    for (const tEquationPrinter& printer : EquationPrinters())
        EXPECT_EQ(covered.count({std::string(printer.Category), std::string(printer.Description)}), 1u)
            << printer.Name << " " << printer.Description;
}

// Each number box surrounds exactly one number of the layout (1 pixel inside its left and right edges) with
// the value of the slot component it names, and the hit test at its centre answers that slot and component.
TEST_F(EquationReadingTest, NumberBoxesSurroundTheirNumbersAndAreHit) {
    // Only text items with the Number or SignedNumber role count as numbers. Operators, letters
    // and brackets are ignored.
    const auto isNumber = [](const tLayoutItem& item) {
        return item.Kind == tItemKind::Text &&
               (item.Role == tTextRole::Number || item.Role == tTextRole::SignedNumber);
    };
    for (const ReadingCase& c : kCases) {
        SCOPED_TRACE(std::string(c.category) + " " + c.description);
        const std::string name = Print(c.category, c.description);
        // Each recorded box must match one number item. A number with no box is not checked here.
        for (const tCanvasVectorBound& box : canvas.GetVectorBounds()) {
            std::vector<const tLayoutItem*> inside;
            // A box at Left = 20, Right = 50, Top = 40, Bottom = 55 matches only number items with
            // Left 19 and Right 51 whose Top is 40 to 54.
            for (const tLayoutItem& item : layout.Items())
                if (isNumber(item) && item.Left == box.Left - 1 && item.Right == box.Right + 1 &&
                    item.Top >= box.Top && item.Top < box.Bottom)
                    inside.push_back(&item);
            // ASSERT ends the test at the first box that matches none or several items. The
            // message shows the slot number followed by the component letter.
            ASSERT_EQ(inside.size(), 1u) << "slot " << box.ObjectVectorNr << box.VectorComponent;
            const tVector3f v = store.GetVector(name, box.ObjectVectorNr);
            // Any component letter other than 'x' or 'y' reads the z value.
            const float value = box.VectorComponent == 'x' ? v.x : box.VectorComponent == 'y' ? v.y : v.z;
            std::string text(layout.TextOf(*inside[0]));
            // A signed number may be laid out with an explicit '+'. It is dropped so the text can
            // be compared with the canvas's own formatting of the slot value.
            if (text.front() == '+') text.erase(0, 1);
            // `NumberText` is the canvas's formatter, so this holds in whatever number mode the
            // canvas is in. The hit and minus outputs of the probe below are not checked.
            EXPECT_EQ(text, canvas.NumberText(value));
            int nr = 0;
            char component = ' ';
            tCanvasVectorBound hit;
            bool minus = false;
            // Integer midpoint of the box. With Left 20 and Right 50 the probe is at x = 35.
            canvas.GetVectorDataFromCurPos((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2, nr,
                                           component, hit, minus);
            EXPECT_EQ(nr, box.ObjectVectorNr);
            EXPECT_EQ(component, box.VectorComponent);
        }
        // Removed after its boxes are checked, so the store holds one object at a time in this
        // test.
        store.DeleteObject(name);
    }
}

// A non-editable line still prints, but records no boxes. Probing at (100, 42) on its printed row
// reports slot −1, meaning no slot was hit.
TEST_F(EquationReadingTest, ObjectsThatAreNotEditableRecordNoBoxesOfTheirOwnNumbers) {
    Print(kCategoryLinePointVector, "", false);
    EXPECT_TRUE(canvas.GetVectorBounds().empty());
    int nr = 0;
    char component = ' ';
    tCanvasVectorBound hit;
    bool minus = false;
    canvas.GetVectorDataFromCurPos(100, 42, nr, component, hit, minus);
    EXPECT_EQ(nr, -1);
}

// The fraction switch is set before printing. Whole values then lose their decimals and 0.5 reads
// as 1/2.
TEST_F(EquationReadingTest, FractionModeReadsAsFractions) {
    canvas.PlotNumbersAsFraction = true;
    Print(kCategoryLinePointVector, "");
    EXPECT_EQ(LinearText(layout), "x⃗ = (1 | −2 | 3) + λ • (4 | 1/2 | −6)");
}

// Cone and double-cone point descriptions share one printer. A point description without its own
// printer (MIDPOINT) and an empty one both fall back to the plain point printer.
TEST_F(EquationReadingTest, TableFindsPointPrintersByDescriptionAndOtherPointsByCategory) {
    EXPECT_EQ(FindEquationPrinter(kCategoryPoint, "CONSTRUCTION:POINT_BY_CONE")->Name,
              "PrintEquation_POINT_BY_CONE_PointAngleHeightPointVectorAngle");
    EXPECT_EQ(FindEquationPrinter(kCategoryPoint, "CONSTRUCTION:POINT_BY_DOUBLECONE")->Name,
              "PrintEquation_POINT_BY_CONE_PointAngleHeightPointVectorAngle");
    EXPECT_EQ(FindEquationPrinter(kCategoryPoint, "CONSTRUCTION:MIDPOINT")->Name, "PrintEquation_POINT");
    EXPECT_EQ(FindEquationPrinter(kCategoryPoint, "")->Name, "PrintEquation_POINT");
    // A description is only looked at for points.
    EXPECT_EQ(FindEquationPrinter(kCategoryLinePointVector, "CONSTRUCTION:POINT_BY_CONE")->Name,
              "PrintEquation_LINE_PointVector");
    // A category with no printer, and the empty category, give a null pointer rather than a
    // fallback.
    EXPECT_EQ(FindEquationPrinter(kCategoryTextScaleXAxis, ""), nullptr);
    EXPECT_EQ(FindEquationPrinter("", ""), nullptr);
}

} // namespace
