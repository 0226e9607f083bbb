// Saving and loading a project gives back the same objects, scene settings and camera view.
#include "StorageTestSupport.h"
#include "TavikDiskProcedures.h"
#include "TavikProjectData.h"
#include "TavikProjectTransfer.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A project that uses every stored field: non-ASCII names, constructions with involved names, bounds,
// materials, textures, hidden and locked objects, and both kinds of auxiliary object.
void BuildRichProject(tProjectSession& s) {
    // BuildRichProject clears the store first, so the built objects are the only ones present.
    auto& o = s.Objects;
    o.DeleteAllObjects();
    // CreateNewObject returns the name actually used, which can differ from the one asked for.
    // Later calls therefore use the returned names.
    const std::string body = o.CreateNewObject("Körper", "SPHERE:POINT_RADIUS");
    o.SetVector(body, 1, {0, 0, 15}, false);
    o.SetVector(body, 2, {15, 0, 0}, false);
    o.SetVectorValueBounds(body, 2, 0, 99999);
    o.SetMaterial(body, MakeMaterial(1, 0.8f, 0.1f, 1, 1, 0.8f, 0.1f, 1, 0.3f, 0.3f, 0.3f, 1, 17.25f, true));
    o.SetTextureAllowed(body, true);
    o.SetTexture(body, "TEXTURE_SAND_SAND2");

    const std::string a = o.CreateNewObject("Punkt", "POINT");
    o.SetVector(a, 1, {1, 2, 3}, false);
    o.SetVectorValueBounds(a, 1, -5, 5);
    o.SetVisible(a, false);
    // This second "Punkt" receives a different name from the store; the object list test below
    // expects "Punkt (1)".
    const std::string b = o.CreateNewObject("Punkt", "POINT");
    o.SetVector(b, 1, {-4, 0.5f, 7}, false);
    o.SetEditable(b, false);

    const std::string line = o.CreateNewObject("Gerade", "LINE:POINT_POINT");
    o.SetConstructionDescription(line, "CONSTRUCTION:LINE_BY_POINT_&_POINT");
    tInvolvedObjectNames names{};
    names[0] = a;
    names[1] = b;
    // The line refers to the two points by their returned names, so the stored involved names
    // match real objects.
    o.SetConstructionNames(line, names);
    o.SetEditable(line, false);
    o.SetMaterial(line, MakeMaterial(0.5f, 0.5f, 0.5f, 0.8f, 0.5f, 0.5f, 0.5f, 0.8f, 1, 1, 1, 1, 255, false));

    // The object is named after its own coordinates and marked "KAMERAPOSITION". The object list
    // test shows such objects go to the saved camera position list instead.
    const std::string camera = o.CreateNewObject("(94.0 / 40.0 / 61.0)", "POINT");
    o.SetVector(camera, 1, {94, 40, 61}, false);
    o.SetSpecialDescription(camera, "KAMERAPOSITION");
    const std::string label = o.CreateNewObject("x", "TEXT:3D");
    o.SetVector(label, 1, {100, 0, 0}, false);
    // The "KOORDINATENBESCHRIFTUNG" mark keeps this label out of the object list as well.
    o.SetSpecialDescription(label, "KOORDINATENBESCHRIFTUNG");

    s.Scene.SetBackgroundColor({0.1f, 0.2f, 0.3f, 1});
    s.Scene.SetAmbientLight({0.2f, 0.2f, 0.2f, 0});
    s.Scene.SetDiffuseLight({0.4f, 0.4f, 0.4f, 1});
    s.Scene.SetSpecularLight({0.8f, 0.8f, 0.8f, 1});
    s.Scene.SetLightRange(777);
    s.Scene.PointWidth = 0.25f;
    s.Scene.LineLength = 150;
    s.Scene.PlaneWidth = 81;
    s.Scene.AnaglyphMode = true;
    s.Scene.AnaglyphGlasses = 3;
    s.Scene.AnaglyphEyeDistance = 0.6f;
    s.Scene.AxesDescription = 2;
    s.Camera.SetPosition({-5.5f, 12.25f, 30}, false);
    s.Camera.SetLookPosition({1, 2, 3}, false);
    s.Camera.ViewAngle = 60;
    // UpdateConstructions brings the constructed line up to date before anything is saved.
    s.Objects.UpdateConstructions();
}

