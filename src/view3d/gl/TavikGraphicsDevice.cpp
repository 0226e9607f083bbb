// The graphics device of the 3D view: transforms, render states, material, two lights, one texture stage,
// meshes, a scratch vertex buffer for hand-built primitives and screen-space quads, over OpenGL 3.3 core.
#include "TavikGraphicsDevice.h"

#include "TavikGraphicsShaders.h"
#include "TavikScreenFacing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

GLuint CompileShader(QOpenGLFunctions_3_3_Core& gl, GLenum type, const char* source, std::string& error) {
    const GLuint shader = gl.glCreateShader(type);
    gl.glShaderSource(shader, 1, &source, nullptr);
    gl.glCompileShader(shader);
    GLint ok = 0;
    gl.glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        gl.glGetShaderInfoLog(shader, sizeof log - 1, nullptr, log);
        error = std::string("shader compilation failed: ") + log;
        gl.glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The normal transform of a row-vector matrix, as the matrix GLSL must see (uploaded transposed): the
// inverse of the upper 3×3, computed as cofactors over the determinant's sign so that it stays defined for
// flattened (zero-scaled) placements.
void NormalMatrix(const tMatrix4f& m, float out[9]) {
    const double a[3][3] = {{m.m[0][0], m.m[0][1], m.m[0][2]},
                            {m.m[1][0], m.m[1][1], m.m[1][2]},
                            {m.m[2][0], m.m[2][1], m.m[2][2]}};
    double cof[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            cof[i][j] = a[i1][j1] * a[i2][j2] - a[i1][j2] * a[i2][j1];
        }
    }
    const double det = a[0][0] * cof[0][0] + a[0][1] * cof[0][1] + a[0][2] * cof[0][2];
    const double sign = det < 0 ? -1.0 : 1.0;
    // inverse = adjugate / det = cofᵀ / det; GLSL must see the inverse, so upload it row-major with
    // transpose.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out[i * 3 + j] = static_cast<float>(sign * cof[j][i]);
}

} // namespace

tMeshInstance MakeMeshInstance(const tMatrix4f& World, const tDeviceMaterial& Material, tCullMode Cull) {
    tMeshInstance i{};
    // Column j of the placement: the j-th coordinate of a placed point is its dot product with (p, 1).
    for (int j = 0; j < 3; ++j)
        for (int r = 0; r < 4; ++r) i.World[j][r] = World.m[r][j];
    float normal[9];
    NormalMatrix(World, normal); // rows of the transform GLSL must see, i.e. the columns of n · N
    for (int j = 0; j < 3; ++j) {
        for (int r = 0; r < 3; ++r) i.Normal[j][r] = normal[j * 3 + r];
        i.Normal[j][3] = 0;
    }
    i.Ambient = Material.Ambient;
    i.Diffuse = Material.Diffuse;
    i.Specular = Material.Specular;
    i.Power = Material.Power;
    i.Cull = static_cast<float>(static_cast<int>(Cull));
    return i;
}

tDeviceMesh::tDeviceMesh(QOpenGLFunctions_3_3_Core& Gl, const tMesh& Mesh)
    : Gl(Gl), Subsets(Mesh.Subsets) {
    if (Subsets.empty()) Subsets.push_back({0, static_cast<uint32_t>(Mesh.Indices.size())});
    for (size_t i = 0; i < Mesh.Vertices.size(); ++i) {
        const tVector3f& p = Mesh.Vertices[i].Position;
        if (i == 0) LowCorner = HighCorner = p;
        LowCorner = {std::min(LowCorner.x, p.x), std::min(LowCorner.y, p.y), std::min(LowCorner.z, p.z)};
        HighCorner = {std::max(HighCorner.x, p.x), std::max(HighCorner.y, p.y), std::max(HighCorner.z, p.z)};
    }
    // Meshes are made in the middle of frames; the binding the device relies on is put back afterwards.
    GLint previous = 0;
    Gl.glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &previous);
    Gl.glGenVertexArrays(1, &Vao);
    Gl.glGenBuffers(1, &Vbo);
    Gl.glGenBuffers(1, &Ibo);
    Gl.glBindVertexArray(Vao);
    Gl.glBindBuffer(GL_ARRAY_BUFFER, Vbo);
    Gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(Mesh.Vertices.size() * sizeof(tMeshVertex)),
                    Mesh.Vertices.data(), GL_STATIC_DRAW);
    Gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Ibo);
    Gl.glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(Mesh.Indices.size() * sizeof(uint32_t)),
                    Mesh.Indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(tMeshVertex);
    Gl.glEnableVertexAttribArray(0);
    Gl.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                             reinterpret_cast<void*>(offsetof(tMeshVertex, Position)));
    Gl.glEnableVertexAttribArray(1);
    Gl.glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                             reinterpret_cast<void*>(offsetof(tMeshVertex, Normal)));
    Gl.glDisableVertexAttribArray(2);
    Gl.glEnableVertexAttribArray(3);
    Gl.glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                             reinterpret_cast<void*>(offsetof(tMeshVertex, u)));
    Gl.glBindVertexArray(GLuint(previous));
}

size_t tDeviceMesh::IndexCount() const {
    size_t n = 0;
    for (const tMeshSubset& s : Subsets) n += s.IndexCount;
    return n;
}

