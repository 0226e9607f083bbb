// The category catalog: short categories, slot meanings, centres, validity and special descriptions.
#include "TavikCategories.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// The listed vectors fill the first slots in order, so slot 1 is index 0, and every later slot
// keeps the value tVectorList{} gave it.
tVectorList Slots(std::initializer_list<tVector3f> firstSlots) {
    tVectorList v{};
    std::size_t i = 0;
    for (const tVector3f& s : firstSlots) v[i++] = s;
    return v;
}

} // namespace

// Without a colon the whole string is upper-cased. With a leading colon, or with no text at all,
// the result is empty.
TEST(ShortCategory, IsThePartBeforeTheFirstColonUpperCased) {
    struct Case {
        const char* category;
        const char* expected;
    };
    const Case cases[] = {
        {"POINT", "POINT"},
        {"LINE:POINT_VECTOR", "LINE"},
        {"line:point_vector", "LINE"}, // upper-cased, though no rule knows the lower-case category
        {"DOUBLECONE:POINT_VECTOR_ANGLE", "DOUBLECONE"},
        {"TEXT:SCALE_X_AXIS", "TEXT"},
        {"A:B:C", "A"},
        {":POINT", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DeriveShortCategory(c.category), c.expected) << c.category;
}

// For each entry the test checks that its stored short category equals the derived one and that it
// has at least one slot. Its used slots must be in strictly increasing order, and each must carry
// a meaning. The catalog must hold exactly 32 distinct categories.
TEST(CategoryCatalog, HoldsEveryCategoryOnceWithItsDerivedShortCategory) {
    std::set<std::string_view> seen;
    for (const tCategoryInfo& info : AllCategoryInfos()) {
        EXPECT_TRUE(seen.insert(info.Category).second) << info.Category;
        EXPECT_EQ(DeriveShortCategory(info.Category), info.ShortCategory) << info.Category;
        EXPECT_GE(info.SlotCount, 1) << info.Category;
        int previous = 0;
        for (const tSlotInfo& slot : info.UsedSlots()) {
            EXPECT_GT(slot.Slot, previous) << info.Category << " slots in order";
            previous = slot.Slot;
            EXPECT_FALSE(slot.Meaning.empty());
        }
    }
    EXPECT_EQ(seen.size(), 32u);
}

// Although the lower-case name derives the short category LINE, it is not in the catalog. Asking
// about an unknown category answers nullptr or false rather than failing.
TEST(CategoryCatalog, LookupIsExactAndCaseSensitive) {
    EXPECT_TRUE(IsKnownCategory("LINE:POINT_VECTOR"));
    EXPECT_FALSE(IsKnownCategory("line:point_vector"));
    EXPECT_FALSE(IsKnownCategory("LINE"));
    EXPECT_EQ(FindCategoryInfo("line:point_vector"), nullptr);
    EXPECT_FALSE(CategoryUsesSlot("line:point_vector", 1));
}

// Slots are numbered from 1 to 10, so slots 0 and 11 are never used. In every case here, an unused
// slot is also reported as not scalar.
TEST(CategoryCatalog, TellsWhichSlotsAreUsedAndWhichHoldScalars) {
    struct Case {
        const char* category;
        int slot;
        bool used, scalar;
    };
    const Case cases[] = {
        {kCategoryVariable, 1, true, true},
        {kCategoryVariable, 2, false, false},
        {kCategoryPoint, 1, true, false},
        {kCategoryPlaneCoordinates, 4, true, true},
        {kCategoryPlaneCoordinates, 5, false, false},
        {kCategorySpherePointRadius, 2, true, true},
        {kCategorySpherePointVector, 2, true, false},
        {kCategoryConePointVectorLengthRadiusRadius, 5, true, true},
        {kCategoryAngle, 2, true, true},
        {kCategoryAngle, 3, true, false},
        {kCategoryDistance, 1, true, true},
        {kCategoryDistance, 3, true, false},
        {kCategoryQuadranglePointVectorVectorVector, 4, true, false},
        {kCategoryPoint, 0, false, false},
        {kCategoryPoint, 11, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CategoryUsesSlot(c.category, c.slot), c.used) << c.category << " slot " << c.slot;
        EXPECT_EQ(IsScalarSlot(c.category, c.slot), c.scalar) << c.category << " slot " << c.slot;
    }
}

// The default bounds are -99999 to 99999. Only the listed slots of these categories narrow to
// start at 0, while other slots of the same category keep the full range, for example cuboid slot
// 1 and sphere slot 1. An unknown category also gets the full range.
TEST(CategoryCatalog, NarrowsTheBoundsOfQuantitiesThatCannotBeNegative) {
    const tValueBounds nonNegative{0, 99999};
    const tValueBounds full{-99999, 99999};
    struct Case {
        const char* category;
        int slot;
        tValueBounds expected;
    };
    const Case cases[] = {
        {kCategorySpherePointRadius, 2, nonNegative},
        {kCategoryCirclePointVectorRadius, 3, nonNegative},
        {kCategoryCylinderPointVectorRadius, 3, nonNegative},
        {kCategoryConePointVectorAngle, 3, nonNegative},
        {kCategoryDoubleConePointVectorAngle, 3, nonNegative},
        {kCategoryConePointVectorLengthRadiusRadius, 3, nonNegative},
        {kCategoryConePointVectorLengthRadiusRadius, 4, nonNegative},
        {kCategoryConePointVectorLengthRadiusRadius, 5, nonNegative},
        {kCategoryCuboidPointVectorDimension, 3, nonNegative},
        {kCategoryCuboidPointVectorDimension, 5, nonNegative},
        {kCategoryCuboidPointVectorDimension, 1, full},
        {kCategorySpherePointRadius, 1, full},
        {kCategoryVariable, 1, full},
        {kCategoryPlaneCoordinates, 4, full},
        {"UNKNOWN", 1, full},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultValueBoundsForSlot(c.category, c.slot), c.expected)
            << c.category << " slot " << c.slot;
}

// The worked numbers follow from the slots. Both the point-and-point line and segment give (a + b)
// / 2 = {2, 3, 4}. The segment by point and vector gives a + b / 2 = {2.5, 4, 5.5}. Three points
// give their mean: (1 + 3 + 5) / 3 = 3, (2 + 4 + 0) / 3 = 2 and (3 + 5 - 2) / 3 = 2. A triangle by
// vectors gives a + (u + v) / 3 = {2, 4, 4}.
TEST(Center, FollowsTheRuleOfEachCategory) {
    const tVector3f a{1, 2, 3}, b{3, 4, 5}, c{5, 0, -2}, d{-1, 2, 6};
    struct Case {
        const char* category;
        tVectorList slots;
        tVector3f expected;
    };
    // The coordinate-plane rows fit the point n * d / |n|^2 nearest the origin, with a, b, c and d
    // read from the x of slots 1 to 4. The first row gives (0, 0, 2) * 6 / 4 = {0, 0, 3}, and the
    // second (3, 4, 0) * 10 / 25 = {1.2, 1.6, 0}. Four quadrangle points are averaged, for example
    // (1 + 3 + 5 - 1) / 4 = 2. The distance row takes the midpoint of slots 2 and 3.
    const Case cases[] = {
        {kCategoryVariable, Slots({{7, 0, 0}}), {0, 0, 0}},
        {kCategoryPoint, Slots({a}), a},
        {kCategoryVector, Slots({{2, 0, 0}, {1, 1, 1}}), {2, 1, 1}},
        {kCategoryLinePointVector, Slots({a, b}), a},
        {kCategoryLinePointPoint, Slots({a, b}), {2, 3, 4}},
        {kCategorySegmentPointPoint, Slots({a, b}), {2, 3, 4}},
        {kCategorySegmentPointVector, Slots({a, b}), {2.5f, 4, 5.5f}},
        {kCategoryPlanePointVectorVector, Slots({a, b, c}), a},
        {kCategoryPlanePointPointPoint, Slots({a, b, c}), {3, 2, 2}},
        {kCategoryPlanePointVector, Slots({a, b}), a},
        {kCategoryPlaneCoordinates, Slots({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {6, 0, 0}}), {0, 0, 3}},
        {kCategoryPlaneCoordinates, Slots({{3, 0, 0}, {4, 0, 0}, {0, 0, 0}, {10, 0, 0}}), {1.2f, 1.6f, 0}},
        {kCategorySpherePointRadius, Slots({a, {4, 0, 0}}), a},
        {kCategorySpherePointVector, Slots({a, b}), a},
        {kCategorySpherePointPoint, Slots({a, b}), a},
        {kCategoryCylinderPointVectorRadius, Slots({a, b, {1, 0, 0}}), a},
        {kCategoryConePointVectorLengthRadiusRadius, Slots({a, b}), a},
        {kCategoryConePointVectorAngle, Slots({a, b}), a},
        {kCategoryDoubleConePointVectorAngle, Slots({a, b}), a},
        {kCategoryCuboidPointVectorDimension, Slots({a, b}), a},
        {kCategoryCuboidPointPoint, Slots({a, b}), {2, 3, 4}},
        {kCategoryText2D, Slots({a}), a},
        {kCategoryText3D, Slots({a}), a},
        {kCategoryTextScaleXAxis, Slots({a}), {0, 0, 0}},
        {kCategoryTextScaleYAxis, Slots({a}), {0, 0, 0}},
        {kCategoryTextScaleZAxis, Slots({a}), {0, 0, 0}},
        {kCategoryTrianglePointPointPoint, Slots({a, b, c}), {3, 2, 2}},
        {kCategoryTrianglePointVectorVector, Slots({a, {3, 0, 0}, {0, 6, 3}}), {2, 4, 4}},
        {kCategoryQuadranglePointPointPointPoint, Slots({a, b, c, d}), {2, 2, 3}},
        {kCategoryQuadranglePointVectorVectorVector, Slots({a, {4, 0, 0}, {0, 8, 0}, {0, 0, 12}}), {2, 4, 6}},
        {kCategoryCirclePointVectorRadius, Slots({a, b}), a},
        {kCategoryDistance, Slots({{9, 0, 0}, a, b}), {2, 3, 4}},
        {kCategoryAngle, Slots({{90, 0, 0}, {1.5708f, 0, 0}, c, a, b}), c},
        {"line:point_vector", Slots({a, b}), {0, 0, 0}},
    };
    for (const Case& t : cases) {
        const tVector3f got = GetCenter(t.category, t.slots);
        EXPECT_FLOAT_EQ(got.x, t.expected.x) << t.category;
        EXPECT_FLOAT_EQ(got.y, t.expected.y) << t.category;
        EXPECT_FLOAT_EQ(got.z, t.expected.z) << t.category;
    }
}

// With a zero normal the nearest-point rule divides by zero: d = 0 gives 0/0 and d = 5 gives 5/0.
// At least one coordinate must therefore come out NaN or infinite.
TEST(Center, OfACoordinatePlaneWithoutNormalIsNotFinite) {
    for (Single d : {0.0f, 5.0f}) {
        const tVector3f c =
            GetCenter(kCategoryPlaneCoordinates, Slots({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {d, 0, 0}}));
        EXPECT_FALSE(std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.z)) << "d = " << d;
    }
}

