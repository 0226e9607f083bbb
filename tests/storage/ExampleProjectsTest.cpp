// The six built-in examples: carried byte for byte as generated, read to their last byte, with the tabled
// content, and loadable by resource name.
#include "StorageTestSupport.h"
#include "TavikDiskProcedures.h"
#include "TavikExampleProjects.h"
#include "TavikExampleScenes.h"
#include "TavikProjectData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The six resource names in menu order; several tests below rely on this order.
const std::vector<std::string> kNames = {"EXAMPLE_SPHERES", "EXAMPLE_LINE",    "EXAMPLE_POINTS",
                                         "EXAMPLE_BEAR",    "EXAMPLE_PYRAMID", "EXAMPLE_SOLARSYSTEM"};

// Copies the embedded bytes into a vector so they can be compared with and passed to the reader
// and writer.
std::vector<uint8_t> Carried(const std::string& name) {
    const auto stream = EmbeddedExampleStream(name);
    return {stream.begin(), stream.end()};
}

// The lookups must return the table's own entries, so FindExampleProject gives back the address of
// the i-th entry.
TEST(ExampleProjects, MenuListsTheSixInOrderWithTheirCaptions) {
    ASSERT_EQ(ExampleProjects().size(), 6u);
    EXPECT_EQ(ExampleSceneNames(), kNames);
    const char* captions[] = {"Schnitt zweier Kugeln", "Schnittgerade", "Spurpunkte", "Teddybär",
                              "Schattenkonstruktion",  "Sonnensystem"};
    for (size_t i = 0; i < kNames.size(); ++i) {
        EXPECT_EQ(ExampleProjects()[i].ResourceName, kNames[i]);
        EXPECT_STREQ(ExampleProjects()[i].MenuCaption, captions[i]);
        EXPECT_EQ(FindExampleProject(kNames[i]), &ExampleProjects()[i]);
    }
    // Names are matched by case, and an unknown name gives an empty stream rather than an error.
    EXPECT_EQ(FindExampleProject("example_bear"), nullptr);
    EXPECT_TRUE(EmbeddedExampleStream("EXAMPLE_NONE").empty());
}

// The embedded bytes must equal a fresh build, so a change to the generator without regenerating
// the streams fails here.
TEST(ExampleProjects, CarriedStreamsEqualAFreshGeneration) {
    for (const auto& name : kNames) {
        const auto carried = Carried(name);
        ASSERT_FALSE(carried.empty()) << name;
        EXPECT_EQ(carried, BuildExampleProjectStream(name)) << name;
    }
}

// The seeds only need to be the examples' kind of stream; computed values may lag behind the engine.
TEST(ExampleProjects, SeedCorpusOfTheLoaderFuzzerHoldsTheExamples) {
    // The corpus path is built from the source directory the build passes in as K3D_SOURCE_DIR.
    const std::filesystem::path corpus = std::filesystem::path(K3D_SOURCE_DIR) / "fuzz/corpus/fuzz_loader";
    for (const auto& name : kNames) {
        const auto seed = ReadFileBytes(corpus / (name + ".kelvarion3d"));
        ASSERT_FALSE(seed.empty()) << name;
        size_t consumed = 0;
        // consumed receives the number of bytes the reader used; equal to the file size means no
        // trailing bytes were left.
        const tProjectData project = ReadProjectStream(seed, &consumed);
        EXPECT_EQ(consumed, seed.size()) << name;
        // Only the object counts are compared, because stored computed values in a seed may differ
        // from the carried stream.
        EXPECT_EQ(project.Objects.size(), ReadProjectStream(Carried(name)).Objects.size()) << name;
    }
}

TEST(ExampleProjects, EachStreamIsReadToItsLastByteInTheCurrentLayout) {
    for (const auto& name : kNames) {
        const auto bytes = Carried(name);
        size_t consumed = 0;
        // Each stream must be read to its last byte in the "4.0" layout.
        const tProjectData project = ReadProjectStream(bytes, &consumed);
        EXPECT_EQ(consumed, bytes.size()) << name;
        EXPECT_EQ(project.Version, "4.0") << name;
        // Nothing was filled in with zeros: writing it again gives the same bytes.
        EXPECT_EQ(WriteProjectStream(project), bytes) << name;
    }
}

// Object names of an example in the order they are stored in its stream.
std::vector<std::string> StoredNames(const std::string& example) {
    std::vector<std::string> names;
    for (const auto& o : ReadProjectStream(Carried(example)).Objects) names.push_back(o.Name);
    return names;
}

