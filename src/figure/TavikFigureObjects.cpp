// Object shapes of a figure: points as crosses with names, vectors as arrows, lines clipped to the view,
// faces as transparent polygons, round things as ellipses and solids by their outlines.
#include "TavikFigureObjects.h"

#include "TavikFigureBuilder.h"
#include "TavikMath.h"
#include "TavikViewTransforms.h"

#include <cmath>
#include <map>
#include <numbers>

namespace {

// Bundles the references every helper needs so that each one appends to the same Out; it is only
// built as a temporary in AddObjectShapes, so the references outlive it. V reads an object vector
// through SlotIndex, and only its x is used where a slot holds a number.
struct tShapeContext {
    const tFigurePen& Pen;
    const tObjectData& Object;
    const tDrawSizes& Sizes;
    std::vector<tFigureShape>& Out;
    const tVector3f& V(int slot) const { return Object.Vectors[SlotIndex(slot)]; }
    bool Solid() const { return Object.Material.solid; }
};

// Used where a shape has no single point to name or centre on, such as a vector's name or a line
// through two points.
tVector3f Mid(const tVector3f& a, const tVector3f& b) {
    return ScaleVector(AddVectors(a, b), 0.5f);
}

// The name beside a point of the scene, up and to the right of it.
void AddName(const tShapeContext& c, const tVector3f& At) {
    // Project gives nothing for a point behind the near plane or one that does not project to a
    // finite page point, and then the name is left out.
    const auto p = c.Pen.View.Project(At);
    if (!p) return;
    // The offset clears the cross plus 0.4 mm, in page pixels; for example, with Px 4 it is (cross
    // + 0.4) × 4 pixels. The page's y grows downward (see ToPage), so subtracting d moves the name
    // up.
    const double d = c.Pen.Mm(kFigureCrossMm + 0.4);
    AddPageText(c.Pen, c.Out, {p->At.x + d, p->At.y - d}, c.Object.Name, kFigureFontMm, tFigureAnchor::Start);
}

// Local points of a placed stock mesh (placement as the 3D view's) in scene coordinates.
std::vector<tVector3f> Placed(const std::vector<tVector3f>& Local, const tVector3f& Scale,
                              const tVector3f& Direction, const tVector3f& Position) {
    // Each local point goes through the world transform with a divide by w, then through
    // SceneToView, the same mapping Sphere applies to the eye taken from the view matrix.
    const tMatrix4f world = WorldTransform(Scale, Direction, Position);
    std::vector<tVector3f> out;
    for (const tVector3f& p : Local) out.push_back(SceneToView(Vec3TransformCoord(p, world)));
    return out;
}

void Plane(const tShapeContext& c, const tVector3f& Normal, const tVector3f& Position) {
    // A zero normal gives no orientation, so no plane is drawn.
    if (IsZeroVector(Normal)) return;
    const Single w = static_cast<Single>(c.Sizes.PlaneWidth);
    // A unit square in z = 0 is scaled to PlaneWidth in both directions and flattened in z. For
    // example, PlaneWidth 10 puts its corners at ±5 about Position.
    AddFace(c.Pen, c.Out,
            Placed({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}}, {w, w, 0}, Normal,
                   Position),
            true);
}

void Line(const tShapeContext& c, const tVector3f& Centre, const tVector3f& Direction) {
    if (IsZeroVector(Direction)) return;
    // The drawn length comes from Sizes, not from Direction. For example, with LineLength 20 and
    // Direction (0, 0, 3), the ends are Centre ± (0, 0, 10), clipped to the view.
    const tVector3f half = ScaleVectorToLength(Direction, static_cast<Single>(c.Sizes.LineLength) / 2);
    AddSegment(c.Pen, c.Out, SubtractVectors(Centre, half), AddVectors(Centre, half), true);
}

