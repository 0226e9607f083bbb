// The parameter slots of points placed on objects.
#include "TavikPointParameters.h"

#include <gtest/gtest.h>

// Each row names a point construction, one of its slot numbers, and what that slot must report:
// whether the user may edit it, the bounds its value is held to, and the value it starts with.
TEST(PointParameters, EditableParametersWithTheirBoundsAndStartValues) {
    struct Case {
        const char* description;
        int slot;
        bool editable;
        tValueBounds bounds;
        Single initial;
    };
    // Shared bounds for rows whose slot is not held to a narrow range such as 0 to 1 or 0 to 360.
    const tValueBounds free{-99999, 99999};
    const Case cases[] = {
        {"CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)", 3, true, free, 0},
        {"CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)", 2, false, free, 0},
        {"CONSTRUCTION:POINT_BY_SEGMENT_(POINT_POINT)", 3, true, {0, 1}, 0},
        {"CONSTRUCTION:POINT_BY_SEGMENT_(POINT_VECTOR)", 3, true, {0, 1}, 0},
        {"CONSTRUCTION:POINT_BY_PLANE_(POINT_POINT_POINT)", 5, true, free, 0},
        {"CONSTRUCTION:POINT_BY_PLANE_(POINT_POINT_POINT)", 6, false, free, 0},
        {"CONSTRUCTION:POINT_BY_SPHERE_(POINT_POINT)", 2, true, {0, 360}, 0},
        {"CONSTRUCTION:POINT_BY_SPHERE_(POINT_RADIUS)", 3, true, {0, 180}, 90},
        {"CONSTRUCTION:POINT_BY_SPHERE_(POINT_VECTOR)", 5, false, free, 0},
        {"CONSTRUCTION:POINT_BY_CYLINDER", 2, true, {0, 360}, 0},
        {"CONSTRUCTION:POINT_BY_CIRCLE", 2, true, {0, 360}, 0},
        {"CONSTRUCTION:POINT_BY_CONE", 3, true, {0, 99999}, 0},
        {"CONSTRUCTION:POINT_BY_DOUBLECONE", 3, true, free, 0},
    };
    for (const Case& c : cases) {
        // Lookup is by the full description string. A null result stops the row at once, because
        // the slot scan below would dereference it.
        const tPointParameterInfo* info = FindPointParameterInfo(c.description);
        ASSERT_NE(info, nullptr) << c.description;
        // The scan walks every used slot instead of indexing, so an absent slot number shows up as
        // a null pointer with the row named in the message. If a slot number appeared twice, the
        // last match would win.
        const tPointParameterSlot* found = nullptr;
        for (const tPointParameterSlot& s : info->UsedSlots())
            if (s.Slot == c.slot) found = &s;
        ASSERT_NE(found, nullptr) << c.description << " slot " << c.slot;
        // EXPECT rather than ASSERT, so one row reports all three mismatches before the loop moves
        // on.
        EXPECT_EQ(found->IsEditable, c.editable) << c.description << " slot " << c.slot;
        EXPECT_EQ(found->Bounds, c.bounds) << c.description << " slot " << c.slot;
        EXPECT_EQ(found->InitialValue, c.initial) << c.description << " slot " << c.slot;
    }
}

// These two plane variants have no entry at all, so the lookup returns null rather than an entry
// with no editable slots. The lowercase lookup shows that descriptions are matched
// case-sensitively.
TEST(PointParameters, PlanesByNormalOrCoordinatesHaveNoEditableParameters) {
    EXPECT_EQ(FindPointParameterInfo("CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR)"), nullptr);
    EXPECT_EQ(FindPointParameterInfo("CONSTRUCTION:POINT_BY_PLANE_(COORDINATES)"), nullptr);
    EXPECT_EQ(FindPointParameterInfo("construction:point_by_circle"), nullptr);
    // The table holds exactly 13 entries, so adding or removing one means changing this count.
    EXPECT_EQ(AllPointParameterInfos().size(), 13u);
    for (const tPointParameterInfo& info : AllPointParameterInfos())
        for (const tPointParameterSlot& s : info.UsedSlots()) {
            // Used slot numbers stay within 2 to 6 for every entry.
            EXPECT_GE(s.Slot, 2) << info.Description << ": slot 1 is always the point itself";
            EXPECT_LE(s.Slot, 6) << info.Description;
        }
}
