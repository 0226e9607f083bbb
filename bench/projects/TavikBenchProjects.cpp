// Large projects for the benchmarks of the 3D view: a Sierpinski tetrahedron of free triangles and segments,
// and a classroom-and-beyond scene of every category with chains of constructions, measurements and texts.
#include "TavikBenchProjects.h"

#include "TavikCategories.h"
#include "TavikMath.h"

#include <array>
#include <cmath>
#include <functional>

namespace {

// The colour fills the first two colour groups with alpha 1, followed by a fixed 0.6 grey with
// alpha 1 and the value 60. Solid is false only for the few figures below that pass it.
tMaterial Opaque(Single r, Single g, Single b, bool Solid = true) {
    return MakeMaterial(r, g, b, 1, r, g, b, 1, 0.6f, 0.6f, 0.6f, 1, 60, Solid);
}

// Like Opaque, but alpha a is applied to all three colour groups and Solid is always true.
tMaterial Translucent(Single r, Single g, Single b, Single a) {
    return MakeMaterial(r, g, b, a, r, g, b, a, 0.6f, 0.6f, 0.6f, a, 60, true);
}

// Slots are filled in list order starting at 1. Callers must use the returned name, not Name,
// since many objects are requested under the same Name.
std::string AddFree(tObjectControls& Objects, const std::string& Name, const std::string& Category,
                    std::initializer_list<tVector3f> Slots, const tMaterial& Material) {
    const std::string name = Objects.CreateNewObject(Name, Category);
    int slot = 1;
    for (const tVector3f& v : Slots) Objects.SetVector(name, slot++, v, false);
    Objects.SetMaterial(name, Material);
    Objects.SetTextureAllowed(name, true);
    return name;
}

void StartEmpty(tObjectControls& Objects, tScene& Scene) {
    Objects.Create(); // only the default "xy" plane
    Scene = tScene();
    Scene.RecomputeSizesFromPointWidth();
}

using tCorners = std::array<tVector3f, 4>;

// Each level replaces a tetrahedron by the four at its corners, built from edge midpoints, and
// leaves the middle empty. Level n yields 4^n leaves; Level 4 gives 256.
void CollectTetrahedra(const tCorners& T, int Level, std::vector<tCorners>& Out) {
    if (Level == 0) {
        Out.push_back(T);
        return;
    }
    auto mid = [&](int a, int b) { return ScaleVector(AddVectors(T[size_t(a)], T[size_t(b)]), 0.5f); };
    const tVector3f m01 = mid(0, 1), m02 = mid(0, 2), m03 = mid(0, 3), m12 = mid(1, 2), m13 = mid(1, 3),
                    m23 = mid(2, 3);
    // Each child keeps one corner of T and the three midpoints of the edges meeting there, so its
    // edges are half as long.
    CollectTetrahedra({T[0], m01, m02, m03}, Level - 1, Out);
    CollectTetrahedra({m01, T[1], m12, m13}, Level - 1, Out);
    CollectTetrahedra({m02, m12, T[2], m23}, Level - 1, Out);
    CollectTetrahedra({m03, m13, m23, T[3]}, Level - 1, Out);
}

} // namespace