void Sphere(const tShapeContext& c, const tVector3f& m, double r) {
    // Written as a negated test so that a NaN radius is rejected as well as zero and negative
    // ones.
    if (!(r > 0)) return;
    if (c.Pen.View.Oblique) {
        // The outline of a sphere under a parallel projection is its great circle across the projection
        // direction, scene (2, 1, 1).
        AddCircle(c.Pen, c.Out, m, {2, 1, 1}, r, true);
        return;
    }
    // In a perspective the outline is the circle where the cone of sight from the eye touches the sphere.
    tMatrix4f inv;
    // The eye is the translation row of the inverse view matrix; a view matrix that cannot be
    // inverted draws nothing.
    if (!MatrixInverse(c.Pen.View.View, inv)) return;
    const tVector3f eye = SceneToView({inv.m[3][0], inv.m[3][1], inv.m[3][2]});
    const tVector3f toEye = SubtractVectors(eye, m);
    const double d = VectorLength(toEye);
    // With the eye inside or on the sphere there is no cone of sight, so there is no outline.
    if (!(d > r)) return;
    // The touching circle lies r²/d from the centre toward the eye, with radius r·sqrt(1 − r²/d²).
    // Because toEye is not normalised, scaling it by k = r²/d² covers that distance. For example,
    // r 1 and d 2 give k 0.25, a centre 0.5 units toward the eye and a radius of about 0.866.
    const double k = r * r / (d * d);
    const tVector3f centre = AddVectors(m, ScaleVector(toEye, static_cast<Single>(k)));
    AddCircle(c.Pen, c.Out, centre, toEye, r * std::sqrt(1 - k), true);
}

// A solid of revolution between two circles on the axis (radius 0: an apex): its outline and end circles.
void RoundSolid(const tShapeContext& c, const tVector3f& A, double Ra, const tVector3f& B, double Rb) {
    const tVector3f axis = SubtractVectors(B, A);
    if (IsZeroVector(axis)) return;
    std::vector<tVector3f> points;
    // Each end contributes a ring of CirclePoints (72 by default), or just its centre when the
    // radius is not positive. The hull of all of them is the silhouette, and only real rings get a
    // thin unfilled circle.
    for (const auto& [centre, r] : {std::pair{A, Ra}, std::pair{B, Rb}}) {
        if (r > 0) {
            const std::vector<tVector3f> ring = CirclePoints(centre, axis, r);
            points.insert(points.end(), ring.begin(), ring.end());
        } else {
            points.push_back(centre);
        }
    }
    AddHull(c.Pen, c.Out, points);
    if (Ra > 0) AddCircle(c.Pen, c.Out, A, axis, Ra, false, kFigureThinMm);
    if (Rb > 0) AddCircle(c.Pen, c.Out, B, axis, Rb, false, kFigureThinMm);
}

// A box from its eight corners (cube order: bit 0 x, bit 1 y, bit 2 z): a transparent outline and the
// twelve edges, those behind the box dashed.
void Box(const tShapeContext& c, const std::vector<tVector3f>& Corners) {
    // The hull is drawn before the corners are projected, so a box with a corner that does not
    // project keeps its outline but gets no edges.
    AddHull(c.Pen, c.Out, Corners);
    std::vector<tFigurePoint> page;
    for (const tVector3f& p : Corners) {
        const auto q = c.Pen.View.Project(p);
        if (!q) return;
        page.push_back(q->At);
    }
    // Faces as corner quadruples, each running the same way round seen from outside.
    static const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    // Twice the signed page area of a face by the shoelace sum; its sign gives the face's turning
    // direction on the page.
    auto area = [&](const int* f) {
        double a = 0;
        for (int i = 0; i < 4; ++i) {
            const tFigurePoint& p = page[f[i]];
            const tFigurePoint& q = page[f[(i + 1) % 4]];
            a += p.x * q.y - q.x * p.y;
        }
        return a;
    };
    // Each of the twelve edges is shared by exactly two faces. The key is stored as (smaller,
    // larger) so both faces count into the same entry, which ends up as the number of adjacent
    // faces turned to the viewer.
    std::map<std::pair<int, int>, int> facingFaces;
    // A face is turned to the viewer when its page orientation agrees with its outward orientation (the
    // placement may mirror the box).
    const tVector3f e1 = SubtractVectors(Corners[1], Corners[0]), e2 = SubtractVectors(Corners[2], Corners[0]),
                    e4 = SubtractVectors(Corners[4], Corners[0]);
    // The triple product of the x, y and z edges is negative when the placement mirrors the box,
    // which reverses which area sign means facing.
    const bool rightHanded = DotProduct(CrossProduct(e1, e2), e4) > 0;
    for (const auto& f : faces) {
        const bool facing = (area(f) < 0) == rightHanded;
        for (int i = 0; i < 4; ++i) {
            const int a = f[i], b = f[(i + 1) % 4];
            facingFaces[{std::min(a, b), std::max(a, b)}] += facing ? 1 : 0;
        }
    }
    // An edge is dashed only when neither of its faces is turned to the viewer, that is, when it
    // lies behind the box.
    for (const auto& [edge, facing] : facingFaces)
        AddPageLine(c.Pen, c.Out, page[edge.first], page[edge.second], kFigureLineMm, facing == 0);
}

