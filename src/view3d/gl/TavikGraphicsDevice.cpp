// The graphics device of the 3D view: transforms, render states, material, two lights, one texture stage,
// meshes, a scratch vertex buffer for hand-built primitives and screen-space quads, over OpenGL 3.3 core.
#include "TavikGraphicsDevice.h"

#include "TavikGraphicsShaders.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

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

void SetVec4(QOpenGLFunctions_3_3_Core& gl, GLint location, const tVector4f& v) {
    gl.glUniform4f(location, v.r, v.g, v.b, v.a);
}

} // namespace

tDeviceMesh::tDeviceMesh(QOpenGLFunctions_3_3_Core& Gl, const tMesh& Mesh)
    : Gl(Gl), Geometry(Mesh), Subsets(Mesh.Subsets) {
    if (Subsets.empty()) Subsets.push_back({0, static_cast<uint32_t>(Mesh.Indices.size())});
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
    Gl.glBindVertexArray(0);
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
    const GLuint vs = CompileShader(*this, GL_VERTEX_SHADER, kSceneVertexShader, Error);
    if (!vs) return false;
    const GLuint fs = CompileShader(*this, GL_FRAGMENT_SHADER, kSceneFragmentShader, Error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    Program = glCreateProgram();
    glAttachShader(Program, vs);
    glAttachShader(Program, fs);
    glLinkProgram(Program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(Program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(Program, sizeof log - 1, nullptr, log);
        Error = std::string("shader program link failed: ") + log;
        glDeleteProgram(Program);
        Program = 0;
        return false;
    }
    U.WorldView = Uniform("uWorldView");
    U.Projection = Uniform("uProjection");
    U.NormalMatrix = Uniform("uNormalMatrix");
    U.Lighting = Uniform("uLighting");
    U.VertexColor = Uniform("uVertexColor");
    U.SpecularEnable = Uniform("uSpecularEnable");
    U.NormalizeNormals = Uniform("uNormalizeNormals");
    U.MatAmbient = Uniform("uMatAmbient");
    U.MatDiffuse = Uniform("uMatDiffuse");
    U.MatSpecular = Uniform("uMatSpecular");
    U.MatEmissive = Uniform("uMatEmissive");
    U.MatPower = Uniform("uMatPower");
    U.GlobalAmbient = Uniform("uGlobalAmbient");
    for (int i = 0; i < 2; ++i) {
        // Built with snprintf: string concatenation here trips a false -Wrestrict of GCC 12 at -O3.
        auto light = [&](const char* field) {
            char name[64];
            std::snprintf(name, sizeof name, "uLight%s[%d]", field, i);
            return Uniform(name);
        };
        U.LightEnabled[i] = light("Enabled");
        U.LightPosition[i] = light("Position");
        U.LightDiffuse[i] = light("Diffuse");
        U.LightSpecular[i] = light("Specular");
        U.LightAmbient[i] = light("Ambient");
        U.LightRange[i] = light("Range");
        U.LightAttenuation[i] = light("Attenuation");
    }
    U.Texture = Uniform("uTexture");
    U.HasTexture = Uniform("uHasTexture");
    U.TextureAlpha = Uniform("uTextureAlpha");
    U.AlphaTest = Uniform("uAlphaTest");
    U.AlphaReference = Uniform("uAlphaReference");

    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string rendererName = renderer ? renderer : "";
    const bool software = rendererName.find("llvmpipe") != std::string::npos ||
                          rendererName.find("softpipe") != std::string::npos ||
                          rendererName.find("SwiftShader") != std::string::npos;
    Anisotropy = software ? 1.0f : 8.0f;

    glGenVertexArrays(1, &ScratchVao);
    glGenBuffers(1, &ScratchVbo);
    glBindVertexArray(ScratchVao);
    glBindBuffer(GL_ARRAY_BUFFER, ScratchVbo);
    const GLsizei stride = sizeof(tDeviceVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(tDeviceVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(tDeviceVertex, Normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(tDeviceVertex, Color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(tDeviceVertex, u)));
    glBindVertexArray(0);
    ScratchCapacity = 0;
    return true;
}

void tGraphicsDevice::Release() {
    if (!Program) return;
    glDeleteBuffers(1, &ScratchVbo);
    glDeleteVertexArrays(1, &ScratchVao);
    glDeleteProgram(Program);
    Program = 0;
    ScratchVbo = ScratchVao = 0;
    ScratchCapacity = 0;
}

GLint tGraphicsDevice::Uniform(const char* Name) {
    return glGetUniformLocation(Program, Name);
}

void tGraphicsDevice::SetViewport(const tViewport& NewViewport) {
    Viewport = NewViewport;
    glViewport(Viewport.X, Viewport.Y, Viewport.Width, Viewport.Height);
}

void tGraphicsDevice::Clear(bool Color, bool Depth, int Red, int Green, int Blue, float DepthValue) {
    glBindFramebuffer(GL_FRAMEBUFFER, TargetFramebuffer);
    glViewport(Viewport.X, Viewport.Y, Viewport.Width, Viewport.Height);
    GLbitfield mask = 0;
    if (Color) {
        // The clear ignores the write mask, as a device clear does; alpha stays opaque for the compositor.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(Red / 255.0f, Green / 255.0f, Blue / 255.0f, 1.0f);
        mask |= GL_COLOR_BUFFER_BIT;
        DrawCalls = 0;
    }
    if (Depth) {
        glDepthMask(GL_TRUE);
        glClearDepth(DepthValue);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    glDisable(GL_SCISSOR_TEST);
    if (mask) glClear(mask);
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

void tGraphicsDevice::ApplyStates(bool VertexColor, const tMatrix4f& W, const tMatrix4f& V,
                                  const tMatrix4f& P) {
    const tRenderStates& s = CurrentStates;
    glUseProgram(Program);
    if (s.DepthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(s.DepthFunction == tDepthFunction::Always ? GL_ALWAYS : GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(s.DepthWrite ? GL_TRUE : GL_FALSE);
    if (s.Cull == tCullMode::None) {
        glDisable(GL_CULL_FACE);
    } else {
        // Window coordinates run upwards as the picture does, so the on-screen winding is the same.
        glEnable(GL_CULL_FACE);
        glFrontFace(s.Cull == tCullMode::CounterClockwise ? GL_CW : GL_CCW);
        glCullFace(GL_BACK);
    }
    glPolygonMode(GL_FRONT_AND_BACK, s.Fill == tFillMode::Wireframe ? GL_LINE : GL_FILL);
    if (s.AlphaBlend) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    } else {
        glDisable(GL_BLEND);
    }
    glColorMask(s.WriteRed, s.WriteGreen, s.WriteBlue, GL_FALSE);

    const tMatrix4f worldView = MatrixMultiply(W, V);
    glUniformMatrix4fv(U.WorldView, 1, GL_FALSE, &worldView.m[0][0]);
    glUniformMatrix4fv(U.Projection, 1, GL_FALSE, &P.m[0][0]);
    float normal[9];
    NormalMatrix(worldView, normal);
    glUniformMatrix3fv(U.NormalMatrix, 1, GL_TRUE, normal);
    glUniform1i(U.Lighting, s.Lighting);
    glUniform1i(U.VertexColor, VertexColor);
    glUniform1i(U.SpecularEnable, s.SpecularEnable);
    glUniform1i(U.NormalizeNormals, s.NormalizeNormals);
    SetVec4(*this, U.MatAmbient, CurrentMaterial.Ambient);
    SetVec4(*this, U.MatDiffuse, CurrentMaterial.Diffuse);
    SetVec4(*this, U.MatSpecular, CurrentMaterial.Specular);
    SetVec4(*this, U.MatEmissive, CurrentMaterial.Emissive);
    glUniform1f(U.MatPower, CurrentMaterial.Power);
    glUniform3f(U.GlobalAmbient, s.GlobalAmbient.x, s.GlobalAmbient.y, s.GlobalAmbient.z);
    for (int i = 0; i < 2; ++i) {
        glUniform1i(U.LightEnabled[i], LightEnabled[i]);
        // Lights are placed in the frame the view matrix starts from and follow the current view.
        const tVector3f p = Vec3TransformCoord(Lights[i].Position, V);
        glUniform3f(U.LightPosition[i], p.x, p.y, p.z);
        SetVec4(*this, U.LightDiffuse[i], Lights[i].Diffuse);
        SetVec4(*this, U.LightSpecular[i], Lights[i].Specular);
        SetVec4(*this, U.LightAmbient[i], Lights[i].Ambient);
        glUniform1f(U.LightRange[i], Lights[i].Range);
        glUniform3f(U.LightAttenuation[i], Lights[i].Attenuation.x, Lights[i].Attenuation.y,
                    Lights[i].Attenuation.z);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, CurrentTexture ? CurrentTexture->Id() : 0);
    glUniform1i(U.Texture, 0);
    glUniform1i(U.HasTexture, CurrentTexture != nullptr);
    glUniform1i(U.TextureAlpha, !s.TextureAlphaFromDiffuse);
    glUniform1i(U.AlphaTest, s.AlphaTest);
    glUniform1f(U.AlphaReference, static_cast<float>(s.AlphaReference));
}

void tGraphicsDevice::DrawMeshSubset(const tDeviceMesh& Mesh, int Subset) {
    if (!Program || Subset < 0 || Subset >= Mesh.SubsetCount()) return;
    ApplyStates(false, World, View, Projection);
    glBindVertexArray(Mesh.Vao);
    const tMeshSubset& s = Mesh.Subsets[static_cast<size_t>(Subset)];
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(s.IndexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(s.FirstIndex) * sizeof(uint32_t)));
    glBindVertexArray(0);
    ++DrawCalls;
}

void tGraphicsDevice::DrawPrimitive(tPrimitiveType Type, const tDeviceVertex* Vertices, int VertexCount) {
    if (!Program || VertexCount < 3) return;
    ApplyStates(true, World, View, Projection);
    glBindVertexArray(ScratchVao);
    glBindBuffer(GL_ARRAY_BUFFER, ScratchVbo);
    const size_t bytes = static_cast<size_t>(VertexCount) * sizeof(tDeviceVertex);
    if (bytes > ScratchCapacity) {
        ScratchCapacity = std::max(bytes, size_t{4096});
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ScratchCapacity), nullptr, GL_STREAM_DRAW);
    } else {
        // Orphan the previous contents so the driver need not wait for earlier draws.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ScratchCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), Vertices);
    const GLenum mode = Type == tPrimitiveType::TriangleList    ? GL_TRIANGLES
                        : Type == tPrimitiveType::TriangleStrip ? GL_TRIANGLE_STRIP
                                                                : GL_TRIANGLE_FAN;
    glDrawArrays(mode, 0, VertexCount);
    glBindVertexArray(0);
    ++DrawCalls;
}

void tGraphicsDevice::DrawScreenQuad(const tGLTexture& Texture, float Left, float Top, float Width,
                                     float Height, const tVector4f& Color) {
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
    ApplyStates(true, MatrixIdentity(), MatrixIdentity(), pixels);
    const float r = Left + Width, b = Top + Height;
    const tDeviceVertex quad[4] = {{{Left, Top, 0}, {0, 0, -1}, Color, 0, 0},
                                   {{r, Top, 0}, {0, 0, -1}, Color, 1, 0},
                                   {{r, b, 0}, {0, 0, -1}, Color, 1, 1},
                                   {{Left, b, 0}, {0, 0, -1}, Color, 0, 1}};
    glBindVertexArray(ScratchVao);
    glBindBuffer(GL_ARRAY_BUFFER, ScratchVbo);
    if (ScratchCapacity < sizeof quad) {
        ScratchCapacity = 4096;
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ScratchCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof quad, quad);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    glBindVertexArray(0);
    ++DrawCalls;
    CurrentStates = saved;
    CurrentTexture = savedTexture;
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