tDeviceMesh::~tDeviceMesh() {
    Gl.glDeleteBuffers(1, &Ibo);
    Gl.glDeleteBuffers(1, &Vbo);
    Gl.glDeleteVertexArrays(1, &Vao);
}

tGraphicsDevice::~tGraphicsDevice() {
    Release();
}

bool tGraphicsDevice::Initialize(std::string& Error) {
    if (Program) return true;
    if (!initializeOpenGLFunctions()) {
        Error = "OpenGL 3.3 core functions are not available";
        return false;
    }
    // As many instance records per draw as a uniform block holds (at most 256).
    GLint blockSize = 16384;
    glGetIntegerv(GL_MAX_UNIFORM_BLOCK_SIZE, &blockSize);
    MaxInstancesPerDraw = std::clamp(int(blockSize / GLint(sizeof(tMeshInstance))), 1, 256);
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &InstanceAlignment);
    InstanceAlignment = std::max<GLint>(InstanceAlignment, 16);
    // A program per vertex source, each with and without discards; the two of a source share the one compiled
    // vertex shader, so that a draw lands on the same depths in either. The shaders are compiled here, the
    // programs linked when first used (most frames use a few of them); the one for runs of instances with
    // discards is linked now, so that a context that cannot link them is known at once.
    bool built = true;
    for (int source = 0; source <= kAnySource && built; ++source) {
        const std::string vertexSource = SceneVertexShader(MaxInstancesPerDraw, source == kAnySource ? -1 : source);
        VertexShaders[source] = CompileShader(*this, GL_VERTEX_SHADER, vertexSource.c_str(), Error);
        built = VertexShaders[source] != 0;
    }
    for (int discards = 0; discards < 2 && built; ++discards) {
        const std::string fragmentSource = SceneFragmentShader(discards == 1);
        FragmentShaders[discards] = CompileShader(*this, GL_FRAGMENT_SHADER, fragmentSource.c_str(), Error);
        built = FragmentShaders[discards] != 0;
    }
    const int instances = static_cast<int>(tVertexSource::Instances);
    built = built && BuildProgram(Programs[instances][1], VertexShaders[instances], FragmentShaders[1], Error);
    if (!built) {
        ReleasePrograms();
        return false;
    }
    Program = Programs[instances][1].Id;

    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string rendererName = renderer ? renderer : "";
    const bool software = rendererName.find("llvmpipe") != std::string::npos ||
                          rendererName.find("softpipe") != std::string::npos ||
                          rendererName.find("SwiftShader") != std::string::npos;
    Anisotropy = software ? 1.0f : 8.0f;

    glGenBuffers(1, &ScratchVbo);
    glGenVertexArrays(1, &ScratchVao);
    glBindVertexArray(ScratchVao);
    glBindBuffer(GL_ARRAY_BUFFER, ScratchVbo);
    GLsizei stride = sizeof(tDeviceVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(tDeviceVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(tDeviceVertex, Normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(tDeviceVertex, Color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(tDeviceVertex, u)));
    // Triangles with their own material share the scratch buffer with another layout.
    glGenVertexArrays(1, &MaterialVao);
    glBindVertexArray(MaterialVao);
    glBindBuffer(GL_ARRAY_BUFFER, ScratchVbo);
    stride = sizeof(tMaterialVertex);
    auto attribute = [&](GLuint index, GLint size, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, offsetof(tMaterialVertex, Position));
    attribute(1, 3, offsetof(tMaterialVertex, Normal));
    attribute(2, 4, offsetof(tMaterialVertex, Diffuse));
    attribute(3, 2, offsetof(tMaterialVertex, u));
    attribute(4, 4, offsetof(tMaterialVertex, Ambient));
    attribute(5, 4, offsetof(tMaterialVertex, Specular));
    attribute(6, 2, offsetof(tMaterialVertex, Power));
    glBindVertexArray(0);
    ScratchCapacity = ScratchUsed = 0;
    glGenBuffers(1, &InstanceBuffer);
    InstanceCapacity = InstanceUsed = 0;
    glFrontFace(GL_CCW);
    ForgetSent();
    return true;
}

bool tGraphicsDevice::BuildProgram(tProgram& P, GLuint VertexShader, GLuint FragmentShader, std::string& Error) {
    P.Id = glCreateProgram();
    glAttachShader(P.Id, VertexShader);
    glAttachShader(P.Id, FragmentShader);
    glLinkProgram(P.Id);
    glDetachShader(P.Id, VertexShader);
    glDetachShader(P.Id, FragmentShader);
    GLint ok = 0;
    glGetProgramiv(P.Id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(P.Id, sizeof log - 1, nullptr, log);
        Error = std::string("shader program link failed: ") + log;
        return false;
    }
    auto uniform = [&](const char* name) { return glGetUniformLocation(P.Id, name); };
    tUniforms& U = P.U;
    U.WorldView = uniform("uWorldView");
    U.Projection = uniform("uProjection");
    U.NormalMatrix = uniform("uNormalMatrix");
    U.View = uniform("uView");
    U.ViewNormal = uniform("uViewNormal");
    U.Source = uniform("uSource"); // only where the source is not built in
    U.Grey = uniform("uGrey");
    U.Lighting = uniform("uLighting");
    U.SpecularEnable = uniform("uSpecularEnable");
    U.NormalizeNormals = uniform("uNormalizeNormals");
    U.MatAmbient = uniform("uMatAmbient");
    U.MatDiffuse = uniform("uMatDiffuse");
    U.MatSpecular = uniform("uMatSpecular");
    U.MatEmissive = uniform("uMatEmissive");
    U.MatPower = uniform("uMatPower");
    U.GlobalAmbient = uniform("uGlobalAmbient");
    for (int i = 0; i < 2; ++i) {
        // Built with snprintf: string concatenation here trips a false -Wrestrict of GCC 12 at -O3.
        auto light = [&](const char* field) {
            char name[64];
            std::snprintf(name, sizeof name, "uLight%s[%d]", field, i);
            return uniform(name);
        };
        U.LightEnabled[i] = light("Enabled");
        U.LightPosition[i] = light("Position");
        U.LightDiffuse[i] = light("Diffuse");
        U.LightSpecular[i] = light("Specular");
        U.LightAmbient[i] = light("Ambient");
        U.LightRange[i] = light("Range");
        U.LightAttenuation[i] = light("Attenuation");
    }
    U.Texture = uniform("uTexture");
    U.HasTexture = uniform("uHasTexture");
    U.TextureAlpha = uniform("uTextureAlpha");
    // Without discards these are unused and have no place (-1, which OpenGL ignores).
    U.AlphaTest = uniform("uAlphaTest");
    U.AlphaReference = uniform("uAlphaReference");
    const GLuint block = glGetUniformBlockIndex(P.Id, "Instances");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(P.Id, block, 0);
    glUseProgram(P.Id);
    glUniform1i(U.Texture, 0);
    Sent.Program = P.Id;
    return true;
}

tGraphicsDevice::tProgram* tGraphicsDevice::ProgramFor(tVertexSource Source, bool Discards) {
    const int source = FewVariants ? kAnySource : static_cast<int>(Source);
    if (FewVariants) Discards = true;
    tProgram& wanted = Programs[source][Discards ? 1 : 0];
    if (wanted.Id) return &wanted;
    if (!wanted.Failed) {
        std::string error;
        if (BuildProgram(wanted, VertexShaders[source], FragmentShaders[Discards ? 1 : 0], error)) return &wanted;
        // It linked for instances at the start; should another fail, the one with discards serves.
        wanted.Failed = true;
        if (wanted.Id) glDeleteProgram(wanted.Id);
        wanted.Id = 0;
    }
    return Discards ? nullptr : ProgramFor(Source, true);
}

void tGraphicsDevice::ReleasePrograms() {
    ForEachProgram([this](tProgram& p) {
        if (p.Id) glDeleteProgram(p.Id);
        p = tProgram{};
    });
    for (GLuint& shader : VertexShaders) {
        if (shader) glDeleteShader(shader);
        shader = 0;
    }
    for (GLuint& shader : FragmentShaders) {
        if (shader) glDeleteShader(shader);
        shader = 0;
    }
    Program = 0;
}

void tGraphicsDevice::ForgetSent() {
    Sent = tSent{};
    ForEachProgram([](tProgram& p) { p.Sent = tSentUniforms{}; });
}

void tGraphicsDevice::UseProgram(tProgram& P) {
    if (Sent.Known && Sent.Program == P.Id) return;
    glUseProgram(P.Id);
    Sent.Program = P.Id;
    ++GLCalls;
}

void tGraphicsDevice::Release() {
    if (!Program) return;
    if (PortionFence) glDeleteSync(PortionFence);
    PortionFence = nullptr;
    glDeleteBuffers(1, &InstanceBuffer);
    glDeleteBuffers(1, &ScratchVbo);
    glDeleteVertexArrays(1, &ScratchVao);
    glDeleteVertexArrays(1, &MaterialVao);
    ReleasePrograms();
    ScratchVbo = ScratchVao = MaterialVao = InstanceBuffer = 0;
    ScratchCapacity = ScratchUsed = InstanceCapacity = InstanceUsed = 0;
    ForgetSent();
}

void tGraphicsDevice::InvalidateStateCache() {
    ForgetSent();
}

void tGraphicsDevice::SetViewport(const tViewport& NewViewport) {
    Viewport = NewViewport;
    glViewport(Viewport.X, Viewport.Y, Viewport.Width, Viewport.Height);
    ++GLCalls;
}

void tGraphicsDevice::SetScissor(bool Enable, int Left, int Top, int Right, int Bottom) {
    ScissorOn = Enable;
    if (!Enable) {
        if (Program) glDisable(GL_SCISSOR_TEST);
        return;
    }
    const int left = std::clamp(Left, 0, Viewport.Width), right = std::clamp(Right, left, Viewport.Width);
    const int top = std::clamp(Top, 0, Viewport.Height), bottom = std::clamp(Bottom, top, Viewport.Height);
    ScissorRect[0] = Viewport.X + left;
    ScissorRect[1] = Viewport.Y + (Viewport.Height - bottom);
    ScissorRect[2] = right - left;
    ScissorRect[3] = bottom - top;
    if (Program) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(ScissorRect[0], ScissorRect[1], ScissorRect[2], ScissorRect[3]);
        GLCalls += 2;
    }
}