std::vector<tVector3f> UnitCubeCorners() {
    std::vector<tVector3f> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    return corners;
}

// Texts the 3D view writes flat on the screen (2D texts, measured values) and angle sectors, read from the
// object's draw list so that they say the same as the view.
void DrawListTextsAndSectors(const tShapeContext& c) {
    tDrawList items;
    // The object's draw list is rebuilt on each call.
    BuildObjectDrawList(c.Object, c.Sizes, items);
    for (const tDrawItem& item : items) {
        if (item.Kind == tDrawItemKind::Text) {
            const auto p = c.Pen.View.Project(item.Position);
            if (!p) continue;
            // The pen is copied so that only this text takes the item's colour.
            tFigurePen pen = c.Pen;
            pen.Color = {item.TextColor.r, item.TextColor.g, item.TextColor.b};
            // Dropping the baseline by a third of the font height (page y grows downward) puts the
            // middle of the letters near the projected point.
            AddPageText(pen, c.Out, {p->At.x, p->At.y + c.Pen.Mm(kFigureFontMm) / 3}, item.Text, kFigureFontMm,
                        tFigureAnchor::Middle);
        } else if (item.Kind == tDrawItemKind::Primitive && c.Object.Category == "ANGLE") {
            std::vector<tVector3f> corners;
            for (const tDrawVertex& v : item.Vertices) corners.push_back(SceneToView(v.Position));
            AddFace(c.Pen, c.Out, corners, true);
        }
    }
}