TEST(ExampleProjects, ObjectsComeInTheTabledOrder) {
    EXPECT_EQ(StoredNames("EXAMPLE_SPHERES"),
              (std::vector<std::string>{"xy", "Kugel", "Kugel (1)", "Kreis"}));
    EXPECT_EQ(StoredNames("EXAMPLE_LINE"), (std::vector<std::string>{"xy", "Ebene", "Ebene (1)", "Gerade"}));
    EXPECT_EQ(StoredNames("EXAMPLE_POINTS"), (std::vector<std::string>{"xy", "Ebene", "Ebene (1)", "Gerade",
                                                                       "Punkt", "Punkt (1)", "Punkt (2)"}));
    EXPECT_EQ(StoredNames("EXAMPLE_BEAR"),
              (std::vector<std::string>{"xy", "Körper", "rechtes Bein", "linkes Bein", "linke Hand",
                                        "rechte Hand", "Kopf", "rechtes Auge", "linkes Auge", "Nase",
                                        "linkes Ohr", "Mund", "rechtes Ohr"}));
    EXPECT_EQ(StoredNames("EXAMPLE_PYRAMID"),
              (std::vector<std::string>{"xy", "Dreieck", "Dreieck (1)", "Dreieck (2)", "Dreieck (3)",
                                        "Punkt (1)", "Punkt (3)", "Punkt (4)", "Kugel", "Punkt", "Gerade",
                                        "Punkt (2)", "Dreieck (4)"}));
    EXPECT_EQ(StoredNames("EXAMPLE_SOLARSYSTEM"),
              (std::vector<std::string>{"Kugel", "Kugel (1)", "Kugel (2)", "Kugel (3)", "Kugel (4)",
                                        "Kugel (5)", "Kugel (6)", "Kugel (7)", "Kugel (8)"}));
}

// Expected scene and camera values per example; the fields that all six share are checked directly
// in the loop.
TEST(ExampleProjects, SceneAndCameraFollowTheTable) {
    struct Case {
        const char* name;
        tVector4f ambient;
        tVector3f attenuation;
        Single pointWidth;
        int32_t planeWidth, glasses;
        Single eyeDistance;
        tVector3f position, look;
    };
    const Case cases[] = {
        {"EXAMPLE_SPHERES",
         {0.2f, 0.2f, 0.2f, 0},
         {0.7f, 0.0025f, 0},
         0.25f,
         50,
         1,
         1.3f,
         {34.5064f, 30.7951f, 33.3317f},
         {-9.72973f, 1.21622f, 16.6216f}},
        {"EXAMPLE_LINE",
         {0.2f, 0.2f, 0.2f, 0},
         {0.7f, 0.0025f, 0},
         0.25f,
         50,
         1,
         1.3f,
         {36.3807f, -58.2406f, 30.5648f},
         {0, 0, 0}},
        {"EXAMPLE_POINTS",
         {0.2f, 0.2f, 0.2f, 0},
         {0.7f, 0.0025f, 0},
         0.25f,
         50,
         1,
         1.3f,
         {-54.4999f, -8.67004f, 26.2517f},
         {0, 0, 0}},
        {"EXAMPLE_BEAR",
         {0.22f, 0.22f, 0.22f, 1},
         {0.619f, 0.0025f, 0},
         0.25f,
         81,
         1,
         0.6f,
         {70.438f, 21.8601f, 51.7551f},
         {0, 0, 20}},
        {"EXAMPLE_PYRAMID",
         {0.2f, 0.2f, 0.2f, 0},
         {0.7f, 0.00025f, 0},
         0.25f,
         119,
         2,
         1.3f,
         {-4.26607f, 108.989f, 48.9048f},
         {0, 0, 0}},
        {"EXAMPLE_SOLARSYSTEM",
         {0.04f, 0.04f, 0.04f, 0},
         {0.7f, 0.00025f, 0},
         0.6f,
         100,
         2,
         1.3f,
         {-5.43396f, -15.7542f, 8.49155f},
         {110, 50, 0}},
    };
    for (const Case& c : cases) {
        // Labels every failure below with the example's resource name, since the loop runs the
        // same checks six times.
        SCOPED_TRACE(c.name);
        const tProjectData p = ReadProjectStream(Carried(c.name));
        EXPECT_EQ(p.Scene.LightAmbient, c.ambient);
        EXPECT_EQ(p.Scene.LightAttenuation, c.attenuation);
        EXPECT_EQ(p.Scene.PointWidth, c.pointWidth);
        EXPECT_EQ(p.Scene.PlaneWidth, c.planeWidth);
        EXPECT_EQ(p.Scene.AnaglyphGlasses, c.glasses);
        EXPECT_EQ(p.Scene.AnaglyphEyeDistance, c.eyeDistance);
        // Light range, line length, anaglyph mode, axes description and view angle are the same in
        // all six examples.
        EXPECT_EQ(p.Scene.LightRange, 10000);
        EXPECT_EQ(p.Scene.LineLength, 200);
        EXPECT_FALSE(p.Scene.AnaglyphMode);
        EXPECT_EQ(p.Scene.AxesDescription, 1);
        EXPECT_EQ(p.Camera.Position, c.position);
        EXPECT_EQ(p.Camera.LookPosition, c.look);
        EXPECT_EQ(p.Camera.ViewAngle, 45);
    }
    // Only the solar system's background is checked, with each channel given as a fraction of 255.
    EXPECT_EQ(ReadProjectStream(Carried("EXAMPLE_SOLARSYSTEM")).Scene.BGColor,
              (tVector4f{4 / 255.0f, 4 / 255.0f, 4 / 255.0f, 1}));
}

