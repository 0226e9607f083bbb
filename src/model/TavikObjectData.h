// The record of one scene object, its ten-slot lists and the record of one pending animated slot change.
#pragma once

#include "TavikData.h"

#include <array>
#include <string>

// Every object has ten slots, ten value bounds and (for constructions) ten involved-object names.
//
// INDEXING: the containers below are plain std::array and are indexed 0-based in C++: slot k (1 … 10)
// lives at element [k - 1]. Every operation that takes a slot or involved-object number (the store's
// SetVector, GetVector, GetVectorFromInvolvedObject …) takes the 1-based number k. Use SlotIndex(k) when
// converting by hand.
constexpr int kSlotCount = 10;

using tInvolvedObjectNames = std::array<std::string, kSlotCount>;
using tVectorList = std::array<tVector3f, kSlotCount>;
using tVectorValueBoundsList = std::array<tValueBounds, kSlotCount>;

// True for the 1-based numbers 1 … 10.
constexpr bool IsValidSlotNumber(int k) {
    return k >= 1 && k <= kSlotCount;
}
// The array element of 1-based slot (or involved-object) number k; only for valid numbers.
constexpr std::size_t SlotIndex(int k) {
    return static_cast<std::size_t>(k - 1);
}

struct tObjectData {
    // The slots come first: they are all the per-frame pass touches of a record (it takes the categories of
    // inputs from the category catalog), and at the start they fill two cache lines, not three.
    tVectorList Vectors{};
    std::string Name;
    std::string Category;
    std::string ShortCategory;
    bool IsConstruction = false;         // exactly when ConstructionDescription is non-empty
    std::string ConstructionDescription; // "CONSTRUCTION:…" or "CALCULATION:…"; empty for a free object
    tInvolvedObjectNames InvolvedObjectNames{};
    tVectorValueBoundsList VectorValueBounds{};
    tMaterial Material{};
    tTexture Texture{};
    bool visible = true;
    bool editable = true;
    bool selected = false;
    bool highlighted = false;
    std::string SpecialDescription; // "", "KAMERAPOSITION" or "KOORDINATENBESCHRIFTUNG"

    friend bool operator==(const tObjectData&, const tObjectData&) = default;
};

// Direction of travel of one component of an animated change.
constexpr int kSignUp = 1;
constexpr int kSignDown = -1;
constexpr int kSignNoMovement = 0;

// Number of update passes an animated change is spread over.
constexpr int kSmoothChangeSteps = 20;

struct tVectorDataForSmoothChange {
    bool SetInitialization = false; // kept for the record layout; never read
    bool SmoothChangeFinished = false;
    int ObjectNr = -1; // list position (0-based) when the change started; informational only
    int VectorNr = 1;  // slot number 1 … 10
    tVector3f OldVector{};
    tVector3f NewVector{};
    Single Change_dx = 0, Change_dy = 0, Change_dz = 0;
    int Sign_x = kSignNoMovement, Sign_y = kSignNoMovement, Sign_z = kSignNoMovement;
    int ChangeStepValue = kSmoothChangeSteps;
    // The object the change animates. Changes are addressed by name so that deleting an earlier object
    // never redirects a running animation to a different object; a rename carries the change along.
    std::string ObjectName;
    // Update passes taken so far. When an increment is too small to change the value in single precision
    // the component would never arrive, so the change is snapped onto its target after one pass more
    // than ChangeStepValue.
    int StepsTaken = 0;
};
