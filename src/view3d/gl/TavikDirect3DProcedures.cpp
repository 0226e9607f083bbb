// The 3D display: device set-up, the frame with its passes and state sets, stereo, textures, screenshots.
#include "TavikDirect3DProcedures.h"

#include "TavikGridTextures.h"
#include "TavikLabelAssets.h"
#include "TavikLabelTagImages.h"
#include "TavikRounding.h"
#include "TavikViewTransforms.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

int Channel(Single v) {
    return std::clamp(RoundHalfEven(double(v) * 255.0), 0, 255);
}

tVector4f Grey(Single g) {
    return {g, g, g, g};
}

} // namespace

tDirect3DDisplay::tDirect3DDisplay(tObjectControls& Objects, tScene& Scene, tCamera& Camera,
                                   tBugReport& BugReport)
    : Objects(Objects), Scene(Scene), Camera(Camera), BugReport(BugReport) {}

tDirect3DDisplay::~tDirect3DDisplay() {
    ReleaseResources();
}

void tDirect3DDisplay::ReleaseResources() {
    // A new device starts with a new picture.
    LastKey.Valid = false;
    RetiredTextures.clear();
    ObjectCommands.Clear();
    SelectionCommands.Clear();
    Texture_Tags.clear();
    for (auto& t : Texture_Pictures) t.reset();
    Texture_LabelVariable.reset();
    Texture_ObjectInvalid.reset();
    Texture_Gridxy.reset();
    Texture_Gridxz.reset();
    Texture_Gridyz.reset();
    Texture_GridAxes.reset();
    Texture_ObliqueBackground.reset();
    GeneratedMeshes.Clear();
    for (auto& m : Meshes) m.reset();
    for (auto& m : CoarseMeshes) m.reset();
    for (auto& m : ThinMeshes) m.reset();
    Text.reset();
    Device.Release();
    Initialized = false;
}

int tDirect3DDisplay::InitDirect3D(int Width, int Height) {
    ReleaseResources();
    InitError.clear();
    if (!Device.Initialize(InitError)) return kInitNoDevice;
    SetDisplayDimensions(Width, Height);
    for (int k = 0; k < kStockMeshCount; ++k) {
        tMesh mesh = Picker.Meshes().Stock(static_cast<tStockMesh>(k));
        // The normals are computed once here; a failure is recorded, never asked about.
        if (!ComputeMeshNormals(mesh)) ReportRenderProblem("Fehler beim Berechnen der Normalenvektoren");
        Meshes[size_t(k)] = std::make_unique<tDeviceMesh>(Device, mesh);
        const tMesh coarse = CreateCoarseStockMesh(static_cast<tStockMesh>(k));
        if (coarse.Vertices.size() < mesh.Vertices.size())
            CoarseMeshes[size_t(k)] = std::make_unique<tDeviceMesh>(Device, coarse);
        const tMesh thin = CreateThinStockMesh(static_cast<tStockMesh>(k));
        if (!thin.Vertices.empty()) ThinMeshes[size_t(k)] = std::make_unique<tDeviceMesh>(Device, thin);
    }
    Texture_LabelVariable =
        std::make_unique<tGLTexture>(Device, VariableLabelBoxTexture(), tGLTexture::tSampling::Mipmapped);
    Texture_ObjectInvalid = std::make_unique<tGLTexture>(Device, InvalidObjectLabelBoxTexture(),
                                                         tGLTexture::tSampling::Mipmapped);
    for (const tLabelTag& tag : LabelTags())
        Texture_Tags.push_back(std::make_unique<tGLTexture>(Device, ApplyMagentaColorKey(PaintLabelTag(tag)),
                                                            tGLTexture::tSampling::Pixel));
    Text = std::make_unique<tScreenText>(Device);
    Text->SetPixelRatio(PixelRatio);
    Initialized = true;
    GeneratePlaneGridTexture(Scene.AxesDescription);
    GenerateAxesGridTexture();
    return kInitOk;
}

bool tDirect3DDisplay::CloseDirect3D() {
    ReleaseResources();
    return true;
}

void tDirect3DDisplay::SetDevicePixelRatio(double Ratio) {
    const double ratio = std::isfinite(Ratio) && Ratio > 0 ? std::clamp(Ratio, 0.25, 8.0) : 1.0;
    if (ratio == PixelRatio) return;
    PixelRatio = ratio;
    if (Text) Text->SetPixelRatio(ratio);
}

