// The 3D display: owns the graphics device, meshes and textures and renders the object store each frame
// (object and selection passes, two state sets, anaglyph stereo, label boxes, texts and tags, screenshots).
#pragma once

#include "TavikBugReport.h"
#include "TavikCameraProcedures.h"
#include "TavikD3DXMath.h"
#include "TavikDrawList.h"
#include "TavikDrawListCache.h"
#include "TavikFrustum.h"
#include "TavikLruCache.h"
#include "TavikMeshLibrary.h"
#include "TavikObliqueView.h"
#include "TavikGLTexture.h"
#include "TavikGraphicsDevice.h"
#include "TavikObjectsProcedures.h"
#include "TavikPicking.h"
#include "TavikSceneProcedures.h"
#include "TavikScreenText.h"
#include "TavikTileRegion.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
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
    // Frees what frames make again when they need it: generated meshes, draw lists, rendered texts, scene
    // pictures and the grid textures (the context must be current). The last frame stays in the target
    // framebuffer; for one picture that is written once it is drawn.
    void ReleaseFrameCaches();

    // Replace the three plane grid textures (with the scene's PlaneWidth now) and the axes texture (with
    // its LineLength now), in the colours of the current theme. Each texture is painted when it is first
    // drawn after the call, so these need no current context and may be called before the device exists.
    void GeneratePlaneGridTexture(int AxeDescription);
    void GenerateAxesGridTexture();
    // The theme the grid textures are painted in; regenerate them after changing it.
    void SetDarkMode(bool Dark) { DarkMode = Dark; }
    bool IsDarkMode() const { return DarkMode; }

    // The textbook view (Schrägbild): set, frames and picking use its parallel projection, on squared paper
    // with axes, without stereo; empty, the camera's perspective. The camera itself is left alone.
    void SetObliqueCamera(const std::optional<tObliqueCamera>& Oblique) { ObliqueCamera = Oblique; }
    const std::optional<tObliqueCamera>& GetObliqueCamera() const { return ObliqueCamera; }
    // The projection and camera view frames and picking use now (of the textbook view when it is on).
    tMatrix4f CurrentProjection() const;
    tMatrix4f CurrentView() const;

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

    // Labels, boxes, texts and tags are sized for this many device pixels per screen point (high-DPI
    // screens); the view's size is given in device pixels.
    void SetDevicePixelRatio(double Ratio);
    double GetDevicePixelRatio() const { return PixelRatio; }

    // Statistics of the last frame, for tests and the benchmark.
    int LastFrameDrawCalls() const { return Device.DrawCallsThisFrame(); }
    long long LastFrameVertices() const { return Device.VerticesThisFrame(); }
    int LastFrameGLCalls() const { return Device.GLCallsThisFrame(); }
    // Object lists rebuilt for the last frame (only objects that changed are).
    size_t LastFrameListRebuilds() const { return Lists.RebuildsOfLastRefresh(); }
    tGraphicsDevice& GetDevice() { return Device; }
    // Meshes and triangle groups left out of the last frame's object pass because the view cannot see them.
    size_t LastFrameCulledItems() const { return CulledItems; }
    // When only the selection look's pulse changed since the last frame, a frame repaints just the pixels
    // the look can cover (the rest of the picture is the same and stays), and a frame that would show what
    // the last one shows paints nothing; these tell which part the last frame painted.
    bool LastFrameWasPartial() const { return LastFramePartial; }
    const tPixelRect& LastFrameRect() const { return LastFramePainted; }
    // The next frame paints the whole view (after the target's pixels were changed from outside).
    void RepaintWholeViewNext() { LastKey.Valid = false; }
    // Whether the first state set paints only the parts of the view where its pixels last: when that
    // promises to be cheaper (the default), always (for tests), or never (for comparison).
    enum class tFirstSetLimit { Never, WhenCheaper, Always };
    void SetFirstStateSetLimit(tFirstSetLimit Limit) { FirstSetLimit = Limit; }
    // The share of the painted pixels the last frame's first state set painted (0 … 1).
    double LastFrameFirstSetShare() const { return FirstSetShare; }

  private:
    enum class tPass { Objects, Selection };

    // One step of a pass, recorded once and then drawn for each state set and eye: a run of placed-mesh
    // instances, a run of triangles with their own material, or a text, tag or box on the screen.
    struct tCommand {
        enum class tKind { Meshes, Triangles, Text, Tag, Box } Kind = tKind::Meshes;
        const tDeviceMesh* Mesh = nullptr;
        const tGLTexture* Texture = nullptr;
        tFillMode Fill = tFillMode::Solid;
        size_t First = 0, Count = 0; // into Instances or Vertices
        std::string Text;
        tVector3f Position;
        tVector4f Color;
        bool Variable = false, SelectionColor = false;
        int BoxIndex = 0;
        // The pixels the command can paint (when Unbounded, any): known for texts, tags and boxes when
        // recorded, for the others once narrowed (TightenCover).
        tPixelRect Cover;
        bool Unbounded = true;
        bool MayPaint(const tPixelRect& Rect) const { return Unbounded || Cover.Meets(Rect); }
    };
    struct tCommandList {
        std::vector<tCommand> Commands;
        std::vector<tMeshInstance> Instances;
        std::vector<tMaterialVertex> Vertices;
        std::vector<std::string> VariableNames, InvalidNames;
        void Clear();
    };

    void Lights();
    void StateSet(bool First);
    void SetEyeView(const tVector3f& Eye, const tVector3f& Look);
    void ObjectPass();
    void SelectionPass();
    // The first state set of a frame (depth "always"). Its pixels last only where something translucent
    // lies, or a selection look, whose pixels in the two sets differ: everywhere else the second state
    // set paints whatever is nearest, as if the first had not been. So the first set paints just the parts
    // of the view (within Paint) that hold such pixels.
    void FirstStateSet(const tPixelRect& Paint);
    // At most this many parts, each painted with the commands that reach into it.
    static constexpr size_t kFirstSetParts = 8;
    // With more draws than this, one part.
    static constexpr size_t kFirstSetPartsDraws = 400;
    void RecordSelectionPass();
    // Narrows a mesh or triangle command's cover to the picture of its boxes or triangles.
    void TightenCover(const tCommandList& List, tCommand& Command);
    // The pulse level after a selection pass.
    void AdvancePulse();
    void RecordObjectPass();
    void RecordItems(const tObjectData& Object, const tDrawList& Items, const tMatrix4f* World,
                     const tBoundingSphere* Bounds, tPass Pass, tCommandList& Out);
    // Closed solids whose inside may be left out: the stock sphere, cube, capped cylinder and point
    // marker, frusta and extruded texts. (Tori keep it: a circle's ring seen through translucent spheres
    // looked different.)
    static bool IsClosedMesh(const tDrawItem& Item);
    bool SeenFromOutside(const tBoundingSphere& Bounds) const;
    void RecordMesh(const tObjectData& Object, const tDrawItem& Item, const tMatrix4f& World,
                    const tBoundingSphere& Bounds, tCommandList& Out);
    void RecordPrimitive(const tObjectData& Object, const tDrawItem& Item, tCommandList& Out);
    // Draws the commands; with Limit, only those that may paint pixels within it.
    void Execute(const tCommandList& List, const tPixelRect* Limit = nullptr);
    // The pixels a text, tag or box can paint (empty when it paints none).
    tPixelRect FlatItemRect(const tDrawItem& Item) const;
    void DrawBox(const tCommand& Box);
    void DrawTextAtPoint(const std::string& Text, const tVector3f& ScenePoint, const tVector4f& Color);
    void DrawTag(const std::string& Label, const tVector3f& ScenePoint);
    tDeviceMaterial DeviceMaterialOf(const tObjectData& Object, const tDrawItem& Item) const;
    const tGLTexture* SelectTexture(const std::string& TextureName);
    const tDeviceMesh* GeneratedMesh(const tDrawItem& Item);
    // How many pixels across a sphere appears (0 when it has no place or lies behind the eye).
    Single PixelSizeOf(const tBoundingSphere& Bounds) const;
    bool ProjectToScreen(const tVector3f& ScenePoint, int& X, int& Y) const;
    int Px(double Points) const; // screen points to device pixels, rounded
    void ReportRenderProblem(const std::string& Message);
    // Everything besides the pulse level that decides a frame's pixels.
    struct tFrameKey {
        bool Valid = false;
        tMatrix4f View, Projection;
        tViewport Viewport;
        unsigned int Framebuffer = 0;
        tVector4f Background, Ambient;
        tVector3f Attenuation;
        double Range = 0, PixelRatio = 1;
        std::vector<uint64_t> Lists;   // versions of the objects' lists in store order
        std::vector<uint8_t> Looks;    // selected and highlighted, per object
        bool operator==(const tFrameKey& Other) const;
    };
    tFrameKey CurrentFrameKey() const;
    // The pixels the selection looks can cover at the given pulse levels; false when that is unbounded.
    bool SelectionLookRect(std::initializer_list<Single> Levels, tPixelRect& Rect);
    void ReleaseResources();
    // The squared paper and axes behind the textbook view, painted again when the view changes.
    void DrawObliqueBackground();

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
    tDrawListCache Lists;
    tCommandList ObjectCommands, SelectionCommands;
    tFrameKey LastKey;
    Single LastFrameLevel = 0.2f;
    bool LastFramePartial = false;
    tPixelRect LastFramePainted;
    size_t CulledItems = 0;
    // The view volume the object pass is recorded for (none in stereo, where the eyes see around it), and
    // the screen the commands' pixels are judged on.
    std::unique_ptr<tFrustum> RecordFrustum;
    std::optional<tScreenCover> RecordCover;
    // Where the object pass paints translucent pixels (marked while it is recorded).
    std::optional<tTileRegion> BlendRegion;
    std::vector<tVector3f> FootprintCorners;
    std::vector<tScreenPoint> Footprint;
    // Marks the pixels an item whose colours let what lies beneath show can paint.
    void MarkBlending(const tDrawItem& Item, const tMatrix4f& World);
    tFirstSetLimit FirstSetLimit = tFirstSetLimit::WhenCheaper;
    double FirstSetShare = 1;
    double PixelRatio = 1;

    // What the grid textures are to show, fixed when they were last requested.
    struct tGridRequest {
        int AxeDescription = 1;
        int Units = 100; // PlaneWidth, or LineLength for the axes texture
        bool Dark = false;
    };
    tGridRequest PlaneGridRequest, AxesGridRequest;
    const tGLTexture* GridTexture(tGLTexturePtr& Slot, int Kind);

    std::optional<tObliqueCamera> ObliqueCamera;
    struct tBackgroundKey {
        tObliqueCamera Camera;
        int Width = 0, Height = 0, AxesDescription = 0, LineLength = 0;
        friend bool operator==(const tBackgroundKey&, const tBackgroundKey&) = default;
    };
    tBackgroundKey ObliqueBackgroundKey;
    tGLTexturePtr Texture_ObliqueBackground;

    std::array<std::unique_ptr<tDeviceMesh>, kStockMeshCount> Meshes;
    // Coarse twins of the round meshes for objects a few pixels thick (nullptr where there is none).
    std::array<std::unique_ptr<tDeviceMesh>, kStockMeshCount> CoarseMeshes;
    // Thin twins of the cones and tubes for objects thinner still.
    std::array<std::unique_ptr<tDeviceMesh>, kStockMeshCount> ThinMeshes;
    // Frustums, tori and 3D texts on the device; those of the current frame always stay.
    tLruCache<tGeneratedMeshKey, std::unique_ptr<tDeviceMesh>, tGeneratedMeshKeyHash> GeneratedMeshes{128};
    tGLTexturePtr Texture_LabelVariable, Texture_ObjectInvalid;
    tGLTexturePtr Texture_Gridxy, Texture_Gridxz, Texture_Gridyz, Texture_GridAxes;
    // Slot k holds picture number k + 1 of the catalog; painted on first use.
    std::array<tGLTexturePtr, 100> Texture_Pictures;
    std::vector<tGLTexturePtr> Texture_Tags;
    // Replaced textures, freed at the start of the next frame when the context is current.
    std::vector<tGLTexturePtr> RetiredTextures;
};
