// Triangulation of the area that closed polygons enclose (non-zero winding), with the GLU tessellator.
#include "TavikGlyphTessellation.h"

#include <GL/glu.h>

#include <array>
#include <deque>

namespace {

struct tTessellation {
    std::deque<std::array<GLdouble, 3>> Points; // every point handed to the tessellator, at fixed addresses
    std::vector<tGlyphPoint> Triangles;
    bool Failed = false;
};

void GLAPIENTRY OnBegin(GLenum, void*) {}
// With an edge-flag callback the tessellator hands out separate triangles only (no strips or fans).
void GLAPIENTRY OnEdgeFlag(GLboolean, void*) {}

void GLAPIENTRY OnVertex(void* Vertex, void* Data) {
    const auto* p = static_cast<const GLdouble*>(Vertex);
    static_cast<tTessellation*>(Data)->Triangles.push_back({p[0], p[1]});
}

void GLAPIENTRY OnCombine(GLdouble Coords[3], void*[4], GLfloat[4], void** Out, void* Data) {
    auto* t = static_cast<tTessellation*>(Data);
    t->Points.push_back({Coords[0], Coords[1], 0});
    *Out = t->Points.back().data();
}

void GLAPIENTRY OnError(GLenum, void* Data) {
    static_cast<tTessellation*>(Data)->Failed = true;
}

// GLU takes every callback as void (*)(void); that type converts to and from any function pointer.
template <typename F> _GLUfuncptr Callback(F* Function) {
    return reinterpret_cast<_GLUfuncptr>(Function);
}

} // namespace

std::vector<tGlyphPoint> TriangulateContours(const std::vector<std::vector<tGlyphPoint>>& Contours) {
    tTessellation t;
    GLUtesselator* tess = gluNewTess();
    if (!tess) return {};
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tess, 0, 0, 1);
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, Callback(OnBegin));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, Callback(OnEdgeFlag));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, Callback(OnVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, Callback(OnCombine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, Callback(OnError));
    gluTessBeginPolygon(tess, &t);
    for (const auto& contour : Contours) {
        if (contour.size() < 3) continue;
        gluTessBeginContour(tess);
        for (const tGlyphPoint& p : contour) {
            t.Points.push_back({p.x, p.y, 0});
            gluTessVertex(tess, t.Points.back().data(), t.Points.back().data());
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    if (t.Failed) return {};
    std::vector<tGlyphPoint> tri = std::move(t.Triangles);
    tri.resize(tri.size() - tri.size() % 3);
    // The tessellator's winding follows the normal, but say it once here rather than rely on it.
    for (size_t i = 0; i + 2 < tri.size(); i += 3) {
        const double area = (tri[i + 1].x - tri[i].x) * (tri[i + 2].y - tri[i].y) -
                            (tri[i + 2].x - tri[i].x) * (tri[i + 1].y - tri[i].y);
        if (area < 0) std::swap(tri[i + 1], tri[i + 2]);
    }
    return tri;
}
