// The selection list with its store flags, the camera focus on the selection, and the rule table of the
// construction commands each combination of selected kinds offers.
#include "TavikSelectionProcedures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace {

using enum tAvailableConstructionButtons;
using tButtons = tAllowedConstructionButtons;

// Selections are written as the table shows them: the short categories in canonical order joined by
// " + ". One rule may name several selections that offer the same commands.
constexpr std::size_t kMaxSelectionsPerRule = 7;

struct tSelectionRule {
    std::array<std::string_view, kMaxSelectionsPerRule> selections;
    tButtons allowed;
};

// clang-format off
constexpr tSelectionRule kRules[] = {
    // One object.
    {{"POINT"}, {ConstructionText}},
    {{"VECTOR"}, {ConstructionText, ConstructionNormVector, ConstructionApex, CalculationDistance}},
    {{"LINE"}, {ConstructionPoint, ConstructionText}},
    {{"SEGMENT"}, {ConstructionPoint, ConstructionText, ConstructionCenter, CalculationDistance}},
    {{"PLANE"}, {ConstructionPoint, ConstructionText}},
    {{"SPHERE"}, {ConstructionPoint, ConstructionText, ConstructionCenter}},
    {{"CYLINDER"}, {ConstructionPoint, ConstructionText}},
    {{"CONE"}, {ConstructionText}},
    {{"DOUBLECONE"}, {ConstructionPoint, ConstructionText}},
    {{"TRIANGLE"}, {ConstructionText, ConstructionCenter}},
    {{"QUADRANGLE"}, {ConstructionText, ConstructionCenter}},
    {{"CIRCLE"}, {ConstructionPoint, ConstructionText, ConstructionCenter}},
    {{"CUBOID"}, {ConstructionText, ConstructionCenter}},

    // Two objects.
    {{"POINT + POINT"}, {ConstructionVector, ConstructionLine, ConstructionSegment, ConstructionSphere, ConstructionReflectionAtPoint, CalculationDistance}},
    {{"POINT + VECTOR"}, {ConstructionLine, ConstructionSegment, ConstructionPlane, ConstructionSphere, ConstructionParallel, ConstructionReflectionAtPoint, ConstructionTranslation}},
    {{"POINT + LINE"}, {ConstructionPlane, ConstructionParallel, ConstructionPerpendicularLine, ConstructionPerpendicularPlane, ConstructionReflectionAtPoint, ConstructionReflectionAboutLine, CalculationDistance}},
    {{"POINT + SEGMENT"}, {ConstructionTriangle, ConstructionPerpendicularLine, ConstructionPerpendicularPlane, ConstructionReflectionAtPoint, CalculationDistance}},
    {{"POINT + PLANE"}, {ConstructionParallel, ConstructionPerpendicularLine, ConstructionReflectionAtPoint, ConstructionReflectionAboutPlane, CalculationDistance}},
    {{"POINT + SPHERE"}, {ConstructionReflectionAtPoint, CalculationDistance}},
    {{"POINT + CYLINDER"}, {ConstructionReflectionAtPoint, CalculationDistance}},
    {{"POINT + CONE", "POINT + DOUBLECONE", "POINT + QUADRANGLE", "POINT + CIRCLE", "POINT + CUBOID"}, {ConstructionReflectionAtPoint}},
    {{"POINT + TRIANGLE"}, {ConstructionQuadrangle, ConstructionReflectionAtPoint}},
    {{"POINT + VARIABLE", "POINT + DISTANCE"}, {ConstructionSphere}},
    {{"VECTOR + VECTOR"}, {ConstructionVectorAddition, ConstructionCrossProduct, ConstructionTranslation, CalculationAngle, CalculationDotProduct}},
    {{"VECTOR + LINE"}, {ConstructionPlane, ConstructionReflectionAboutLine, ConstructionTranslation, CalculationAngle}},
    {{"VECTOR + SEGMENT", "VECTOR + CYLINDER"}, {ConstructionTranslation, CalculationAngle}},
    {{"VECTOR + PLANE"}, {ConstructionReflectionAboutPlane, ConstructionTranslation, CalculationAngle}},
    {{"VECTOR + SPHERE", "VECTOR + CONE", "VECTOR + DOUBLECONE", "VECTOR + TRIANGLE", "VECTOR + QUADRANGLE", "VECTOR + CIRCLE", "VECTOR + CUBOID"}, {ConstructionTranslation}},
    {{"VECTOR + VARIABLE", "VECTOR + DISTANCE"}, {ConstructionScaleVector}},
    {{"LINE + LINE", "LINE + SEGMENT", "LINE + CYLINDER"}, {ConstructionReflectionAboutLine, ConstructionIntersection, CalculationDistance, CalculationAngle}},
    {{"LINE + PLANE"}, {ConstructionReflectionAboutLine, ConstructionReflectionAboutPlane, ConstructionIntersection, CalculationDistance, CalculationAngle}},
    {{"LINE + SPHERE"}, {ConstructionReflectionAboutLine, ConstructionIntersection, CalculationDistance}},
    {{"LINE + CONE", "LINE + DOUBLECONE", "LINE + TRIANGLE", "LINE + QUADRANGLE", "LINE + CIRCLE", "LINE + CUBOID"}, {ConstructionReflectionAboutLine}},
    {{"SEGMENT + SEGMENT"}, {ConstructionQuadrangle, ConstructionIntersection, CalculationDistance, CalculationAngle}},
    {{"SEGMENT + PLANE"}, {ConstructionReflectionAboutPlane, ConstructionIntersection, CalculationDistance, CalculationAngle}},
    {{"SEGMENT + SPHERE"}, {ConstructionIntersection, CalculationDistance}},
    {{"SEGMENT + CYLINDER"}, {ConstructionIntersection, CalculationDistance, CalculationAngle}},
    {{"SEGMENT + CONE", "SEGMENT + DOUBLECONE"}, {}},
    {{"PLANE + PLANE"}, {ConstructionReflectionAboutPlane, ConstructionIntersection, CalculationDistance, CalculationAngle}},
    {{"PLANE + SPHERE"}, {ConstructionReflectionAboutPlane, ConstructionIntersection, CalculationDistance}},
    {{"PLANE + CYLINDER"}, {ConstructionReflectionAboutPlane, CalculationDistance, CalculationAngle}},
    {{"PLANE + CONE", "PLANE + DOUBLECONE", "PLANE + TRIANGLE", "PLANE + QUADRANGLE", "PLANE + CIRCLE", "PLANE + CUBOID"}, {ConstructionReflectionAboutPlane}},
    {{"SPHERE + SPHERE"}, {ConstructionIntersection, CalculationDistance}},
    {{"SPHERE + CYLINDER"}, {CalculationDistance}},
    {{"CYLINDER + CYLINDER"}, {CalculationDistance, CalculationAngle}},

    // Three objects.
    {{"POINT + POINT + POINT"}, {ConstructionPlane, ConstructionTriangle}},
    {{"POINT + POINT + SEGMENT"}, {ConstructionQuadrangle}},
    {{"POINT + VECTOR + VECTOR"}, {ConstructionPlane, ConstructionTriangle}},
    {{"POINT + VECTOR + VARIABLE", "POINT + VECTOR + DISTANCE"}, {ConstructionCylinder, ConstructionCircle}},

    // Four objects (variables and distances in any mix; after reordering the variables come first).
    {{"POINT + POINT + POINT + POINT"}, {ConstructionSphere, ConstructionQuadrangle}},
    {{"POINT + VECTOR + VECTOR + VECTOR"}, {ConstructionQuadrangle}},
    {{"VARIABLE + VARIABLE + VARIABLE + VARIABLE", "VARIABLE + VARIABLE + VARIABLE + DISTANCE", "VARIABLE + VARIABLE + DISTANCE + DISTANCE", "VARIABLE + DISTANCE + DISTANCE + DISTANCE", "DISTANCE + DISTANCE + DISTANCE + DISTANCE"}, {ConstructionPlane}},
};
// clang-format on

