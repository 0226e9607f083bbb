// The 3D display turns the items of the objects' draw lists into a pass's commands — runs of placed meshes
// drawn as instances, runs of hand-built triangles with their own material, screen texts, tags and boxes —
// and draws them in the store's order, so that batching never changes what is painted over what.
#include "TavikDirect3DProcedures.h"

#include "TavikGridTextures.h"
#include "TavikLabelAssets.h"
#include "TavikMath.h"
#include "TavikPictureTextures.h"
#include "TavikRounding.h"
#include "TavikViewTransforms.h"

#include <algorithm>
#include <cmath>

namespace {

tVector4f Rgba(Single r, Single g, Single b, Single a) {
    return {r, g, b, a};
}

// Placed meshes that cover more pixels than this are drawn on their own with the rasteriser's culling:
// in a run each instance's dropped faces are rasterised before the fragment shader discards them.
constexpr Single kLargeInstancePixels = 48;
// Round meshes thinner than this many pixels, and no longer than the second figure, take their coarse twin.
constexpr Single kCoarsePixels = 8;
constexpr Single kCoarseLengthPixels = 160;
// Cones and tubes thinner than this take their thin twin.
constexpr Single kThinPixels = 4;

} // namespace

void tDirect3DDisplay::tCommandList::Clear() {
    Commands.clear();
    Instances.clear();
    Vertices.clear();
    VariableNames.clear();
    InvalidNames.clear();
}

tDeviceMaterial tDirect3DDisplay::DeviceMaterialOf(const tObjectData&, const tDrawItem& Item) const {
    const tMaterial& m = Item.Material;
    tDeviceMaterial d;
    d.Ambient = Rgba(m.ambientR, m.ambientG, m.ambientB, m.ambientA);
    d.Diffuse = Rgba(m.diffuseR, m.diffuseG, m.diffuseB, m.diffuseA);
    d.Specular = Rgba(m.specularR, m.specularG, m.specularB, m.specularA);
    d.Emissive = Rgba(0, 0, 0, 0);
    d.Power = m.specPower;
    return d;
}

const tGLTexture* tDirect3DDisplay::SelectTexture(const std::string& TextureName) {
    if (TextureName.empty()) return nullptr;
    if (TextureName == "TEXTURE_GRID_XY")
        return GridTexture(Texture_Gridxy, static_cast<int>(tGridPlane::XY));
    if (TextureName == "TEXTURE_GRID_XZ")
        return GridTexture(Texture_Gridxz, static_cast<int>(tGridPlane::XZ));
    if (TextureName == "TEXTURE_GRID_YZ")
        return GridTexture(Texture_Gridyz, static_cast<int>(tGridPlane::YZ));
    if (TextureName == "TEXTURE_GRID_AXES") return GridTexture(Texture_GridAxes, 3);
    const int picture = Scene.GetTextureIndexNumberFromResourceName(TextureName);
    if (picture < 1 || picture > static_cast<int>(Texture_Pictures.size())) return nullptr;
    tGLTexturePtr& slot = Texture_Pictures[size_t(picture - 1)];
    if (!slot) {
        const tImageRGBA image = GeneratePictureTexture(TextureName);
        if (image.IsEmpty()) return nullptr;
        slot = std::make_unique<tGLTexture>(Device, image, tGLTexture::tSampling::Mipmapped,
                                            Device.TextureAnisotropy());
    }
    return slot.get();
}

const tDeviceMesh* tDirect3DDisplay::GeneratedMesh(const tDrawItem& Item) {
    const tGeneratedMeshKey key = GeneratedMeshKeyOf(Item);
    if (auto* kept = GeneratedMeshes.Find(key)) return kept->get();
    // The uploaded copy is the one kept; the picker makes its own when a click needs it.
    const std::shared_ptr<const tMesh> mesh = Picker.Meshes().GeneratedUnkept(Item);
    if (mesh->TriangleCount() == 0) return nullptr;
    return GeneratedMeshes.Insert(key, std::make_unique<tDeviceMesh>(Device, *mesh)).get();
}

Single tDirect3DDisplay::PixelSizeOf(const tBoundingSphere& Bounds) const {
    if (Bounds.Radius < 0) return 0;
    if (IsParallelProjection(MatProj)) return Bounds.Radius * MatProj.m[1][1] * Single(D3DDisplayHeight);
    // Depth of the centre in front of the eye; a sphere around the eye covers everything.
    const tVector3f c = Vec3TransformCoord(Bounds.Centre, MatView);
    const Single depth = c.z - Bounds.Radius;
    if (depth <= kNearPlane) return 1e9f;
    return Bounds.Radius / depth * MatProj.m[1][1] * Single(D3DDisplayHeight);
}