void tDirect3DDisplay::SetDisplayDimensions(int Width, int Height) {
    D3DDisplayWidth = std::max(0, Width);
    D3DDisplayHeight = std::max(0, Height);
}

void tDirect3DDisplay::GeneratePlaneGridTexture(int AxeDescription) {
    PlaneGridRequest = {AxeDescription, Scene.PlaneWidth, DarkMode};
    for (tGLTexturePtr* slot : {&Texture_Gridxy, &Texture_Gridxz, &Texture_Gridyz})
        if (*slot) RetiredTextures.push_back(std::move(*slot));
}

void tDirect3DDisplay::GenerateAxesGridTexture() {
    AxesGridRequest = {1, Scene.LineLength, DarkMode};
    if (Texture_GridAxes) RetiredTextures.push_back(std::move(Texture_GridAxes));
}

const tGLTexture* tDirect3DDisplay::GridTexture(tGLTexturePtr& Slot, int Kind) {
    if (!Slot && Initialized) {
        const tGridRequest& r = Kind == 3 ? AxesGridRequest : PlaneGridRequest;
        const QImage image = Kind == 3 ? PaintAxesGridTexture(r.Units, r.Dark)
                                       : PaintPlaneGridTexture(static_cast<tGridPlane>(Kind), r.Units,
                                                               r.AxeDescription, r.Dark);
        Slot = std::make_unique<tGLTexture>(Device, image, tGLTexture::tSampling::Mipmapped,
                                            Device.TextureAnisotropy());
    }
    return Slot.get();
}

void tDirect3DDisplay::ReportRenderProblem(const std::string& Message) {
    // Inside a frame nothing may ask the user anything; the error report keeps the first problem.
    if (RenderProblemReported) return;
    RenderProblemReported = true;
    BugReport.SetErrorMessage(Message, "tDirect3DDisplay");
}

void tDirect3DDisplay::Lights() {
    tRenderStates& s = Device.States();
    s.Lighting = true;
    const tVector4f ambient = Scene.GetAmbientLight();
    s.GlobalAmbient = {Channel(ambient.r) / 255.0f, Channel(ambient.g) / 255.0f, Channel(ambient.b) / 255.0f};
    s.SpecularEnable = true;
    s.NormalizeNormals = true;
    const tVector3f attenuation = Scene.GetLightAttenuation();
    const Single range = static_cast<Single>(Scene.GetLightRange());
    tDeviceLight high{{0, 0, 1000}, Grey(0.1f), Grey(0.7f), Grey(0.1f), range, attenuation};
    // In the textbook view the viewer looks along the scene direction −(2, 1, 1).
    const tVector3f eyeAt = ObliqueCamera ? tVector3f{2000, 1000, 1000} : Camera.GetPosition();
    tDeviceLight eye{SceneToView(eyeAt), Grey(0.5f), Grey(0), Grey(0), range, attenuation};
    Device.SetLight(0, high);
    Device.SetLight(1, eye);
    Device.LightEnable(0, true);
    Device.LightEnable(1, true);
}

void tDirect3DDisplay::StateSet(bool First) {
    tRenderStates& s = Device.States();
    s.DepthTest = true;
    s.DepthWrite = true;
    s.DepthFunction = First ? tDepthFunction::Always : tDepthFunction::LessEqual;
    s.Cull = tCullMode::CounterClockwise;
    s.TextureAlphaFromDiffuse = true;
    s.AlphaBlend = true;
    s.AlphaTest = true;
    s.AlphaReference = kAlphaTestReference;
}

void tDirect3DDisplay::SetEyeView(const tVector3f& Eye, const tVector3f& Look) {
    MatView = ObliqueCamera ? ObliqueView(*ObliqueCamera) : FrameView(Eye, Look);
    Device.SetTransform(tTransformKind::View, MatView);
}

namespace {
// The pulse level after one selection pass.
Single NextPulseLevel(Single Level) {
    const Single next = Level + 0.015f;
    return next > 0.95f ? 0.2f : next;
}
} // namespace

