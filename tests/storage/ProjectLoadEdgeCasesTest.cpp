// Loading odd and broken streams: old and unknown versions, short data, huge counts, and failed loads that
// must leave the current project alone.
#include "StorageTestSupport.h"
#include "TavikDiskProcedures.h"
#include "TavikProjectData.h"
#include "TavikProjectStream.h"
#include "TavikProjectTransfer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace {

// SmallProject sets every scene field away from its session default, so a loaded value can be told
// apart from one that was left alone. The version string decides the stream layout: a "3.0" stream
// comes out four bytes shorter than a "4.0" one.
tProjectData SmallProject(const std::string& version) {
    tProjectData p;
    p.Version = version;
    p.Scene.BGColor = {0.5f, 0.5f, 0.5f, 1};
    p.Scene.LightRange = 1234;
    p.Scene.LightAttenuation = {0.3f, 0.1f, 0.2f};
    p.Scene.PointWidth = 0.25f;
    p.Scene.LineLength = 300;
    p.Scene.PlaneWidth = 60;
    p.Scene.AnaglyphMode = true;
    p.Scene.AnaglyphGlasses = 3;
    p.Scene.AnaglyphEyeDistance = 2.5f;
    p.Scene.AxesDescription = 2;
    p.Camera = {{10, 20, 30}, {1, 2, 3}, 50};
    tObjectData point;
    point.Name = "Punkt";
    point.Category = "POINT";
    point.Vectors[0] = {4, 5, 6};
    p.Objects.push_back(point);
    return p;
}

// Disk is built on Session's objects, scene and camera, so every load writes straight into
// Session. Session has to be declared first, because members are constructed in declaration order
// and Disk takes references to Session's parts.
class ProjectLoad : public ::testing::Test {
  protected:
    tProjectSession Session;
    tDiskProcedures Disk{Session.Objects, Session.Scene, Session.Camera};

    // All loads in this fixture pass the source name "test data", which several tests then look
    // for in the error message.
    bool Load(const std::vector<uint8_t>& bytes) { return Disk.LoadProjectFromData(bytes, "test data"); }
};

TEST_F(ProjectLoad, OldLayoutHasNoPointWidthAndKeepsTheCurrentSizes) {
    const auto old = WriteProjectStream(SmallProject("3.0"));
    const auto current = WriteProjectStream(SmallProject("4.0"));
    // The four missing bytes are the PointWidth float, which the 3.0 layout does not store.
    EXPECT_EQ(old.size() + 4, current.size());
    // LineWidth is recorded before the load to show that an old stream does not change it.
    const Single lineWidth = Session.Scene.LineWidth;
    ASSERT_TRUE(Load(old)) << Disk.GetErrorMessage();
    EXPECT_EQ(Disk.VersionNumber, "3.0");
    // The written 0.25 is absent from the old stream, so PointWidth reads 0.6 instead.
    EXPECT_EQ(Session.Scene.PointWidth, 0.6f);
    EXPECT_EQ(Session.Scene.LineWidth, lineWidth);
    // The fields behind the missing one land where they belong.
    EXPECT_EQ(Session.Scene.LineLength, 300);
    EXPECT_EQ(Session.Scene.PlaneWidth, 60);
    EXPECT_TRUE(Session.Scene.AnaglyphMode);
    EXPECT_EQ(Session.Scene.AnaglyphGlasses, 3);
    EXPECT_EQ(Session.Scene.AnaglyphEyeDistance, 2.5f);
    EXPECT_EQ(Session.Scene.AxesDescription, 2);
    EXPECT_EQ(Session.Camera.ViewAngle, 50);
    EXPECT_EQ(ObjectNames(Session.Objects), std::vector<std::string>{"Punkt"});
}

// Only the exact string "3.0" selects the old layout. Near misses such as "3.0 " and "3.00", the
// empty string and later versions are all read with the current layout, so PointWidth 0.25 comes
// back. VersionNumber keeps the string exactly as written.
TEST_F(ProjectLoad, UnknownVersionsUseTheCurrentLayout) {
    for (const std::string version : {"4.1", "", "3.0 ", "3.00", "Version 9"}) {
        ASSERT_TRUE(Load(WriteProjectStream(SmallProject(version)))) << version;
        EXPECT_EQ(Disk.VersionNumber, version);
        EXPECT_EQ(Session.Scene.PointWidth, 0.25f) << version;
        EXPECT_EQ(Session.Scene.LineLength, 300) << version;
        EXPECT_EQ(Session.Camera.ViewAngle, 50) << version;
        EXPECT_EQ(ObjectNames(Session.Objects), std::vector<std::string>{"Punkt"}) << version;
    }
}

