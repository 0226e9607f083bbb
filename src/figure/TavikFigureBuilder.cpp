// Builds a worksheet figure: paper, axes, then the visible objects sorted back to front.
#include "TavikFigureBuilder.h"

#include "TavikFigureAxes.h"
#include "TavikFigureObjects.h"
#include "TavikObjectsProcedures.h"
#include "TavikMath.h"
#include "TavikSceneProcedures.h"

#include <algorithm>
#include <cmath>

namespace {

// The material's diffuse colour, darkened where it would hardly show on white paper (a white pyramid in the
// 3D view still needs visible edges on the page).
tFigureColor ColorOf(const tMaterial& m) {
    auto c = [](Single v) { return std::isfinite(v) ? std::clamp(double(v), 0.0, 1.0) : 0.0; };
    tFigureColor color{c(m.diffuseR), c(m.diffuseG), c(m.diffuseB)};
    const double luminance = 0.299 * color.r + 0.587 * color.g + 0.114 * color.b;
    if (luminance > kFigureMaxLuminance) {
        const double k = kFigureMaxLuminance / luminance;
        color = {color.r * k, color.g * k, color.b * k};
    }
    return color;
}

} // namespace

tFigure BuildFigureBackground(const tScene& Scene, const tFigureView& View, const tFigureOptions& Options) {
    tFigure figure;
    figure.Width = View.Width;
    figure.Height = View.Height;
    const double px = 1.0 / figure.MillimetresPerPixel;

    if (Options.Paper) {
        const tFigurePen paper{View, px, {0.66, 0.76, 0.86}, false};
        AddSquaredPaper(Options.BlackAndWhite ? tFigurePen{View, px, {0.75, 0.75, 0.75}, false} : paper,
                        figure.Paper);
    }
    if (Options.Axes) {
        const tFigurePen axes{View, px, {0, 0, 0}, true};
        AddAxes(axes, figure.Axes, Scene.LineLength / 2.0, Scene.AxesDescription);
    }
    return figure;
}

tFigure BuildFigure(const tObjectControls& Objects, const tScene& Scene, const tFigureView& View,
                    const tFigureOptions& Options) {
    tFigure figure = BuildFigureBackground(Scene, View, Options);
    const double px = 1.0 / figure.MillimetresPerPixel;

    const tDrawSizes sizes = DrawSizesOf(Scene);
    for (const tObjectData& object : Objects.GetObjects()) {
        if (!object.visible) continue;
        tFigureObject item;
        item.Name = object.Name;
        item.Category = object.Category;
        const tFigurePen pen{View, px, ColorOf(object.Material), Options.BlackAndWhite};
        AddObjectShapes(pen, object, sizes, item.Shapes);
        // A text keeps its own colour (read from the 3D view's draw list); it is darkened alike.
        for (tFigureShape& shape : item.Shapes)
            if (shape.Kind == tFigureShapeKind::Text && !Options.BlackAndWhite) {
                tMaterial m;
                m.diffuseR = static_cast<Single>(shape.Fill.r);
                m.diffuseG = static_cast<Single>(shape.Fill.g);
                m.diffuseB = static_cast<Single>(shape.Fill.b);
                shape.Fill = ColorOf(m);
            }
        if (item.Shapes.empty()) continue;
        const auto centre = View.Project(Objects.GetCenter(object.Name));
        item.Depth = centre && std::isfinite(centre->Depth) ? centre->Depth : 0;
        figure.Objects.push_back(std::move(item));
    }
    // Back to front; objects at the same depth keep the store's order.
    std::stable_sort(figure.Objects.begin(), figure.Objects.end(),
                     [](const tFigureObject& a, const tFigureObject& b) { return a.Depth > b.Depth; });
    return figure;
}

tObliqueCamera FitSchraegbild(const tObjectControls& Objects, int Width, int Height) {
    double minU = 0, maxU = 0, minV = 0, maxV = 0; // the origin always shows
    for (const tObjectData& object : Objects.GetObjects()) {
        if (!object.visible || !object.SpecialDescription.empty() || IsInvalidObject(object)) continue;
        const tVector3f centre = Objects.GetCenter(object.Name);
        for (const tVector3f& p : {centre, object.Category == "POINT" ? object.Vectors[0] : centre}) {
            if (VectorHasNaN(p) || !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) continue;
            const tObliquePoint q = ObliqueUV(p);
            minU = std::min(minU, q.u), maxU = std::max(maxU, q.u);
            minV = std::min(minV, q.v), maxV = std::max(maxV, q.v);
        }
    }
    tObliqueCamera camera;
    camera.CentreU = static_cast<Single>(std::round(minU + maxU) / 2);
    camera.CentreV = static_cast<Single>(std::round(minV + maxV) / 2);
    // A margin of two units all round; the largest of the usual scales that shows everything.
    const double needU = (maxU - minU + 4) * kObliquePixelsPerUnit, needV = (maxV - minV + 4) * kObliquePixelsPerUnit;
    for (double zoom : {1.0, 0.5, 0.25, 0.2, 0.1}) {
        camera.Zoom = static_cast<Single>(zoom);
        if (needU * zoom <= Width && needV * zoom <= Height) break;
    }
    return camera;
}