bool tDirect3DDisplay::IsClosedMesh(const tDrawItem& Item) {
    switch (Item.Kind) {
    case tDrawItemKind::Frustum:
    case tDrawItemKind::Text3D: // each glyph's two faces and the walls along all its outlines
        return true;
    case tDrawItemKind::Mesh:
        return Item.Mesh == tStockMesh::Sphere || Item.Mesh == tStockMesh::Cube ||
               Item.Mesh == tStockMesh::CylinderWithCaps || Item.Mesh == tStockMesh::Point;
    default:
        return false;
    }
}

bool tDirect3DDisplay::SeenFromOutside(const tBoundingSphere& Bounds) const {
    // The eyes of the red-green view stand beside the centre view; the textbook view has no eye point.
    if (Bounds.Radius < 0 || Scene.AnaglyphMode || ObliqueCamera || IsParallelProjection(MatProj)) return false;
    // Wholly beyond the near plane, so that no cut through the solid opens its inside to view.
    return Vec3TransformCoord(Bounds.Centre, MatView).z - Bounds.Radius > kNearPlane;
}

void tDirect3DDisplay::RecordMesh(const tObjectData& Object, const tDrawItem& Item, const tMatrix4f& World,
                                  const tBoundingSphere& Bounds, tCommandList& Out) {
    const tDeviceMesh* mesh =
        Item.Kind == tDrawItemKind::Mesh ? Meshes[static_cast<size_t>(Item.Mesh)].get() : GeneratedMesh(Item);
    const Single screenSize = PixelSizeOf(Bounds);
    if (Item.Kind == tDrawItemKind::Mesh && CoarseMeshes[size_t(Item.Mesh)] && Bounds.Radius > 0) {
        // Thickness across the axis (the sphere's diameter) in pixels, seen at the distance of the middle.
        const Single across = Item.Mesh == tStockMesh::Sphere ? 2 * std::fabs(Item.Scale.x)
                                                              : 2 * std::max(std::fabs(Item.Scale.x), std::fabs(Item.Scale.y));
        const Single pixels = PixelSizeOf({Bounds.Centre, across / 2});
        if (pixels < kCoarsePixels && screenSize < kCoarseLengthPixels) {
            const size_t k = size_t(Item.Mesh);
            mesh = pixels < kThinPixels && ThinMeshes[k] ? ThinMeshes[k].get() : CoarseMeshes[k].get();
        }
    }
    if (!mesh) return;
    const tGLTexture* texture = SelectTexture(Item.Texture);
    const tFillMode fill = Item.Material.solid || Item.ForceSolid ? tFillMode::Solid : tFillMode::Wireframe;
    const tDeviceMaterial material = DeviceMaterialOf(Object, Item);
    // The plane is seen from its front only; every other mesh also from within (its inside after its
    // outside), so that closed shapes show through their translucent front and open ones from inside.
    // Of a closed opaque solid seen from outside the outside covers every pixel its inside would paint,
    // and later, in both state sets: its inside is left out.
    const bool once = (Item.Kind == tDrawItemKind::Mesh && Item.Mesh == tStockMesh::Plane) ||
                      (fill == tFillMode::Solid && IsClosedMesh(Item) && Item.Material.diffuseA >= 1 &&
                       !TurnsInsideOut(World) && SeenFromOutside(Bounds));
    const bool alone = screenSize > kLargeInstancePixels;
    for (const tCullMode cull : {tCullMode::CounterClockwise, tCullMode::Clockwise}) {
        if (cull == tCullMode::Clockwise && once) break;
        tCommand* run = Out.Commands.empty() ? nullptr : &Out.Commands.back();
        const bool joins = !alone && run && run->Kind == tCommand::tKind::Meshes && run->Mesh == mesh &&
                           run->Texture == texture && run->Fill == fill && run->Count > 0 &&
                           Out.Instances[run->First + run->Count - 1].Alone == 0;
        Out.Instances.push_back(MakeMeshInstance(World, material, cull));
        if (joins) {
            ++run->Count;
            continue;
        }
        tCommand c;
        c.Kind = tCommand::tKind::Meshes;
        c.Mesh = mesh;
        c.Texture = texture;
        c.Fill = fill;
        c.First = Out.Instances.size() - 1;
        c.Count = 1;
        Out.Commands.push_back(std::move(c));
        // A large mesh's instances stay by themselves: nothing may join the run it starts.
        if (alone) Out.Instances.back().Alone = 1;
    }
}