// A negative string count gives an empty string and uses up only its four count bytes. Bytes 0 to
// 3 hold -5, and the four colour floats must start at byte 4.
TEST_F(ProjectLoad, NegativeStringCountsAreEmptyStringsOfFourBytes) {
    // Version count -5 and a background colour right behind it.
    tProjectStreamWriter out;
    out.WriteInt32(-5);
    out.WriteVector4f({0.25f, 0.5f, 0.75f, 1});
    ASSERT_TRUE(Load(out.Bytes()));
    EXPECT_EQ(Disk.VersionNumber, "");
    EXPECT_EQ(Session.Scene.GetBackgroundColor(), (tVector4f{0.25f, 0.5f, 0.75f, 1}));
}

TEST_F(ProjectLoad, DataEndingAfterTheViewAngleLoadsWithoutObjects) {
    auto bytes = WriteProjectStream(SmallProject("4.0"));
    size_t consumedUpToCount = 0;
    {
        tProjectData empty = SmallProject("4.0");
        empty.Objects.clear();
        // This is the length of an object-free stream minus its four-byte object count. It is the
        // offset where the count would begin, so the cut stream ends exactly before the count.
        consumedUpToCount = WriteProjectStream(empty).size() - 4;
    }
    bytes.resize(consumedUpToCount);
    // A stream that stops where the object count would start loads as a project with no objects,
    // not as an error.
    ASSERT_TRUE(Load(bytes)) << Disk.GetErrorMessage();
    EXPECT_EQ(Session.Objects.GetObjectsCount(), 0);
    EXPECT_EQ(Session.Camera.ViewAngle, 50);
    EXPECT_EQ(Session.Scene.AxesDescription, 2);
}

TEST_F(ProjectLoad, FixedSizeFieldsCutOffReadAsZero) {
    // The data ends inside the camera position: the rest of the fixed-size fields read as zeros.
    tProjectData p = SmallProject("4.0");
    p.Objects.clear();
    auto bytes = WriteProjectStream(p);
    // The stream ends with camera position (12 bytes), look position (12), view angle (4) and
    // object count (4). Removing those 32 bytes and adding back 6 keeps the whole x float (10) and
    // half of y, so z, the look position and the view angle read as zero.
    bytes.resize(bytes.size() - 4 - 4 - 12 - 12 + 6);
    ASSERT_TRUE(Load(bytes)) << Disk.GetErrorMessage();
    EXPECT_EQ(Session.Objects.GetObjectsCount(), 0);
    EXPECT_EQ(Session.Camera.ViewAngle, 0);
    // The camera reaches its loaded position only after gliding, so the position is read once the
    // session is at rest.
    RunUntilAtRest(Session);
    EXPECT_EQ(Session.Camera.GetPosition().x, 10);
    EXPECT_EQ(Session.Camera.GetPosition().z, 0);
    EXPECT_EQ(Session.Camera.GetLookPosition(), (tVector3f{0, 0, 0}));
}

TEST_F(ProjectLoad, TextsCutOffFail) {
    // Inside an object every cut ends before the record's last text, so it fails.
    const auto whole = WriteProjectStream(SmallProject("4.0"));
    tProjectData header = SmallProject("4.0");
    header.Objects.clear();
    // This is the length of the stream without objects, which ends with its object count. In the
    // full stream the count 1 sits at the same spot, so this is the offset where the first object
    // record starts. A cut here leaves the count announcing one object with no bytes for it.
    const size_t recordStart = WriteProjectStream(header).size();
    // Every cut from the record start up to one byte short of the whole stream must fail. The
    // message check after the loop sees the last cut's error.
    for (size_t cut = recordStart; cut < whole.size(); ++cut) {
        const std::vector<uint8_t> bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(Load(bytes)) << cut;
    }
    EXPECT_NE(Disk.GetErrorMessage().find("object 1 of 1"), std::string::npos) << Disk.GetErrorMessage();
    // The uncut stream still loads, so each failure above comes from the cut alone.
    EXPECT_TRUE(Load(whole));
}

// Each case announces far more data than follows. The load must reject it quickly, within two
// seconds, and name the source in its message.
TEST_F(ProjectLoad, HugeCountsFailFastWithoutReserving) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    {
        tProjectStreamWriter out;
        // The version count is the largest int32, but only a short string follows it.
        out.WriteInt32(std::numeric_limits<int32_t>::max());
        out.WriteString("4.0");
        cases.push_back({"2 GB version string", out.TakeBytes()});
    }
    {
        tProjectData p = SmallProject("4.0");
        p.Objects.clear();
        auto bytes = WriteProjectStream(p);
        // The last four bytes are the object count of zero. They are replaced by FF FF FF 7F,
        // which the case name calls two billion objects.
        bytes.resize(bytes.size() - 4);
        for (int b : {0xFF, 0xFF, 0xFF, 0x7F}) bytes.push_back(static_cast<uint8_t>(b));
        // Fifty zero bytes follow the count, so the loader has data to start reading and still has
        // to fail.
        bytes.resize(bytes.size() + 50, 0);
        cases.push_back({"2 billion objects", std::move(bytes)});
    }
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(Load(c.bytes)) << c.name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.name;
        EXPECT_NE(Disk.GetErrorMessage().find("test data"), std::string::npos) << Disk.GetErrorMessage();
    }
}