bool tDirect3DDisplay::tFrameKey::operator==(const tFrameKey& o) const {
    auto same = [](const tMatrix4f& a, const tMatrix4f& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    return Valid && o.Valid && same(View, o.View) && same(Projection, o.Projection) && Viewport.X == o.Viewport.X &&
           Viewport.Y == o.Viewport.Y && Viewport.Width == o.Viewport.Width &&
           Viewport.Height == o.Viewport.Height && Framebuffer == o.Framebuffer && Background == o.Background &&
           Ambient == o.Ambient && Attenuation == o.Attenuation && Range == o.Range &&
           PixelRatio == o.PixelRatio && Lists == o.Lists && Looks == o.Looks;
}

tDirect3DDisplay::tFrameKey tDirect3DDisplay::CurrentFrameKey() const {
    tFrameKey key;
    key.Valid = true;
    key.View = MatView;
    key.Projection = MatProj;
    key.Viewport = Device.GetViewport();
    key.Framebuffer = Device.GetTargetFramebuffer();
    key.Background = Scene.GetBackgroundColor();
    key.Ambient = Scene.GetAmbientLight();
    key.Attenuation = Scene.GetLightAttenuation();
    key.Range = static_cast<double>(Scene.GetLightRange());
    key.PixelRatio = PixelRatio;
    const std::vector<tObjectData>& objects = Objects.GetObjects();
    key.Lists.reserve(Lists.Size());
    for (size_t i = 0; i < Lists.Size(); ++i) key.Lists.push_back(Lists.At(i).Version);
    key.Looks.reserve(objects.size());
    for (const tObjectData& o : objects) key.Looks.push_back(uint8_t((o.selected ? 1 : 0) | (o.highlighted ? 2 : 0)));
    return key;
}

bool tDirect3DDisplay::SelectionLookRect(std::initializer_list<Single> Levels, tPixelRect& Rect) {
    Rect = {};
    const tViewport& vp = Device.GetViewport();
    const tMatrix4f identity = MatrixIdentity();
    for (const tObjectData& object : Objects.GetObjects()) {
        if (!object.selected && !object.highlighted) continue;
        for (const Single level : Levels) {
            Items.clear();
            BuildSelectionDrawList(object, Sizes, level, Items);
            for (const tDrawItem& item : Items) {
                if (item.PickShape) continue;
                tPixelRect r;
                switch (item.Kind) {
                case tDrawItemKind::Mesh:
                case tDrawItemKind::Frustum:
                case tDrawItemKind::Torus:
                case tDrawItemKind::Text3D:
                case tDrawItemKind::Primitive: {
                    const tMatrix4f world = item.Kind == tDrawItemKind::Primitive ? identity : ItemWorldTransform(item);
                    const tBoundingSphere bounds = Picker.Meshes().BoundsOf(item, world);
                    if (bounds.Radius < 0) continue; // nothing to draw
                    if (!ScreenRectOfSphere(bounds, vp, MatProj, MatView, r)) return false;
                    break;
                }
                case tDrawItemKind::Text:
                case tDrawItemKind::Tag:
                case tDrawItemKind::VariableBox:
                case tDrawItemKind::InvalidBox:
                    r = FlatItemRect(item);
                    break;
                }
                Rect.Unite(r);
            }
        }
    }
    return true;
}

void tDirect3DDisplay::RenderScene() {
    if (!Initialized) return;
    const bool texturesReplaced = !RetiredTextures.empty();
    RetiredTextures.clear();
    Device.SetViewport({0, 0, D3DDisplayWidth, D3DDisplayHeight, 0, 1});
    const tVector4f bg = Scene.GetBackgroundColor();
    const tPixelRect whole{0, 0, D3DDisplayWidth, D3DDisplayHeight};
    LastFramePartial = false;
    LastFramePainted = whole;
    CulledItems = 0;
    // An empty store shows the bare background rather than a stale picture.
    if (Objects.GetObjectsCount() == 0) {
        Device.SetScissor(false);
        Device.Clear(true, true, Channel(bg.r), Channel(bg.g), Channel(bg.b), 1.0f);
        LastKey.Valid = false;
        return;
    }

    Sizes = DrawSizesOf(Scene);
    Sizes.DecimalSeparator = QLocale().decimalPoint().toStdString();
    MatProj = CurrentProjection();
    Picker.Meshes().NextFrame();
    GeneratedMeshes.NextFrame();
    Lists.Refresh(Objects, Sizes, Picker.Meshes());
    MatView = CurrentView();

    // When nothing but the pulse level differs from the last frame, only the pixels that the selection
    // looks of the last and of this frame can cover change; they are painted exactly as a whole frame would
    // paint them, and the rest of the picture stays.
    tFrameKey key = CurrentFrameKey();
    const Single level = HighlightLevel;
    tPixelRect paint = whole;
    if (!texturesReplaced && !Scene.AnaglyphMode && !ObliqueCamera && key == LastKey) {
        tPixelRect look;
        if (SelectionLookRect({LastFrameLevel, NextPulseLevel(LastFrameLevel), level, NextPulseLevel(level)}, look)) {
            paint = {std::max(look.Left, 0), std::max(look.Top, 0), std::min(look.Right, whole.Right),
                     std::min(look.Bottom, whole.Bottom)};
            if (paint.IsEmpty()) paint = {};
            LastFramePartial = true;
            LastFramePainted = paint;
        }
    }
    LastKey = std::move(key);
    LastFrameLevel = level;
    if (LastFramePartial && paint.IsEmpty()) {
        // Nothing the pulse changes is in view: the frame is the last one again.
        HighlightLevel = NextPulseLevel(NextPulseLevel(level));
        return;
    }
    Device.SetScissor(LastFramePartial, paint.Left, paint.Top, paint.Right, paint.Bottom);
    Device.Clear(true, true, Channel(bg.r), Channel(bg.g), Channel(bg.b), 1.0f);
    Device.SetTransform(tTransformKind::Projection, MatProj);
    Lights();
    tRenderStates& s = Device.States();
    // The object pass is recorded once (from lists rebuilt only for objects that changed) and drawn for
    // both state sets and both eyes; sizes on screen are judged from the centre view.
    RecordObjectPass();
    if (ObliqueCamera) DrawObliqueBackground();
    if (!Scene.AnaglyphMode || ObliqueCamera) {
        s.GreyColours = false;
        s.WriteRed = s.WriteGreen = s.WriteBlue = true;
        SetEyeView(Camera.GetPosition(), Camera.GetLookPosition());
        StateSet(true);
        FirstStateSet(paint);
        StateSet(false);
        ObjectPass();
        SelectionPass();
    } else {
        const int glasses = Scene.AnaglyphGlasses;
        s.GreyColours = glasses == 1 || glasses == 2;
        const Single eyes = Scene.AnaglyphEyeDistance;
        for (int eye = 0; eye < 2; ++eye) {
            if (eye == 1) Device.Clear(false, true, 0, 0, 0, 1.0f);
            if (eye == 0) {
                s.WriteRed = true;
                s.WriteGreen = false;
                s.WriteBlue = glasses == 1;
                SetEyeView(Camera.GetPositionLeftEye(eyes), Camera.GetLookPositionLeftEye(eyes));
            } else {
                s.WriteRed = false;
                s.WriteGreen = true;
                s.WriteBlue = true;
                SetEyeView(Camera.GetPositionRightEye(eyes), Camera.GetLookPositionRightEye(eyes));
            }
            StateSet(true);
            SelectionPass();
            ObjectPass();
            StateSet(false);
            ObjectPass();
            SelectionPass();
        }
        s.WriteRed = s.WriteGreen = s.WriteBlue = true;
        s.GreyColours = false;
    }
    Text->EndFrame();
    Device.SetScissor(false);
}

namespace {
// Estimated costs of painting a part of the first state set, in nanoseconds, as a software rasteriser on
// two cores takes them: per pixel a draw may paint there, per vertex (lit, clipped and set up again for each
// part) and per draw that reaches into it. Measured on the examples: parts that send many vertices again
// cost more than the pixels they leave out save.
constexpr tBandCosts kFirstSetCosts{10, 300, 5000};
// Parts are painted only when they promise to cost at most this share of painting the set whole.
constexpr double kFirstSetSaving = 0.9;
} // namespace

void tDirect3DDisplay::TightenCover(const tCommandList& List, tCommand& Command) {
    if (!RecordCover) return;
    tPixelRect cover;
    bool bounded = true;
    auto add = [&](const tVector3f* Points, size_t Count) {
        if (!RecordCover->Footprint(Points, Count, Footprint)) {
            bounded = false;
            return;
        }
        for (const tScreenPoint& p : Footprint) {
            const auto x = int(std::clamp(p.x, -1e6, 1e6)), y = int(std::clamp(p.y, -1e6, 1e6));
            // The pixels whose centres may fall within, with room for the rasteriser's rounding.
            cover.Unite({x - 2, y - 2, x + 3, y + 3});
        }
    };
    switch (Command.Kind) {
    case tCommand::tKind::Meshes: {
        const tVector3f lo = Command.Mesh->Low(), hi = Command.Mesh->High();
        for (size_t i = Command.First; i < Command.First + Command.Count && bounded; ++i) {
            const tMeshInstance& m = List.Instances[i];
            FootprintCorners.clear();
            for (int c = 0; c < 8; ++c) {
                const tVector3f p{(c & 1) ? hi.x : lo.x, (c & 2) ? hi.y : lo.y, (c & 4) ? hi.z : lo.z};
                auto placed = [&](int k) { return m.World[k][0] * p.x + m.World[k][1] * p.y + m.World[k][2] * p.z + m.World[k][3]; };
                FootprintCorners.push_back({placed(0), placed(1), placed(2)});
            }
            add(FootprintCorners.data(), FootprintCorners.size());
        }
        break;
    }
    case tCommand::tKind::Triangles:
        FootprintCorners.clear();
        for (size_t i = Command.First; i < Command.First + Command.Count; ++i)
            FootprintCorners.push_back(List.Vertices[i].Position);
        add(FootprintCorners.data(), FootprintCorners.size());
        break;
    default:
        return; // texts, tags and boxes know their pixels
    }
    Command.Unbounded = !bounded;
    Command.Cover = bounded ? cover : tPixelRect{};
}

void tDirect3DDisplay::FirstStateSet(const tPixelRect& Paint) {
    FirstSetShare = 1;
    // The selection looks are only worked out when translucent pixels leave some of the view free.
    tPixelRect looks;
    const bool free = BlendRegion && !BlendRegion->IsEverything() &&
                      SelectionLookRect({HighlightLevel, NextPulseLevel(HighlightLevel)}, looks);
    if (free) BlendRegion->Add(looks);
    if (!free || BlendRegion->IsEverything()) {
        ObjectPass();
        SelectionPass();
        return;
    }
    // Each part is painted as the whole set would paint it, with just the commands that reach into it.
    ObjectVariableNameCounter = ObjectCommands.VariableNames;
    InvalidObjectNameCounter = ObjectCommands.InvalidNames;
    RecordSelectionPass();
    std::vector<tBandDraw> draws;
    for (tCommandList* list : {&ObjectCommands, &SelectionCommands})
        for (tCommand& c : list->Commands) {
            TightenCover(*list, c);
            const double vertices = c.Kind == tCommand::tKind::Meshes ? double(c.Mesh->IndexCount()) * double(c.Count)
                                    : c.Kind == tCommand::tKind::Triangles ? double(c.Count)
                                                                           : 6.0;
            draws.push_back({c.Cover, c.Unbounded, vertices});
        }
    // Working out many parts costs more than it can save when there are many draws.
    const size_t parts = draws.size() > kFirstSetPartsDraws ? 1 : kFirstSetParts;
    double limitedCost = 0;
    const std::vector<tPixelRect> bands = BlendRegion->Bands(parts, draws, kFirstSetCosts, &limitedCost);
    // The estimate is rough: painting in parts must promise a clear saving.
    if (FirstSetLimit == tFirstSetLimit::WhenCheaper &&
        limitedCost > kFirstSetSaving * BandCost(Paint, draws, kFirstSetCosts)) {
        Execute(ObjectCommands);
        Execute(SelectionCommands);
        AdvancePulse();
        return;
    }
    long long painted = 0;
    for (const tPixelRect& part : bands) {
        const tPixelRect r = part.Within(Paint);
        if (r.IsEmpty()) continue;
        painted += (long long)(r.Right - r.Left) * (r.Bottom - r.Top);
        Device.SetScissor(true, r.Left, r.Top, r.Right, r.Bottom);
        Execute(ObjectCommands, &r);
        Execute(SelectionCommands, &r);
    }
    AdvancePulse();
    const long long all = (long long)(Paint.Right - Paint.Left) * (Paint.Bottom - Paint.Top);
    FirstSetShare = all > 0 ? double(painted) / double(all) : 0;
    Device.SetScissor(LastFramePartial, Paint.Left, Paint.Top, Paint.Right, Paint.Bottom);
}

void tDirect3DDisplay::RecordObjectPass() {
    ObjectCommands.Clear();
    RecordCover.emplace(Device.GetViewport(), MatProj, MatView);
    // Tiles of about a 24th of the view's height, so that working out the parts stays cheap. Stereo frames
    // and the textbook view paint the first state set whole.
    if (FirstSetLimit != tFirstSetLimit::Never && !Scene.AnaglyphMode && !ObliqueCamera)
        BlendRegion.emplace(D3DDisplayWidth, D3DDisplayHeight, std::max(32, (D3DDisplayHeight + 23) / 24));
    else
        BlendRegion.reset();
    // Whatever lies wholly outside the view volume paints no pixel in either state set.
    if (Scene.AnaglyphMode || ObliqueCamera)
        RecordFrustum.reset(); // the eyes see around the centre view; the textbook view is no perspective
    else if (LastFramePartial)
        // Only the painted pixels matter in a pulse frame.
        RecordFrustum = std::make_unique<tFrustum>(MatView, ProjectionOfRect(MatProj, Device.GetViewport(), LastFramePainted));
    else
        RecordFrustum = std::make_unique<tFrustum>(MatView, MatProj);
    const std::vector<tObjectData>& objects = Objects.GetObjects();
    for (size_t i = 0; i < objects.size() && i < Lists.Size(); ++i) {
        const tObjectData& object = objects[i];
        // A hidden object that is neither selected nor highlighted would be painted with nothing.
        if (!object.visible && !object.selected && !object.highlighted) continue;
        const tCachedDrawList& list = Lists.At(i);
        RecordItems(object, list.Items, list.World.data(), list.Bounds.data(), tPass::Objects, ObjectCommands);
    }
}

void tDirect3DDisplay::ObjectPass() {
    ObjectVariableNameCounter = ObjectCommands.VariableNames;
    InvalidObjectNameCounter = ObjectCommands.InvalidNames;
    Execute(ObjectCommands);
}

void tDirect3DDisplay::SelectionPass() {
    RecordSelectionPass();
    Execute(SelectionCommands);
    AdvancePulse();
}

void tDirect3DDisplay::RecordSelectionPass() {
    SelectionCommands.Clear();
    for (const tObjectData& object : Objects.GetObjects()) {
        if (!object.selected && !object.highlighted) continue;
        Items.clear();
        BuildSelectionDrawList(object, Sizes, HighlightLevel, Items);
        RecordItems(object, Items, nullptr, nullptr, tPass::Selection, SelectionCommands);
    }
}

void tDirect3DDisplay::AdvancePulse() {
    HighlightLevel = NextPulseLevel(HighlightLevel);
}

QImage tDirect3DDisplay::GrabFrame() {
    if (!Initialized) return {};
    const tViewport& viewport = Device.GetViewport();
    if (viewport.Width <= 0 || viewport.Height <= 0) return {};
    // Read straight into the picture: one frame's worth of memory instead of three.
    QImage image(viewport.Width, viewport.Height, QImage::Format_RGB32);
    if (image.isNull()) return {};
    Device.ReadOpaquePixels(image.bits(), size_t(image.bytesPerLine()));
    return image;
}

void tDirect3DDisplay::ReleaseFrameCaches() {
    // The next frame is painted whole, from lists and meshes made anew.
    LastKey.Valid = false;
    ObjectCommands = {};
    SelectionCommands = {};
    Items = {};
    Lists.Clear();
    GeneratedMeshes.Clear();
    Picker.Meshes().ReleaseGenerated();
    if (Text) Text->Clear();
    for (auto& t : Texture_Pictures) t.reset();
    // Asking for the grids again retires the painted ones; they are painted when next drawn.
    GeneratePlaneGridTexture(Scene.AxesDescription);
    GenerateAxesGridTexture();
    RetiredTextures.clear();
}

namespace {
// Qt's PNG quality q stands for the deflate level (100 − q) × 9 / 91.
constexpr int kPngQuality = 50;
} // namespace

bool tDirect3DDisplay::SaveScreenShot(const std::string& FileName) {
    ScreenShotError.clear();
    const QImage frame = GrabFrame();
    if (frame.isNull()) {
        ScreenShotError = "There is no rendered picture to save.";
        return false;
    }
    const QString name = QString::fromStdString(FileName);
    const bool png = name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    QImageWriter writer(name, png ? "png" : "bmp");
    // Deflate level 4 instead of the default 6: files a few per cent larger, written in a fraction of the
    // time (a quarter of a second less for a screenshot of a busy 1280 × 720 scene).
    if (png) writer.setQuality(kPngQuality);
    if (!writer.write(frame)) {
        ScreenShotError = "Could not write \"" + FileName + "\": " + writer.errorString().toStdString();
        return false;
    }
    return true;
}
