// The graphics device of the 3D view: transforms, render states, material, two lights, one texture stage,
// meshes drawn one by one or as runs of instances, a scratch vertex buffer for hand-built primitives and
// screen-space quads, over OpenGL 3.3 core. It remembers what OpenGL was last told and sends a state or a
// uniform only when it changes.
#pragma once

#include "TavikD3DXMath.h"
#include "TavikData.h"
#include "TavikGLTexture.h"
#include "TavikMeshes.h"

#include <QOpenGLFunctions_3_3_Core>

#include <memory>
#include <string>
#include <vector>

// A vertex of a hand-built primitive: position, normal, colour with alpha, one texture coordinate pair.
struct tDeviceVertex {
    tVector3f Position;
    tVector3f Normal;
    tVector4f Color{1, 1, 1, 1};
    Single u = 0, v = 0;
};

// A vertex of hand-built triangles that carry their own material, so that the triangles of many objects
// go out in one draw: Diffuse is the vertex colour; Cull says which screen winding is dropped (a tCullMode).
struct tMaterialVertex {
    tVector3f Position;
    tVector3f Normal;
    tVector4f Diffuse;
    Single u = 0, v = 0;
    tVector4f Ambient;
    tVector4f Specular;
    Single Power = 0;
    Single Cull = 0;
};

enum class tPrimitiveType { TriangleList, TriangleStrip, TriangleFan };
// Which screen winding is removed: faces that appear counter-clockwise (the default, removing back faces),
// clockwise, or none.
enum class tCullMode { None, Clockwise, CounterClockwise };
enum class tDepthFunction { Always, LessEqual };
enum class tFillMode { Solid, Wireframe };
enum class tTransformKind { World, View, Projection };

struct tDeviceMaterial {
    tVector4f Ambient, Diffuse, Specular, Emissive;
    Single Power = 0;
    friend bool operator==(const tDeviceMaterial&, const tDeviceMaterial&) = default;
};

// One placed copy of a mesh in a run of instances, laid out as the shader reads it (ten vec4): the columns
// of the placement, the columns of its normal transform, the material and which screen winding to drop.
struct tMeshInstance {
    float World[3][4];
    float Normal[3][4];
    tVector4f Ambient, Diffuse, Specular;
    float Power = 0, Cull = 0;
    float Alone = 0; // for whoever records runs; the shader ignores it
    float Unused = 0;
};
static_assert(sizeof(tMeshInstance) == 160, "the shader reads ten vec4 per instance");
tMeshInstance MakeMeshInstance(const tMatrix4f& World, const tDeviceMaterial& Material, tCullMode Cull);

struct tDeviceLight {
    tVector3f Position; // in view coordinates (the frame the view matrix is applied to)
    tVector4f Diffuse, Specular, Ambient;
    Single Range = 0;
    tVector3f Attenuation; // constant, linear, quadratic
    friend bool operator==(const tDeviceLight&, const tDeviceLight&) = default;
};

struct tRenderStates {
    bool DepthTest = true;
    bool DepthWrite = true;
    tDepthFunction DepthFunction = tDepthFunction::LessEqual;
    tCullMode Cull = tCullMode::CounterClockwise;
    tFillMode Fill = tFillMode::Solid;
    bool AlphaBlend = false; // source alpha / inverse source alpha
    bool AlphaTest = false;  // passes alpha ≥ AlphaReference (0 … 255)
    int AlphaReference = 0;
    bool Lighting = true;
    bool SpecularEnable = false;
    bool NormalizeNormals = false;
    bool WriteRed = true, WriteGreen = true, WriteBlue = true;
    bool TextureAlphaFromDiffuse = false; // stage 0 alpha: diffuse alone instead of texture × diffuse
    tVector3f GlobalAmbient;              // 0 … 1 per channel
    bool GreyColours = false;             // every colour drawn as its grey value (anaglyph glasses)
    friend bool operator==(const tRenderStates&, const tRenderStates&) = default;
};

