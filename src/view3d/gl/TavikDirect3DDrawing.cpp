// The 3D display draws the items of an object's draw list: placed meshes with the material and texture
// rules, hand-built primitives, screen-anchored label boxes, texts at 3D points and label tags.
#include "TavikDirect3DProcedures.h"

#include "TavikGridTextures.h"
#include "TavikLabelAssets.h"
#include "TavikMath.h"
#include "TavikPictureTextures.h"
#include "TavikRounding.h"
#include "TavikTextMesh.h"
#include "TavikViewTransforms.h"

#include <cmath>

namespace {

tVector4f Rgba(Single r, Single g, Single b, Single a) {
    return {r, g, b, a};
}

// The grey of a colour for the red–green and red–cyan glasses: the mean of r, g and b, alpha kept.
tVector4f GreyOf(const tVector4f& c) {
    const Single g = static_cast<Single>((double(c.r) + c.g + c.b) / 3.0);
    return {g, g, g, c.a};
}

tDeviceVertex ToDevice(const tDrawVertex& v) {
    return {v.Position, v.Normal, v.Color, v.u, v.v};
}

} // namespace

void tDirect3DDisplay::DrawItems(const tObjectData& Object, const tDrawList& List, tPass Pass) {
    for (const tDrawItem& item : List) {
        switch (item.Kind) {
        case tDrawItemKind::Mesh:
        case tDrawItemKind::Frustum:
        case tDrawItemKind::Torus:
        case tDrawItemKind::Text3D:
            DrawMeshItem(Object, item);
            break;
        case tDrawItemKind::Primitive:
            DrawPrimitiveItem(Object, item);
            break;
        case tDrawItemKind::Text:
            DrawTextAtPoint(item.Text, item.Position, item.TextColor);
            break;
        case tDrawItemKind::Tag:
            DrawTag(item.Text, item.Position);
            break;
        case tDrawItemKind::VariableBox:
            DrawBox(item, Pass, true);
            break;
        case tDrawItemKind::InvalidBox:
            DrawBox(item, Pass, false);
            break;
        }
    }
}