void tGraphicsDevice::Clear(bool Color, bool Depth, int Red, int Green, int Blue, float DepthValue) {
    glBindFramebuffer(GL_FRAMEBUFFER, TargetFramebuffer);
    glViewport(Viewport.X, Viewport.Y, Viewport.Width, Viewport.Height);
    GLbitfield mask = 0;
    if (Color) {
        // A frame starts here: whoever used the context in between (the widget's compositor, a painter)
        // may have changed anything.
        ForgetSent();
        DrawCalls = 0;
        PlainDraws = 0;
        GLCalls = 0;
        Vertices = 0;
        // The clear ignores the write mask, as a device clear does; alpha stays opaque for the compositor.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(Red / 255.0f, Green / 255.0f, Blue / 255.0f, 1.0f);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (Depth) {
        glDepthMask(GL_TRUE);
        Sent.DepthWrite = true;
        glClearDepth(DepthValue);
        // The stencil shares its words with the depth; cleared with it, the words are written whole rather
        // than each merged with the stencil it keeps. The view never uses the stencil.
        glStencilMask(0xFF);
        glClearStencil(0);
        mask |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
        GLCalls += 2;
    }
    if (ScissorOn) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(ScissorRect[0], ScissorRect[1], ScissorRect[2], ScissorRect[3]);
        ++GLCalls;
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    if (mask) glClear(mask);
    if (!Color) {
        // Only the depth buffer: the colour mask was opened above only for a colour clear.
        Sent.Mask[0] = Sent.Mask[1] = Sent.Mask[2] = true;
        glColorMask(Sent.Mask[0], Sent.Mask[1], Sent.Mask[2], GL_FALSE);
    }
    GLCalls += 8;
}