// A mesh uploaded to the device; drawn subset by subset.
class tDeviceMesh {
  public:
    tDeviceMesh(QOpenGLFunctions_3_3_Core& Gl, const tMesh& Mesh);
    ~tDeviceMesh();
    tDeviceMesh(const tDeviceMesh&) = delete;
    tDeviceMesh& operator=(const tDeviceMesh&) = delete;

    int SubsetCount() const { return static_cast<int>(Subsets.size()); }
    // Indices of all subsets together.
    size_t IndexCount() const;
    // The box around its vertices, in its own coordinates.
    const tVector3f& Low() const { return LowCorner; }
    const tVector3f& High() const { return HighCorner; }

  private:
    friend class tGraphicsDevice;
    QOpenGLFunctions_3_3_Core& Gl;
    std::vector<tMeshSubset> Subsets;
    tVector3f LowCorner, HighCorner;
    GLuint Vao = 0, Vbo = 0, Ibo = 0;
};

class tGraphicsDevice : public QOpenGLFunctions_3_3_Core {
  public:
    tGraphicsDevice() = default;
    ~tGraphicsDevice();
    tGraphicsDevice(const tGraphicsDevice&) = delete;
    tGraphicsDevice& operator=(const tGraphicsDevice&) = delete;

    // Needs a current OpenGL 3.3 core context; false with a reason when the functions or the program
    // cannot be had.
    bool Initialize(std::string& Error);
    // Frees the program and buffers (the context must be current).
    void Release();
    bool IsInitialized() const { return Program != 0; }

    // The framebuffer frames are drawn into (0 = the default one of the surface).
    void SetTargetFramebuffer(GLuint Framebuffer) { TargetFramebuffer = Framebuffer; }
    GLuint GetTargetFramebuffer() const { return TargetFramebuffer; }
    void SetViewport(const tViewport& Viewport);
    const tViewport& GetViewport() const { return Viewport; }
    // Limits clears and draws to the pixels Left … Right − 1, Top … Bottom − 1 of the viewport (y downwards);
    // SetScissor(false) lifts the limit.
    void SetScissor(bool Enable, int Left = 0, int Top = 0, int Right = 0, int Bottom = 0);

    // Clears the colour (to an opaque colour given as 0 … 255 channels) and/or the depth buffer,
    // whatever the colour write mask says.
    void Clear(bool Color, bool Depth, int Red, int Green, int Blue, float DepthValue);

    void SetTransform(tTransformKind Kind, const tMatrix4f& Matrix);
    const tMatrix4f& GetTransform(tTransformKind Kind) const;

    tRenderStates& States() { return CurrentStates; }
    void SetMaterial(const tDeviceMaterial& Material) { CurrentMaterial = Material; }
    const tDeviceMaterial& GetMaterial() const { return CurrentMaterial; }
    void SetLight(int Index, const tDeviceLight& Light);
    void LightEnable(int Index, bool Enable);
    // nullptr clears stage 0.
    void SetTexture(const tGLTexture* Texture) { CurrentTexture = Texture; }

    void DrawMeshSubset(const tDeviceMesh& Mesh, int Subset);
    // Every subset of the mesh for each instance in turn (instance by instance, as separate draws would),
    // with the instances' own placement, material and dropped winding; the current world transform and
    // material do not apply. The view and projection do.
    void DrawMeshInstances(const tDeviceMesh& Mesh, const tMeshInstance* Instances, int Count);
    void DrawPrimitive(tPrimitiveType Type, const tDeviceVertex* Vertices, int VertexCount);
    // Triangles (three vertices each) with their own material per vertex, under the current transforms.
    void DrawMaterialTriangles(const tMaterialVertex* Vertices, int VertexCount);

    // A textured rectangle in pixels of the viewport (left, top, width, height), tinted with Color; its alpha
    // is texture × colour. Depth test, lighting and culling are off for it, the colour write mask applies.
    void DrawScreenQuad(const tGLTexture& Texture, float Left, float Top, float Width, float Height,
                        const tVector4f& Color);

    // The pixels of the target framebuffer's viewport, top row first, as opaque RGBA.
    std::vector<unsigned char> ReadPixels(int& Width, int& Height);
    // The same pixels as 32-bit words 0xffRRGGBB (the layout of an opaque 32-bit picture), written straight
    // into Rows: as many rows as the viewport is high, BytesPerRow apart, each at least its width × 4 bytes.
    void ReadOpaquePixels(unsigned char* Rows, size_t BytesPerRow);

