// The graphics device against hand-computed fixed-function results: lighting with attenuation and range,
// specular highlights, winding and culling, alpha test, colour write masks and screen quads.
#include "GLTestSupport.h"

#include "TavikGraphicsDevice.h"
#include "TavikMeshes.h"

#include <cmath>
#include <functional>

namespace {

// A camera at the origin looking along +z, and a square at depth 10 facing it that fills most of the view.
// The square is small against its distance, so the per-vertex lighting at its corners is within 1 % of
// the light straight ahead.
class GraphicsDeviceTest : public ::testing::Test {
  protected:
    tGLWorld world{64, 64};
    tGraphicsDevice* device = nullptr;

    void SetUp() override {
        if (!world.Ready()) GTEST_SKIP() << "no OpenGL 3.3 context: " << world.Problem();
        world.Offscreen->MakeCurrent();
        device = &world.Display().GetDevice();
        device->SetViewport({0, 0, 64, 64, 0, 1});
        device->Clear(true, true, 0, 0, 0, 1);
        device->SetTransform(tTransformKind::World, MatrixIdentity());
        device->SetTransform(tTransformKind::View, MatrixIdentity());
        device->SetTransform(tTransformKind::Projection,
                             MatrixPerspectiveFovLH(2 * std::atan(0.1f), 1, 1, 1000));
        tRenderStates& s = device->States();
        s = tRenderStates{};
        s.Lighting = true;
        s.NormalizeNormals = true;
        s.GlobalAmbient = {0.2f, 0.2f, 0.2f};
        s.Cull = tCullMode::None;
        device->SetMaterial({{1, 1, 1, 1}, {1, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}, 1});
        device->SetLight(
            0, {{0, 0, 0}, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 0}, 1000, {1, 0, 0}});
        device->LightEnable(0, true);
        device->LightEnable(1, false);
        device->SetTexture(nullptr);
    }

    // Corners seen clockwise on screen when Clockwise is set.
    void DrawSquare(const tVector4f& color, bool clockwise = true) {
        tDeviceVertex v[4] = {{{-0.8f, 0.8f, 10}, {0, 0, -1}, color, 0, 0},
                              {{0.8f, 0.8f, 10}, {0, 0, -1}, color, 1, 0},
                              {{0.8f, -0.8f, 10}, {0, 0, -1}, color, 1, 1},
                              {{-0.8f, -0.8f, 10}, {0, 0, -1}, color, 0, 1}};
        if (!clockwise) std::swap(v[1], v[3]);
        device->DrawPrimitive(tPrimitiveType::TriangleFan, v, 4);
    }