constexpr std::string_view kCanonicalOrder[] = {
    "POINT",  "VECTOR", "LINE",     "SEGMENT", "PLANE",      "CIRCLE", "TRIANGLE", "QUADRANGLE",
    "SPHERE", "CUBOID", "CYLINDER", "CONE",    "DOUBLECONE", "TEXT",   "VARIABLE", "DISTANCE",
};

constexpr std::size_t kMaxRuleObjects = 4;

constexpr const char* kButtonNames[kAvailableConstructionButtonCount] = {
    "ConstructionPoint",
    "ConstructionVector",
    "ConstructionLine",
    "ConstructionSegment",
    "ConstructionPlane",
    "ConstructionSphere",
    "ConstructionCylinder",
    "ConstructionTriangle",
    "ConstructionQuadrangle",
    "ConstructionCircle",
    "ConstructionText",
    "ConstructionCenter",
    "ConstructionNormVector",
    "ConstructionScaleVector",
    "ConstructionApex",
    "ConstructionVectorAddition",
    "ConstructionCrossProduct",
    "ConstructionParallel",
    "ConstructionPerpendicularLine",
    "ConstructionPerpendicularPlane",
    "ConstructionReflectionAtPoint",
    "ConstructionReflectionAboutLine",
    "ConstructionReflectionAboutPlane",
    "ConstructionTranslation",
    "ConstructionIntersection",
    "CalculationDistance",
    "CalculationAngle",
    "CalculationDotProduct",
};

} // namespace

