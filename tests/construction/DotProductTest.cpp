// The dot product of two vectors: its value, creation from a selection, recomputation in every pass, and the
// routine's refusal to touch an object of another description.
#include "DistanceTestSupport.h"
#include "TavikConstructionFamilies.h"

namespace {

class DotProduct : public MeasurementFixture {};

TEST_F(DotProduct, ValueOfTwoVectors) {
    const std::string product =
        Compute("CONSTRUCTION:DOTPRODUCT", {Vector("u", {1, 2, 3}, {7, 7, 7}), Vector("v", {4, -5, 6})});
    EXPECT_EQ(Objects.GetCategory(product), "VARIABLE");
    EXPECT_TRUE(Near(Slot(product, 1), {12, 0, 0}));
    for (int slot = 2; slot <= 10; ++slot) EXPECT_TRUE(Near(Slot(product, slot), {0, 0, 0})) << slot;
}

TEST_F(DotProduct, CreatedFromTheSelectionAndKeptCurrent) {
    const std::string u = Vector("u", {1, 0, 0}), v = Vector("v", {3, 4, 0});
    const std::string product = Create("DOTPRODUCT", {u, v});
    ASSERT_FALSE(product.empty());
    EXPECT_EQ(Objects.GetConstructionDescription(product), "CONSTRUCTION:DOTPRODUCT");
    EXPECT_TRUE(Near(Slot(product, 1), {3, 0, 0}));
    Objects.SetVector(v, 1, {-2, 9, 9}, false);
    Pass();
    EXPECT_TRUE(Near(Slot(product, 1), {-2, 0, 0}));
}

// Called for an object of another description, the routine leaves it alone.
TEST_F(DotProduct, OnlyForItsOwnDescription) {
    const std::string u = Vector("u", {1, 2, 3}), v = Vector("v", {4, 5, 6});
    const std::string product = Compute("CONSTRUCTION:DOTPRODUCT", {u, v});
    ASSERT_TRUE(Near(Slot(product, 1), {32, 0, 0}));
    const tConstructionCatalogEntry* vectorAddition = FindConstructionEntry("CONSTRUCTION:VECTORADDITION");
    ASSERT_NE(vectorAddition, nullptr);
    tObjectData* record = Objects.FindObject(product);
    ASSERT_NE(record, nullptr);
    tConstructionContext context{Objects, BugReport};
    record->Vectors[0] = {-1, -1, -1};
    UpdateCalculation_DotProduct(tConstructionCall(context, *record, *vectorAddition));
    EXPECT_TRUE(Near(Slot(product, 1), {-1, -1, -1}));
}

} // namespace