    tRgb Centre() {
        int w = 0, h = 0;
        const auto pixels = device->ReadPixels(w, h);
        const size_t i = (size_t(h / 2) * size_t(w) + size_t(w / 2)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
};

void ExpectRgb(const tRgb& p, int r, int g, int b) {
    EXPECT_NEAR(p.r, r, 2);
    EXPECT_NEAR(p.g, g, 2);
    EXPECT_NEAR(p.b, b, 2);
}

TEST_F(GraphicsDeviceTest, DiffuseAndGlobalAmbient) {
    // ambient 0.2 · (1, 1, 1) + diffuse (1, 0, 0) · 0.5 · cos 0 = (0.7, 0.2, 0.2)
    DrawSquare({1, 0, 0, 1});
    ExpectRgb(Centre(), 179, 51, 51);
}

TEST_F(GraphicsDeviceTest, AttenuationAndRange) {
    device->SetLight(
        0, {{0, 0, 0}, {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 1}, {0.3f, 0.3f, 0.3f, 1}, 1000, {2, 0, 0}});
    // Attenuation 1/2 on diffuse and on the light's ambient: 0.2 + 0.15 + 0.25 red; 0.2 + 0.15 green.
    DrawSquare({1, 0, 0, 1});
    ExpectRgb(Centre(), 153, 89, 89);
    device->Clear(true, true, 0, 0, 0, 1);
    device->SetLight(0,
                     {{0, 0, 0}, {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 1}, {0.3f, 0.3f, 0.3f, 1}, 5, {1, 0, 0}});
    DrawSquare({1, 0, 0, 1}); // beyond the range: global ambient only
    ExpectRgb(Centre(), 51, 51, 51);
}

TEST_F(GraphicsDeviceTest, SpecularIsAddedWhenEnabled) {
    device->States().SpecularEnable = true;
    DrawSquare({1, 0, 0, 1});
    ExpectRgb(Centre(), 255, 179, 179); // + 0.5 specular, clamped
}

TEST_F(GraphicsDeviceTest, MeshesTakeTheMaterialDiffuseAndPrimitivesTheirVertexColour) {
    DrawSquare({0, 0, 1, 1});
    ExpectRgb(Centre(), 51, 51, 179);
}

TEST_F(GraphicsDeviceTest, UnlitPrimitivesShowTheirVertexColour) {
    device->States().Lighting = false;
    DrawSquare({0.2f, 0.4f, 0.6f, 1});
    ExpectRgb(Centre(), 51, 102, 153);
}

TEST_F(GraphicsDeviceTest, CullingRemovesTheChosenScreenWinding) {
    device->States().Lighting = false;
    device->States().Cull = tCullMode::CounterClockwise;
    DrawSquare({1, 1, 1, 1}, true);
    ExpectRgb(Centre(), 255, 255, 255); // clockwise: front, kept
    device->Clear(true, true, 0, 0, 0, 1);
    DrawSquare({1, 1, 1, 1}, false);
    ExpectRgb(Centre(), 0, 0, 0);
    device->States().Cull = tCullMode::Clockwise;
    DrawSquare({1, 1, 1, 1}, false);
    ExpectRgb(Centre(), 255, 255, 255);
}

TEST_F(GraphicsDeviceTest, WireframeDrawsOnlyTheEdges) {
    device->States().Lighting = false;
    device->States().Fill = tFillMode::Wireframe;
    DrawSquare({1, 1, 1, 1});
    int w = 0, h = 0;
    const auto pixels = device->ReadPixels(w, h);
    EXPECT_EQ(pixels[(size_t(24) * size_t(w) + 40) * 4], 0); // inside, off the diagonal
    int lit = 0;
    for (size_t i = 0; i < pixels.size(); i += 4) lit += pixels[i] > 200;
    EXPECT_GT(lit, 100); // the outline and the diagonal
    EXPECT_LT(lit, w * h / 4);
}

TEST_F(GraphicsDeviceTest, AlphaTestDropsAlphaBelowTheReference) {
    tRenderStates& s = device->States();
    s.Lighting = false;
    s.AlphaTest = true;
    s.AlphaReference = 2;
    s.TextureAlphaFromDiffuse = true;
    DrawSquare({1, 1, 1, 1.0f / 255});
    ExpectRgb(Centre(), 0, 0, 0);
    DrawSquare({1, 1, 1, 2.0f / 255}); // passes; without blending its colour is written as is
    ExpectRgb(Centre(), 255, 255, 255);
}

TEST_F(GraphicsDeviceTest, BlendingAndDepthFunctions) {
    tRenderStates& s = device->States();
    s.Lighting = false;
    s.AlphaBlend = true;
    DrawSquare({1, 1, 1, 0.5f});
    ExpectRgb(Centre(), 128, 128, 128);
    // Less-or-equal refuses a farther square; always draws it.
    device->Clear(true, true, 0, 0, 0, 1);
    s.AlphaBlend = false;
    DrawSquare({1, 0, 0, 1});
    tDeviceVertex far[3] = {{{-50, 50, 100}, {0, 0, -1}, {0, 1, 0, 1}},
                            {{50, 50, 100}, {0, 0, -1}, {0, 1, 0, 1}},
                            {{0, -50, 100}, {0, 0, -1}, {0, 1, 0, 1}}};
    s.DepthFunction = tDepthFunction::LessEqual;
    device->DrawPrimitive(tPrimitiveType::TriangleList, far, 3);
    ExpectRgb(Centre(), 255, 0, 0);
    s.DepthFunction = tDepthFunction::Always;
    device->DrawPrimitive(tPrimitiveType::TriangleList, far, 3);
    ExpectRgb(Centre(), 0, 255, 0);
}

TEST_F(GraphicsDeviceTest, ColourWriteMasksApplyToPrimitivesAndScreenQuads) {
    tRenderStates& s = device->States();
    s.Lighting = false;
    s.WriteGreen = s.WriteBlue = false;
    DrawSquare({1, 1, 1, 1});
    ExpectRgb(Centre(), 255, 0, 0);
    device->Clear(true, true, 0, 0, 0, 1);
    tImageRGBA white(4, 4, {255, 255, 255, 255});
    tGLTexture texture(*device, white, tGLTexture::tSampling::Pixel);
    s.WriteRed = false;
    s.WriteBlue = true;
    device->DrawScreenQuad(texture, 16, 16, 32, 32, {1, 1, 1, 1});
    ExpectRgb(Centre(), 0, 0, 255);
    // The quad covers exactly its pixels.
    int w = 0, h = 0;
    const auto pixels = device->ReadPixels(w, h);
    EXPECT_EQ(pixels[(size_t(15) * 64 + 20) * 4 + 2], 0);
    EXPECT_EQ(pixels[(size_t(16) * 64 + 20) * 4 + 2], 255);
    EXPECT_EQ(pixels[(size_t(47) * 64 + 47) * 4 + 2], 255);
    EXPECT_EQ(pixels[(size_t(48) * 64 + 47) * 4 + 2], 0);
}

// Draws that cannot drop a fragment go through the program without discards (so that the rasteriser may
// test depth first); the others keep the discards, and each paints what it should. With blending asked
// for, draws whose every alpha is full leave it off.
TEST_F(GraphicsDeviceTest, OnlyDrawsThatMayDropFragmentsKeepTheDiscards) {
    const tDeviceMesh cube(*device, CreateCubeMesh());
    const tMatrix4f at = MatrixMultiply(MatrixScaling(1.6f, 1.6f, 1.6f), MatrixTranslation(0, 0, 10));
    const tDeviceMaterial red{{1, 0, 0, 1}, {1, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, 1};
    tImageRGBA white(4, 4, {255, 255, 255, 255});
    tGLTexture texture(*device, white, tGLTexture::tSampling::Pixel);
    // Clockwise on screen, as the square's first three corners; the other, the same with its last corner
    // behind the eye, in doubt.
    const tVector3f clockwise[3] = {{-50, 50, 20}, {50, 50, 20}, {0, -50, 20}};
    const tVector3f reachingBehind[3] = {{-50, 50, 20}, {50, 50, 20}, {0, -50, -5}};
    auto material = [&](tVector4f Diffuse, float Cull, const tVector3f* corners = nullptr) {
        if (!corners) corners = clockwise;
        tMaterialVertex v[3];
        for (int i = 0; i < 3; ++i) {
            v[i].Position = corners[i];
            v[i].Normal = {0, 0, -1};
            v[i].Diffuse = Diffuse;
            v[i].Cull = Cull;
        }
        device->DrawMaterialTriangles(v, 3);
    };
    // A run of two cubes, the second dropping the given winding, the first the counter-clockwise one.
    auto instances = [&](tCullMode Second) {
        const tMeshInstance run[2] = {MakeMeshInstance(at, red, tCullMode::CounterClockwise),
                                      MakeMeshInstance(at, red, Second)};
        device->DrawMeshInstances(cube, run, 2);
    };
    struct tCase {
        const char* Name;
        bool AlphaTest;
        std::function<void()> Draw;
        bool Plain;
        bool Blends;
        int Draws = 1;
    };
    const tCase cases[] = {
        {"opaque primitive", true, [&] { DrawSquare({1, 0, 0, 1}); }, true, false},
        {"translucent primitive above the reference", true, [&] { DrawSquare({1, 0, 0, 0.5f}); }, true, true},
        {"primitive below the reference", true, [&] { DrawSquare({1, 0, 0, 1.0f / 255}); }, false, true},
        {"no alpha test at all", false, [&] { DrawSquare({1, 0, 0, 0}); }, true, true},
        {"instances alike", true, [&] { instances(tCullMode::CounterClockwise); }, true, false},
        {"instances dropping different windings", true, [&] { instances(tCullMode::Clockwise); }, false, false},
        {"triangles without a dropped winding", true, [&] { material({0, 1, 0, 1}, 0); }, true, false},
        {"translucent triangles", true, [&] { material({0, 1, 0, 0.5f}, 0); }, true, true},
        // Triangles that surely show the winding they drop paint nothing and are not drawn; those that surely
        // show the other need no test; only doubtful ones are tested fragment by fragment.
        {"triangles dropping the winding they show", true, [&] { material({0, 1, 0, 1}, 1); }, false, false, 0},
        {"triangles dropping the other winding", true, [&] { material({0, 1, 0, 1}, 2); }, true, false},
        {"triangles dropping a winding, in doubt", true, [&] { material({0, 1, 0, 1}, 2, reachingBehind); }, false,
         false},
        {"screen quad with the texture's alpha", true,
         [&] { device->DrawScreenQuad(texture, 16, 16, 32, 32, {1, 1, 1, 1}); }, false, true},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        device->Clear(true, true, 0, 0, 0, 1);
        device->States().Lighting = false;
        device->States().AlphaTest = c.AlphaTest;
        device->States().AlphaReference = 2;
        device->States().TextureAlphaFromDiffuse = true;
        device->States().AlphaBlend = true;
        c.Draw();
        EXPECT_EQ(device->PlainDrawsThisFrame(), c.Plain ? 1 : 0);
        if (c.Draws > 0) {
            EXPECT_EQ(device->glIsEnabled(GL_BLEND) == GL_TRUE, c.Blends);
        }
        EXPECT_EQ(device->DrawCallsThisFrame(), c.Draws);
    }
    // What each program paints: below the reference nothing, a dropped winding nothing, the rest colour.
    device->States().AlphaBlend = false;
    device->Clear(true, true, 0, 0, 0, 1);
    DrawSquare({1, 1, 1, 1.0f / 255});
    ExpectRgb(Centre(), 0, 0, 0);
    material({0, 1, 0, 1}, 1); // clockwise on screen, dropped
    ExpectRgb(Centre(), 0, 0, 0);
    material({0, 1, 0, 1}, 2);
    ExpectRgb(Centre(), 0, 255, 0);
    device->Clear(true, true, 0, 0, 0, 1);
    material({0, 1, 0, 1}, 1, reachingBehind); // in doubt, dropped by the fragment test
    ExpectRgb(Centre(), 0, 0, 0);
    material({0, 1, 0, 1}, 2, reachingBehind);
    ExpectRgb(Centre(), 0, 255, 0);
    device->Clear(true, true, 0, 0, 0, 1);
    DrawSquare({1, 0, 0, 1});
    ExpectRgb(Centre(), 255, 0, 0);
}

// For pictures drawn once every draw takes the one program with discards that is told its vertex source;
// it paints what the programs of each source paint.
TEST_F(GraphicsDeviceTest, FewVariantsPaintTheSame) {
    const tDeviceMesh cube(*device, CreateCubeMesh());
    const tMatrix4f at = MatrixMultiply(MatrixScaling(0.8f, 0.8f, 0.8f), MatrixTranslation(0.3f, 0, 10));
    const tMeshInstance run[1] = {
        MakeMeshInstance(at, {{0.2f, 0.2f, 0.9f, 1}, {0.2f, 0.2f, 0.9f, 1}, {}, {}, 1}, tCullMode::CounterClockwise)};
    auto frame = [&](bool Few) {
        device->SetFewVariants(Few);
        device->Clear(true, true, 0, 0, 0, 1);
        device->States().AlphaTest = true;
        device->States().AlphaReference = 2;
        device->States().AlphaBlend = true;
        DrawSquare({1, 0, 0, 1});
        device->DrawMeshInstances(cube, run, 1);
        int w = 0, h = 0;
        return device->ReadPixels(w, h);
    };
    const auto many = frame(false);
    EXPECT_EQ(device->PlainDrawsThisFrame(), 2);
    const auto few = frame(true);
    EXPECT_EQ(device->PlainDrawsThisFrame(), 0);
    EXPECT_EQ(few, many);
    device->SetFewVariants(false);
}

} // namespace
