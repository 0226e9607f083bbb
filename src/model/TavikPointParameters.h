// What the further slots of a point placed on another object hold: its curve or surface parameters and
// the copies of the carrier's defining vectors, per construction description.
#pragma once

#include "TavikCategories.h"

#include <span>
#include <string_view>

struct tPointParameterSlot {
    int Slot = 0;            // 2 … 6; 0 marks an unused entry
    bool IsScalar = false;   // a parameter in x (λ, μ, an angle, a height, a radius)
    bool IsEditable = false; // the equation panel lets the user change it
    tValueBounds Bounds{};   // editing range of an editable parameter
    Single InitialValue = 0;
    std::string_view Meaning;
};

constexpr int kMaxPointParameterSlots = 5;

struct tPointParameterInfo {
    std::string_view Description; // "CONSTRUCTION:POINT_BY_…"
    int SlotCount = 0;
    std::array<tPointParameterSlot, kMaxPointParameterSlots> Slots{};

    std::span<const tPointParameterSlot> UsedSlots() const {
        return {Slots.data(), static_cast<std::size_t>(SlotCount)};
    }
};

// Every description of a point placed on an object whose parameters the equation panel shows and edits.
std::span<const tPointParameterInfo> AllPointParameterInfos();
// nullptr for descriptions without editable parameters (including the two plane forms that show a plain
// "POINT": "CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR)" and "CONSTRUCTION:POINT_BY_PLANE_(COORDINATES)").
const tPointParameterInfo* FindPointParameterInfo(std::string_view description);