TEST(ExampleProjects, RecordsCarryTheTabledMaterialsTexturesAndLinks) {
    const tProjectData pyramid = ReadProjectStream(Carried("EXAMPLE_PYRAMID"));
    // Index 0 is "xy" in the stored order checked above.
    const auto& xy = pyramid.Objects[0];
    EXPECT_EQ(xy.Material, MakeMaterial(1, 1, 1, 0.6f, 1, 1, 1, 0.6f, 1, 1, 1, 0.6f, 254.5f, true));
    EXPECT_EQ(xy.Texture, (tTexture{true, "TEXTURE_SAND_SAND2"}));
    EXPECT_EQ(xy.Vectors[1], (tVector3f{10, 0, 0}));
    EXPECT_EQ(xy.Vectors[2], (tVector3f{0, 10, 0}));

    // Index 5 of the pyramid is "Punkt (1)" in the stored order.
    const auto& apex = pyramid.Objects[5];
    // Each quotient is computed in double and then cast to Single, so that it matches the stored
    // float exactly under EXPECT_EQ.
    const Single r = static_cast<Single>(208 / 255.0), b = static_cast<Single>(203 / 255.0);
    EXPECT_EQ(apex.Material, MakeMaterial(r, 0, b, 0.5f, r, 0, b, 0.5f, 1, 1, 1, 1, 255, true));
    EXPECT_FALSE(apex.Texture.TextureAllowed);

    const auto& sun = pyramid.Objects[8];
    // Index 1 holds the bounds of the second slot, which for this sphere may not go below 0; the
    // first slot keeps the symmetric bounds.
    EXPECT_EQ(sun.VectorValueBounds[1], (tValueBounds{0, 99999}));
    EXPECT_EQ(sun.VectorValueBounds[0], (tValueBounds{-99999, 99999}));
    EXPECT_EQ(sun.Texture.TextureName, "TEXTURE_ASTRONOMY_SUN");

    // Index 12 is "Dreieck (4)", the triangle whose first corner is the shadow point "Punkt (2)".
    const auto& shadow = pyramid.Objects[12];
    EXPECT_EQ(shadow.ConstructionDescription, "CONSTRUCTION:TRIANGLE_BY_POINT_&_POINT_&_POINT");
    EXPECT_EQ(shadow.InvolvedObjectNames[0], "Punkt (2)");
    EXPECT_EQ(shadow.InvolvedObjectNames[2], "Punkt (4)");
    // Involved names past the inputs are stored as empty strings.
    EXPECT_EQ(shadow.InvolvedObjectNames[3], "");
    EXPECT_FALSE(shadow.editable);
    EXPECT_TRUE(shadow.Texture.TextureAllowed);
    EXPECT_EQ(shadow.Material.diffuseA, static_cast<Single>(139 / 255.0));

    const tProjectData spheres = ReadProjectStream(Carried("EXAMPLE_SPHERES"));
    // Index 3 is "Kreis", and its inputs keep their stored order, "Kugel (1)" before "Kugel".
    const auto& circle = spheres.Objects[3];
    EXPECT_FALSE(circle.Material.solid);
    EXPECT_FALSE(circle.Texture.TextureAllowed);
    EXPECT_EQ(circle.InvolvedObjectNames[0], "Kugel (1)");
    EXPECT_EQ(circle.InvolvedObjectNames[1], "Kugel");

    const tProjectData bear = ReadProjectStream(Carried("EXAMPLE_BEAR"));
    // "TEXTURE_NONE" and an empty name are different stored values, and both must be read back as
    // they are.
    EXPECT_EQ(bear.Objects[7].Texture.TextureName, "TEXTURE_NONE");
    EXPECT_EQ(bear.Objects[8].Texture.TextureName, "");
    EXPECT_EQ(bear.Objects[11].Category, "SEGMENT:POINT_VECTOR");
    EXPECT_FALSE(bear.Objects[11].Texture.TextureAllowed);

    const tProjectData solar = ReadProjectStream(Carried("EXAMPLE_SOLARSYSTEM"));
    // Index 7 is "Kugel (7)"; its diffuse alpha of 0.8 is set against the 1.0 of "Kugel (1)".
    EXPECT_EQ(solar.Objects[7].Material.ambientR, static_cast<Single>(254 / 255.0));
    EXPECT_EQ(solar.Objects[7].Material.diffuseA, 0.8f);
    EXPECT_EQ(solar.Objects[1].Material.diffuseA, 1.0f);
}

} // namespace
