// The selection: the ordered list of selected object names, kept in line with the store's selected flags,
// and the set of construction commands it offers.
#pragma once

#include "TavikObjectsProcedures.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using tSelectionList = std::vector<std::string>;

// The construction and measurement commands, in their fixed order (ordinal 0 … 27 is the bit number).
enum class tAvailableConstructionButtons : std::uint8_t {
    ConstructionPoint,
    ConstructionVector,
    ConstructionLine,
    ConstructionSegment,
    ConstructionPlane,
    ConstructionSphere,
    ConstructionCylinder,
    ConstructionTriangle,
    ConstructionQuadrangle,
    ConstructionCircle,
    ConstructionText,
    ConstructionCenter,
    ConstructionNormVector,
    ConstructionScaleVector,
    ConstructionApex,
    ConstructionVectorAddition,
    ConstructionCrossProduct,
    ConstructionParallel,
    ConstructionPerpendicularLine,
    ConstructionPerpendicularPlane,
    ConstructionReflectionAtPoint,
    ConstructionReflectionAboutLine,
    ConstructionReflectionAboutPlane,
    ConstructionTranslation,
    ConstructionIntersection,
    CalculationDistance,
    CalculationAngle,
    CalculationDotProduct,
};

constexpr int kAvailableConstructionButtonCount = 28;

// A set of commands as a 32-bit mask, bit n for ordinal n.
class tAllowedConstructionButtons {
  public:
    constexpr tAllowedConstructionButtons() = default;
    constexpr tAllowedConstructionButtons(std::initializer_list<tAvailableConstructionButtons> buttons) {
        for (const tAvailableConstructionButtons b : buttons) Include(b);
    }
    static constexpr tAllowedConstructionButtons FromMask(std::uint32_t mask) {
        tAllowedConstructionButtons set;
        set.Bits = mask;
        return set;
    }

    constexpr void Include(tAvailableConstructionButtons b) { Bits |= Bit(b); }
    constexpr void Exclude(tAvailableConstructionButtons b) { Bits &= ~Bit(b); }
    constexpr bool Contains(tAvailableConstructionButtons b) const { return (Bits & Bit(b)) != 0; }
    constexpr bool IsEmpty() const { return Bits == 0; }
    constexpr std::uint32_t Mask() const { return Bits; }
    constexpr int Count() const {
        int n = 0;
        for (std::uint32_t m = Bits; m != 0; m &= m - 1) ++n;
        return n;
    }

    friend constexpr bool operator==(tAllowedConstructionButtons, tAllowedConstructionButtons) = default;

  private:
    static constexpr std::uint32_t Bit(tAvailableConstructionButtons b) {
        return std::uint32_t{1} << static_cast<unsigned>(b);
    }
    std::uint32_t Bits = 0;
};

// The name of a command as written in code ("ConstructionPoint"); "" for a value outside the enumeration.
const char* ConstructionButtonName(tAvailableConstructionButtons b);

// The commands a selection of these names offers; the construction engine answers it from its catalog.
using tConstructionOffers = std::function<tAllowedConstructionButtons(const tSelectionList& names)>;

// Looks the camera smoothly at a point (the camera's SetLookPosition with Smooth true).
using tCameraLookAt = std::function<void(const tVector3f& focus)>;

class tSelection {
  public:
    // The store must outlive the selection.
    explicit tSelection(tObjectControls& objects, tCameraLookAt cameraLookAt = {});

    void SetCameraLookAt(tCameraLookAt cameraLookAt);

    // Empties the list and clears every selected flag.
    void Clear();
    // Removes the name when it is listed (the others keep their order), appends it otherwise; the store's
    // flags then mirror the list.
    void ToggleObjectNameSelected(const std::string& name);

    void SetObjectNameVisible(const std::string& name);
    void SetObjectNameInvisible(const std::string& name);
    void ToggleObjectNameVisible(const std::string& name);
    // Inverts the visible flag of each selected object on its own.
    void ToggleSelectedNamesVisible();

    // Looks the camera at the mean of the selected objects' centres; nothing with an empty selection.
    void SetCameraFocusToSelectedObjects();

    // The first selected name, "" when nothing is selected.
    std::string GetFirstObjectName() const;
    tSelectionList GetSelectedObjectNames() const { return SelectionList; }
    int GetSelectedNamesCounter() const { return static_cast<int>(SelectionList.size()); }
    bool IsObjectNameSelected(const std::string& name) const;

    // The commands the current selection offers (nothing while no engine has connected its offers).
    tAllowedConstructionButtons GetAllowedConstructionButtons() const;
    void SetConstructionOffers(tConstructionOffers offers);

  private:
    void BringStoreFlagsInLine();

    tObjectControls& Objects;
    tCameraLookAt CameraLookAt;
    tConstructionOffers ConstructionOffers;
    tSelectionList SelectionList;
};
