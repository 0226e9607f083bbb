// The graphics device of the 3D view: transforms, render states, material, two lights, one texture stage,
// meshes, a scratch vertex buffer for hand-built primitives and screen-space quads, over OpenGL 3.3 core.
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
};

struct tDeviceLight {
    tVector3f Position; // in view coordinates (the frame the view matrix is applied to)
    tVector4f Diffuse, Specular, Ambient;
    Single Range = 0;
    tVector3f Attenuation; // constant, linear, quadratic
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
};

// A mesh uploaded to the device; drawn subset by subset.
class tDeviceMesh {
  public:
    tDeviceMesh(QOpenGLFunctions_3_3_Core& Gl, const tMesh& Mesh);
    ~tDeviceMesh();
    tDeviceMesh(const tDeviceMesh&) = delete;
    tDeviceMesh& operator=(const tDeviceMesh&) = delete;

    int SubsetCount() const { return static_cast<int>(Subsets.size()); }
    const tMesh& Source() const { return Geometry; }

  private:
    friend class tGraphicsDevice;
    QOpenGLFunctions_3_3_Core& Gl;
    tMesh Geometry; // kept for ray tests against the placed mesh
    std::vector<tMeshSubset> Subsets;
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
    void DrawPrimitive(tPrimitiveType Type, const tDeviceVertex* Vertices, int VertexCount);

    // A textured rectangle in pixels of the viewport (left, top, width, height), tinted with Color; its alpha
    // is texture × colour. Depth test, lighting and culling are off for it, the colour write mask applies.
    void DrawScreenQuad(const tGLTexture& Texture, float Left, float Top, float Width, float Height,
                        const tVector4f& Color);

    // The pixels of the target framebuffer's viewport, top row first, as opaque RGBA.
    std::vector<unsigned char> ReadPixels(int& Width, int& Height);

    // Anisotropic filtering for mipmapped textures: 8 on graphics hardware, 1 on software rasterisers,
    // where it costs more than it shows.
    float TextureAnisotropy() const { return Anisotropy; }

    // Number of draw calls since the last Clear with colour (for tests and statistics).
    int DrawCallsThisFrame() const { return DrawCalls; }

  private:
    void ApplyStates(bool VertexColor, const tMatrix4f& World, const tMatrix4f& View,
                     const tMatrix4f& Projection);
    GLint Uniform(const char* Name);

    GLuint Program = 0;
    GLuint ScratchVao = 0, ScratchVbo = 0;
    size_t ScratchCapacity = 0;
    GLuint TargetFramebuffer = 0;
    tViewport Viewport;
    tMatrix4f World = MatrixIdentity(), View = MatrixIdentity(), Projection = MatrixIdentity();
    tRenderStates CurrentStates;
    tDeviceMaterial CurrentMaterial;
    tDeviceLight Lights[2];
    bool LightEnabled[2] = {false, false};
    const tGLTexture* CurrentTexture = nullptr;
    int DrawCalls = 0;
    float Anisotropy = 1;

    struct tUniforms {
        GLint WorldView, Projection, NormalMatrix, Lighting, VertexColor, SpecularEnable, NormalizeNormals;
        GLint MatAmbient, MatDiffuse, MatSpecular, MatEmissive, MatPower, GlobalAmbient;
        GLint LightEnabled[2], LightPosition[2], LightDiffuse[2], LightSpecular[2], LightAmbient[2],
            LightRange[2], LightAttenuation[2];
        GLint Texture, HasTexture, TextureAlpha, AlphaTest, AlphaReference;
    } U{};
};