void Shapes(const tShapeContext& c) {
    // The object is chosen by its exact category string; any category not listed appends nothing.
    const std::string& cat = c.Object.Category;
    if (cat == "POINT") {
        AddCross(c.Pen, c.Out, c.V(1));
        AddName(c, c.V(1));
    } else if (cat == "VECTOR") {
        if (IsZeroVector(c.V(1))) return;
        // V(2) is the foot and V(1) the vector, so the arrow runs from V(2) to V(2) + V(1), and
        // the name sits at its middle.
        const tVector3f end = AddVectors(c.V(2), c.V(1));
        AddArrow(c.Pen, c.Out, c.V(2), end);
        AddName(c, Mid(c.V(2), end));
    } else if (cat == "LINE:POINT_VECTOR") {
        Line(c, c.V(1), c.V(2));
    } else if (cat == "LINE:POINT_POINT") {
        Line(c, Mid(c.V(1), c.V(2)), SubtractVectors(c.V(2), c.V(1)));
    } else if (cat == "SEGMENT:POINT_POINT") {
        AddSegment(c.Pen, c.Out, c.V(1), c.V(2));
    } else if (cat == "SEGMENT:POINT_VECTOR") {
        AddSegment(c.Pen, c.Out, c.V(1), AddVectors(c.V(1), c.V(2)));
    } else if (cat == "PLANE:POINT_VECTOR_VECTOR") {
        Plane(c, CrossProduct(c.V(2), c.V(3)), c.V(1));
    } else if (cat == "PLANE:POINT_POINT_POINT") {
        Plane(c, CrossProduct(SubtractVectors(c.V(2), c.V(1)), SubtractVectors(c.V(3), c.V(1))),
              ScaleVector(AddVectors3(c.V(1), c.V(2), c.V(3)), 0.33333334f));
    } else if (cat == "PLANE:POINT_VECTOR") {
        Plane(c, c.V(2), c.V(1));
    } else if (cat == "PLANE:COORDINATES") {
        // The normal's components are the x values of slots 1 to 3.
        const tVector3f n = ReplaceZeroComponents({c.V(1).x, c.V(2).x, c.V(3).x});
        const double len = VectorLength(n);
        if (!(len > 0)) return;
        const tVector3f unit = NormalizeVector(n);
        // The position is the unit normal times V(4).x / |n|, the point p with n·p = V(4).x. For
        // example, n (0, 0, 2) with 4 gives (0, 0, 2), and 2·2 = 4.
        Plane(c, unit, ScaleVector(unit, static_cast<Single>(c.V(4).x / len)));
    } else if (cat == "SPHERE:POINT_RADIUS") {
        // The radius is the absolute value of V(2).x; zero falls back to 0.3.
        Sphere(c, c.V(1), c.V(2).x != 0 ? std::fabs(c.V(2).x) : 0.3);
    } else if (cat == "SPHERE:POINT_VECTOR") {
        Sphere(c, c.V(1), VectorLength(c.V(2)));
    } else if (cat == "SPHERE:POINT_POINT") {
        const double r = VectorLength(SubtractVectors(c.V(2), c.V(1)));
        Sphere(c, c.V(1), r > 0 ? r : 0.3);
    } else if (cat == "CYLINDER:POINT_VECTOR_RADIUS") {
        // The cylinder is centred on V(1) and always LineLength long along V(2).
        const double r = std::fabs(c.V(3).x);
        if (IsZeroVector(c.V(2)) || !(r > 0)) return;
        const tVector3f half = ScaleVectorToLength(c.V(2), static_cast<Single>(c.Sizes.LineLength) / 2);
        RoundSolid(c, SubtractVectors(c.V(1), half), r, AddVectors(c.V(1), half), r);
    } else if (cat == "CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS") {
        if (IsZeroVector(c.V(2)) || !(c.V(3).x > 0)) return;
        // The cone runs from V(1), with radius V(4).x, to V(3).x along V(2), with radius V(5).x; a
        // radius that is not positive becomes an apex in RoundSolid.
        RoundSolid(c, c.V(1), c.V(4).x, AddVectors(c.V(1), ScaleVectorToLength(c.V(2), c.V(3).x)), c.V(5).x);
    } else if (cat == "CONE:POINT_VECTOR_ANGLE" || cat == "DOUBLECONE:POINT_VECTOR_ANGLE") {
        const double a = c.V(3).x;
        // The angle is in degrees, strictly between 0 and 90, where the tangent is finite and
        // positive.
        if (IsZeroVector(c.V(2)) || !(a > 0 && a < 90)) return;
        const Single ll = static_cast<Single>(c.Sizes.LineLength);
        // The radius at the open end is tan(angle) × LineLength; for example, 45° with LineLength
        // 10 gives radius 10, with the apex at V(1).
        const double r = std::tan(a * std::numbers::pi / 180) * ll;
        RoundSolid(c, c.V(1), 0, AddVectors(c.V(1), ScaleVectorToLength(c.V(2), ll)), r);
        if (cat == "DOUBLECONE:POINT_VECTOR_ANGLE")
            RoundSolid(c, c.V(1), 0, SubtractVectors(c.V(1), ScaleVectorToLength(c.V(2), ll)), r);
    } else if (cat == "CUBOID:POINT_VECTOR_DIMENSION") {
        // A zero dimension would flatten the box, so nothing is drawn.
        if (IsZeroVector(c.V(2)) || c.V(3).x == 0 || c.V(4).x == 0 || c.V(5).x == 0) return;
        Box(c, Placed(UnitCubeCorners(), {c.V(3).x, c.V(4).x, c.V(5).x}, c.V(2), c.V(1)));
    } else if (cat == "CUBOID:POINT_POINT") {
        const tVector3f a = c.V(1), g = c.V(2);
        // Equal coordinates in any axis would give a flat box, so nothing is drawn.
        if (a.x == g.x || a.y == g.y || a.z == g.z) return;
        std::vector<tVector3f> corners;
        // Building each corner from the smaller coordinate plus the absolute extent keeps cube
        // order whichever way round the points were given. For example, a (2, 0, 0) and g (0, 1,
        // 1) make corner 1 (2, 0, 0).
        for (int i = 0; i < 8; ++i)
            corners.push_back({std::min(a.x, g.x) + ((i & 1) ? std::fabs(g.x - a.x) : 0),
                               std::min(a.y, g.y) + ((i & 2) ? std::fabs(g.y - a.y) : 0),
                               std::min(a.z, g.z) + ((i & 4) ? std::fabs(g.z - a.z) : 0)});
        Box(c, corners);
    } else if (cat == "TRIANGLE:POINT_POINT_POINT") {
        // The material's solid flag decides between a filled face and an outline only.
        AddFace(c.Pen, c.Out, {c.V(1), c.V(2), c.V(3)}, c.Solid());
    } else if (cat == "TRIANGLE:POINT_VECTOR_VECTOR") {
        AddFace(c.Pen, c.Out, {c.V(1), AddVectors(c.V(1), c.V(2)), AddVectors(c.V(1), c.V(3))}, c.Solid());
    } else if (cat == "QUADRANGLE:POINT_POINT_POINT_POINT") {
        AddFace(c.Pen, c.Out, {c.V(1), c.V(2), c.V(3), c.V(4)}, c.Solid());
    } else if (cat == "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR") {
        AddFace(c.Pen, c.Out,
                {c.V(1), AddVectors(c.V(1), c.V(2)), AddVectors(c.V(1), c.V(3)), AddVectors(c.V(1), c.V(4))},
                c.Solid());
    } else if (cat == "CIRCLE:POINT_VECTOR_RADIUS") {
        // The radius is the absolute value of V(3).x; zero falls back to 0.3.
        AddCircle(c.Pen, c.Out, c.V(1), c.V(2), c.V(3).x != 0 ? std::fabs(c.V(3).x) : 0.3, c.Solid());
    } else if (cat == "TEXT:3D") {
        const auto p = c.Pen.View.Project(c.V(1));
        if (p) AddPageText(c.Pen, c.Out, p->At, c.Object.Name, kFigureFontMm, tFigureAnchor::Middle);
    } else if (cat == "DISTANCE") {
        if (IsZeroVector(SubtractVectors(c.V(3), c.V(2)))) return;
        // The arrow runs from V(2) to V(3) with HeadAtStart set; the measured value comes from the
        // draw list.
        AddArrow(c.Pen, c.Out, c.V(2), c.V(3), true);
        DrawListTextsAndSectors(c);
    } else if (cat == "TEXT:2D" || cat == "ANGLE") {
        DrawListTextsAndSectors(c);
    }
}

} // namespace

void AddObjectShapes(const tFigurePen& Pen, const tObjectData& Object, const tDrawSizes& Sizes,
                     std::vector<tFigureShape>& Out) {
    // Objects with a special description, or ones IsInvalidObject rejects, append nothing.
    if (!Object.SpecialDescription.empty() || IsInvalidObject(Object)) return;
    Shapes({Pen, Object, Sizes, Out});
}
