// Equation printers of free points and of points placed on lines, segments, planes, spheres, cylinders,
// circles and cones (the parameters are clickable, the vectors of the carrier are not).
#include "TavikCanvasProcedures.h"

void tCanvasEQNProcedures::PrintEquation_POINT(const std::string& ObjectName) {
    BeginEquation();
    T(QStringLiteral("P "));
    // A free point uses only slot 1, clickable as Editable decides.
    Pt(ObjectName, 1, Editable(ObjectName));
    TrimImage();
}

// V(1) "=" V(2) S(scalar) " " · followed by V(vector) or [ V(vector) "-" V(2) ].
void tCanvasEQNProcedures::PointOnLineTail(const std::string& name, int scalarSlot, int vectorSlot,
                                           bool difference) {
    // Only the scalar is passed true; every vector in the tail is printed with false.
    S(name, scalarSlot, true);
    T(QStringLiteral(" "));
    Posx = PrintDot();
    // Without a difference the direction is vectorSlot itself; with one it becomes vectorSlot
    // minus slot 2, and slot 2 is the support for every caller.
    if (!difference) {
        V(name, vectorSlot, false);
        return;
    }
    Posx = PrintLeftSquareBracket();
    V(name, vectorSlot, false);
    T(QStringLiteral("-"));
    V(name, 2, false);
    Posx = PrintRightSquareBracket();
}

void tCanvasEQNProcedures::PrintEquation_POINT_BY_LINE_PointScalarVector(const std::string& ObjectName) {
    BeginEquation();
    // Slot 1 goes on the left and slot 2 as the support on the right; the tail takes scalar slot 3
    // and direction slot 4.
    V(ObjectName, 1, false);
    T(QStringLiteral("="));
    V(ObjectName, 2, false);
    PointOnLineTail(ObjectName, 3, 4, false);
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_POINT_BY_LINE_PointScalarPoint(const std::string& ObjectName) {
    BeginEquation();
    V(ObjectName, 1, false);
    T(QStringLiteral("="));
    V(ObjectName, 2, false);
    // This is the same as the vector case, but slot 4 is a second point, so the tail prints it
    // minus slot 2.
    PointOnLineTail(ObjectName, 3, 4, true);
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_POINT_BY_SEGMENT_PointScalarVector(const std::string& ObjectName) {
    BeginEquation();
    V(ObjectName, 1, false);
    T(QStringLiteral("="));
    V(ObjectName, 2, false);
    PointOnLineTail(ObjectName, 3, 4, false);
    // The segment variants add SegmentRange after the tail; otherwise they match the line
    // variants.
    SegmentRange();
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_POINT_BY_SEGMENT_PointScalarPoint(const std::string& ObjectName) {
    BeginEquation();
    V(ObjectName, 1, false);
    T(QStringLiteral("="));
    V(ObjectName, 2, false);
    PointOnLineTail(ObjectName, 3, 4, true);
    SegmentRange();
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_POINT_BY_PLANE_PointScalarVectorScalarVector(
    const std::string& ObjectName) {
    BeginEquation();
    V(ObjectName, 1, false);
    T(QStringLiteral("="));
    V(ObjectName, 2, false);
    // Two tails follow each other, scalar 3 with slot 4 and scalar 5 with slot 6, and both use the
    // same support slot 2.
    PointOnLineTail(ObjectName, 3, 4, false);
    PointOnLineTail(ObjectName, 5, 6, false);
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_POINT_BY_PLANE_PointScalarPointScalarPoint(
    const std::string& ObjectName) {
    BeginEquation();
    V(ObjectName, 1, false);
    T(QStringLiteral("="));
    V(ObjectName, 2, false);
    // In both tails, support slot 2 is subtracted from the point in slot 4 and in slot 6.
    PointOnLineTail(ObjectName, 3, 4, true);
    PointOnLineTail(ObjectName, 5, 6, true);
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_POINT_BY_SPHERE_PointAzimuthPolarPointRadius(
    const std::string& ObjectName) {
    BeginEquation();
    V(ObjectName, 1, false);
    T(QStringLiteral("="));
    // Slot 4 sits right of the "=" and slot 5 is the factor; slots 2 and 3 feed the
    // sphere-coordinate vector, whose numbers are recorded as vector 2 and vector 3 and are
    // editable.
    V(ObjectName, 4, false);
    T(QStringLiteral("+ "));
    N(ObjectName, 5, false, false, false);
    T(QStringLiteral(" "));
    Posx = PrintDot();
    Posx = PrintVectorWithSphereCoordinates(Slot(ObjectName, 2), Slot(ObjectName, 3), 2, 3, true);
    TrimImage();
}

namespace {
// These are the label texts of the three rotation points; each ends in two spaces before the φ
// that follows.
const QString kAroundCylinderAxis = QStringLiteral(" um die Zylinderachse mit  ");
const QString kAroundCircleCentre = QStringLiteral(" um Kreismittelpunkt mit  ");
const QString kAroundConeAxis = QStringLiteral(" um die Kegelachse mit  ");
} // namespace

void tCanvasEQNProcedures::PrintEquation_POINT_BY_CYLINDER_PointAngleHeightPointVectorRadius(
    const std::string& ObjectName) {
    BeginEquation();
    Posx = PrintVectorLetter(QStringLiteral("p"));
    T(QStringLiteral(" = "));
    // The point in slot 1 is printed with false, while the angle in slot 2 (in degrees) and the
    // height in slot 3 get true flags.
    V(ObjectName, 1, false);
    T(kAroundCylinderAxis);
    Posx = PrintGreekLetter(QStringLiteral("phi"));
    T(QStringLiteral("= "));
    N(ObjectName, 2, true, true, false);
    T(QStringLiteral("° ;  h = "));
    N(ObjectName, 3, true);
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_POINT_BY_CIRCLE_PointAnglePointVectorRadius(
    const std::string& ObjectName) {
    BeginEquation();
    Posx = PrintVectorLetter(QStringLiteral("p"));
    T(QStringLiteral(" = "));
    V(ObjectName, 1, false);
    T(kAroundCircleCentre);
    Posx = PrintGreekLetter(QStringLiteral("phi"));
    T(QStringLiteral("= "));
    // The circle form has the angle only and no height.
    N(ObjectName, 2, true, true, false);
    T(QStringLiteral("°"));
    TrimImage();
}

void tCanvasEQNProcedures::PrintEquation_POINT_BY_CONE_PointAngleHeightPointVectorAngle(
    const std::string& ObjectName) {
    BeginEquation();
    Posx = PrintVectorLetter(QStringLiteral("p"));
    T(QStringLiteral(" = "));
    V(ObjectName, 1, false);
    T(kAroundConeAxis);
    Posx = PrintGreekLetter(QStringLiteral("phi"));
    T(QStringLiteral("= "));
    // The cone form matches the cylinder form apart from its label.
    N(ObjectName, 2, true, true, false);
    T(QStringLiteral("° ;  h = "));
    N(ObjectName, 3, true);
    TrimImage();
}