void tGraphicsDevice::SetTransform(tTransformKind Kind, const tMatrix4f& Matrix) {
    switch (Kind) {
    case tTransformKind::World:
        World = Matrix;
        break;
    case tTransformKind::View:
        View = Matrix;
        break;
    case tTransformKind::Projection:
        Projection = Matrix;
        break;
    }
}

const tMatrix4f& tGraphicsDevice::GetTransform(tTransformKind Kind) const {
    switch (Kind) {
    case tTransformKind::World:
        return World;
    case tTransformKind::View:
        return View;
    case tTransformKind::Projection:
        break;
    }
    return Projection;
}

void tGraphicsDevice::SetLight(int Index, const tDeviceLight& Light) {
    if (Index >= 0 && Index < 2) Lights[Index] = Light;
}

void tGraphicsDevice::LightEnable(int Index, bool Enable) {
    if (Index >= 0 && Index < 2) LightEnabled[Index] = Enable;
}

void tGraphicsDevice::SetUniform(GLint Location, int Value, int& Shadow) {
    if (Shadow == Value) return;
    Shadow = Value;
    glUniform1i(Location, Value);
    ++GLCalls;
}
void tGraphicsDevice::SetUniform(GLint Location, float Value, float& Shadow) {
    if (Shadow == Value) return;
    Shadow = Value;
    glUniform1f(Location, Value);
    ++GLCalls;
}
void tGraphicsDevice::SetUniform(GLint Location, const tVector4f& Value, tVector4f& Shadow) {
    if (Shadow == Value) return;
    Shadow = Value;
    glUniform4f(Location, Value.r, Value.g, Value.b, Value.a);
    ++GLCalls;
}
void tGraphicsDevice::SetUniform(GLint Location, const tVector3f& Value, tVector3f& Shadow) {
    if (Shadow == Value) return;
    Shadow = Value;
    glUniform3f(Location, Value.x, Value.y, Value.z);
    ++GLCalls;
}

void tGraphicsDevice::BindVertexArray(GLuint Vao) {
    if (Sent.Known && Sent.Vao == Vao) return;
    glBindVertexArray(Vao);
    Sent.Vao = Vao;
    ++GLCalls;
}

void tGraphicsDevice::BindTexture(const tGLTexture* Texture) {
    const GLuint id = Texture ? Texture->Id() : 0;
    if (Sent.Known && Sent.TextureId == id) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id);
    Sent.TextureId = id;
    GLCalls += 2;
}