void tDirect3DDisplay::RecordPrimitive(const tObjectData& Object, const tDrawItem& Item, tCommandList& Out) {
    if (Item.Vertices.size() < 3) return;
    const tGLTexture* texture = SelectTexture(Item.Texture);
    const tDeviceMaterial m = DeviceMaterialOf(Object, Item);
    tCommand* run = Out.Commands.empty() ? nullptr : &Out.Commands.back();
    if (!run || run->Kind != tCommand::tKind::Triangles || run->Texture != texture) {
        tCommand c;
        c.Kind = tCommand::tKind::Triangles;
        c.Texture = texture;
        c.First = Out.Vertices.size();
        Out.Commands.push_back(std::move(c));
        run = &Out.Commands.back();
    }
    const Single cull = Single(int(Item.Cull == tDrawCull::None    ? tCullMode::None
                                   : Item.Cull == tDrawCull::Front ? tCullMode::Clockwise
                                                                   : tCullMode::CounterClockwise));
    auto add = [&](const tDrawVertex& v) {
        Out.Vertices.push_back({v.Position, v.Normal, v.Color, v.u, v.v, m.Ambient, m.Specular, m.Power, cull});
    };
    // Strips and fans become separate triangles, in the order the rasteriser would take them.
    const std::vector<tDrawVertex>& v = Item.Vertices;
    for (size_t i = 0; i + 2 < v.size(); i += Item.Primitive == tDrawPrimitiveType::TriangleList ? 3 : 1) {
        if (Item.Primitive == tDrawPrimitiveType::TriangleList) {
            add(v[i]), add(v[i + 1]), add(v[i + 2]);
        } else if (Item.Primitive == tDrawPrimitiveType::TriangleStrip) {
            // Every other strip triangle is wound the other way round so that all face alike.
            if (i % 2 == 0)
                add(v[i]), add(v[i + 1]), add(v[i + 2]);
            else
                add(v[i + 1]), add(v[i]), add(v[i + 2]);
        } else {
            add(v[0]), add(v[i + 1]), add(v[i + 2]);
        }
    }
    run->Count = Out.Vertices.size() - run->First;
}

namespace {
// Whether the item's pixels may let what lies beneath show (blended with less than full alpha).
bool Blends(const tDrawItem& Item) {
    switch (Item.Kind) {
    case tDrawItemKind::Mesh:
    case tDrawItemKind::Frustum:
    case tDrawItemKind::Torus:
    case tDrawItemKind::Text3D:
        return !(Item.Material.diffuseA >= 1);
    case tDrawItemKind::Primitive:
        return std::any_of(Item.Vertices.begin(), Item.Vertices.end(),
                           [](const tDrawVertex& v) { return !(v.Color.a >= 1); });
    default:
        return true;
    }
}
// Room around a footprint for the rasteriser's rounding.
constexpr double kFootprintMargin = 2;
} // namespace

void tDirect3DDisplay::MarkBlending(const tDrawItem& Item, const tMatrix4f& World) {
    if (!BlendRegion || !RecordCover || BlendRegion->IsEverything()) return;
    FootprintCorners.clear();
    switch (Item.Kind) {
    case tDrawItemKind::Mesh:
    case tDrawItemKind::Frustum:
    case tDrawItemKind::Torus:
    case tDrawItemKind::Text3D: {
        tVector3f lo, hi;
        Picker.Meshes().LocalBounds(Item, lo, hi);
        for (int c = 0; c < 8; ++c)
            FootprintCorners.push_back(
                Vec3TransformCoord({(c & 1) ? hi.x : lo.x, (c & 2) ? hi.y : lo.y, (c & 4) ? hi.z : lo.z}, World));
        break;
    }
    case tDrawItemKind::Primitive:
        // The vertices go through the frame as they are (a primitive's placement is the identity).
        for (const tDrawVertex& v : Item.Vertices) FootprintCorners.push_back(v.Position);
        break;
    default:
        BlendRegion->Add(FlatItemRect(Item));
        return;
    }
    if (RecordCover->Footprint(FootprintCorners.data(), FootprintCorners.size(), Footprint))
        BlendRegion->AddConvex(Footprint, kFootprintMargin);
    else
        BlendRegion->AddEverything();
}