    // Anisotropic filtering for mipmapped textures: 8 on graphics hardware, 1 on software rasterisers,
    // where it costs more than it shows.
    float TextureAnisotropy() const { return Anisotropy; }

    // Draw calls and OpenGL calls since the last Clear with colour (for tests and statistics).
    int DrawCallsThisFrame() const { return DrawCalls; }
    int GLCallsThisFrame() const { return GLCalls; }
    // Limited, each portion of queued work waits until the one before it is done: less memory for large
    // frames, at some cost in time when pixel work and vertex work take turns (for one-shot pictures).
    void SetQueueLimited(bool Limited) { QueueLimited = Limited; }
    // For pictures drawn once: every draw goes through the one program that takes the vertex source from a
    // uniform and keeps the discards and the blending it asks for, so that the fewest shader variants are
    // compiled (in one frame each costs more time and memory than it saves).
    void SetFewVariants(bool Few) { FewVariants = Few; }
    // Vertices sent through the vertex stage this frame (indices × instances for indexed draws).
    long long VerticesThisFrame() const { return Vertices; }
    // Forget what OpenGL was told (after someone else used the context), so that everything is sent again.
    void InvalidateStateCache();

    // Draws that need no discard (the rasteriser culls, no alpha can fail the test) since the last Clear
    // with colour.
    int PlainDrawsThisFrame() const { return PlainDraws; }

  private:
    enum class tVertexSource { Placed, VertexColour, VertexMaterial, Instances };
    // FragmentCull: the fragment shader drops a winding the rasteriser does not cull. MinAlpha: the least
    // alpha of the draw's colours (before any texture). A draw that may drop fragments (a winding, or an
    // alpha test that may fail) keeps the discards; otherwise it goes through the program without them.
    // False when no program can be had for the draw (it is then left out).
    bool ApplyStates(tVertexSource Source, const tMatrix4f& World, const tMatrix4f& View,
                     const tMatrix4f& Projection, tCullMode HardwareCull, bool FragmentCull, float MinAlpha);
    // Opaque: every fragment has full alpha, so blending would change nothing.
    void ApplyFixedStates(tCullMode HardwareCull, bool Opaque);
    // Whether the alpha test may drop a fragment whose alpha is at least MinAlpha (before any texture).
    bool AlphaTestMayFail(float MinAlpha) const;
    void BindVertexArray(GLuint Vao);
    void BindTexture(const tGLTexture* Texture);
    void StreamVertices(const void* Data, size_t Bytes);
    // Counts a draw's vertices and flushes the queued work now and then.
    void Submitted(long long VertexCount);
    struct tProgram;
    bool BuildProgram(tProgram& P, GLuint VertexShader, GLuint FragmentShader, std::string& Error);
    // The program for a draw, linked when first asked for; nullptr when none can be had.
    tProgram* ProgramFor(tVertexSource Source, bool Discards);
    void ReleasePrograms();
    void UseProgram(tProgram& P);
    void SetUniform(GLint Location, int Value, int& Shadow);
    void SetUniform(GLint Location, float Value, float& Shadow);
    void SetUniform(GLint Location, const tVector4f& Value, tVector4f& Shadow);
    void SetUniform(GLint Location, const tVector3f& Value, tVector3f& Shadow);