void tGraphicsDevice::ApplyFixedStates(tCullMode HardwareCull, bool Opaque) {
    const tRenderStates& s = CurrentStates;
    const bool known = Sent.Known;
    if (!known) {
        glFrontFace(GL_CCW);
        ++GLCalls;
    }
    if (!known || Sent.DepthTest != s.DepthTest) {
        s.DepthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        Sent.DepthTest = s.DepthTest;
        ++GLCalls;
    }
    const GLenum depthFunction = s.DepthFunction == tDepthFunction::Always ? GL_ALWAYS : GL_LEQUAL;
    if (s.DepthTest && (!known || Sent.DepthFunction != depthFunction)) {
        glDepthFunc(depthFunction);
        Sent.DepthFunction = depthFunction;
        ++GLCalls;
    }
    if (!known || Sent.DepthWrite != s.DepthWrite) {
        glDepthMask(s.DepthWrite ? GL_TRUE : GL_FALSE);
        Sent.DepthWrite = s.DepthWrite;
        ++GLCalls;
    }
    const bool cull = HardwareCull != tCullMode::None;
    if (!known || Sent.CullEnabled != cull) {
        cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
        Sent.CullEnabled = cull;
        ++GLCalls;
    }
    // Front faces run counter-clockwise in window coordinates, which run upwards as the picture does.
    const GLenum face = HardwareCull == tCullMode::CounterClockwise ? GL_FRONT : GL_BACK;
    if (cull && (!known || Sent.CullFace != face)) {
        glCullFace(face);
        Sent.CullFace = face;
        ++GLCalls;
    }
    const GLenum polygon = s.Fill == tFillMode::Wireframe ? GL_LINE : GL_FILL;
    if (!known || Sent.PolygonMode != polygon) {
        glPolygonMode(GL_FRONT_AND_BACK, polygon);
        Sent.PolygonMode = polygon;
        ++GLCalls;
    }
    const bool blend = s.AlphaBlend && !Opaque;
    if (!known || Sent.Blend != blend) {
        if (blend) {
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            GLCalls += 2;
        } else {
            glDisable(GL_BLEND);
            ++GLCalls;
        }
        Sent.Blend = blend;
    }
    if (!known || Sent.Mask[0] != s.WriteRed || Sent.Mask[1] != s.WriteGreen || Sent.Mask[2] != s.WriteBlue) {
        glColorMask(s.WriteRed, s.WriteGreen, s.WriteBlue, GL_FALSE);
        Sent.Mask[0] = s.WriteRed;
        Sent.Mask[1] = s.WriteGreen;
        Sent.Mask[2] = s.WriteBlue;
        ++GLCalls;
    }
    Sent.Known = true;
}

bool tGraphicsDevice::AlphaTestMayFail(float MinAlpha) const {
    const tRenderStates& s = CurrentStates;
    if (!s.AlphaTest) return false;
    // The texture's alpha takes part: any texel may be clear.
    if (CurrentTexture && !s.TextureAlphaFromDiffuse) return true;
    // Interpolated between vertices the alpha stays within theirs, give or take rounding.
    return !(double(MinAlpha) * 255.0 >= double(s.AlphaReference) - 0.5 + 1e-3);
}

bool tGraphicsDevice::ApplyStates(tVertexSource Source, const tMatrix4f& W, const tMatrix4f& V, const tMatrix4f& P,
                                  tCullMode HardwareCull, bool FragmentCull, float MinAlpha) {
    // A fragment of full alpha replaces what lies beneath as blending would: blending is left off for it.
    const bool opaque = !FewVariants && MinAlpha >= 1 && !(CurrentTexture && !CurrentStates.TextureAlphaFromDiffuse);
    ApplyFixedStates(HardwareCull, opaque);
    tProgram* found = ProgramFor(Source, FragmentCull || AlphaTestMayFail(MinAlpha));
    if (!found) return false;
    tProgram& program = *found;
    UseProgram(program);
    if (&program == &Programs[static_cast<int>(Source)][0]) ++PlainDraws;
    const tUniforms& U = program.U;
    tSentUniforms& sent = program.Sent;
    const bool known = sent.Known;
    sent.Known = true;
    const tRenderStates& s = CurrentStates;
    if (!known || !(sent.Projection == P)) {
        glUniformMatrix4fv(U.Projection, 1, GL_FALSE, &P.m[0][0]);
        sent.Projection = P;
        ++GLCalls;
    }
    if (Source == tVertexSource::Instances) {
        if (!known || !(sent.View == V)) {
            glUniformMatrix4fv(U.View, 1, GL_FALSE, &V.m[0][0]);
            float normal[9];
            NormalMatrix(V, normal);
            glUniformMatrix3fv(U.ViewNormal, 1, GL_TRUE, normal);
            sent.View = V;
            GLCalls += 2;
        }
    } else {
        const tMatrix4f worldView = MatrixMultiply(W, V);
        if (!known || !(sent.WorldView == worldView)) {
            glUniformMatrix4fv(U.WorldView, 1, GL_FALSE, &worldView.m[0][0]);
            float normal[9];
            NormalMatrix(worldView, normal);
            glUniformMatrix3fv(U.NormalMatrix, 1, GL_TRUE, normal);
            sent.WorldView = worldView;
            GLCalls += 2;
        }
        SetUniform(U.MatAmbient, CurrentMaterial.Ambient, sent.Ambient);
        SetUniform(U.MatDiffuse, CurrentMaterial.Diffuse, sent.Diffuse);
        SetUniform(U.MatSpecular, CurrentMaterial.Specular, sent.Specular4);
        SetUniform(U.MatPower, CurrentMaterial.Power, sent.Power);
    }
    SetUniform(U.MatEmissive, CurrentMaterial.Emissive, sent.Emissive);
    if (U.Source >= 0) SetUniform(U.Source, static_cast<int>(Source), sent.Source);
    SetUniform(U.Grey, int(s.GreyColours), sent.Grey);
    SetUniform(U.Lighting, int(s.Lighting), sent.Lighting);
    SetUniform(U.SpecularEnable, int(s.SpecularEnable), sent.Specular);
    SetUniform(U.NormalizeNormals, int(s.NormalizeNormals), sent.Normalize);
    SetUniform(U.GlobalAmbient, s.GlobalAmbient, sent.GlobalAmbient);
    for (int i = 0; i < 2; ++i) {
        SetUniform(U.LightEnabled[i], int(LightEnabled[i]), sent.LightEnabled[i]);
        // Lights are placed in the frame the view matrix starts from and follow the current view.
        SetUniform(U.LightPosition[i], Vec3TransformCoord(Lights[i].Position, V), sent.LightPosition[i]);
        if (!sent.LightKnown[i] || !(sent.Light[i] == Lights[i])) {
            const tDeviceLight& l = Lights[i];
            glUniform4f(U.LightDiffuse[i], l.Diffuse.r, l.Diffuse.g, l.Diffuse.b, l.Diffuse.a);
            glUniform4f(U.LightSpecular[i], l.Specular.r, l.Specular.g, l.Specular.b, l.Specular.a);
            glUniform4f(U.LightAmbient[i], l.Ambient.r, l.Ambient.g, l.Ambient.b, l.Ambient.a);
            glUniform1f(U.LightRange[i], l.Range);
            glUniform3f(U.LightAttenuation[i], l.Attenuation.x, l.Attenuation.y, l.Attenuation.z);
            sent.Light[i] = l;
            sent.LightKnown[i] = true;
            GLCalls += 5;
        }
    }
    BindTexture(CurrentTexture);
    SetUniform(U.HasTexture, int(CurrentTexture != nullptr), sent.HasTexture);
    SetUniform(U.TextureAlpha, int(!s.TextureAlphaFromDiffuse), sent.TextureAlpha);
    // Without discards these have no place (-1), and nothing is sent.
    if (U.AlphaTest >= 0) SetUniform(U.AlphaTest, int(s.AlphaTest), sent.AlphaTest);
    if (U.AlphaReference >= 0) SetUniform(U.AlphaReference, static_cast<float>(s.AlphaReference), sent.AlphaReference);
    return true;
}

