// The parameter slots of points placed on objects.
#include "TavikPointParameters.h"

namespace {

// Editing ranges for the slots. kFree spans the default bounds and is also stored in every copied
// slot, whose range is never used for editing.
constexpr tValueBounds kFree{kDefaultBoundMin, kDefaultBoundMax};
// A segment's lambda is held to 0 … 1, so the point stays between the segment's start (lambda 0)
// and its far end (lambda 1).
constexpr tValueBounds kUnit{0, 1};
// The azimuth runs once round (0 … 360) and the polar angle from pole to pole (0 … 180).
constexpr tValueBounds kFullTurn{0, 360};
constexpr tValueBounds kHalfTurn{0, 180};
// A cone's height may not go below 0.
constexpr tValueBounds kNonNegative{0, kDefaultBoundMax};

// A copy of one of the carrier's vectors (shown, not edited).
constexpr tPointParameterSlot Copy(int slot, std::string_view meaning) {
    // A copied vector slot is neither scalar nor editable, so the equation panel only shows it.
    return {slot, false, false, kFree, 0, meaning};
}
// An editable scalar parameter.
constexpr tPointParameterSlot Param(int slot, std::string_view meaning, tValueBounds bounds = kFree,
                                    Single initial = 0) {
    // Scalar and editable; without bounds it gets the free range, and without an initial value it
    // starts at 0.
    return {slot, true, true, bounds, initial, meaning};
}
// A scalar copied from the carrier (the sphere's radius).
constexpr tPointParameterSlot CopyScalar(int slot, std::string_view meaning) {
    // Scalar but not editable: it is shown like a parameter but follows the carrier's radius.
    return {slot, true, false, kFree, 0, meaning};
}

// SlotCount is the number of slots passed. The array entries after them stay value-initialised
// with Slot 0, which marks them unused. For example, POINT_BY_CIRCLE passes one slot, so UsedSlots
// has length 1. A row with more than kMaxPointParameterSlots slots does not compile.
template <typename... S> constexpr tPointParameterInfo Row(std::string_view description, S... slots) {
    return {description, static_cast<int>(sizeof...(S)), {slots...}};
}

// Each row lists its slots in slot order from 2 upward, with editable parameters between the
// copied vectors. The three sphere rows start the polar angle at 90, the middle of its 0 … 180
// range.
constexpr std::array kPointParameters = {
    Row("CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)", Copy(2, "line point p"), Param(3, "parameter lambda"),
        Copy(4, "direction v")),
    Row("CONSTRUCTION:POINT_BY_LINE_(POINT_POINT)", Copy(2, "point A"), Param(3, "parameter lambda"),
        Copy(4, "point B")),
    Row("CONSTRUCTION:POINT_BY_SEGMENT_(POINT_VECTOR)", Copy(2, "start p"),
        Param(3, "parameter lambda", kUnit), Copy(4, "vector v")),
    Row("CONSTRUCTION:POINT_BY_SEGMENT_(POINT_POINT)", Copy(2, "start A"),
        Param(3, "parameter lambda", kUnit), Copy(4, "end B")),
    Row("CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR_VECTOR)", Copy(2, "point p"), Param(3, "parameter lambda"),
        Copy(4, "span vector u"), Param(5, "parameter mu"), Copy(6, "span vector w")),
    Row("CONSTRUCTION:POINT_BY_PLANE_(POINT_POINT_POINT)", Copy(2, "point A"), Param(3, "parameter lambda"),
        Copy(4, "point B"), Param(5, "parameter mu"), Copy(6, "point C")),
    Row("CONSTRUCTION:POINT_BY_SPHERE_(POINT_RADIUS)", Param(2, "azimuth angle", kFullTurn, 0),
        Param(3, "polar angle", kHalfTurn, 90), Copy(4, "sphere centre m"), CopyScalar(5, "radius r")),
    Row("CONSTRUCTION:POINT_BY_SPHERE_(POINT_VECTOR)", Param(2, "azimuth angle", kFullTurn, 0),
        Param(3, "polar angle", kHalfTurn, 90), Copy(4, "sphere centre m"), CopyScalar(5, "radius r")),
    Row("CONSTRUCTION:POINT_BY_SPHERE_(POINT_POINT)", Param(2, "azimuth angle", kFullTurn, 0),
        Param(3, "polar angle", kHalfTurn, 90), Copy(4, "sphere centre m"), CopyScalar(5, "radius r")),
    Row("CONSTRUCTION:POINT_BY_CYLINDER", Param(2, "angle about the axis", kFullTurn),
        Param(3, "height along the axis")),
    Row("CONSTRUCTION:POINT_BY_CIRCLE", Param(2, "angle about the centre", kFullTurn)),
    Row("CONSTRUCTION:POINT_BY_CONE", Param(2, "angle about the axis", kFullTurn),
        Param(3, "height", kNonNegative)),
    Row("CONSTRUCTION:POINT_BY_DOUBLECONE", Param(2, "angle about the axis", kFullTurn), Param(3, "height")),
};

} // namespace

// The span covers the whole namespace-scope table, which lives for the entire program, so a caller
// may keep it.
std::span<const tPointParameterInfo> AllPointParameterInfos() {
    return kPointParameters;
}

// A linear scan with exact string comparison. The first row whose description matches is returned,
// and nullptr is returned when no row matches.
const tPointParameterInfo* FindPointParameterInfo(std::string_view description) {
    for (const tPointParameterInfo& info : kPointParameters)
        if (info.Description == description) return &info;
    return nullptr;
}