void tDirect3DDisplay::ApplyMaterial(const tObjectData& Object, const tDrawItem& Item) {
    tMaterial m = Item.Material;
    // Hidden objects and pick shapes are drawn with nothing: alpha 0 fails the alpha test.
    if (Item.PickShape || (!Object.visible && !Object.selected && !Object.highlighted)) {
        m = tMaterial{};
        m.solid = true;
    }
    tDeviceMaterial d;
    d.Ambient = Rgba(m.ambientR, m.ambientG, m.ambientB, m.ambientA);
    d.Diffuse = Rgba(m.diffuseR, m.diffuseG, m.diffuseB, m.diffuseA);
    d.Specular = Rgba(m.specularR, m.specularG, m.specularB, m.specularA);
    d.Emissive = Rgba(0, 0, 0, 0);
    d.Power = m.specPower;
    if (GreyMaterials) {
        d.Ambient = GreyOf(d.Ambient);
        d.Diffuse = GreyOf(d.Diffuse);
        d.Specular = GreyOf(d.Specular);
    }
    Device.SetMaterial(d);
    Device.States().Fill = m.solid || Item.ForceSolid ? tFillMode::Solid : tFillMode::Wireframe;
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

const tDeviceMesh& tDirect3DDisplay::GeneratedMesh(tDrawItemKind Kind, Single A, Single B, Single C) {
    const auto key = std::make_tuple(static_cast<int>(Kind), A, B, C);
    auto it = GeneratedMeshes.find(key);
    if (it == GeneratedMeshes.end()) {
        // Generated shapes follow the objects' values; keep the set small when values glide.
        if (GeneratedMeshes.size() > 256) GeneratedMeshes.clear();
        const tMesh mesh =
            Kind == tDrawItemKind::Frustum ? CreateFrustumMesh(A, B, C) : CreateTorusMesh(A, B);
        it = GeneratedMeshes.emplace(key, std::make_unique<tDeviceMesh>(Device, mesh)).first;
    }
    return *it->second;
}

void tDirect3DDisplay::DrawPlacedMesh(const tDeviceMesh& Mesh, bool CullOnce) {
    tRenderStates& s = Device.States();
    s.Cull = tCullMode::CounterClockwise;
    for (int k = 0; k < Mesh.SubsetCount(); ++k) Device.DrawMeshSubset(Mesh, k);
    if (!CullOnce) {
        // The inside too: closed shapes seen through their translucent front, open ones from within.
        s.Cull = tCullMode::Clockwise;
        for (int k = 0; k < Mesh.SubsetCount(); ++k) Device.DrawMeshSubset(Mesh, k);
        s.Cull = tCullMode::CounterClockwise;
    }
}

void tDirect3DDisplay::DrawMeshItem(const tObjectData& Object, const tDrawItem& Item) {
    ApplyMaterial(Object, Item);
    Device.SetTexture(Item.PickShape ? nullptr : SelectTexture(Item.Texture));
    MatWorld = WorldTransform(Item.Scale, Item.Direction, Item.Position);
    Device.SetTransform(tTransformKind::World, MatWorld);
    if (Item.Kind == tDrawItemKind::Mesh) {
        const tDeviceMesh& mesh = *Meshes[static_cast<size_t>(Item.Mesh)];
        DrawPlacedMesh(mesh, Item.Mesh == tStockMesh::Plane);
    } else if (Item.Kind == tDrawItemKind::Text3D) {
        const tMesh text = CreateTextMesh(Item.Text, Item.Length);
        if (text.TriangleCount() > 0) DrawPlacedMesh(tDeviceMesh(Device, text), false);
    } else {
        DrawPlacedMesh(GeneratedMesh(Item.Kind, Item.Radius1, Item.Radius2, Item.Length), false);
    }
    Device.SetTexture(nullptr);
    Device.States().Fill = tFillMode::Solid;
}

void tDirect3DDisplay::DrawPrimitiveItem(const tObjectData& Object, const tDrawItem& Item) {
    if (Item.Vertices.size() < 3) return;
    ApplyMaterial(Object, Item);
    const bool nothing = Item.PickShape || (!Object.visible && !Object.selected && !Object.highlighted);
    std::vector<tDeviceVertex> vertices;
    vertices.reserve(Item.Vertices.size());
    for (const tDrawVertex& v : Item.Vertices) {
        tDeviceVertex d = ToDevice(v);
        if (nothing) d.Color = {0, 0, 0, 0};
        vertices.push_back(d);
    }
    Device.SetTexture(Item.PickShape ? nullptr : SelectTexture(Item.Texture));
    MatWorld = MatrixIdentity();
    Device.SetTransform(tTransformKind::World, MatWorld);
    tRenderStates& s = Device.States();
    s.Cull = Item.Cull == tDrawCull::None    ? tCullMode::None
             : Item.Cull == tDrawCull::Front ? tCullMode::Clockwise
                                             : tCullMode::CounterClockwise;
    const tPrimitiveType type =
        Item.Primitive == tDrawPrimitiveType::TriangleStrip ? tPrimitiveType::TriangleStrip
        : Item.Primitive == tDrawPrimitiveType::TriangleFan ? tPrimitiveType::TriangleFan
                                                            : tPrimitiveType::TriangleList;
    Device.DrawPrimitive(type, vertices.data(), static_cast<int>(vertices.size()));
    s.Cull = tCullMode::CounterClockwise;
    s.Fill = tFillMode::Solid;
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

void tDirect3DDisplay::DrawTextAtPoint(const std::string& Label, const tVector3f& ScenePoint,
                                       const tVector4f& Color) {
    int x = 0, y = 0;
    if (!ProjectToScreen(ScenePoint, x, y)) return;
    Text->DrawTextInRect(Label, x - 100, y - 22, x + 100, y + 22, Color);
}

void tDirect3DDisplay::DrawTag(const std::string& Label, const tVector3f& ScenePoint) {
    const int index = FindLabelTag(Label);
    if (index < 0 || size_t(index) >= Texture_Tags.size()) return;
    int x = 0, y = 0;
    if (!ProjectToScreen(ScenePoint, x, y)) return;
    Text->DrawSprite(*Texture_Tags[size_t(index)], kLabelTagAnchorX, kLabelTagAnchorY, x, y,
                     {1, 1, 1, 224.0f / 255.0f});
}

void tDirect3DDisplay::DrawBox(const tDrawItem& Item, tPass Pass, bool Variable) {
    std::vector<std::string>& names = Variable ? ObjectVariableNameCounter : InvalidObjectNameCounter;
    int k = -1;
    if (Pass == tPass::Objects) {
        names.push_back(Item.Text);
        k = static_cast<int>(names.size()) - 1;
    } else {
        for (int i = 0; i < static_cast<int>(names.size()); ++i)
            if (names[size_t(i)] == Item.Text) k = i;
        if (k < 0) return;
    }
    const int width = 170, height = Variable ? 51 : 50;
    const int left = Variable ? 1 : D3DDisplayWidth - 172;
    const int top = Variable ? 1 + 53 * k : 1 + 52 * k;
    const int right = left + width, bottom = top + height;

    // The corners just beyond the near plane, so that the box covers everything behind it.
    const tViewport& vp = Device.GetViewport();
    auto corner = [&](int x, int y) {
        const tPixelRay ray = ComputePixelRay(x, y, vp, MatProj, MatView);
        return AddVectors(ray.Origin, ray.Direction);
    };
    tVector4f color = Variable ? tVector4f{0.9f, 0.9f, 0.9f, 1} : tVector4f{1, 0, 0, 1};
    if (Item.SelectionColor) {
        const tMaterial& m = Item.Material;
        color = {m.diffuseR, m.diffuseG, m.diffuseB, m.diffuseA};
    }
    const tDeviceVertex fan[4] = {{corner(left, top), {0, 0, -1}, color, 0, 0},
                                  {corner(left, bottom), {0, 0, -1}, color, 0, 1},
                                  {corner(right, bottom), {0, 0, -1}, color, 1, 1},
                                  {corner(right, top), {0, 0, -1}, color, 1, 0}};
    tRenderStates& s = Device.States();
    const tRenderStates saved = s;
    s.Lighting = false;
    s.Cull = tCullMode::None;
    s.Fill = tFillMode::Solid;
    Device.SetTexture(Variable ? Texture_LabelVariable.get() : Texture_ObjectInvalid.get());
    MatWorld = MatrixIdentity();
    Device.SetTransform(tTransformKind::World, MatWorld);
    Device.DrawPrimitive(tPrimitiveType::TriangleFan, fan, 4);
    Device.SetTexture(nullptr);
    s = saved;
    if (!Item.SelectionColor) {
        const tVector4f ink = Variable ? tVector4f{0.3f, 0.3f, 0.3f, 1} : tVector4f{1, 1, 1, 1};
        Text->DrawTextInRect(Item.Text, left, top, right, bottom, ink);
    }
}
