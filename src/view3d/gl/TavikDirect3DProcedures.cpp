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

void tDirect3DDisplay::RenderScene() {
    if (!Initialized) return;
    RetiredTextures.clear();
    Device.SetViewport({0, 0, D3DDisplayWidth, D3DDisplayHeight, 0, 1});
    const tVector4f bg = Scene.GetBackgroundColor();
    Device.Clear(true, true, Channel(bg.r), Channel(bg.g), Channel(bg.b), 1.0f);
    // An empty store shows the bare background rather than a stale picture.
    if (Objects.GetObjectsCount() == 0) return;

    Sizes = DrawSizesOf(Scene);
    Sizes.DecimalSeparator = QLocale().decimalPoint().toStdString();
    MatProj = CurrentProjection();
    Device.SetTransform(tTransformKind::Projection, MatProj);
    Lights();
    tRenderStates& s = Device.States();
    // The object pass is recorded once (from lists rebuilt only for objects that changed) and drawn for
    // both state sets and both eyes; sizes on screen are judged from the centre view.
    Picker.Meshes().NextFrame();
    GeneratedMeshes.NextFrame();
    Lists.Refresh(Objects, Sizes, Picker.Meshes());
    MatView = CurrentView();
    RecordObjectPass();
    if (ObliqueCamera) DrawObliqueBackground();
    if (!Scene.AnaglyphMode || ObliqueCamera) {
        s.GreyColours = false;
        s.WriteRed = s.WriteGreen = s.WriteBlue = true;
        SetEyeView(Camera.GetPosition(), Camera.GetLookPosition());
        StateSet(true);
        ObjectPass();
        SelectionPass();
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
}

void tDirect3DDisplay::RecordObjectPass() {
    ObjectCommands.Clear();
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
    SelectionCommands.Clear();
    for (const tObjectData& object : Objects.GetObjects()) {
        if (!object.selected && !object.highlighted) continue;
        Items.clear();
        BuildSelectionDrawList(object, Sizes, HighlightLevel, Items);
        RecordItems(object, Items, nullptr, nullptr, tPass::Selection, SelectionCommands);
    }
    Execute(SelectionCommands);
    HighlightLevel += 0.015f;
    if (HighlightLevel > 0.95f) HighlightLevel = 0.2f;
}

QImage tDirect3DDisplay::GrabFrame() {
    if (!Initialized) return {};
    int w = 0, h = 0;
    const std::vector<unsigned char> pixels = Device.ReadPixels(w, h);
    if (w <= 0 || h <= 0) return {};
    QImage image(w, h, QImage::Format_RGBA8888);
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels.data() + size_t(y) * size_t(w) * 4, size_t(w) * 4, image.scanLine(y));
    return image.convertToFormat(QImage::Format_RGB32);
}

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
    if (!writer.write(frame)) {
        ScreenShotError = "Could not write \"" + FileName + "\": " + writer.errorString().toStdString();
        return false;
    }
    return true;
}