const char* ConstructionButtonName(tAvailableConstructionButtons b) {
    const auto ordinal = static_cast<std::size_t>(b);
    return ordinal < std::size(kButtonNames) ? kButtonNames[ordinal] : "";
}

tSelectionListCategories CanonicalSelectionOrder(const tSelectionListCategories& shortCategories) {
    tSelectionListCategories ordered;
    ordered.reserve(shortCategories.size());
    for (const std::string_view category : kCanonicalOrder)
        for (const std::string& s : shortCategories)
            if (s == category) ordered.push_back(s);
    ordered.resize(shortCategories.size());
    return ordered;
}

tAllowedConstructionButtons AllowedConstructionButtonsFor(const tSelectionListCategories& shortCategories) {
    if (shortCategories.empty() || shortCategories.size() > kMaxRuleObjects) return {};
    std::string key;
    for (const std::string& s : CanonicalSelectionOrder(shortCategories)) {
        if (!key.empty()) key += " + ";
        key += s;
    }
    for (const tSelectionRule& rule : kRules)
        for (const std::string_view selection : rule.selections) {
            if (selection.empty()) break;
            if (selection == key) return rule.allowed;
        }
    return {};
}

tSelection::tSelection(tObjectControls& objects, tCameraLookAt cameraLookAt)
    : Objects(objects), CameraLookAt(std::move(cameraLookAt)) {}

void tSelection::SetCameraLookAt(tCameraLookAt cameraLookAt) {
    CameraLookAt = std::move(cameraLookAt);
}

void tSelection::BringStoreFlagsInLine() {
    Objects.SelectNone();
    for (const std::string& name : SelectionList) Objects.SetSelected(name, true);
}

void tSelection::Clear() {
    SelectionList.clear();
    Objects.SelectNone();
}

void tSelection::ToggleObjectNameSelected(const std::string& name) {
    const auto it = std::find(SelectionList.begin(), SelectionList.end(), name);
    if (it != SelectionList.end())
        SelectionList.erase(it);
    else
        SelectionList.push_back(name);
    BringStoreFlagsInLine();
}

void tSelection::SetObjectNameVisible(const std::string& name) {
    Objects.SetVisible(name, true);
}

void tSelection::SetObjectNameInvisible(const std::string& name) {
    Objects.SetVisible(name, false);
}

void tSelection::ToggleObjectNameVisible(const std::string& name) {
    Objects.SetVisible(name, !Objects.IsVisible(name));
}

void tSelection::ToggleSelectedNamesVisible() {
    for (const std::string& name : SelectionList) ToggleObjectNameVisible(name);
}

void tSelection::SetCameraFocusToSelectedObjects() {
    if (!CameraLookAt) return;
    // Centres that are not finite (invalid objects, a coordinate plane without a normal) are left out:
    // one of them would turn the camera's focus into NaN, and the view would never recover from it.
    double sx = 0, sy = 0, sz = 0;
    int count = 0;
    for (const std::string& name : SelectionList) {
        const tVector3f c = Objects.GetCenter(name);
        if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)) continue;
        sx += c.x;
        sy += c.y;
        sz += c.z;
        ++count;
    }
    if (count == 0) return;
    CameraLookAt(
        {static_cast<Single>(sx / count), static_cast<Single>(sy / count), static_cast<Single>(sz / count)});
}

std::string tSelection::GetFirstObjectName() const {
    return SelectionList.empty() ? std::string() : SelectionList.front();
}

bool tSelection::IsObjectNameSelected(const std::string& name) const {
    return std::find(SelectionList.begin(), SelectionList.end(), name) != SelectionList.end();
}

tAllowedConstructionButtons tSelection::GetAllowedConstructionButtons() const {
    tSelectionListCategories categories;
    categories.reserve(SelectionList.size());
    for (const std::string& name : SelectionList) categories.push_back(Objects.GetShortCategory(name));
    return AllowedConstructionButtonsFor(categories);
}
