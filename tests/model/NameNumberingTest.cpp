// Generated names stay the smallest free " (n)" while a remembered start number keeps mass creation fast.
#include "TavikObjectsProcedures.h"

#include <gtest/gtest.h>

TEST(NameNumbering, SmallestFreeNumberAfterDeleteAndRename) {
    tRandomGenerator rng(7);
    tObjectControls store(rng);
    for (int i = 0; i < 5; ++i) store.CreateNewObject("Punkt", "POINT");
    ASSERT_TRUE(store.ObjectExists("Punkt (4)"));
    store.DeleteObject("Punkt (2)");
    EXPECT_EQ(store.CreateNewObject("Punkt", "POINT"), "Punkt (2)");
    EXPECT_EQ(store.CreateNewObject("Punkt", "POINT"), "Punkt (5)");
    ASSERT_TRUE(store.ChangeName("Punkt (1)", "Anker"));
    EXPECT_EQ(store.CreateNewObject("Punkt", "POINT"), "Punkt (1)");
    // A suggestion that is not used stays free for the next object.
    EXPECT_EQ(store.GenerateValidName("Punkt"), "Punkt (6)");
    EXPECT_EQ(store.GenerateValidName("Punkt"), "Punkt (6)");
    store.DeleteAllObjects();
    EXPECT_EQ(store.CreateNewObject("Punkt", "POINT"), "Punkt");
    EXPECT_EQ(store.CreateNewObject("Punkt", "POINT"), "Punkt (1)");
}

TEST(NameNumbering, ManyObjectsOfOneNameGetConsecutiveNumbers) {
    tRandomGenerator rng(7);
    tObjectControls store(rng);
    store.DeleteAllObjects();
    store.CreateNewObject("Kugel", "SPHERE:POINT_RADIUS");
    for (int i = 1; i <= 20000; ++i)
        ASSERT_EQ(store.CreateNewObject("Kugel", "SPHERE:POINT_RADIUS"), "Kugel (" + std::to_string(i) + ")");
}