void tDirect3DDisplay::RecordItems(const tObjectData& Object, const tDrawList& List, const tMatrix4f* World,
                                   const tBoundingSphere* Bounds, tPass Pass, tCommandList& Out) {
    for (size_t i = 0; i < List.size(); ++i) {
        const tDrawItem& item = List[i];
        // Pick shapes are only ever tested by clicks; painted, every pixel of them failed the alpha test.
        if (item.PickShape) continue;
        const bool blends = Pass == tPass::Objects && BlendRegion && Blends(item);
        tCommand c;
        switch (item.Kind) {
        case tDrawItemKind::Mesh:
        case tDrawItemKind::Frustum:
        case tDrawItemKind::Torus:
        case tDrawItemKind::Text3D: {
            const tMatrix4f world = World ? World[i] : ItemWorldTransform(item);
            const tBoundingSphere bounds = Bounds ? Bounds[i] : Picker.Meshes().BoundsOf(item, world);
            if (Pass == tPass::Objects && RecordFrustum && !RecordFrustum->MayBeVisible(bounds)) {
                ++CulledItems;
                continue;
            }
            if (blends) MarkBlending(item, world);
            RecordMesh(Object, item, world, bounds, Out);
            continue;
        }
        case tDrawItemKind::Primitive:
            if (Pass == tPass::Objects && RecordFrustum && Bounds && !RecordFrustum->MayBeVisible(Bounds[i])) {
                ++CulledItems;
                continue;
            }
            if (blends) MarkBlending(item, MatrixIdentity());
            RecordPrimitive(Object, item, Out);
            continue;
        case tDrawItemKind::Text:
            c.Kind = tCommand::tKind::Text;
            c.Color = item.TextColor;
            break;
        case tDrawItemKind::Tag:
            c.Kind = tCommand::tKind::Tag;
            break;
        case tDrawItemKind::VariableBox:
        case tDrawItemKind::InvalidBox: {
            c.Kind = tCommand::tKind::Box;
            c.Variable = item.Kind == tDrawItemKind::VariableBox;
            c.SelectionColor = item.SelectionColor;
            const tMaterial& m = item.Material;
            c.Color = {m.diffuseR, m.diffuseG, m.diffuseB, m.diffuseA};
            // The object pass numbers the boxes; the selection pass finds its box by name (the last one).
            std::vector<std::string>& names = c.Variable ? ObjectCommands.VariableNames : ObjectCommands.InvalidNames;
            if (Pass == tPass::Objects) {
                names.push_back(item.Text);
                c.BoxIndex = static_cast<int>(names.size()) - 1;
            } else {
                c.BoxIndex = -1;
                for (int k = 0; k < static_cast<int>(names.size()); ++k)
                    if (names[size_t(k)] == item.Text) c.BoxIndex = k;
                if (c.BoxIndex < 0) continue;
            }
            break;
        }
        }
        c.Text = item.Text;
        c.Position = item.Position;
        c.Cover = FlatItemRect(item);
        c.Unbounded = false;
        if (blends) MarkBlending(item, MatrixIdentity());
        Out.Commands.push_back(std::move(c));
    }
}

tPixelRect tDirect3DDisplay::FlatItemRect(const tDrawItem& Item) const {
    const tViewport& vp = Device.GetViewport();
    int x = 0, y = 0;
    switch (Item.Kind) {
    case tDrawItemKind::Text:
        if (!ProjectToScreen(Item.Position, x, y)) return {};
        return {x - Px(100) - 2, y - Px(22) - 2, x + Px(100) + 3, y + Px(22) + 3};
    case tDrawItemKind::Tag:
        if (!ProjectToScreen(Item.Position, x, y)) return {};
        // The sprite hangs above its anchor; generous room on every side.
        return {x - Px(48), y - Px(48), x + Px(48), y + Px(16)};
    case tDrawItemKind::VariableBox:
        return {0, 0, Px(172) + 2, vp.Height};
    case tDrawItemKind::InvalidBox:
        return {D3DDisplayWidth - Px(172) - 2, 0, vp.Width, vp.Height};
    default:
        return {};
    }
}

void tDirect3DDisplay::Execute(const tCommandList& List, const tPixelRect* Limit) {
    tRenderStates& s = Device.States();
    for (const tCommand& c : List.Commands) {
        if (Limit && !c.MayPaint(*Limit)) continue;
        switch (c.Kind) {
        case tCommand::tKind::Meshes:
            s.Fill = c.Fill;
            Device.SetTexture(c.Texture);
            Device.DrawMeshInstances(*c.Mesh, List.Instances.data() + c.First, static_cast<int>(c.Count));
            break;
        case tCommand::tKind::Triangles:
            s.Fill = tFillMode::Solid;
            Device.SetTexture(c.Texture);
            Device.SetTransform(tTransformKind::World, MatrixIdentity());
            Device.DrawMaterialTriangles(List.Vertices.data() + c.First, static_cast<int>(c.Count));
            break;
        case tCommand::tKind::Text:
            DrawTextAtPoint(c.Text, c.Position, c.Color);
            break;
        case tCommand::tKind::Tag:
            DrawTag(c.Text, c.Position);
            break;
        case tCommand::tKind::Box:
            DrawBox(c);
            break;
        }
    }
    s.Fill = tFillMode::Solid;
    s.Cull = tCullMode::CounterClockwise;
    Device.SetTexture(nullptr);
}

