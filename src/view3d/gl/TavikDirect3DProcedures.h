// The 3D display: owns the graphics device, meshes and textures and renders the object store each frame
// (object and selection passes, two state sets, anaglyph stereo, label boxes, texts and tags, screenshots).
#pragma once

#include "TavikBugReport.h"
#include "TavikCameraProcedures.h"
#include "TavikD3DXMath.h"
#include "TavikDrawList.h"
#include "TavikGLTexture.h"
#include "TavikGraphicsDevice.h"
#include "TavikObjectsProcedures.h"
#include "TavikPicking.h"
#include "TavikSceneProcedures.h"
#include "TavikScreenText.h"

#include <QImage>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

class tDirect3DDisplay {
  public:
    // Results of InitDirect3D.
    static constexpr int kInitOk = 0;
    static constexpr int kInitNoDevice = 3;

    tDirect3DDisplay(tObjectControls& Objects, tScene& Scene, tCamera& Camera, tBugReport& BugReport);
    // The OpenGL context the display was initialised in must be current.
    ~tDirect3DDisplay();
    tDirect3DDisplay(const tDirect3DDisplay&) = delete;
    tDirect3DDisplay& operator=(const tDirect3DDisplay&) = delete;

    // Creates the device resources in the current OpenGL context (3.3 core) for a view of Width × Height:
    // meshes, label-box and tag textures and the grid textures. The picture textures are painted when an
    // object first wears them. Returns kInitOk, or kInitNoDevice when the context cannot serve as device
    // (the reason is in GetInitError). Calling it again rebuilds everything.
    int InitDirect3D(int Width, int Height);
    const std::string& GetInitError() const { return InitError; }
    // Frees every resource (the context must be current); returns true.
    bool CloseDirect3D();
    bool IsInitialized() const { return Initialized; }

    // The framebuffer frames go to (0: the surface's own); a widget passes its framebuffer object.
    void SetTargetFramebuffer(unsigned int Framebuffer) { Device.SetTargetFramebuffer(Framebuffer); }
    // The panel size; the viewport and the projection's aspect follow it.
    void SetDisplayDimensions(int Width, int Height);
    // Renders one frame into the target framebuffer. An empty store clears the view to the background.
    void RenderScene();

    // Writes the last rendered frame: PNG when the name ends in ".png" (any case), a Windows bitmap
    // otherwise. False when the frame cannot be read or the file cannot be written; GetScreenShotError
    // then says why.
    bool SaveScreenShot(const std::string& FileName);
    const std::string& GetScreenShotError() const { return ScreenShotError; }
    // The last rendered frame as a picture (the context must be current).
    QImage GrabFrame();

    // Replace the three plane grid textures (with the scene's PlaneWidth now) and the axes texture (with
    // its LineLength now), in the colours of the current theme. Each texture is painted when it is first
    // drawn after the call, so these need no current context and may be called before the device exists.
    void GeneratePlaneGridTexture(int AxeDescription);
    void GenerateAxesGridTexture();
    // The theme the grid textures are painted in; regenerate them after changing it.
    void SetDarkMode(bool Dark) { DarkMode = Dark; }
    bool IsDarkMode() const { return DarkMode; }

    // Picking: the objects under pixel (x, y) of the view, tested on the CPU against the pick shapes of
    // the object pass with the current camera (needs no context). Afterwards GetPickedItemsCount is the
    // number of hits and GetPickedItemNames lists the hit names in store order, once per hit.
    void StartPicking(int MousePosx, int MousePosy);
    int GetPickedItemsCount() const { return PickingHitCounter; }
    void GetPickedItemNames(std::vector<std::string>& PickedItemsList) const;
    bool PickingInProgress = false;
    tVector3f PickingRayOrigin{}, PickingRayDirection{};
    int PickingHitCounter = 0;
    std::vector<std::string> PickingObjectList;

    // Pulse of the selection look, 0.2 … 0.95.
    Single HighlightLevel = 0.2f;
    int D3DDisplayWidth = 0;
    int D3DDisplayHeight = 0;
    tMatrix4f MatView = MatrixIdentity();
    tMatrix4f MatProj = MatrixIdentity();
    tMatrix4f MatWorld = MatrixIdentity();
    // Visible variables and invalid objects drawn in the current pass, in drawing order (their box slots).
    std::vector<std::string> ObjectVariableNameCounter;
    std::vector<std::string> InvalidObjectNameCounter;

    // Statistics of the last frame, for tests and the benchmark.
    int LastFrameDrawCalls() const { return Device.DrawCallsThisFrame(); }
    tGraphicsDevice& GetDevice() { return Device; }

  private:
    enum class tPass { Objects, Selection };

    void Lights();
    void StateSet(bool First);
    void SetEyeView(const tVector3f& Eye, const tVector3f& Look);
    void ObjectPass();
    void SelectionPass();
    void DrawItems(const tObjectData& Object, const tDrawList& Items, tPass Pass);
    void DrawMeshItem(const tObjectData& Object, const tDrawItem& Item);
    void DrawPrimitiveItem(const tObjectData& Object, const tDrawItem& Item);
    void DrawBox(const tDrawItem& Item, tPass Pass, bool Variable);
    void DrawTextAtPoint(const std::string& Text, const tVector3f& ScenePoint, const tVector4f& Color);
    void DrawTag(const std::string& Label, const tVector3f& ScenePoint);
    void DrawPlacedMesh(const tDeviceMesh& Mesh, bool CullOnce);
    void ApplyMaterial(const tObjectData& Object, const tDrawItem& Item);
    const tGLTexture* SelectTexture(const std::string& TextureName);
    const tDeviceMesh& GeneratedMesh(tDrawItemKind Kind, Single A, Single B, Single C);
    bool ProjectToScreen(const tVector3f& ScenePoint, int& X, int& Y) const;
    void ReportRenderProblem(const std::string& Message);
    void ReleaseResources();

    tObjectControls& Objects;
    tScene& Scene;
    tCamera& Camera;
    tBugReport& BugReport;

    tGraphicsDevice Device;
    std::unique_ptr<tScreenText> Text;
    bool Initialized = false;
    bool DarkMode = false;
    bool RenderProblemReported = false;
    bool GreyMaterials = false;
    std::string InitError;
    std::string ScreenShotError;
    tDrawSizes Sizes{};
    tDrawList Items;
    tPicker Picker;

    // What the grid textures are to show, fixed when they were last requested.
    struct tGridRequest {
        int AxeDescription = 1;
        int Units = 100; // PlaneWidth, or LineLength for the axes texture
        bool Dark = false;
    };
    tGridRequest PlaneGridRequest, AxesGridRequest;
    const tGLTexture* GridTexture(tGLTexturePtr& Slot, int Kind);

    std::array<std::unique_ptr<tDeviceMesh>, kStockMeshCount> Meshes;
    std::map<std::tuple<int, Single, Single, Single>, std::unique_ptr<tDeviceMesh>> GeneratedMeshes;
    tGLTexturePtr Texture_LabelVariable, Texture_ObjectInvalid;
    tGLTexturePtr Texture_Gridxy, Texture_Gridxz, Texture_Gridyz, Texture_GridAxes;
    // Slot k holds picture number k + 1 of the catalog; painted on first use.
    std::array<tGLTexturePtr, 100> Texture_Pictures;
    std::vector<tGLTexturePtr> Texture_Tags;
    // Replaced textures, freed at the start of the next frame when the context is current.
    std::vector<tGLTexturePtr> RetiredTextures;
};
