// Golden images of two equations (a plane in parametric form, a point on a sphere), compared with the
// shared tolerance; on a mismatch the actual image and a difference image are written next to the build.
// Set K3D_UPDATE_GOLDEN=1 to rewrite the golden files after an intended change of the look.
#include "EquationTestSupport.h"
#include "TavikGoldenImage.h"

#include "TavikCategories.h"
#include "TavikObjectsProcedures.h"

namespace {

// The golden pictures of the equation panel, compared by the comparison all picture tests share.
::testing::AssertionResult MatchesEquationGolden(const QImage& actual, const std::string& name) {
    return MatchesGoldenImage(actual, QStringLiteral(K3D_SOURCE_DIR "/tests/equations/golden/"), name);
}

class GoldenImageTest : public CanvasFixture {
  protected:
    QImage Print(const std::string& name) {
        canvas.SetObjectStore(&store);
        canvas.SetActiveImage(&image);
        canvas.SetXYCoordinate(10, image.height() / 2 - canvas.GetTextHeightNormal() / 4);
        canvas.PrintEquationOfObject(name);
        return image;
    }
    tRandomGenerator rng{11};
    tObjectControls store{rng};
};

TEST_F(GoldenImageTest, PlaneInParametricForm) {
    const std::string plane = store.CreateNewObject("Ebene", kCategoryPlanePointVectorVector);
    store.SetVector(plane, 1, {1, -2, 3}, false);
    store.SetVector(plane, 2, {4, 0.5f, -6}, false);
    store.SetVector(plane, 3, {-1.25f, 10, 0}, false);
    EXPECT_TRUE(MatchesEquationGolden(Print(plane), "plane_point_vector_vector"));
}

TEST_F(GoldenImageTest, PointOnASphere) {
    const std::string point = store.CreateNewObject("Punkt", kCategoryPoint);
    store.SetConstructionDescription(point, "CONSTRUCTION:POINT_BY_SPHERE_(POINT_RADIUS)");
    store.SetVector(point, 1, {1.732f, 1, 1}, false);
    store.SetVector(point, 2, {30, 0, 0}, false);
    store.SetVector(point, 3, {60, 0, 0}, false);
    store.SetVector(point, 4, {0, 0, 0}, false);
    store.SetVector(point, 5, {2, 0, 0}, false);
    EXPECT_TRUE(MatchesEquationGolden(Print(point), "point_on_sphere"));
}

} // namespace