bool tDirect3DDisplay::ProjectToScreen(const tVector3f& ScenePoint, int& X, int& Y) const {
    const tVector3f p = SceneToView(ScenePoint);
    const tMatrix4f identity = MatrixIdentity();
    // A point behind the eye would project mirrored through the centre; it has no place on screen.
    if (!(Vec3ClipW(p, MatProj, MatView, identity) > 0)) return false;
    const tViewport& vp = Device.GetViewport();
    const tVector3f s = Vec3Project(p, vp, MatProj, MatView, identity);
    if (!std::isfinite(s.x) || !std::isfinite(s.y) || std::fabs(s.x) > 1e6 || std::fabs(s.y) > 1e6)
        return false;
    X = RoundHalfEven(s.x);
    Y = RoundHalfEven(s.y);
    return true;
}

int tDirect3DDisplay::Px(double Points) const {
    return RoundHalfEven(Points * PixelRatio);
}

void tDirect3DDisplay::DrawTextAtPoint(const std::string& Label, const tVector3f& ScenePoint,
                                       const tVector4f& Color) {
    int x = 0, y = 0;
    if (!ProjectToScreen(ScenePoint, x, y)) return;
    const int w = Px(100), h = Px(22);
    Text->DrawTextInRect(Label, x - w, y - h, x + w, y + h, Color);
}

void tDirect3DDisplay::DrawTag(const std::string& Label, const tVector3f& ScenePoint) {
    const int index = FindLabelTag(Label);
    if (index < 0 || size_t(index) >= Texture_Tags.size()) return;
    int x = 0, y = 0;
    if (!ProjectToScreen(ScenePoint, x, y)) return;
    Text->DrawSprite(*Texture_Tags[size_t(index)], kLabelTagAnchorX, kLabelTagAnchorY, x, y,
                     {1, 1, 1, 224.0f / 255.0f}, PixelRatio);
}

void tDirect3DDisplay::DrawBox(const tCommand& Box) {
    const bool variable = Box.Variable;
    const int k = Box.BoxIndex;
    const int width = Px(170), height = Px(variable ? 51 : 50);
    const int left = variable ? Px(1) : D3DDisplayWidth - Px(172);
    const int top = variable ? Px(1 + 53 * k) : Px(1 + 52 * k);
    const int right = left + width, bottom = top + height;

    // The corners just beyond the near plane, so that the box covers everything behind it.
    const tViewport& vp = Device.GetViewport();
    auto corner = [&](int x, int y) {
        const tPixelRay ray = ComputePixelRay(x, y, vp, MatProj, MatView);
        return AddVectors(ray.Origin, ray.Direction);
    };
    const tVector4f color = Box.SelectionColor ? Box.Color
                            : variable         ? tVector4f{0.9f, 0.9f, 0.9f, 1}
                                               : tVector4f{1, 0, 0, 1};
    const tDeviceVertex fan[4] = {{corner(left, top), {0, 0, -1}, color, 0, 0},
                                  {corner(left, bottom), {0, 0, -1}, color, 0, 1},
                                  {corner(right, bottom), {0, 0, -1}, color, 1, 1},
                                  {corner(right, top), {0, 0, -1}, color, 1, 0}};
    tRenderStates& s = Device.States();
    const tRenderStates saved = s;
    s.Lighting = false;
    s.Cull = tCullMode::None;
    s.Fill = tFillMode::Solid;
    Device.SetTexture(variable ? Texture_LabelVariable.get() : Texture_ObjectInvalid.get());
    MatWorld = MatrixIdentity();
    Device.SetTransform(tTransformKind::World, MatWorld);
    Device.DrawPrimitive(tPrimitiveType::TriangleFan, fan, 4);
    Device.SetTexture(nullptr);
    s = saved;
    if (!Box.SelectionColor) {
        const tVector4f ink = variable ? tVector4f{0.3f, 0.3f, 0.3f, 1} : tVector4f{1, 1, 1, 1};
        Text->DrawTextInRect(Box.Text, left, top, right, bottom, ink);
    }
}