void tGraphicsDevice::Submitted(long long VertexCount) {
    Vertices += VertexCount;
    VerticesSinceFlush += VertexCount;
    // A software rasteriser keeps every triangle of the frame binned until the frame is flushed (and
    // several frames' worth in flight); handing it the work in portions bounds that memory. With the queue
    // limited a portion goes only when the one before it is done, so that no more pile up while vertex work
    // runs ahead.
    if (VerticesSinceFlush >= (QueueLimited ? kVerticesPerLimitedFlush : kVerticesPerFlush)) {
        if (PortionFence) {
            glClientWaitSync(PortionFence, 0, kPortionWaitNanoseconds);
            glDeleteSync(PortionFence);
            PortionFence = nullptr;
            GLCalls += 2;
        }
        if (QueueLimited) {
            PortionFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
            ++GLCalls;
        }
        glFlush();
        ++GLCalls;
        VerticesSinceFlush = 0;
    }
}

void tGraphicsDevice::DrawMeshSubset(const tDeviceMesh& Mesh, int Subset) {
    if (!Program || Subset < 0 || Subset >= Mesh.SubsetCount()) return;
    // Lit, the alpha is the material's; unlit, placed meshes are opaque white.
    const float alpha = CurrentStates.Lighting ? CurrentMaterial.Diffuse.a : 1.0f;
    if (!ApplyStates(tVertexSource::Placed, World, View, Projection, CurrentStates.Cull, false, alpha)) return;
    BindVertexArray(Mesh.Vao);
    const tMeshSubset& s = Mesh.Subsets[static_cast<size_t>(Subset)];
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(s.IndexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(s.FirstIndex) * sizeof(uint32_t)));
    Submitted(s.IndexCount);
    ++DrawCalls;
    ++GLCalls;
}

void tGraphicsDevice::DrawMeshInstances(const tDeviceMesh& Mesh, const tMeshInstance* Instances, int Count) {
    if (!Program || Count <= 0 || Mesh.Subsets.empty()) return;
    // The subsets lie one after the other: drawing their whole range is drawing them in turn.
    const uint32_t first = Mesh.Subsets.front().FirstIndex;
    const uint32_t end = Mesh.Subsets.back().FirstIndex + Mesh.Subsets.back().IndexCount;
    for (int done = 0; done < Count;) {
        const int n = std::min(Count - done, MaxInstancesPerDraw);
        const size_t bytes = size_t(n) * sizeof(tMeshInstance);
        // Records go one after the other into a buffer that is renewed when full, so that the driver
        // never waits for draws still reading earlier ones.
        size_t offset = (InstanceUsed + size_t(InstanceAlignment) - 1) / size_t(InstanceAlignment) * size_t(InstanceAlignment);
        // The bound range always spans the whole record array the shader declares.
        const size_t block = size_t(MaxInstancesPerDraw) * sizeof(tMeshInstance);
        glBindBuffer(GL_UNIFORM_BUFFER, InstanceBuffer);
        if (offset + block > InstanceCapacity) {
            InstanceCapacity = std::max<size_t>({InstanceCapacity, size_t(1) << 20, 2 * block});
            glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(InstanceCapacity), nullptr, GL_STREAM_DRAW);
            offset = 0;
            ++GLCalls;
        }
        glBufferSubData(GL_UNIFORM_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes),
                        Instances + done);
        glBindBufferRange(GL_UNIFORM_BUFFER, 0, InstanceBuffer, static_cast<GLintptr>(offset),
                          static_cast<GLsizeiptr>(block));
        InstanceUsed = offset + bytes;
        GLCalls += 3;
        // Instances that all drop the same winding are culled by the rasteriser (their dropped faces are
        // never rasterised); in a mixed run each instance drops its own winding in the fragment shader.
        const float cull = Instances[done].Cull;
        const bool alike = std::all_of(Instances + done, Instances + done + n,
                                       [cull](const tMeshInstance& i) { return i.Cull == cull; });
        const tCullMode hardware = alike ? static_cast<tCullMode>(int(cull)) : tCullMode::None;
        float alpha = 1;
        if (CurrentStates.Lighting)
            for (int i = done; i < done + n; ++i) alpha = std::min(alpha, Instances[i].Diffuse.a);
        if (!ApplyStates(tVertexSource::Instances, World, View, Projection, hardware, !alike, alpha)) return;
        BindVertexArray(Mesh.Vao);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)), n);
        Submitted(static_cast<long long>(end - first) * n);
        ++DrawCalls;
        ++GLCalls;
        done += n;
    }
}