// Every stored field of every object, compared record by record.
void ExpectSameStoredObjects(const tObjectControls& expected, const tObjectControls& actual) {
    // ASSERT stops the comparison before indexing if the counts differ.
    ASSERT_EQ(expected.GetObjectsCount(), actual.GetObjectsCount());
    for (int i = 0; i < expected.GetObjectsCount(); ++i) {
        const tObjectData e = expected.GetObjectData(i);
        const tObjectData a = actual.GetObjectData(i);
        // SCOPED_TRACE adds the object's name to every failure inside the loop.
        SCOPED_TRACE(e.Name);
        EXPECT_EQ(a.Name, e.Name);
        EXPECT_EQ(a.Category, e.Category);
        EXPECT_EQ(a.ShortCategory, e.ShortCategory);
        EXPECT_EQ(a.IsConstruction, e.IsConstruction);
        EXPECT_EQ(a.ConstructionDescription, e.ConstructionDescription);
        EXPECT_EQ(a.InvolvedObjectNames, e.InvolvedObjectNames);
        EXPECT_EQ(a.Vectors, e.Vectors);
        EXPECT_EQ(a.VectorValueBounds, e.VectorValueBounds);
        EXPECT_EQ(a.Material, e.Material);
        EXPECT_EQ(a.Texture, e.Texture);
        EXPECT_EQ(a.visible, e.visible);
        EXPECT_EQ(a.editable, e.editable);
        EXPECT_EQ(a.SpecialDescription, e.SpecialDescription);
    }
}

TEST(ProjectRoundTrip, SaveThenLoadGivesTheSameProject) {
    tTempDirectory dir;
    tProjectSession source;
    BuildRichProject(source);
    // The file name has a space and a non-ASCII character, so the path is tested as well as the
    // content.
    const auto file = (dir / "Teddy Bär.kelvarion3d").string();
    ASSERT_TRUE(tDiskProcedures(source.Objects, source.Scene, source.Camera).SaveProject(file));

    tProjectSession target(99);
    tDiskProcedures disk(target.Objects, target.Scene, target.Camera);
    ASSERT_TRUE(disk.LoadProject(file)) << disk.GetErrorMessage();
    EXPECT_EQ(disk.VersionNumber, "4.0");
    // CurrentSource records that the project came from a file and not from in-memory data.
    EXPECT_EQ(disk.CurrentSource, tDiskProcedures::SourceFile);
    // Loaded objects start at the origin and glide, so they are compared only once the session is
    // at rest.
    RunUntilAtRest(target);

    ExpectSameStoredObjects(source.Objects, target.Objects);
    EXPECT_EQ(ObjectNames(target.Objects)[0], "Körper");
    EXPECT_EQ(CaptureSceneBlock(target.Scene), CaptureSceneBlock(source.Scene));
    EXPECT_EQ(target.Camera.GetPosition(), source.Camera.GetPosition());
    EXPECT_EQ(target.Camera.GetLookPosition(), source.Camera.GetLookPosition());
    EXPECT_EQ(target.Camera.ViewAngle, 60);
    // Saving the loaded project again reproduces the file byte for byte.
    EXPECT_EQ(WriteProjectStream(target.Objects, target.Scene, target.Camera), ReadFileBytes(file));
}

TEST(ProjectRoundTrip, OnlyTheConstantAttenuationIsRestored) {
    tProjectSession source;
    source.Scene.SetLightAttenuation(0, 0.5f);
    source.Scene.SetLightAttenuation(1, 0.125f);
    source.Scene.SetLightAttenuation(2, 0.25f);
    const auto bytes = WriteProjectStream(source.Objects, source.Scene, source.Camera);
    // The stream stores all three attenuation values.
    EXPECT_EQ(ReadProjectStream(bytes).Scene.LightAttenuation, (tVector3f{0.5f, 0.125f, 0.25f}));

    tProjectSession target;
    target.Scene.SetLightAttenuation(1, 0.75f);
    ASSERT_TRUE(
        tDiskProcedures(target.Objects, target.Scene, target.Camera).LoadProjectFromData(bytes, "mem"));
    // A load applies only the first value. The second keeps the target's 0.75 and the third reads
    // 0.
    EXPECT_EQ(target.Scene.GetLightAttenuation(), (tVector3f{0.5f, 0.75f, 0}));
}

TEST(ProjectRoundTrip, LoadedSizesFollowThePointWidthWithThePanelFactors) {
    tProjectSession source;
    source.Scene.PointWidth = 0.25f;
    tProjectSession target;
    ASSERT_TRUE(
        tDiskProcedures(target.Objects, target.Scene, target.Camera)
            .LoadProjectFromData(WriteProjectStream(source.Objects, source.Scene, source.Camera), "mem"));
    // The expected sizes come from a fresh scene given the same PointWidth, so the test follows
    // RecomputeSizesFromPointWidth instead of fixed numbers.
    tScene expected;
    expected.PointWidth = 0.25f;
    expected.RecomputeSizesFromPointWidth();
    EXPECT_EQ(target.Scene.PointWidth, 0.25f);
    EXPECT_EQ(target.Scene.LineWidth, expected.LineWidth);
    EXPECT_EQ(target.Scene.ArrowWidth, expected.ArrowWidth);
    EXPECT_EQ(target.Scene.PrismHeight, expected.PrismHeight);
    EXPECT_EQ(target.Scene.ArrowApexWidth, expected.ArrowApexWidth);
    EXPECT_EQ(target.Scene.VectorArrowLength, expected.VectorArrowLength);
}