TEST_F(ProjectLoad, DataEndingBeforeAnAnnouncedObjectFails) {
    tProjectData p = SmallProject("4.0");
    p.Objects.push_back(p.Objects[0]);
    auto bytes = WriteProjectStream(p);
    tProjectData one = SmallProject("4.0");
    // The stream is cut to the length of a one-object stream. The first record is complete, but
    // the count still announces two.
    bytes.resize(WriteProjectStream(one).size()); // the count still says 2
    EXPECT_FALSE(Load(bytes));
    EXPECT_NE(Disk.GetErrorMessage().find("object 2 of 2"), std::string::npos) << Disk.GetErrorMessage();
    EXPECT_NE(Disk.GetErrorMessage().find("test data"), std::string::npos) << Disk.GetErrorMessage();
}

TEST_F(ProjectLoad, DuplicateNamesGetTheStoreSuffix) {
    tProjectData p = SmallProject("4.0");
    p.Objects.push_back(p.Objects[0]);
    ASSERT_TRUE(Load(WriteProjectStream(p)));
    // The second object stored as "Punkt" is renamed with the suffix " (1)".
    EXPECT_EQ(ObjectNames(Session.Objects), (std::vector<std::string>{"Punkt", "Punkt (1)"}));
}

// Everything a failed load must leave alone.
struct tProjectSnapshot {
    std::vector<tObjectData> Objects;
    tProjectSceneBlock Scene;
    tProjectCameraBlock Camera;
    // LineWidth is captured next to the scene block so the comparison covers it by name.
    Single LineWidth;
    // The defaulted operator compares the members in declaration order and needs an == for each
    // member type.
    friend bool operator==(const tProjectSnapshot&, const tProjectSnapshot&) = default;
};

tProjectSnapshot Snapshot(const tProjectSession& s) {
    return {s.Objects.GetObjects(), CaptureSceneBlock(s.Scene), CaptureCameraBlock(s.Camera),
            s.Scene.LineWidth};
}

TEST_F(ProjectLoad, FailedLoadsLeaveThePreviousProjectUntouched) {
    tTempDirectory dir;
    ASSERT_TRUE(Load(WriteProjectStream(SmallProject("4.0"))));
    // Twenty-five update passes let the glide started by the load finish. Without them the
    // snapshot would catch moving values.
    for (int pass = 0; pass < 25; ++pass) Session.UpdatePass();
    const tProjectSnapshot before = Snapshot(Session);
    const std::string version = Disk.VersionNumber;

    auto truncated = WriteProjectStream(SmallProject("4.0"));
    // Dropping three bytes leaves the stream ending inside the last string of the object record.
    truncated.resize(truncated.size() - 3); // inside the last string of the object
    WriteFileBytes(dir / "truncated.kelvarion3d", truncated);
    WriteFileBytes(dir / "empty.kelvarion3d", {});
    // This is a directory that carries the project extension, so loading a folder is tested under
    // a plausible file name.
    std::filesystem::create_directory(dir / "folder.kelvarion3d");

    struct Case {
        std::string file;
        std::string reason;
    };
    // Each case pairs a file with text its error message must contain. The message must also
    // contain the path itself.
    for (const Case& c : {Case{(dir / "missing.kelvarion3d").string(), "No such file"},
                          Case{(dir / "empty.kelvarion3d").string(), "the data ends at byte 0"},
                          Case{(dir / "truncated.kelvarion3d").string(), "(object 1 of 1)"},
                          Case{(dir / "folder.kelvarion3d").string(), "directory"}}) {
        EXPECT_FALSE(Disk.LoadProject(c.file)) << c.file;
        EXPECT_NE(Disk.GetErrorMessage().find(c.file), std::string::npos) << Disk.GetErrorMessage();
        EXPECT_NE(Disk.GetErrorMessage().find(c.reason), std::string::npos) << Disk.GetErrorMessage();
        // A failed load must leave the objects, scene, camera, stored version and glide state
        // exactly as they were.
        EXPECT_TRUE(Snapshot(Session) == before) << c.file;
        EXPECT_EQ(Disk.VersionNumber, version);
        EXPECT_FALSE(Session.GlidePending());
    }
}

TEST_F(ProjectLoad, EmptyNamesDoNothing) {
    const tProjectSnapshot before = Snapshot(Session);
    // An empty name is treated as nothing to do. Both calls report success and change nothing.
    EXPECT_TRUE(Disk.LoadProject(""));
    EXPECT_TRUE(Disk.LoadExampleProject(""));
    EXPECT_TRUE(Snapshot(Session) == before);
}

} // namespace