void tGraphicsDevice::StreamVertices(const void* Data, size_t Bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, ScratchVbo);
    if (ScratchUsed + Bytes > ScratchCapacity) {
        // Orphan the previous contents so the driver need not wait for earlier draws.
        ScratchCapacity = std::max({Bytes, ScratchCapacity, size_t(1) << 20});
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ScratchCapacity), nullptr, GL_STREAM_DRAW);
        ScratchUsed = 0;
        ++GLCalls;
    }
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(ScratchUsed), static_cast<GLsizeiptr>(Bytes), Data);
    GLCalls += 2;
}

void tGraphicsDevice::DrawPrimitive(tPrimitiveType Type, const tDeviceVertex* Vertices, int VertexCount) {
    if (!Program || VertexCount < 3) return;
    float alpha = 1;
    for (int i = 0; i < VertexCount; ++i) alpha = std::min(alpha, Vertices[i].Color.a);
    if (!ApplyStates(tVertexSource::VertexColour, World, View, Projection, CurrentStates.Cull, false, alpha)) return;
    BindVertexArray(ScratchVao);
    const size_t bytes = static_cast<size_t>(VertexCount) * sizeof(tDeviceVertex);
    ScratchUsed = (ScratchUsed + sizeof(tDeviceVertex) - 1) / sizeof(tDeviceVertex) * sizeof(tDeviceVertex);
    StreamVertices(Vertices, bytes);
    const GLenum mode = Type == tPrimitiveType::TriangleList    ? GL_TRIANGLES
                        : Type == tPrimitiveType::TriangleStrip ? GL_TRIANGLE_STRIP
                                                                : GL_TRIANGLE_FAN;
    glDrawArrays(mode, static_cast<GLint>(ScratchUsed / sizeof(tDeviceVertex)), VertexCount);
    Submitted(VertexCount);
    ScratchUsed += bytes;
    ++DrawCalls;
    ++GLCalls;
}

void tGraphicsDevice::DrawMaterialTriangles(const tMaterialVertex* Vertices, int VertexCount) {
    if (!Program || VertexCount < 3) return;
    float alpha = 1;
    bool culls = false;
    for (int i = 0; i < VertexCount; ++i) {
        alpha = std::min(alpha, Vertices[i].Diffuse.a);
        culls = culls || Vertices[i].Cull != 0;
    }
    // Triangles that drop a winding drop it in the fragment shader. Those that surely turn the dropped way
    // on screen would have every fragment discarded: they are left out here. When every one that is kept
    // surely turns the kept way, no fragment needs the test at all.
    bool unsure = false;
    if (culls) {
        const tMatrix4f toClip = MatrixMultiply(MatrixMultiply(World, View), Projection);
        const int whole = VertexCount - VertexCount % 3;
        KeptVertices.clear();
        bool dropped = false;
        for (int t = 0; t < whole; t += 3) {
            // The shader reads the dropped winding from a triangle's last corner.
            const auto cull = static_cast<tCullMode>(int(Vertices[t + 2].Cull));
            bool drop = false;
            if (cull != tCullMode::None) {
                const tScreenFacing facing = ScreenFacingOf(Vertices[t].Position, Vertices[t + 1].Position,
                                                            Vertices[t + 2].Position, toClip, Viewport.Width,
                                                            Viewport.Height);
                unsure = unsure || facing == tScreenFacing::Unsure;
                // A triangle dropping the clockwise winding goes when it surely turns clockwise on screen (the
                // fragment test would discard all of it), and likewise the other way round.
                drop = (cull == tCullMode::Clockwise && facing == tScreenFacing::Clockwise) ||
                       (cull == tCullMode::CounterClockwise && facing == tScreenFacing::CounterClockwise);
            }
            if (drop && !dropped) KeptVertices.assign(Vertices, Vertices + t);
            dropped = dropped || drop;
            if (dropped && !drop) KeptVertices.insert(KeptVertices.end(), Vertices + t, Vertices + t + 3);
        }
        if (dropped) {
            if (KeptVertices.empty()) return;
            Vertices = KeptVertices.data();
            VertexCount = static_cast<int>(KeptVertices.size());
        }
    }
    if (!ApplyStates(tVertexSource::VertexMaterial, World, View, Projection, tCullMode::None, unsure, alpha)) return;
    BindVertexArray(MaterialVao);
    const size_t bytes = static_cast<size_t>(VertexCount) * sizeof(tMaterialVertex);
    // Align the start to this layout's vertex size.
    ScratchUsed = (ScratchUsed + sizeof(tMaterialVertex) - 1) / sizeof(tMaterialVertex) * sizeof(tMaterialVertex);
    StreamVertices(Vertices, bytes);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(ScratchUsed / sizeof(tMaterialVertex)), VertexCount);
    Submitted(VertexCount);
    ScratchUsed += bytes;
    ++DrawCalls;
    ++GLCalls;
}

