// The equation of every category and of every point placed on an object: the printed tokens in order and
// the clickable numbers (slot, component, minus permission) with their editability.
#include "EquationLayoutFixture.h"

#include "TavikCategories.h"
#include "TavikObjectsProcedures.h"

#include <initializer_list>
#include <set>
#include <string>

namespace {

using TextList = std::vector<std::string>;

// Slot k holds (k, k + 0.5, −k), so every printed number names its slot and component.
tVector3f SlotValue(int k) {
    return {static_cast<Single>(k), k + 0.5f, static_cast<Single>(-k)};
}
std::string X(int k) {
    return std::to_string(k) + ".000";
}
std::string Y(int k) {
    return std::to_string(k) + ".500";
}
std::string Z(int k) {
    return "-" + std::to_string(k) + ".000";
}

TextList Cat(std::initializer_list<TextList> parts) {
    TextList all;
    for (const TextList& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
TextList T(const char* text) {
    return {std::string(text)};
}
TextList V(int k) {
    return {"(", X(k), Y(k), Z(k), ")"};
}
TextList Pt(int k) {
    return {" ( ", X(k), " |  ", Y(k), " |  ", Z(k), " )"};
}
TextList N(int k) {
    return {X(k)};
}
TextList S(int k) {
    return {"+" + X(k)};
}
const TextList kXYZ = {"(", "x", "y", "z", ")"};
const TextList kLambda = {"\u03BB"}, kMu = {"\u03BC"}, kDot = {"\u2022"}, kCross = {"\u00D7"},
               kDelta = {"\u0394"}, kLessEqual = {"\u2264"}, kPhi = {"\u03D5"}, kAlpha = {"\u03B1"},
               kPi = {"\u03C0"};
const TextList kLS = {"["}, kRS = {"]"}, kAbs = {"|"}, kSquare = {"2"};
const TextList kRange = Cat({T(";     0 "), kLessEqual, T(" "), kLambda, kLessEqual, T("1")});
const TextList kSep = T(";     ");

using Bounds = std::vector<std::string>; // "2y": slot 2, component y; a trailing "!" forbids the minus sign
Bounds VB(int k) {
    const std::string n = std::to_string(k);
    return {n + "x", n + "y", n + "z"};
}
Bounds Sc(int k, bool minus = true) {
    return {std::to_string(k) + "x" + (minus ? "" : "!")};
}
Bounds BCat(std::initializer_list<Bounds> parts) {
    Bounds all;
    for (const Bounds& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

enum class Editability { E, A, None };

struct Row {
    const char* name;
    const char* category;
    const char* description;
    TextList tokens;
    Bounds bounds; // the clickable numbers when the object is editable (E) or always (A)
    Editability editability;
};

std::vector<Row> Rows() {
    const TextList lineStart = Cat({T("x"), T("="), V(1), T("+ "), kLambda, kDot});
    const TextList pointStart = Cat({V(1), T("="), V(2)});
    // Row by row: sin θ° · cos φ°, sin θ° · sin φ°, cos θ°.
    const TextList sphereVector = {"(",  "sin ", X(3), "°  ", "\u2022", "cos ",   X(2),
                                   "° ", "sin ", X(3), "°  ", "\u2022", "sin   ", X(2),
                                   "° ", "cos ", X(3), "°  ", ")"};
    const TextList sphereTokens = Cat({V(1), T("="), V(4), T("+ "), N(5), T(" "), kDot, sphereVector});
    const Bounds sphereBounds = {"3x", "3x", "3x", "2x", "2x"};
    const auto aroundAxis = [](const char* phrase, bool height) {
        TextList t = Cat({T("p"), T(" = "), V(1), T(phrase), kPhi, T("= "), N(2)});
        return height ? Cat({t, T("° ;  h = "), N(3)}) : Cat({t, T("°")});
    };
    return {
        {"Variable", "VARIABLE", "", Cat({T("a = "), N(1)}), Sc(1), Editability::E},
        {"FreePoint", "POINT", "", Cat({T("P "), Pt(1)}), VB(1), Editability::E},
        {"PointOnPlaneByCoordinates", "POINT", "CONSTRUCTION:POINT_BY_PLANE_(COORDINATES)",
         Cat({T("P "), Pt(1)}), VB(1), Editability::E},
        {"PointOnLinePointVector", "POINT", "CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)",
         Cat({pointStart, S(3), T(" "), kDot, V(4)}), Sc(3), Editability::A},
        {"PointOnLinePointPoint", "POINT", "CONSTRUCTION:POINT_BY_LINE_(POINT_POINT)",
         Cat({pointStart, S(3), T(" "), kDot, kLS, V(4), T("-"), V(2), kRS}), Sc(3), Editability::A},
        {"PointOnSegmentPointVector", "POINT", "CONSTRUCTION:POINT_BY_SEGMENT_(POINT_VECTOR)",
         Cat({pointStart, S(3), T(" "), kDot, V(4), kRange}), Sc(3), Editability::A},
        {"PointOnSegmentPointPoint", "POINT", "CONSTRUCTION:POINT_BY_SEGMENT_(POINT_POINT)",
         Cat({pointStart, S(3), T(" "), kDot, kLS, V(4), T("-"), V(2), kRS, kRange}), Sc(3), Editability::A},
        {"PointOnPlanePointVectorVector", "POINT", "CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR_VECTOR)",
         Cat({pointStart, S(3), T(" "), kDot, V(4), S(5), T(" "), kDot, V(6)}), BCat({Sc(3), Sc(5)}),
         Editability::A},
        {"PointOnPlanePointPointPoint", "POINT", "CONSTRUCTION:POINT_BY_PLANE_(POINT_POINT_POINT)",
         Cat({pointStart, S(3), T(" "), kDot, kLS, V(4), T("-"), V(2), kRS, S(5), T(" "), kDot, kLS, V(6),
              T("-"), V(2), kRS}),
         BCat({Sc(3), Sc(5)}), Editability::A},
        {"PointOnSpherePointRadius", "POINT", "CONSTRUCTION:POINT_BY_SPHERE_(POINT_RADIUS)", sphereTokens,
         sphereBounds, Editability::A},
        {"PointOnSpherePointVector", "POINT", "CONSTRUCTION:POINT_BY_SPHERE_(POINT_VECTOR)", sphereTokens,
         sphereBounds, Editability::A},
        {"PointOnSpherePointPoint", "POINT", "CONSTRUCTION:POINT_BY_SPHERE_(POINT_POINT)", sphereTokens,
         sphereBounds, Editability::A},
        {"PointOnCylinder", "POINT", "CONSTRUCTION:POINT_BY_CYLINDER",
         aroundAxis(" um die Zylinderachse mit  ", true), BCat({Sc(2, false), Sc(3)}), Editability::A},
        {"PointOnCircle", "POINT", "CONSTRUCTION:POINT_BY_CIRCLE",
         aroundAxis(" um Kreismittelpunkt mit  ", false), Sc(2, false), Editability::A},
        {"PointOnCone", "POINT", "CONSTRUCTION:POINT_BY_CONE", aroundAxis(" um die Kegelachse mit  ", true),
         BCat({Sc(2, false), Sc(3)}), Editability::A},
        {"PointOnDoubleCone", "POINT", "CONSTRUCTION:POINT_BY_DOUBLECONE",
         aroundAxis(" um die Kegelachse mit  ", true), BCat({Sc(2, false), Sc(3)}), Editability::A},
        {"Vector", "VECTOR", "", Cat({T("v"), T("="), V(1)}), VB(1), Editability::E},
        {"LinePointVector", "LINE:POINT_VECTOR", "", Cat({lineStart, V(2)}), BCat({VB(1), VB(2)}),
         Editability::E},
        {"LinePointPoint", "LINE:POINT_POINT", "", Cat({lineStart, kLS, V(2), T("-"), V(1), kRS}),
         BCat({VB(1), VB(2), VB(1)}), Editability::E},
        {"SegmentPointPoint", "SEGMENT:POINT_POINT", "",
         Cat({lineStart, kLS, V(2), T("-"), V(1), kRS, kRange}), BCat({VB(1), VB(2), VB(1)}), Editability::E},
        {"SegmentPointVector", "SEGMENT:POINT_VECTOR", "", Cat({lineStart, V(2), kRange}),
         BCat({VB(1), VB(2)}), Editability::E},
        {"PlanePointVectorVector", "PLANE:POINT_VECTOR_VECTOR", "",
         Cat({lineStart, V(2), T("+ "), kMu, kDot, V(3)}), BCat({VB(1), VB(2), VB(3)}), Editability::E},
        {"PlanePointPointPoint", "PLANE:POINT_POINT_POINT", "",
         Cat({lineStart, kLS, V(2), T("-"), V(1), kRS, T("+ "), kMu, kDot, kLS, V(3), T("-"), V(1), kRS}),
         BCat({VB(1), VB(2), VB(1), VB(3), VB(1)}), Editability::E},
        {"PlanePointVector", "PLANE:POINT_VECTOR", "",
         Cat({V(2), kDot, kLS, kXYZ, T("-"), V(1), kRS, T("= 0")}), BCat({VB(2), VB(1)}), Editability::E},
        {"PlaneCoordinates", "PLANE:COORDINATES", "",
         Cat({N(1), T("\u00B7x "), S(2), T("\u00B7y "), S(3), T("\u00B7z  = "), N(4)}),
         BCat({Sc(1), Sc(2), Sc(3), Sc(4)}), Editability::E},
        {"SpherePointRadius", "SPHERE:POINT_RADIUS", "",
         Cat({kLS, kXYZ, T("-"), V(1), kRS, kSquare, T("= "), N(2), T(" "), kSquare}), BCat({VB(1), Sc(2)}),
         Editability::E},
        {"SpherePointVector", "SPHERE:POINT_VECTOR", "",
         Cat({kLS, kXYZ, T("-"), V(1), kRS, kSquare, T("=  "), kAbs, V(2), kAbs, kSquare}),
         BCat({VB(1), VB(2)}), Editability::E},
        {"SpherePointPoint", "SPHERE:POINT_POINT", "",
         Cat({kLS, kXYZ, T("-"), V(1), kRS, kSquare, T("=  "), kAbs, V(2), T("-"), V(1), kAbs, kSquare}),
         BCat({VB(1), VB(2), VB(1)}), Editability::E},
        {"ConeLengthRadii", "CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS", "",
         Cat({T("P"), Pt(1),  kSep,   T("v"),   T("="), V(2), kSep,   T("L"), T(" = "), N(3),
              kSep,   T("r"), T("1"), T(" = "), N(4),   kSep, T("r"), T("2"), T(" = "), N(5)}),
         BCat({VB(1), VB(2), Sc(3, false), Sc(4, false), Sc(5, false)}), Editability::E},
        {"ConeAngle", "CONE:POINT_VECTOR_ANGLE", "",
         Cat({kLS,  kXYZ, T(" - "), V(1), kRS,  kDot, V(2), T(" = "),  kAbs, kXYZ,   T(" - "),
              V(1), kAbs, kDot,     kAbs, V(2), kAbs, kDot, T("cos("), N(3), T("°)")}),
         BCat({VB(1), VB(2), VB(1), VB(2), Sc(3, false)}), Editability::E},
        {"DoubleCone", "DOUBLECONE:POINT_VECTOR_ANGLE", "",
         Cat({kLS,      kLS,     kXYZ, T(" - "), V(1),    kRS,    kDot,    V(2),   kRS,  kSquare,
              T(" = "), kAbs,    kXYZ, T(" - "), V(1),    kAbs,   kSquare, kDot,   kAbs, V(2),
              kAbs,     kSquare, kDot, T("cos"), kSquare, T("("), N(3),    T("°)")}),
         BCat({VB(1), VB(2), VB(1), VB(2), Sc(3, false)}), Editability::E},
        {"Cylinder", "CYLINDER:POINT_VECTOR_RADIUS", "",
         Cat({kAbs, V(2), kCross, kLS, kXYZ, T(" - "), V(1), kRS, kAbs, T(" = "), N(3), T("  "), kDot, kAbs,
              V(2), kAbs}),
         BCat({VB(2), VB(1), Sc(3, false), VB(2)}), Editability::E},
        {"CuboidDimensions", "CUBOID:POINT_VECTOR_DIMENSION", "",
         Cat({T("P"), Pt(1), kSep, T("v"), T("="), V(2), kSep, kDelta, T("x = "), N(3), kDelta, T("y = "),
              N(4), kDelta, T("z = "), N(5)}),
         BCat({VB(1), VB(2), Sc(3, false), Sc(4, false), Sc(5, false)}), Editability::E},
        {"CuboidPointPoint", "CUBOID:POINT_POINT", "", Cat({T("A"), Pt(1), kSep, T("G"), Pt(2)}),
         BCat({VB(1), VB(2)}), Editability::E},
        {"Text2D", "TEXT:2D", "", Cat({T("P"), Pt(1)}), VB(1), Editability::E},
        {"Text3D", "TEXT:3D", "", Cat({T("P"), Pt(1)}), VB(1), Editability::E},
        {"TrianglePoints", "TRIANGLE:POINT_POINT_POINT", "",
         Cat({T("A"), Pt(1), T("B"), Pt(2), T("C"), Pt(3)}), BCat({VB(1), VB(2), VB(3)}), Editability::E},
        {"TriangleVectors", "TRIANGLE:POINT_VECTOR_VECTOR", "",
         Cat({T("P"), Pt(1), kSep, T("v"), T("1 "), T("="), V(2), kSep, T("v"), T("2 "), T("="), V(3)}),
         BCat({VB(1), VB(2), VB(3)}), Editability::E},
        {"QuadranglePoints", "QUADRANGLE:POINT_POINT_POINT_POINT", "",
         Cat({T("A"), Pt(1), T("B"), Pt(2), T("C"), Pt(3), T("D"), Pt(4)}),
         BCat({VB(1), VB(2), VB(3), VB(4)}), Editability::E},
        {"QuadrangleVectors", "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR", "",
         Cat({T("P"), Pt(1), kSep, T("v"), T("1 "), T("="), V(2), kSep, T("v"), T("2 "), T("="), V(3), kSep,
              T("v"), T("3 "), T("="), V(4)}),
         BCat({VB(1), VB(2), VB(3), VB(4)}), Editability::E},
        {"Circle", "CIRCLE:POINT_VECTOR_RADIUS", "",
         Cat({T("M"), Pt(1), kSep, T("n"), T("="), V(2), kSep, T("r"), T(" = "), N(3)}),
         BCat({VB(1), VB(2), Sc(3, false)}), Editability::E},
        {"Distance",
         "DISTANCE",
         "",
         Cat({T("Abstand / Länge"), T(": d = "), N(1), T("P"), T("1"), Pt(2), T("P"), T("2"), Pt(3)}),
         {},
         Editability::None},
        {"Angle",
         "ANGLE",
         "",
         Cat({kAlpha, T(" = "), N(1), T("°"), T("b = "), N(2), T("  =  "), T("0.637"), T(" "), kPi}),
         {},
         Editability::None},
    };
}

class EquationPrintersTest : public CanvasFixture {
  protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        canvas.SetObjectStore(&store);
    }
    std::string Create(const Row& row, bool editable) {
        const std::string name = store.CreateNewObject("Object", row.category);
        if (*row.description) store.SetConstructionDescription(name, row.description);
        store.SetEditable(name, editable);
        for (int k = 1; k <= 6; ++k) store.SetVector(name, k, SlotValue(k), false);
        return name;
    }
    Bounds RecordedBounds() const {
        Bounds recorded;
        for (const tCanvasVectorBound& b : canvas.GetVectorBounds())
            recorded.push_back(std::to_string(b.ObjectVectorNr) + b.VectorComponent +
                               (b.AllowMinus ? "" : "!"));
        return recorded;
    }
    std::vector<std::string> EditableColoured() const {
        std::vector<std::string> texts;
        for (const auto& e : Printed())
            if (e.Color == kEditableNumberColor) texts.push_back(e.Text);
        return texts;
    }
    tRandomGenerator rng{7};
    tObjectControls store{rng};
};

TEST_F(EquationPrintersTest, EveryFormPrintsItsTokensAndClickableNumbers) {
    for (const Row& row : Rows()) {
        for (const bool editable : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (editable ? " editable" : " not editable"));
            const std::string name = Create(row, editable);
            canvas.SetActiveImage(layout);
            Forget();
            canvas.SetXYCoordinate(10, 42);
            ASSERT_TRUE(canvas.PrintEquationOfObject(name));
            EXPECT_EQ(Texts(), row.tokens);
            const bool clickable =
                row.editability == Editability::A || (row.editability == Editability::E && editable);
            EXPECT_EQ(RecordedBounds(), clickable ? row.bounds : Bounds{});
            // Clickable numbers are drawn in the editable colour; the rest in the ink colour.
            EXPECT_EQ(EditableColoured().size(), clickable ? row.bounds.size() : 0u);
            EXPECT_EQ(canvas.GetYCoordinate(), 42);
            EXPECT_EQ(layout.Width, canvas.GetXCoordinate() + 15);
            store.DeleteObject(name);
        }
    }
}

TEST_F(EquationPrintersTest, EveryCategoryWithAnEquationHasARow) {
    std::set<std::string> rowCategories;
    for (const Row& row : Rows()) rowCategories.insert(row.category);
    for (const tCategoryInfo& info : AllCategoryInfos()) {
        const std::string category(info.Category);
        const bool axisNumbering = category.rfind("TEXT:SCALE_", 0) == 0;
        EXPECT_EQ(rowCategories.count(category), axisNumbering ? 0u : 1u) << category;
    }
}

TEST_F(EquationPrintersTest, CategoryWithoutAPrinterPrintsNothing) {
    const std::string name = store.CreateNewObject("Scale", kCategoryTextScaleXAxis);
    canvas.SetXYCoordinate(10, 42);
    EXPECT_FALSE(canvas.PrintEquationOfObject(name));
    EXPECT_TRUE(Printed().empty());
    EXPECT_FALSE(canvas.PrintEquationOfObject("no such object"));
}

TEST_F(EquationPrintersTest, NegativeSphereRadiusIsBracketedBeforeTheSmallSquare) {
    const std::string name = store.CreateNewObject("Kugel", kCategorySpherePointRadius);
    store.SetVector(name, 2, {-3, 0, 0}, false);
    canvas.SetXYCoordinate(10, 42);
    canvas.PrintEquationOfObject(name);
    const TextList texts = Texts();
    const TextList tail(texts.end() - 6, texts.end());
    EXPECT_EQ(tail, (TextList{"= ", "( ", "-3.000", " )", " ", "2"}));
    EXPECT_EQ(Printed().back().Font, tFontKind::Small);
}

TEST_F(EquationPrintersTest, DistanceHeadingIsTranslated) {
    canvas.TranslateObjectText = [](const std::string& key) {
        return key == "DISTANCE/LENGTH" ? std::string("Distance / Length") : key;
    };
    const std::string name = store.CreateNewObject("d", kCategoryDistance);
    canvas.SetXYCoordinate(10, 42);
    canvas.PrintEquationOfObject(name);
    ASSERT_FALSE(Printed().empty());
    EXPECT_EQ(Printed()[0].Text, "Distance / Length");
}

// Rows are placed relative to the entry point and the normal font's height, and the printer ends at the
// widest row.
TEST_F(EquationPrintersTest, StackedRowsArePlacedByTheirOffsets) {
    const int h = canvas.GetTextHeightNormal();
    const auto rowTops = [&](const char* category, std::initializer_list<const char*> labels) {
        const std::string name = store.CreateNewObject("o", category);
        for (int k = 1; k <= 5; ++k) store.SetVector(name, k, SlotValue(k), false);
        canvas.SetActiveImage(layout);
        Forget();
        canvas.SetXYCoordinate(10, 42);
        canvas.PrintEquationOfObject(name);
        std::vector<std::pair<int, int>> positions;
        for (const char* label : labels)
            for (const auto& e : Printed())
                if (e.Text == std::string(label)) positions.push_back({e.X, e.Y});
        store.DeleteObject(name);
        return positions;
    };
    const auto triangle = rowTops(kCategoryTrianglePointPointPoint, {"A", "B", "C"});
    EXPECT_EQ(triangle,
              (std::vector<std::pair<int, int>>{{10, 42 - 2 * h - 3}, {10, 39}, {10, 42 + 2 * h - 3}}));

    const auto quadrangle = rowTops(kCategoryQuadranglePointPointPointPoint, {"A", "B", "C", "D"});
    ASSERT_EQ(quadrangle.size(), 4u);
    EXPECT_EQ(quadrangle[0], std::make_pair(10, 42 - h - 3));
    EXPECT_EQ(quadrangle[1], std::make_pair(10, 42 + h - 3));
    EXPECT_EQ(quadrangle[2].second, 42 - h - 3);
    EXPECT_EQ(quadrangle[2].first, quadrangle[3].first);
    EXPECT_GT(quadrangle[2].first, 10 + 30);

    const auto cuboid = rowTops(kCategoryCuboidPointVectorDimension, {"x = ", "y = ", "z = "});
    ASSERT_EQ(cuboid.size(), 3u);
    EXPECT_EQ(cuboid[0].second, 42 - 28 - 3);
    EXPECT_EQ(cuboid[1].second, 42 + 1 - 3);
    EXPECT_EQ(cuboid[2].second, 42 + 30 - 3);

    const auto angle = rowTops(kCategoryAngle, {"\u03B1", " = ", "b = ", "\u03C0"});
    EXPECT_EQ(angle, (std::vector<std::pair<int, int>>{{10, 42 - 16 - 5},
                                                       {angle[1].first, 42 - 14 - 3},
                                                       {10, 42 + 14 - 3},
                                                       {angle[3].first, 42 + 12 - 5}}));
}

TEST_F(EquationPrintersTest, PrinterEmptiesThePreviousBounds) {
    const std::string point = store.CreateNewObject("P", kCategoryPoint);
    canvas.SetXYCoordinate(10, 42);
    canvas.PrintEquationOfObject(point);
    canvas.SetXYCoordinate(10, 42);
    canvas.PrintEquationOfObject(point);
    EXPECT_EQ(canvas.GetVectorBounds().size(), 3u);
}

} // namespace
