// Projects assembled here byte by byte from the file layout, not by the program's writer, so that a field
// order mistake made alike in reader and writer cannot pass: a "4.0" and a "3.0" project must load with
// the values written into them.
#include "StorageTestSupport.h"
#include "TavikDiskProcedures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Little-endian fields as the layout describes them.
class tBytes {
  public:
    tBytes& Int32(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) Data.push_back(static_cast<uint8_t>(u >> shift));
        return *this;
    }
    tBytes& Single(float v) {
        uint32_t bits = 0;
        std::memcpy(&bits, &v, 4);
        return Int32(static_cast<int32_t>(bits));
    }
    tBytes& Boolean(uint8_t v) {
        Data.push_back(v);
        return *this;
    }
    tBytes& Raw(std::initializer_list<uint8_t> bytes) {
        Data.insert(Data.end(), bytes);
        return *this;
    }
    // A count of UTF-16 code units, then the units; text given as code units.
    tBytes& String(std::u16string_view text) {
        Int32(static_cast<int32_t>(text.size()));
        for (const char16_t unit : text)
            Raw({static_cast<uint8_t>(unit & 0xFF), static_cast<uint8_t>(unit >> 8)});
        return *this;
    }
    tBytes& Vector3(float x, float y, float z) { return Single(x).Single(y).Single(z); }
    tBytes& Vector4(float r, float g, float b, float a) { return Single(r).Single(g).Single(b).Single(a); }

    std::vector<uint8_t> Data;
};

// The scene and camera block; the point width only in the current layout.
tBytes Header(std::u16string_view version, bool withPointWidth) {
    tBytes b;
    b.String(version);
    b.Vector4(0.125f, 0.25f, 0.375f, 1);  // background
    b.Vector4(0.1f, 0.2f, 0.3f, 0.4f);    // ambient light
    b.Vector4(0.5f, 0.6f, 0.7f, 0.8f);    // diffuse light
    b.Vector4(0.9f, 0.85f, 0.75f, 0.65f); // specular light
    b.Int32(4321);                        // light range
    b.Vector3(0.625f, 0.0025f, 9);        // attenuation: only x is restored
    if (withPointWidth) b.Single(0.75f);  // point width
    b.Int32(250);                         // line length
    b.Int32(70);                          // plane width
    b.Boolean(7);                         // anaglyph mode: any non-zero byte is true
    b.Int32(2);                           // anaglyph glasses
    b.Single(1.75f);                      // eye distance
    b.Int32(0);                           // axes description
    b.Vector3(30, -40, 50);               // camera position
    b.Vector3(1, 2, 3);                   // camera look position
    b.Int32(55);                          // view angle
    return b;
}

// Slot k = (k, -k, k / 2) for the free sphere; bounds of slot k: -k … 10·k.
void FreeSphere(tBytes& b) {
    b.String(u"K\u00f6rper");
    b.String(u"SPHERE:POINT_RADIUS");
    for (int k = 1; k <= 10; ++k) b.Vector3(float(k), float(-k), float(k) / 2);
    for (int k = 1; k <= 10; ++k) b.Single(float(-k)).Single(float(10 * k));
    b.Int32(0);                                             // no construction description
    for (int k = 1; k <= 10; ++k) b.Int32(k == 3 ? -5 : 0); // involved names: empty, once with count -5
    // Material: 13 Singles, solid, three padding bytes of any value.
    for (int k = 1; k <= 12; ++k) b.Single(float(k) / 16);
    b.Single(96);
    b.Boolean(1).Raw({0xAB, 0xCD, 0xEF});
    b.Boolean(1); // textures allowed
    b.String(u"TEXTURE_SAND_SAND2");
    b.Boolean(0);  // not visible
    b.Boolean(1);  // editable
    b.String(u""); // no special description
}