void tGraphicsDevice::DrawScreenQuad(const tGLTexture& Texture, float Left, float Top, float Width, float Height,
                                     const tVector4f& Color) {
    if (!Program || Viewport.Width <= 0 || Viewport.Height <= 0) return;
    const tRenderStates saved = CurrentStates;
    const tGLTexture* savedTexture = CurrentTexture;
    tRenderStates& s = CurrentStates;
    s.DepthTest = false;
    s.DepthWrite = false;
    s.Lighting = false;
    s.Cull = tCullMode::None;
    s.Fill = tFillMode::Solid;
    s.AlphaBlend = true;
    s.TextureAlphaFromDiffuse = false;
    CurrentTexture = &Texture;
    // Pixels to clip space: x right, y down, at mid depth.
    tMatrix4f pixels;
    pixels.m[0][0] = 2.0f / static_cast<float>(Viewport.Width);
    pixels.m[1][1] = -2.0f / static_cast<float>(Viewport.Height);
    pixels.m[2][2] = 1;
    pixels.m[3][0] = -1;
    pixels.m[3][1] = 1;
    pixels.m[3][2] = 0.5f;
    pixels.m[3][3] = 1;
    const float r = Left + Width, b = Top + Height;
    // Two triangles, so that quads may one day share a draw.
    const tDeviceVertex quad[6] = {{{Left, Top, 0}, {0, 0, -1}, Color, 0, 0}, {{r, Top, 0}, {0, 0, -1}, Color, 1, 0},
                                   {{r, b, 0}, {0, 0, -1}, Color, 1, 1},     {{Left, Top, 0}, {0, 0, -1}, Color, 0, 0},
                                   {{r, b, 0}, {0, 0, -1}, Color, 1, 1},     {{Left, b, 0}, {0, 0, -1}, Color, 0, 1}};
    const bool ready = ApplyStates(tVertexSource::VertexColour, MatrixIdentity(), MatrixIdentity(), pixels,
                                   tCullMode::None, false, Color.a);
    if (ready) {
        BindVertexArray(ScratchVao);
        ScratchUsed = (ScratchUsed + sizeof(tDeviceVertex) - 1) / sizeof(tDeviceVertex) * sizeof(tDeviceVertex);
        StreamVertices(quad, sizeof quad);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(ScratchUsed / sizeof(tDeviceVertex)), 6);
        Submitted(6);
        ScratchUsed += sizeof quad;
        ++DrawCalls;
        ++GLCalls;
    }
    CurrentStates = saved;
    CurrentTexture = savedTexture;
}

void tGraphicsDevice::ReadOpaquePixels(unsigned char* Rows, size_t BytesPerRow) {
    const int width = Viewport.Width, height = Viewport.Height;
    if (width <= 0 || height <= 0 || BytesPerRow % 4 != 0 || BytesPerRow / 4 < size_t(width)) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, TargetFramebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, GLint(BytesPerRow / 4));
    // Words 0xAARRGGBB in the machine's own byte order.
    glReadPixels(Viewport.X, Viewport.Y, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, Rows);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    // The bottom row came first; turned over in place, so that no second picture is needed.
    std::vector<uint32_t> spare(static_cast<size_t>(width));
    const size_t rowBytes = spare.size() * sizeof(uint32_t);
    auto opaque = [width](uint32_t* row) {
        for (int x = 0; x < width; ++x) row[x] |= 0xff000000u;
    };
    for (int top = 0, bottom = height - 1; top <= bottom; ++top, --bottom) {
        auto* upper = reinterpret_cast<uint32_t*>(Rows + size_t(top) * BytesPerRow);
        auto* lower = reinterpret_cast<uint32_t*>(Rows + size_t(bottom) * BytesPerRow);
        opaque(upper);
        if (upper == lower) break;
        opaque(lower);
        std::memcpy(spare.data(), upper, rowBytes);
        std::memcpy(upper, lower, rowBytes);
        std::memcpy(lower, spare.data(), rowBytes);
    }
}

std::vector<unsigned char> tGraphicsDevice::ReadPixels(int& Width, int& Height) {
    Width = Viewport.Width;
    Height = Viewport.Height;
    std::vector<unsigned char> pixels(static_cast<size_t>(Width) * static_cast<size_t>(Height) * 4);
    if (pixels.empty()) return pixels;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, TargetFramebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    std::vector<unsigned char> bottomUp(pixels.size());
    glReadPixels(Viewport.X, Viewport.Y, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = static_cast<size_t>(Width) * 4;
    for (int y = 0; y < Height; ++y) {
        const unsigned char* src = bottomUp.data() + static_cast<size_t>(Height - 1 - y) * row;
        unsigned char* dst = pixels.data() + static_cast<size_t>(y) * row;
        for (size_t i = 0; i < row; i += 4) {
            dst[i] = src[i];
            dst[i + 1] = src[i + 1];
            dst[i + 2] = src[i + 2];
            dst[i + 3] = 255;
        }
    }
    return pixels;
}
