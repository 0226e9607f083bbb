// Choosing the equation printer of an object, and the small building blocks the printers share.
#include "TavikCanvasProcedures.h"

#include "TavikCategories.h"
#include "TavikObjectsProcedures.h"

#include <map>

namespace {
using tPrinter = void (tCanvasEQNProcedures::*)(const std::string&);

// The map is built once, on the first call, as a function-local static. Lookups need an exact
// category string. Points are absent on purpose: PrintEquationOfObject handles them first.
const std::map<std::string, tPrinter>& CategoryPrinters() {
    using C = tCanvasEQNProcedures;
    static const std::map<std::string, tPrinter> printers = {
        {kCategoryVariable, &C::PrintEquation_VARIABLE},
        {kCategoryVector, &C::PrintEquation_VECTOR},
        {kCategoryLinePointVector, &C::PrintEquation_LINE_PointVector},
        {kCategoryLinePointPoint, &C::PrintEquation_LINE_PointPoint},
        {kCategorySegmentPointPoint, &C::PrintEquation_SEGMENT_PointPoint},
        {kCategorySegmentPointVector, &C::PrintEquation_SEGMENT_PointVector},
        {kCategoryPlanePointVectorVector, &C::PrintEquation_PLANE_PointVectorVector},
        {kCategoryPlanePointPointPoint, &C::PrintEquation_PLANE_PointPointPoint},
        {kCategoryPlanePointVector, &C::PrintEquation_PLANE_PointVector},
        {kCategoryPlaneCoordinates, &C::PrintEquation_PLANE_Coordinates},
        {kCategorySpherePointRadius, &C::PrintEquation_SPHERE_PointRadius},
        {kCategorySpherePointVector, &C::PrintEquation_SPHERE_PointVector},
        {kCategorySpherePointPoint, &C::PrintEquation_SPHERE_PointPoint},
        {kCategoryConePointVectorLengthRadiusRadius, &C::PrintEquation_CONE_PointVectorLengthRadiusRadius},
        {kCategoryConePointVectorAngle, &C::PrintEquation_CONE_PointVectorAngle},
        {kCategoryDoubleConePointVectorAngle, &C::PrintEquation_DOUBLECONE_PointVectorAngle},
        {kCategoryCylinderPointVectorRadius, &C::PrintEquation_CYLINDER_PointVectorRadius},
        {kCategoryCuboidPointVectorDimension, &C::PrintEquation_CUBOID_PointVectorDimensions},
        {kCategoryCuboidPointPoint, &C::PrintEquation_CUBOID_PointPoint},
        {kCategoryText2D, &C::PrintEquation_2DTEXT_Point},
        {kCategoryText3D, &C::PrintEquation_3DTEXT_Point},
        {kCategoryTrianglePointPointPoint, &C::PrintEquation_TRIANGLE_PointPointPoint},
        {kCategoryTrianglePointVectorVector, &C::PrintEquation_TRIANGLE_PointVectorVector},
        {kCategoryQuadranglePointPointPointPoint, &C::PrintEquation_QUADRANGLE_PointPointPointPoint},
        {kCategoryQuadranglePointVectorVectorVector, &C::PrintEquation_QUADRANGLE_PointVectorVectorVector},
        {kCategoryCirclePointVectorRadius, &C::PrintEquation_CIRCLE_PointVectorRadius},
        {kCategoryDistance, &C::PrintEquation_DISTANCE_PointPointDistance},
        {kCategoryAngle, &C::PrintEquation_ANGLE_PointVectorVector},
    };
    return printers;
}

// Points placed on objects show their parameters; every other point shows its position.
const std::map<std::string, tPrinter>& PointPrinters() {
    using C = tCanvasEQNProcedures;
    // The key is the point's construction description, not its category. Several descriptions
    // share one printer: the three sphere constructions share one, and the cone and double cone
    // share another.
    static const std::map<std::string, tPrinter> printers = {
        {"CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)", &C::PrintEquation_POINT_BY_LINE_PointScalarVector},
        {"CONSTRUCTION:POINT_BY_LINE_(POINT_POINT)", &C::PrintEquation_POINT_BY_LINE_PointScalarPoint},
        {"CONSTRUCTION:POINT_BY_SEGMENT_(POINT_VECTOR)",
         &C::PrintEquation_POINT_BY_SEGMENT_PointScalarVector},
        {"CONSTRUCTION:POINT_BY_SEGMENT_(POINT_POINT)", &C::PrintEquation_POINT_BY_SEGMENT_PointScalarPoint},
        {"CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR_VECTOR)",
         &C::PrintEquation_POINT_BY_PLANE_PointScalarVectorScalarVector},
        {"CONSTRUCTION:POINT_BY_PLANE_(POINT_POINT_POINT)",
         &C::PrintEquation_POINT_BY_PLANE_PointScalarPointScalarPoint},
        {"CONSTRUCTION:POINT_BY_SPHERE_(POINT_RADIUS)",
         &C::PrintEquation_POINT_BY_SPHERE_PointAzimuthPolarPointRadius},
        {"CONSTRUCTION:POINT_BY_SPHERE_(POINT_VECTOR)",
         &C::PrintEquation_POINT_BY_SPHERE_PointAzimuthPolarPointRadius},
        {"CONSTRUCTION:POINT_BY_SPHERE_(POINT_POINT)",
         &C::PrintEquation_POINT_BY_SPHERE_PointAzimuthPolarPointRadius},
        {"CONSTRUCTION:POINT_BY_CYLINDER",
         &C::PrintEquation_POINT_BY_CYLINDER_PointAngleHeightPointVectorRadius},
        {"CONSTRUCTION:POINT_BY_CIRCLE", &C::PrintEquation_POINT_BY_CIRCLE_PointAnglePointVectorRadius},
        {"CONSTRUCTION:POINT_BY_CONE", &C::PrintEquation_POINT_BY_CONE_PointAngleHeightPointVectorAngle},
        {"CONSTRUCTION:POINT_BY_DOUBLECONE",
         &C::PrintEquation_POINT_BY_CONE_PointAngleHeightPointVectorAngle},
    };
    return printers;
}
} // namespace