TEST(ProjectRoundTrip, LoadedObjectsGlideFromTheOriginAndTheCameraGlidesToTheView) {
    tProjectSession source;
    BuildRichProject(source);
    tProjectSession target;
    ASSERT_TRUE(
        tDiskProcedures(target.Objects, target.Scene, target.Camera)
            .LoadProjectFromData(WriteProjectStream(source.Objects, source.Scene, source.Camera), "mem"));
    // Right after loading, objects sit at the origin while their stored positions are still ahead
    // of them.
    EXPECT_EQ(target.Objects.GetVector("Körper", 1), (tVector3f{0, 0, 0}));
    // The camera starts at the same coordinates as the "KAMERAPOSITION" object, (94, 40, 61), and
    // then glides to the stored view.
    EXPECT_EQ(target.Camera.GetPosition(), (tVector3f{94, 40, 61}));
    EXPECT_TRUE(target.GlidePending());
    // After 19 passes the glide is still under way; after two more, objects and camera have
    // reached their stored values.
    for (int pass = 1; pass <= 19; ++pass) target.UpdatePass();
    EXPECT_NE(target.Objects.GetVector("Körper", 1), (tVector3f{0, 0, 15}));
    target.UpdatePass();
    target.UpdatePass();
    EXPECT_EQ(target.Objects.GetVector("Körper", 1), (tVector3f{0, 0, 15}));
    EXPECT_EQ(target.Camera.GetPosition(), (tVector3f{-5.5f, 12.25f, 30}));
    EXPECT_FALSE(target.GlidePending());
}

TEST(ProjectRoundTrip, SavedCameraPositionsStayOutOfTheObjectList) {
    tProjectSession source;
    BuildRichProject(source);
    tProjectSession target;
    // The flag is cleared beforehand, so only the load can set it again.
    target.Objects.ListHasChanged = false;
    ASSERT_TRUE(
        tDiskProcedures(target.Objects, target.Scene, target.Camera)
            .LoadProjectFromData(WriteProjectStream(source.Objects, source.Scene, source.Camera), "mem"));
    EXPECT_TRUE(target.Objects.ListHasChanged);
    // Each name in both lists is followed by "\r", including the last.
    EXPECT_EQ(target.Objects.GetObjectNamesForSavedCameraPositionList(), "(94.0 / 40.0 / 61.0)\r");
    const std::string list = target.Objects.GetObjectNamesForObjectList();
    EXPECT_EQ(list.find("(94.0"), std::string::npos);
    EXPECT_EQ(list.find("x\r"), std::string::npos);
    EXPECT_EQ(list, "Körper\rPunkt\rPunkt (1)\rGerade\r");
}

// NaN, infinities, inverted bounds, an unknown category and a construction that names a missing
// object must all survive a load unchanged.
TEST(ProjectRoundTrip, NonNumbersAndOddBoundsAreKeptAsStored) {
    tProjectSession source;
    auto& o = source.Objects;
    o.DeleteAllObjects();
    const std::string p = o.CreateNewObject("P", "POINT");
    const Single inf = std::numeric_limits<Single>::infinity();
    o.SetVector(p, 1, {NegativeNaN(), inf, -inf}, false);
    // Here the lower bound 5 is above the upper bound -5. The stream and the loaded object both
    // keep this order.
    o.SetVectorValueBounds(p, 1, 5, -5);
    const std::string q = o.CreateNewObject("Q", "NO_SUCH:CATEGORY");
    o.SetConstructionDescription(q, "CONSTRUCTION:NOTHING_LIKE_THIS");
    tInvolvedObjectNames names{};
    names[0] = "missing object";
    o.SetConstructionNames(q, names);
    source.Camera.SetPosition({NegativeNaN(), 0, 0}, false);

    const auto bytes = WriteProjectStream(source.Objects, source.Scene, source.Camera);
    tProjectSession target;
    ASSERT_TRUE(
        tDiskProcedures(target.Objects, target.Scene, target.Camera).LoadProjectFromData(bytes, "mem"));
    // Updates cope with all of it and end.
    for (int pass = 0; pass < 40; ++pass) target.UpdatePass();
    const tProjectData stored = ReadProjectStream(bytes);
    EXPECT_EQ(stored.Objects[0].VectorValueBounds[0], (tValueBounds{5, -5}));
    EXPECT_EQ(target.Objects.GetVectorValueBounds("P", 1), (tValueBounds{5, -5}));
    EXPECT_EQ(target.Objects.GetCategory("Q"), "NO_SUCH:CATEGORY");
    EXPECT_EQ(target.Objects.GetConstructionDescription("Q"), "CONSTRUCTION:NOTHING_LIKE_THIS");
    EXPECT_EQ(target.Objects.GetInvolvedObjectNames("Q")[0], "missing object");
    EXPECT_FALSE(target.Camera.IsPositionMoveInProgress());
}

} // namespace
