// What each slot of an object that can be moved or mirrored holds (a point, a direction attached at a base
// point, a scalar, or a plane coefficient), for the 26 object categories of the translations and reflections.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

enum class tSlotRole : uint8_t {
    Unused,
    Point,       // mapped like any point of space
    Direction,   // mapped as the difference of the mapped base point and the mapped base point + direction
    Scalar,      // copied as the whole slot (y and z included)
    Coefficient, // a, b, c, k of a plane in coordinate form: the plane has its own rule
};

constexpr int kMovableSlots = 5;

struct tMovableLayout {
    std::string_view Category;
    std::array<tSlotRole, kMovableSlots> Roles{}; // slots 1 … 5
    int BaseSlot = 1;                             // the point the directions are attached at

    tSlotRole Role(int slot) const {
        return slot >= 1 && slot <= kMovableSlots ? Roles[static_cast<std::size_t>(slot - 1)]
                                                  : tSlotRole::Unused;
    }
    // Slots 1 … n are the ones the category uses.
    int SlotCount() const;
};

// The layout of a category; nullptr for a category that is never moved or mirrored.
const tMovableLayout* FindMovableLayout(std::string_view category);