// The NaN is put only in z, so the check must look at every component. Slots 7 to 10 may hold NaN
// without making the object invalid.
TEST(Validity, OnlyNaNInSlotsOneToSixMakesAnObjectInvalid) {
    const Single nan = NegativeNaN();
    for (int k = 1; k <= 10; ++k) {
        tVectorList v{};
        v[SlotIndex(k)].z = nan;
        EXPECT_EQ(IsValidObject(v), k > 6) << "NaN in slot " << k;
    }
    // An infinite value is not NaN and leaves the object valid, and so does the all-zero list.
    tVectorList infinite{};
    infinite[0].x = INFINITY;
    EXPECT_TRUE(IsValidObject(infinite));
    EXPECT_TRUE(IsValidObject(tVectorList{}));
}

TEST(SpecialDescriptions, AreTheTwoGermanMarkers) {
    // EXPECT_STREQ compares the C strings by content, so the markers must match these texts
    // exactly, in upper case.
    EXPECT_STREQ(kSpecialDescriptionCameraPosition, "KAMERAPOSITION");
    EXPECT_STREQ(kSpecialDescriptionAxisLabelling, "KOORDINATENBESCHRIFTUNG");
}

TEST(SpecialDescriptions, ACameraPositionIsNamedAfterItsCoordinatesWithOneDecimal) {
    // The name is the three coordinates with one decimal each, separated by " / " inside
    // parentheses. -3.25 and 7.75 are exact halfway cases in float, and one rounds to -3.2 while
    // the other rounds to 7.8, which fits rounding a tie to the even last digit.
    EXPECT_EQ(CameraPositionName({12, -3.25f, 0.04f}), "(12.0 / -3.2 / 0.0)");
    EXPECT_EQ(CameraPositionName({-0.5f, 7.75f, 100}), "(-0.5 / 7.8 / 100.0)");
}