    GLuint Program = 0; // the program with discards (0: not initialised)
    GLuint ScratchVao = 0, ScratchVbo = 0, MaterialVao = 0;
    size_t ScratchCapacity = 0, ScratchUsed = 0;
    // The triangles of a draw that are kept after those facing the dropped way are left out.
    std::vector<tMaterialVertex> KeptVertices;
    GLuint InstanceBuffer = 0;
    size_t InstanceCapacity = 0, InstanceUsed = 0;
    int MaxInstancesPerDraw = 64;
    GLint InstanceAlignment = 256;
    GLuint TargetFramebuffer = 0;
    tViewport Viewport;
    bool ScissorOn = false;
    int ScissorRect[4] = {0, 0, 0, 0}; // GL window coordinates: x, y (from the bottom), width, height
    tMatrix4f World = MatrixIdentity(), View = MatrixIdentity(), Projection = MatrixIdentity();
    tRenderStates CurrentStates;
    tDeviceMaterial CurrentMaterial;
    tDeviceLight Lights[2];
    bool LightEnabled[2] = {false, false};
    const tGLTexture* CurrentTexture = nullptr;
    int DrawCalls = 0;
    int PlainDraws = 0;
    int GLCalls = 0;
    long long Vertices = 0;
    long long VerticesSinceFlush = 0;
    static constexpr long long kVerticesPerFlush = 16384;
    // Smaller portions when the queue is limited (one-shot pictures, where memory counts): the many small
    // shapes of a large project spread a portion's triangles over many tiles, each holding memory of its own.
    static constexpr long long kVerticesPerLimitedFlush = 12288;
    // The fence after the portion of work handed over last when the queue is limited (see Submitted), and
    // how long to wait for it at most before going on regardless.
    bool QueueLimited = false;
    bool FewVariants = false;
    GLsync PortionFence = nullptr;
    static constexpr GLuint64 kPortionWaitNanoseconds = 1'000'000'000;
    float Anisotropy = 1;

    struct tUniforms {
        GLint WorldView, Projection, NormalMatrix, View, ViewNormal, Source, Lighting, SpecularEnable,
            NormalizeNormals, Grey;
        GLint MatAmbient, MatDiffuse, MatSpecular, MatEmissive, MatPower, GlobalAmbient;
        GLint LightEnabled[2], LightPosition[2], LightDiffuse[2], LightSpecular[2], LightAmbient[2],
            LightRange[2], LightAttenuation[2];
        GLint Texture, HasTexture, TextureAlpha, AlphaTest, AlphaReference;
    };
    // What a program's uniforms were last set to; Known false: nothing is known (send everything).
    struct tSentUniforms {
        bool Known = false;
        tMatrix4f WorldView, Projection, View;
        int Source = -1, Lighting = -1, Specular = -1, Normalize = -1, Grey = -1, HasTexture = -1,
            TextureAlpha = -1, AlphaTest = -1;
        float AlphaReference = -1, Power = -1;
        tVector4f Ambient{-1, -1, -1, -1}, Diffuse{-1, -1, -1, -1}, Specular4{-1, -1, -1, -1},
            Emissive{-1, -1, -1, -1};
        tVector3f GlobalAmbient{-1, -1, -1};
        int LightEnabled[2] = {-1, -1};
        tVector3f LightPosition[2]{{-1, -1, -1}, {-1, -1, -1}};
        tDeviceLight Light[2];
        bool LightKnown[2] = {false, false};
    };
    struct tProgram {
        GLuint Id = 0;
        bool Failed = false; // it would not link
        tUniforms U{};
        tSentUniforms Sent;
    };
    // Per vertex source: without discards (for draws that drop no fragment) and with them (always right);
    // the last row takes the source from a uniform (for pictures drawn once, see SetFewVariants).
    static constexpr int kVertexSources = 4;
    static constexpr int kAnySource = kVertexSources;
    tProgram Programs[kVertexSources + 1][2];
    GLuint VertexShaders[kVertexSources + 1] = {};
    GLuint FragmentShaders[2] = {}; // without and with discards
    template <typename F> void ForEachProgram(F Do) {
        for (auto& bySource : Programs)
            for (tProgram& p : bySource) Do(p);
    }

    // What OpenGL was last told of the context's state; Known false: nothing is known (send everything).
    struct tSent {
        bool Known = false;
        GLuint Vao = 0, TextureId = 0, Program = 0;
        bool DepthTest = false, DepthWrite = false, Blend = false, CullEnabled = false;
        GLenum DepthFunction = 0, CullFace = 0, PolygonMode = 0;
        bool Mask[3] = {false, false, false};
    } Sent;
    // Forgets what was sent: states and both programs' uniforms.
    void ForgetSent();
};
