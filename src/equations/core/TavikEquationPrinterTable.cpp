// The equation printers of all object forms as element lists, and the table that finds them.
#include "TavikEquationPrinters.h"

#include "TavikCategories.h"

namespace {

using K = tEquationElementKind;
// Fixed edit settings that override the element's default of tNumberEdit::Object.
constexpr tNumberEdit kAlways = tNumberEdit::Always, kNever = tNumberEdit::Never;

constexpr tEquationElement T(std::string_view text) {
    return {K::Text, text};
}
// An element that has a kind and an optional text but no slot.
constexpr tEquationElement Of(K kind, std::string_view text = {}) {
    return {K(kind), text};
}
// A column vector taken from slot `slot` of the object. Its edit setting defaults to
// tNumberEdit::Object unless kNever or kAlways is passed.
constexpr tEquationElement V(int8_t slot, tNumberEdit edit = tNumberEdit::Object) {
    return {K::Vector, {}, slot, 0, 0, edit};
}
// The inline "( x | y | z )" form of slot `slot`. Vectors use V instead.
constexpr tEquationElement Pt(int8_t slot, tNumberEdit edit = tNumberEdit::Object) {
    return {K::Point, {}, slot, 0, 0, edit};
}
// A number of the slot; `minus` and `highlight` as the printer of the number is told.
constexpr tEquationElement N(int8_t slot, tNumberEdit edit = tNumberEdit::Object, bool minus = true,
                             bool highlight = true) {
    // Field order is kind, text, slot, two int8 fields (pixels and heights, as Row fills them),
    // edit, minus and highlight.
    return {K::Number, {}, slot, 0, 0, edit, minus, highlight};
}
constexpr tEquationElement NoMinus(int8_t slot, tNumberEdit edit = tNumberEdit::Object) {
    // Used in the lists for lengths, radii, angles and Δ dimensions.
    return N(slot, edit, false);
}
// The computed numbers of the measurements: plain, without minus permission, never clickable.
constexpr tEquationElement Measured(int8_t slot) {
    return N(slot, kNever, false, false);
}
// A number with an explicit sign. It is used where a scalar follows another term, as in "V2 + λ ·
// V4", and for the y and z coefficients of the plane.
constexpr tEquationElement S(int8_t slot, tNumberEdit edit = tNumberEdit::Object) {
    return {K::SignedNumber, {}, slot, 0, 0, edit};
}
constexpr tEquationElement Row(int8_t pixels, int8_t heights = 0) {
    // Opens a row of a kBegin … kEnd block. The pixels field is the row's offset value, such as
    // -28, 1 and 30 for three stacked rows. The heights field is stored next to it.
    return {K::Row, {}, 0, pixels, heights};
}
constexpr tEquationElement RowHeight(int8_t pixels) {
    // Sets only the pixels field. kAngle uses it around the α label and the π symbol.
    return {K::RowHeight, {}, 0, pixels};
}

// Shared one-element pieces. kBigSquare is the "2" exponent after a big bracket or bar. kSep
// separates the parts of lists that show several items, such as "P … ; v = … ; L = …".
constexpr tEquationElement kXYZ = Of(K::XYZ), kLambda = Of(K::Lambda), kMu = Of(K::Mu), kDot = Of(K::Dot),
                           kLS = Of(K::LeftSquare), kRS = Of(K::RightSquare), kAbs = Of(K::Abs),
                           kBigSquare = Of(K::BigPower, "2"), kRange = Of(K::SegmentRange),
                           kSep = T(";     "), kBegin = Of(K::BeginRows), kEnd = Of(K::EndRows),
                           kArrowX = Of(K::VectorLetter, "x"), kArrowV = Of(K::VectorLetter, "v"),
                           kArrowP = Of(K::VectorLetter, "p"), kPhi = Of(K::Greek, "phi");

// Points placed on objects: the carrier's vectors are never clickable, the parameters always.
constexpr tEquationElement kPointLineVector[] = {V(1, kNever), T("="), V(2, kNever), S(3, kAlways),
                                                 T(" "),       kDot,   V(4, kNever)};
// Slot 2 appears twice, so the direction is written as [V4 - V2] from two points. Each occurrence
// is its own element.
constexpr tEquationElement kPointLinePoints[] = {V(1, kNever), T("="),       V(2, kNever), S(3, kAlways),
                                                 T(" "),       kDot,         kLS,          V(4, kNever),
                                                 T("-"),       V(2, kNever), kRS};
// Same as the line form, followed by kRange for the segment's parameter range.
constexpr tEquationElement kPointSegmentVector[] = {V(1, kNever), T("="), V(2, kNever), S(3, kAlways),
                                                    T(" "),       kDot,   V(4, kNever), kRange};
constexpr tEquationElement kPointSegmentPoints[] = {V(1, kNever), T("="),       V(2, kNever), S(3, kAlways),
                                                    T(" "),       kDot,         kLS,          V(4, kNever),
                                                    T("-"),       V(2, kNever), kRS,          kRange};
// Two parameters, slots 3 and 5, each with its own direction vector, slots 4 and 6.
constexpr tEquationElement kPointPlaneVectors[] = {V(1, kNever), T("="), V(2, kNever), S(3, kAlways),
                                                   T(" "),       kDot,   V(4, kNever), S(5, kAlways),
                                                   T(" "),       kDot,   V(6, kNever)};
// Both directions are written as point differences from the base point in slot 2.
constexpr tEquationElement kPointPlanePoints[] = {
    V(1, kNever), T("="),       V(2, kNever), S(3, kAlways), T(" "), kDot, kLS, V(4, kNever),
    T("-"),       V(2, kNever), kRS,          S(5, kAlways), T(" "), kDot, kLS, V(6, kNever),
    T("-"),       V(2, kNever), kRS};
// The result, slot 1, is the centre (slot 4) plus radius (slot 5) times the direction from the
// sphere angles. The radius is neither editable nor highlighted. The SphereVector element is
// always editable, so its angles are the point's parameters.
constexpr tEquationElement kPointSphere[] = {V(1, kNever),
                                             T("="),
                                             V(4, kNever),
                                             T("+ "),
                                             N(5, kNever, false, false),
                                             T(" "),
                                             kDot,
                                             {K::SphereVector, {}, 0, 0, 0, kAlways}};
// The label text is a fixed literal, not a K::Translated key as in kDistance. The angle φ may not
// go negative, but the height h may.
constexpr tEquationElement kPointCylinder[] = {
    kArrowP,      T(" = "), V(1, kNever),        T(" um die Zylinderachse mit  "),
    kPhi,         T("= "),  NoMinus(2, kAlways), T("° ;  h = "),
    N(3, kAlways)};
// Same shape as kPointCylinder, without the height.
constexpr tEquationElement kPointCircle[] = {
    kArrowP, T(" = "), V(1, kNever),        T(" um Kreismittelpunkt mit  "),
    kPhi,    T("= "),  NoMinus(2, kAlways), T("°")};
// The table gives this list to both the cone and the double cone.
constexpr tEquationElement kPointCone[] = {
    kArrowP,      T(" = "), V(1, kNever),        T(" um die Kegelachse mit  "),
    kPhi,         T("= "),  NoMinus(2, kAlways), T("° ;  h = "),
    N(3, kAlways)};
// A free point shown as "P ( x | y | z )". Its numbers follow the object's own edit setting.
constexpr tEquationElement kPoint[] = {T("P "), Pt(1)};

// The object forms from here on leave edit at its Object default, unless a NoMinus or Pt form says
// otherwise.
constexpr tEquationElement kVariable[] = {T("a = "), N(1)};
constexpr tEquationElement kVector[] = {kArrowV, T("="), V(1)};
// Point-direction form: x = V1 + λ · V2.
constexpr tEquationElement kLinePointVector[] = {kArrowX, T("="), V(1), T("+ "), kLambda, kDot, V(2)};
// The direction is the difference of the two points, [V2 - V1], so slot 1 is printed twice.
constexpr tEquationElement kLinePointPoint[] = {kArrowX, T("="), V(1),   T("+ "), kLambda, kDot,
                                                kLS,     V(2),   T("-"), V(1),    kRS};
constexpr tEquationElement kSegmentPointPoint[] = {kArrowX, T("="), V(1),   T("+ "), kLambda, kDot,
                                                   kLS,     V(2),   T("-"), V(1),    kRS,     kRange};
// Like kLinePointVector with the range mark, the vector counterpart of kSegmentPointPoint.
constexpr tEquationElement kSegmentPointVector[] = {kArrowX, T("="), V(1), T("+ "),
                                                    kLambda, kDot,   V(2), kRange};
constexpr tEquationElement kPlanePointVectorVector[] = {kArrowX, T("="),  V(1), T("+ "), kLambda, kDot,
                                                        V(2),    T("+ "), kMu,  kDot,    V(3)};
// Both directions are differences from the base point in slot 1: [V2 - V1] and [V3 - V1].
constexpr tEquationElement kPlanePointPointPoint[] = {kArrowX, T("="), V(1),   T("+ "), kLambda, kDot, kLS,
                                                      V(2),    T("-"), V(1),   kRS,     T("+ "), kMu,  kDot,
                                                      kLS,     V(3),   T("-"), V(1),    kRS};
// Normal form: V2 · [xyz - V1] = 0, with kXYZ standing for the point of the plane.
constexpr tEquationElement kPlanePointVector[] = {V(2), kDot, kLS, kXYZ, T("-"), V(1), kRS, T("= 0")};
// Coordinate form N1·x S2·y S3·z = N4. The middle coefficients are signed so a "+" or "-" joins
// the terms, while the first coefficient and the constant are plain.
constexpr tEquationElement kPlaneCoordinates[] = {N(1), T("\u00B7x "),    S(2), T("\u00B7y "),
                                                  S(3), T("\u00B7z  = "), N(4)};
// The radius is slot 2, printed by a BracketedNumber element with a small power "2" after it, so
// the equation reads [xyz - V1]² = r².
constexpr tEquationElement kSpherePointRadius[] = {kLS,     kXYZ,
                                                   T("-"),  V(1),
                                                   kRS,     kBigSquare,
                                                   T("= "), {K::BracketedNumber, {}, 2},
                                                   T(" "),  Of(K::Power, "2")};
// The radius is the length of vector slot 2, squared.
constexpr tEquationElement kSpherePointVector[] = {kLS,      kXYZ, T("-"), V(1), kRS,       kBigSquare,
                                                   T("=  "), kAbs, V(2),   kAbs, kBigSquare};
// The radius is the distance between the two points: |V2 - V1|².
constexpr tEquationElement kSpherePointPoint[] = {kLS,  kXYZ, T("-"), V(1), kRS,  kBigSquare, T("=  "),
                                                  kAbs, V(2), T("-"), V(1), kAbs, kBigSquare};
// Lists the apex, axis vector, length and two radii as separate "name = value" items. None of them
// is an equation.
constexpr tEquationElement kConeLengthRadii[] = {
    T("P"),     Pt(1),     kSep,   kArrowV,           T("="),   V(2),       kSep, T("L"), T(" = "),
    NoMinus(3), kSep,      T("r"), Of(K::Index, "1"), T(" = "), NoMinus(4), kSep, T("r"), Of(K::Index, "2"),
    T(" = "),   NoMinus(5)};
// [xyz - V1] · V2 = |xyz - V1| · |V2| · cos(angle), with the angle in slot 3.
constexpr tEquationElement kConeAngle[] = {kLS,  kXYZ, T(" - "),  V(1),       kRS,    kDot, V(2), T(" = "),
                                           kAbs, kXYZ, T(" - "),  V(1),       kAbs,   kDot, kAbs, V(2),
                                           kAbs, kDot, T("cos("), NoMinus(3), T("°)")};
// The same relation as kConeAngle with both sides squared and cos² on the right.
constexpr tEquationElement kDoubleCone[] = {kLS,      kLS,        kXYZ,   T(" - "), V(1),
                                            kRS,      kDot,       V(2),   kRS,      kBigSquare,
                                            T(" = "), kAbs,       kXYZ,   T(" - "), V(1),
                                            kAbs,     kBigSquare, kDot,   kAbs,     V(2),
                                            kAbs,     kBigSquare, kDot,   T("cos"), Of(K::Power, "2"),
                                            T("("),   NoMinus(3), T("°)")};
// |V2 × [xyz - V1]| = r · |V2|, with the radius in slot 3 and V2 printed twice.
constexpr tEquationElement kCylinder[] = {kAbs, V(2),     Of(K::Cross), kLS,     kXYZ, T(" - "), V(1), kRS,
                                          kAbs, T(" = "), NoMinus(3),   T("  "), kDot, kAbs,     V(2), kAbs};
// Three stacked rows at -28, 1 and 30 hold Δx, Δy and Δz after the corner and vector items.
constexpr tEquationElement kCuboidDimensions[] = {
    T("P"),    Pt(1),      kSep,         kArrowV,      T("="),     V(2),       kSep,
    kBegin,    Row(-28),   Of(K::Delta), T("x = "),    NoMinus(3), Row(1),     Of(K::Delta),
    T("y = "), NoMinus(4), Row(30),      Of(K::Delta), T("z = "),  NoMinus(5), kEnd};
// Two opposite corners, A and G.
constexpr tEquationElement kCuboidPoints[] = {T("A"), Pt(1), kSep, T("G"), Pt(2)};
// The table gives this list to both 2D and 3D text.
constexpr tEquationElement kTextPoint[] = {T("P"), Pt(1)};
// Three rows with offset 0 and heights -2, 0 and 2.
constexpr tEquationElement kTrianglePoints[] = {kBegin, Row(0, -2), T("A"), Pt(1), Row(0), T("B"),
                                                Pt(2),  Row(0, 2),  T("C"), Pt(3), kEnd};
// The indexed letters v₁ and v₂ keep their index in the slot field.
constexpr tEquationElement kTriangleVectors[] = {T("P"), Pt(1), kSep, {K::IndexedLetter, "v", 1},
                                                 T("="), V(2),  kSep, {K::IndexedLetter, "v", 2},
                                                 T("="), V(3)};
// Two columns of two rows each. NextColumn carries 30 in its pixels field.
constexpr tEquationElement kQuadranglePoints[] = {
    kBegin,     Row(0, -1), T("A"), Pt(1),     Row(0, 1), T("B"), Pt(2), {K::NextColumn, {}, 0, 30},
    Row(0, -1), T("C"),     Pt(3),  Row(0, 1), T("D"),    Pt(4),  kEnd};
constexpr tEquationElement kQuadrangleVectors[] = {
    T("P"), Pt(1), kSep, {K::IndexedLetter, "v", 1}, T("="), V(2), kSep, {K::IndexedLetter, "v", 2},
    T("="), V(3),  kSep, {K::IndexedLetter, "v", 3}, T("="), V(4)};
// Centre, normal vector n with an arrow, and radius.
constexpr tEquationElement kCircle[] = {
    T("M"), Pt(1), kSep, Of(K::VectorLetter, "n"), T("="), V(2), kSep, T("r"), T(" = "), NoMinus(3)};
// The label comes from the translation key. The distance is a measured value, and both points are
// shown but never editable.
constexpr tEquationElement kDistance[] = {kBegin,
                                          Row(-28),
                                          Of(K::Translated, "DISTANCE/LENGTH"),
                                          T(": d = "),
                                          Measured(1),
                                          Row(1),
                                          T("P"),
                                          Of(K::Index, "1"),
                                          Pt(2, kNever),
                                          Row(30),
                                          T("P"),
                                          Of(K::Index, "2"),
                                          Pt(3, kNever),
                                          kEnd};
// Angle α in degrees, then b in slot 2 repeated as a multiple of π by NumberOverPi.
constexpr tEquationElement kAngle[] = {kBegin,
                                       Row(-16),
                                       Of(K::Greek, "alpha"),
                                       RowHeight(-14),
                                       T(" = "),
                                       Measured(1),
                                       T("°"),
                                       Row(14),
                                       T("b = "),
                                       Measured(2),
                                       T("  =  "),
                                       {K::NumberOverPi, {}, 2},
                                       T(" "),
                                       RowHeight(12),
                                       Of(K::Greek, "pi"),
                                       kEnd};

// Each entry holds a printer name, a category, a description and an element list. An empty
// description makes the entry its category's default. Several entries share one list: three sphere
// descriptions share kPointSphere, and the cone and double-cone constructions share kPointCone.
constexpr tEquationPrinter kPrinters[] = {
    {"PrintEquation_POINT_BY_LINE_PointScalarVector", kCategoryPoint,
     "CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)", kPointLineVector},
    {"PrintEquation_POINT_BY_LINE_PointScalarPoint", kCategoryPoint,
     "CONSTRUCTION:POINT_BY_LINE_(POINT_POINT)", kPointLinePoints},
    {"PrintEquation_POINT_BY_SEGMENT_PointScalarVector", kCategoryPoint,
     "CONSTRUCTION:POINT_BY_SEGMENT_(POINT_VECTOR)", kPointSegmentVector},
    {"PrintEquation_POINT_BY_SEGMENT_PointScalarPoint", kCategoryPoint,
     "CONSTRUCTION:POINT_BY_SEGMENT_(POINT_POINT)", kPointSegmentPoints},
    {"PrintEquation_POINT_BY_PLANE_PointScalarVectorScalarVector", kCategoryPoint,
     "CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR_VECTOR)", kPointPlaneVectors},
    {"PrintEquation_POINT_BY_PLANE_PointScalarPointScalarPoint", kCategoryPoint,
     "CONSTRUCTION:POINT_BY_PLANE_(POINT_POINT_POINT)", kPointPlanePoints},
    {"PrintEquation_POINT_BY_SPHERE_PointAzimuthPolarPointRadius", kCategoryPoint,
     "CONSTRUCTION:POINT_BY_SPHERE_(POINT_RADIUS)", kPointSphere},
    {"PrintEquation_POINT_BY_SPHERE_PointAzimuthPolarPointRadius", kCategoryPoint,
     "CONSTRUCTION:POINT_BY_SPHERE_(POINT_VECTOR)", kPointSphere},
    {"PrintEquation_POINT_BY_SPHERE_PointAzimuthPolarPointRadius", kCategoryPoint,
     "CONSTRUCTION:POINT_BY_SPHERE_(POINT_POINT)", kPointSphere},
    {"PrintEquation_POINT_BY_CYLINDER_PointAngleHeightPointVectorRadius", kCategoryPoint,
     "CONSTRUCTION:POINT_BY_CYLINDER", kPointCylinder},
    {"PrintEquation_POINT_BY_CIRCLE_PointAnglePointVectorRadius", kCategoryPoint,
     "CONSTRUCTION:POINT_BY_CIRCLE", kPointCircle},
    {"PrintEquation_POINT_BY_CONE_PointAngleHeightPointVectorAngle", kCategoryPoint,
     "CONSTRUCTION:POINT_BY_CONE", kPointCone},
    {"PrintEquation_POINT_BY_CONE_PointAngleHeightPointVectorAngle", kCategoryPoint,
     "CONSTRUCTION:POINT_BY_DOUBLECONE", kPointCone},
    {"PrintEquation_POINT", kCategoryPoint, "", kPoint},
    {"PrintEquation_VARIABLE", kCategoryVariable, "", kVariable},
    {"PrintEquation_VECTOR", kCategoryVector, "", kVector},
    {"PrintEquation_LINE_PointVector", kCategoryLinePointVector, "", kLinePointVector},
    {"PrintEquation_LINE_PointPoint", kCategoryLinePointPoint, "", kLinePointPoint},
    {"PrintEquation_SEGMENT_PointPoint", kCategorySegmentPointPoint, "", kSegmentPointPoint},
    {"PrintEquation_SEGMENT_PointVector", kCategorySegmentPointVector, "", kSegmentPointVector},
    {"PrintEquation_PLANE_PointVectorVector", kCategoryPlanePointVectorVector, "", kPlanePointVectorVector},
    {"PrintEquation_PLANE_PointPointPoint", kCategoryPlanePointPointPoint, "", kPlanePointPointPoint},
    {"PrintEquation_PLANE_PointVector", kCategoryPlanePointVector, "", kPlanePointVector},
    {"PrintEquation_PLANE_Coordinates", kCategoryPlaneCoordinates, "", kPlaneCoordinates},
    {"PrintEquation_SPHERE_PointRadius", kCategorySpherePointRadius, "", kSpherePointRadius},
    {"PrintEquation_SPHERE_PointVector", kCategorySpherePointVector, "", kSpherePointVector},
    {"PrintEquation_SPHERE_PointPoint", kCategorySpherePointPoint, "", kSpherePointPoint},
    {"PrintEquation_CONE_PointVectorLengthRadiusRadius", kCategoryConePointVectorLengthRadiusRadius, "",
     kConeLengthRadii},
    {"PrintEquation_CONE_PointVectorAngle", kCategoryConePointVectorAngle, "", kConeAngle},
    {"PrintEquation_DOUBLECONE_PointVectorAngle", kCategoryDoubleConePointVectorAngle, "", kDoubleCone},
    {"PrintEquation_CYLINDER_PointVectorRadius", kCategoryCylinderPointVectorRadius, "", kCylinder},
    {"PrintEquation_CUBOID_PointVectorDimensions", kCategoryCuboidPointVectorDimension, "",
     kCuboidDimensions},
    {"PrintEquation_CUBOID_PointPoint", kCategoryCuboidPointPoint, "", kCuboidPoints},
    {"PrintEquation_2DTEXT_Point", kCategoryText2D, "", kTextPoint},
    {"PrintEquation_3DTEXT_Point", kCategoryText3D, "", kTextPoint},
    {"PrintEquation_TRIANGLE_PointPointPoint", kCategoryTrianglePointPointPoint, "", kTrianglePoints},
    {"PrintEquation_TRIANGLE_PointVectorVector", kCategoryTrianglePointVectorVector, "", kTriangleVectors},
    {"PrintEquation_QUADRANGLE_PointPointPointPoint", kCategoryQuadranglePointPointPointPoint, "",
     kQuadranglePoints},
    {"PrintEquation_QUADRANGLE_PointVectorVectorVector", kCategoryQuadranglePointVectorVectorVector, "",
     kQuadrangleVectors},
    {"PrintEquation_CIRCLE_PointVectorRadius", kCategoryCirclePointVectorRadius, "", kCircle},
    {"PrintEquation_DISTANCE_PointPointDistance", kCategoryDistance, "", kDistance},
    {"PrintEquation_ANGLE_PointVectorVector", kCategoryAngle, "", kAngle},
};

} // namespace

// The span covers the whole static table, so it stays valid for the life of the program.
std::span<const tEquationPrinter> EquationPrinters() {
    return kPrinters;
}

// An entry whose description matches exactly is returned at once. Otherwise the result is the last
// empty-description entry of the category, or nullptr if the category is absent. For example,
// kCategoryPoint with "CONSTRUCTION:POINT_BY_CIRCLE" finds the kPointCircle entry, while an
// unlisted description finds PrintEquation_POINT.
const tEquationPrinter* FindEquationPrinter(std::string_view category, std::string_view description) {
    const tEquationPrinter* categoryPrinter = nullptr;
    for (const tEquationPrinter& printer : kPrinters) {
        if (printer.Category != category) continue;
        // An empty description also matches here exactly, so the first default of the category is
        // returned.
        if (printer.Description == description) return &printer;
        if (printer.Description.empty()) categoryPrinter = &printer;
    }
    // A free point, or a point of any construction without a printer of its own.
    return categoryPrinter;
}