void BuildSierpinskiProject(tObjectControls& Objects, tScene& Scene, tCamera& Camera, int Level) {
    StartEmpty(Objects, Scene);
    const Single s = 64;
    // The corners are 64 apart pairwise; for example, corners 0 and 2 differ by (32, 55.4, 0), a
    // length of about 64. The apex lies straight above the base's centre at the origin.
    const tCorners outer{tVector3f{-s / 2, -s * 0.2887f, 0}, tVector3f{s / 2, -s * 0.2887f, 0},
                         tVector3f{0, s * 0.5774f, 0}, tVector3f{0, 0, s * 0.8165f}};
    std::vector<tCorners> tetrahedra;
    CollectTetrahedra(outer, Level, tetrahedra);
    // The face and edge tables list every triple and every pair of the four corners, so each
    // tetrahedron adds 10 objects. That makes 2560 at the default Level 4, next to the xy plane.
    static constexpr int kFaces[4][3] = {{0, 1, 2}, {0, 1, 3}, {1, 2, 3}, {0, 2, 3}};
    static constexpr int kEdges[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    for (size_t t = 0; t < tetrahedra.size(); ++t) {
        const tCorners& c = tetrahedra[t];
        // Colours run with the height, so that the solid reads as one shape.
        const Single h = std::clamp(c[0].z / (s * 0.8165f), 0.0f, 1.0f);
        for (const auto& f : kFaces)
            AddFree(Objects, "Dreieck", kCategoryTrianglePointPointPoint, {c[size_t(f[0])], c[size_t(f[1])], c[size_t(f[2])]},
                    Opaque(0.9f - 0.5f * h, 0.3f + 0.5f * h, 0.2f + 0.3f * h));
        for (const auto& e : kEdges)
            AddFree(Objects, "Strecke", kCategorySegmentPointPoint, {c[size_t(e[0])], c[size_t(e[1])]},
                    Opaque(0.15f, 0.15f, 0.2f));
    }
    Camera.SetPosition({70, -95, 75}, false);
    Camera.SetLookPosition({0, 0, 18}, false);
}

std::vector<std::string> BuildMixedProject(tObjectControls& Objects, tSelection& Selection,
                                           tConstructionProcedures& Constructions, tScene& Scene,
                                           tCamera& Camera, int Cells) {
    StartEmpty(Objects, Scene);
    Selection.Clear();
    // Builds a construction from the named objects and returns the name of the object created last.
    auto construct = [&](const std::string& Type, std::initializer_list<std::string> Inputs) {
        // Clearing before and after makes the selection hold exactly the inputs at creation time
        // and leaves nothing selected for the next call.
        Selection.Clear();
        for (const std::string& name : Inputs) Selection.ToggleObjectNameSelected(name);
        const int before = Objects.GetObjectsCount();
        Constructions.CreateConstruction(Type);
        Selection.Clear();
        // The new object is taken as the last one in the object list. When the count did not grow,
        // the empty string is returned, and later calls pass it on as an input.
        return Objects.GetObjectsCount() > before ? Objects.GetObjects().back().Name : std::string();
    };
    // Every label base name contains a non-ASCII letter.
    static const char* const kTextNames[] = {"Größe", "Fläche", "Würfel", "Maß",     "Übung",
                                             "Äquator", "Öffnung", "Höhe", "Grüße", "Spaß"};
    std::vector<std::string> starts;
    // Cells = 100 gives 10 columns. Cells = 10 gives round(3.16) = 3 columns and a fourth, partial
    // row. max keeps at least 1 column for Cells = 0, when the loop does not run.
    const int columns = std::max(1, int(std::lround(std::sqrt(double(Cells)))));
    const Single spacing = 16;
    for (int i = 0; i < Cells; ++i) {
        // Cells are 16 apart around the grid's centre. With 10 columns, column 0 sits at x =
        // −4.5·16 = −72 and column 9 at +72; y uses the same centre.
        const Single gx = (Single(i % columns) - Single(columns - 1) / 2) * spacing;
        const Single gy = (Single(i / columns) - Single(columns - 1) / 2) * spacing;
        auto at = [&](Single x, Single y, Single z) { return tVector3f{gx + x, gy + y, z}; };
        // lift cycles through 0, 1 and 2, raising A, C and v's second slot, so neighbouring cells
        // differ.
        const Single lift = Single(i % 3);
        const std::string a = AddFree(Objects, "A", kCategoryPoint, {at(-4, -3, 1 + lift)}, Opaque(0.8f, 0.1f, 0.1f));
        const std::string b = AddFree(Objects, "B", kCategoryPoint, {at(4, -2, 5)}, Opaque(0.1f, 0.6f, 0.1f));
        const std::string c = AddFree(Objects, "C", kCategoryPoint, {at(0, 4, 3 + lift)}, Opaque(0.1f, 0.2f, 0.8f));
        const std::string v = AddFree(Objects, "v", kCategoryVector, {{1, 2, 4}, at(-4, -3, 1 + lift)},
                                      Opaque(0.2f, 0.2f, 0.7f));
        const std::string sphere = AddFree(Objects, "Kugel", kCategorySpherePointRadius,
                                           {at(0, 0, 10), {1.2f, 0, 0}}, Translucent(0.3f, 0.7f, 0.9f, 0.7f));
        starts.push_back(a);

        // One solid or figure of a changing category; the ones as large as the whole scene appear once.
        using tSpecial = std::function<void()>;
        // The fourteen entries are rebuilt for every cell though only one is called. They capture
        // the current cell's at and i by reference.
        const std::array<tSpecial, 14> specials{
            [&] { AddFree(Objects, "Quader", kCategoryCuboidPointVectorDimension, {at(5, 5, 2), {1, 1, 1}, {2, 0, 0}, {3, 0, 0}, {1.5f, 0, 0}}, Opaque(0.7f, 0.6f, 0.3f)); },
            [&] { AddFree(Objects, "Quader", kCategoryCuboidPointPoint, {at(4, 4, 0), at(6, 7, 3)}, Translucent(0.5f, 0.5f, 0.5f, 0.8f)); },
            [&] { AddFree(Objects, "Kreis", kCategoryCirclePointVectorRadius, {at(-5, 5, 4), {0, 1, 1}, {2, 0, 0}}, Opaque(0.9f, 0.4f, 0.1f)); },
            [&] { AddFree(Objects, "Kreis", kCategoryCirclePointVectorRadius, {at(-5, 5, 4), {1, 0, 1}, {2, 0, 0}}, Opaque(0.1f, 0.4f, 0.9f, false)); },
            [&] { AddFree(Objects, "Viereck", kCategoryQuadranglePointPointPointPoint, {at(3, 3, 0), at(7, 3, 1), at(7, 7, 2), at(3, 7, 1)}, Opaque(0.6f, 0.2f, 0.6f)); },
            [&] { AddFree(Objects, "Viereck", kCategoryQuadranglePointVectorVectorVector, {at(3, 3, 6), {4, 0, 0}, {4, 4, 1}, {0, 4, 0}}, Opaque(0.2f, 0.6f, 0.6f, false)); },
            [&] { AddFree(Objects, "Dreieck", kCategoryTrianglePointVectorVector, {at(-6, 4, 0), {3, 0, 2}, {0, 3, 2}}, Opaque(0.9f, 0.9f, 0.2f, false)); },
            [&] { AddFree(Objects, "Kugel", kCategorySpherePointVector, {at(5, -5, 3), {0, 0, 1.5f}}, Opaque(0.8f, 0.3f, 0.5f)); },
            [&] { AddFree(Objects, "Kugel", kCategorySpherePointPoint, {at(5, -5, 3), at(6, -5, 4)}, Opaque(0.5f, 0.3f, 0.8f)); },
            [&] { AddFree(Objects, "Strecke", kCategorySegmentPointVector, {at(-6, -6, 0), {0, 0, 6}}, Opaque(0.3f, 0.3f, 0.3f)); },
            [&] { AddFree(Objects, "Kegel", kCategoryConePointVectorLengthRadiusRadius, {at(6, 6, 0), {0, 0, 1}, {4, 0, 0}, {1.5f, 0, 0}, {0.5f, 0, 0}}, Opaque(0.4f, 0.8f, 0.4f)); },
            [&] { AddFree(Objects, "Variable", kCategoryVariable, {{Single(i), 0, 0}}, Opaque(0.5f, 0.5f, 0.5f)); },
            [&] { AddFree(Objects, "Beschriftung", kCategoryText2D, {at(0, -6, 8)}, Opaque(0.1f, 0.1f, 0.1f)); },
            [&] { AddFree(Objects, "Gerade", kCategoryLinePointVector, {at(0, 0, 0), {1, 0, 0.2f}}, Opaque(0.3f, 0.3f, 0.6f)); },
        };
        // Cells 0 to 3 get the large objects instead. From cell 4 on, cell i calls specials[i %
        // 14], so entries 0 to 3 first come up at cells 14 to 17.
        if (i == 0)
            AddFree(Objects, "Ebene", kCategoryPlanePointVectorVector, {{0, 0, 30}, {1, 0, 0.2f}, {0, 1, 0.1f}}, Translucent(0.9f, 0.8f, 0.2f, 0.4f));
        else if (i == 1)
            AddFree(Objects, "Kegel", kCategoryConePointVectorAngle, {at(0, 0, 0), {0, 0, 1}, {8, 0, 0}}, Translucent(0.9f, 0.5f, 0.1f, 0.4f));
        else if (i == 2)
            AddFree(Objects, "Doppelkegel", kCategoryDoubleConePointVectorAngle, {at(0, 0, 20), {1, 0, 1}, {6, 0, 0}}, Translucent(0.3f, 0.9f, 0.5f, 0.4f));
        else if (i == 3)
            AddFree(Objects, "Zylinder", kCategoryCylinderPointVectorRadius, {at(0, 0, 0), {0, 0, 1}, {1.5f, 0, 0}}, Translucent(0.6f, 0.3f, 0.8f, 0.6f));
        else
            specials[size_t(i) % specials.size()]();

        // Chains: everything below follows A, B, C, v and the sphere.
        const std::string segment = construct("SEGMENT", {a, b});
        construct("TRIANGLE", {a, b, c});
        // CENTER needs the segment built just above, and both VECTOR and REFLECTION_AT_POINT use
        // its centre, so these steps cannot move before their inputs.
        const std::string centre = construct("CENTER", {segment});
        const std::string w = construct("VECTOR", {centre, c});
        construct("ANGLE", {v, w});
        construct("DISTANCE", {a, b});
        construct("POINT", {sphere});
        construct("DISTANCE", {c, sphere});
        const std::string line = construct("SEGMENT", {a, c});
        construct("POINT", {line});
        const std::string moved = construct("TRANSLATION", {c, v});
        const std::string mirrored = construct("REFLECTION_AT_POINT", {b, centre});
        construct("SEGMENT", {moved, mirrored});
        construct("DISTANCE", {moved, mirrored});
        construct("NORM_VECTOR", {w});
        construct("CROSSPRODUCT", {v, w});
        construct("TEXT", {sphere});
        // The label is made directly rather than through AddFree, so only slot 1 and the material
        // are set. Cell 11, for example, gets "Fläche 11".
        const std::string label = Objects.CreateNewObject(std::string(kTextNames[i % 10]) + " " + std::to_string(i),
                                                          kCategoryText3D);
        Objects.SetVector(label, 1, at(-6, 0, 12), false);
        Objects.SetMaterial(label, Opaque(0.2f, 0.3f, 0.8f));
    }
    Objects.UpdateConstructions();
    // Placed farther out than for the Sierpinski solid, to frame a grid that spans about ±72 plus
    // each cell's offsets for 100 cells.
    Camera.SetPosition({150, -190, 140}, false);
    Camera.SetLookPosition({0, 0, 4}, false);
    // One free point A per cell, in cell order.
    return starts;
}