// The centre of the sphere, a construction; its stored slot is replaced by the first update pass.
void CentreOfTheSphere(tBytes& b) {
    b.String(u"Mittelpunkt");
    b.String(u"POINT");
    for (int k = 1; k <= 10; ++k) b.Vector3(0, 0, 0);
    for (int k = 1; k <= 10; ++k) b.Single(-99999).Single(99999);
    b.String(u"CONSTRUCTION:CENTER_OF_SPHERE_(POINT_RADIUS)");
    b.String(u"K\u00f6rper");
    for (int k = 2; k <= 10; ++k) b.String(u"");
    for (int k = 1; k <= 13; ++k) b.Single(0.5f);
    b.Boolean(0).Raw({0, 0, 0});
    b.Boolean(0);                    // no textures
    b.String(u"TEXTURE_SAND_SAND2"); // dropped: textures are not allowed
    b.Boolean(1).Boolean(0);         // visible, not editable
    b.String(u"");
}

// A saved camera position: an auxiliary object that stays out of the object list.
void SavedCameraPosition(tBytes& b) {
    b.String(u"Ansicht");
    b.String(u"POINT");
    b.Vector3(7, 8, 9);
    for (int k = 2; k <= 10; ++k) b.Vector3(0, 0, 0);
    for (int k = 1; k <= 10; ++k) b.Single(-99999).Single(99999);
    b.Int32(0);
    for (int k = 1; k <= 10; ++k) b.Int32(0);
    for (int k = 1; k <= 13; ++k) b.Single(1);
    b.Boolean(1).Raw({0, 0, 0});
    b.Boolean(0);
    b.Int32(0);
    b.Boolean(1).Boolean(1);
    b.String(u"KAMERAPOSITION");
}

std::vector<uint8_t> Project(std::u16string_view version, bool withPointWidth) {
    tBytes b = Header(version, withPointWidth);
    b.Int32(3);
    FreeSphere(b);
    CentreOfTheSphere(b);
    SavedCameraPosition(b);
    return b.Data;
}

class HandAssembledProject : public ::testing::Test {
  protected:
    tProjectSession Session;
    tDiskProcedures Disk{Session.Objects, Session.Scene, Session.Camera};

    // Loads from a file, as the program does, and lets every glide end.
    void Load(const std::vector<uint8_t>& bytes) {
        tTempDirectory dir;
        const auto file = dir / "hand.kelvarion3d";
        WriteFileBytes(file, bytes);
        ASSERT_TRUE(Disk.LoadProject(file.string())) << Disk.GetErrorMessage();
        RunUntilAtRest(Session);
        Session.UpdatePass();
    }