// The result is false when there is no store or the category has no printer, and true once a
// printer has run. A point always prints: a description that is not in the map falls back to
// PrintEquation_POINT. Printers are called through pointers to members with this->*.
bool tCanvasEQNProcedures::PrintEquationOfObject(const std::string& ObjectName) {
    if (!Store) return false;
    const std::string category = Store->GetCategory(ObjectName);
    if (category == kCategoryPoint) {
        const auto& points = PointPrinters();
        const auto found = points.find(Store->GetConstructionDescription(ObjectName));
        (this->*(found != points.end() ? found->second : &tCanvasEQNProcedures::PrintEquation_POINT))(
            ObjectName);
        return true;
    }
    const auto& printers = CategoryPrinters();
    const auto found = printers.find(category);
    if (found == printers.end()) return false;
    (this->*(found->second))(ObjectName);
    return true;
}

void tCanvasEQNProcedures::BeginEquation() {
    // Clearing VectorBounds keeps the areas recorded for an earlier equation from lingering into
    // the next one.
    VectorBounds.clear();
}

tVector3f tCanvasEQNProcedures::Slot(const std::string& name, int k) const {
    // Without a store, every slot reads as the zero vector.
    return Store ? Store->GetVector(name, k) : tVector3f{};
}

bool tCanvasEQNProcedures::Editable(const std::string& name) const {
    // Without a store, nothing is editable.
    return Store && Store->IsEditable(name);
}

void tCanvasEQNProcedures::V(const std::string& name, int k, bool edit) {
    // Each of these helpers prints slot k of the object and moves Posx to where the printed text
    // ended, so the next piece continues there. N, S and B print only the x component of the slot.
    Posx = PrintVector(Slot(name, k), k, edit);
}

void tCanvasEQNProcedures::Pt(const std::string& name, int k, bool edit) {
    Posx = PrintPoint(Slot(name, k), k, edit);
}

void tCanvasEQNProcedures::N(const std::string& name, int k, bool edit, bool highlight, bool minus) {
    Posx = PrintNumber(Slot(name, k).x, k, 'x', edit, highlight, minus);
}

void tCanvasEQNProcedures::S(const std::string& name, int k, bool edit) {
    Posx = PrintNumberWithSign(Slot(name, k).x, k, 'x', edit, true, true);
}

void tCanvasEQNProcedures::B(const std::string& name, int k, bool edit) {
    Posx = PrintNumberWithBracketsIfNegative(Slot(name, k).x, k, 'x', edit, true, true);
}

void tCanvasEQNProcedures::VectorLetterWithIndex(const QString& letter, const QString& index) {
    Posx = PrintVectorLetter(letter);
    // Stepping back 8 pixels after the letter pulls the index close to it. The trailing space
    // keeps what follows apart from the index.
    Posx -= 8;
    Posx = PrintIndex(index + QStringLiteral(" "));
}

void tCanvasEQNProcedures::SegmentRange() {
    // Writes the range that follows a segment's equation from text pieces, the PrintLessEqual
    // symbol twice and PrintLambda. Posx moves on after each piece.
    T(QStringLiteral(";     0 "));
    Posx = PrintLessEqual();
    T(QStringLiteral(" "));
    Posx = PrintLambda();
    Posx = PrintLessEqual();
    T(QStringLiteral("1"));
}