    void ExpectSceneCameraAndObjects() {
        const tScene& scene = Session.Scene;
        EXPECT_EQ(scene.GetBackgroundColor(), (tVector4f{0.125f, 0.25f, 0.375f, 1}));
        EXPECT_EQ(scene.GetAmbientLight(), (tVector4f{0.1f, 0.2f, 0.3f, 0.4f}));
        EXPECT_EQ(scene.GetDiffuseLight(), (tVector4f{0.5f, 0.6f, 0.7f, 0.8f}));
        EXPECT_EQ(scene.GetSpecularLight(), (tVector4f{0.9f, 0.85f, 0.75f, 0.65f}));
        EXPECT_EQ(scene.GetLightRange(), 4321);
        EXPECT_EQ(scene.GetLightAttenuation().x, 0.625f);
        EXPECT_EQ(scene.LineLength, 250);
        EXPECT_EQ(scene.PlaneWidth, 70);
        EXPECT_TRUE(scene.AnaglyphMode);
        EXPECT_EQ(scene.AnaglyphGlasses, 2);
        EXPECT_EQ(scene.AnaglyphEyeDistance, 1.75f);
        EXPECT_EQ(scene.AxesDescription, 0);
        EXPECT_EQ(Session.Camera.GetPosition(), (tVector3f{30, -40, 50}));
        EXPECT_EQ(Session.Camera.GetLookPosition(), (tVector3f{1, 2, 3}));
        EXPECT_EQ(Session.Camera.ViewAngle, 55);

        const tObjectControls& objects = Session.Objects;
        ASSERT_EQ(objects.GetObjectsCount(), 3);
        EXPECT_EQ(ObjectNames(objects),
                  (std::vector<std::string>{"K\xc3\xb6rper", "Mittelpunkt", "Ansicht"}));

        const std::string sphere = "K\xc3\xb6rper";
        EXPECT_EQ(objects.GetCategory(sphere), "SPHERE:POINT_RADIUS");
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(objects.GetVector(sphere, k), (tVector3f{float(k), float(-k), float(k) / 2})) << k;
            EXPECT_EQ(objects.GetVectorValueBounds(sphere, k), (tValueBounds{float(-k), float(10 * k)})) << k;
        }
        EXPECT_FALSE(objects.IsConstruction(sphere));
        const tMaterial m = objects.GetMaterial(sphere);
        EXPECT_EQ(m, MakeMaterial(1 / 16.f, 2 / 16.f, 3 / 16.f, 4 / 16.f, 5 / 16.f, 6 / 16.f, 7 / 16.f,
                                  8 / 16.f, 9 / 16.f, 10 / 16.f, 11 / 16.f, 12 / 16.f, 96, true));
        EXPECT_EQ(objects.GetTexture(sphere), (tTexture{true, "TEXTURE_SAND_SAND2"}));
        EXPECT_FALSE(objects.IsVisible(sphere));
        EXPECT_TRUE(objects.IsEditable(sphere));
        EXPECT_EQ(objects.GetSpecialDescription(sphere), "");

        EXPECT_EQ(objects.GetCategory("Mittelpunkt"), "POINT");
        EXPECT_EQ(objects.GetConstructionDescription("Mittelpunkt"),
                  "CONSTRUCTION:CENTER_OF_SPHERE_(POINT_RADIUS)");
        EXPECT_EQ(objects.GetInvolvedObjectNames("Mittelpunkt")[0], sphere);
        EXPECT_EQ(objects.GetVector("Mittelpunkt", 1), (tVector3f{1, -1, 0.5f}))
            << "computed from the sphere";
        EXPECT_EQ(objects.GetMaterial("Mittelpunkt").solid, false);
        EXPECT_EQ(objects.GetTexture("Mittelpunkt").TextureName, "");
        EXPECT_TRUE(objects.IsVisible("Mittelpunkt"));
        EXPECT_FALSE(objects.IsEditable("Mittelpunkt"));

        EXPECT_EQ(objects.GetVector("Ansicht", 1), (tVector3f{7, 8, 9}));
        EXPECT_EQ(objects.GetSpecialDescription("Ansicht"), "KAMERAPOSITION");
    }
};

} // namespace

TEST_F(HandAssembledProject, CurrentLayoutLoadsEveryField) {
    Load(Project(u"4.0", true));
    EXPECT_EQ(Disk.VersionNumber, "4.0");
    ExpectSceneCameraAndObjects();
    EXPECT_EQ(Session.Scene.PointWidth, 0.75f);
    EXPECT_FLOAT_EQ(Session.Scene.LineWidth, 0.42f * 0.75f);
}

TEST_F(HandAssembledProject, OldLayoutLoadsEveryFieldWithoutThePointWidth) {
    const Single pointWidth = Session.Scene.PointWidth, lineWidth = Session.Scene.LineWidth;
    const std::vector<uint8_t> old = Project(u"3.0", false);
    EXPECT_EQ(old.size() + 4, Project(u"4.0", true).size());
    Load(old);
    EXPECT_EQ(Disk.VersionNumber, "3.0");
    ExpectSceneCameraAndObjects();
    EXPECT_EQ(Session.Scene.PointWidth, pointWidth);
    EXPECT_EQ(Session.Scene.LineWidth, lineWidth);
}
