// The examples' constructions: stored computed, and recomputed after loading (the pyramid's shadow).
#include "StorageTestSupport.h"
#include "TavikDiskProcedures.h"
#include "TavikExampleProjects.h"
#include "TavikProjectData.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> Carried(const std::string& name) {
    const auto stream = EmbeddedExampleStream(name);
    return {stream.begin(), stream.end()};
}

TEST(ExampleProjects, ConstructionsAreStoredComputed) {
    const tProjectData points = ReadProjectStream(Carried("EXAMPLE_POINTS"));
    // The trace point in the xy plane.
    const tVector3f trace = points.Objects[6].Vectors[0];
    EXPECT_NEAR(trace.z, 0, 1e-4);
    EXPECT_NEAR(trace.x, -16.4865 + 12.1622 * (-0.810811 / 6.48649), 1e-3);
}

TEST(ExampleProjects, LoadByResourceNameAndComputeTheShadow) {
    tProjectSession session;
    tDiskProcedures disk(session.Objects, session.Scene, session.Camera);
    ASSERT_TRUE(disk.LoadExampleProject("EXAMPLE_PYRAMID")) << disk.GetErrorMessage();
    EXPECT_EQ(disk.CurrentSource, tDiskProcedures::SourceResource);
    EXPECT_EQ(disk.VersionNumber, "4.0");
    RunUntilAtRest(session);
    session.UpdatePass();
    // The shadow of the apex (0, 0, 20) cast by the sphere's centre onto the xy plane.
    const double t = 33.85 / (33.85 - 20);
    const tVector3f shadow = session.Objects.GetVector("Punkt (2)", 1);
    EXPECT_NEAR(shadow.x, -25.65 + t * 25.65, 1e-3);
    EXPECT_NEAR(shadow.y, -10.26 + t * 10.26, 1e-3);
    EXPECT_NEAR(shadow.z, 0, 1e-4);
    EXPECT_EQ(session.Objects.GetVector("Dreieck (4)", 1), shadow);
    EXPECT_EQ(session.Camera.GetPosition(), (tVector3f{-4.26607f, 108.989f, 48.9048f}));

    EXPECT_FALSE(disk.LoadExampleProject("EXAMPLE_TEDDY"));
    EXPECT_NE(disk.GetErrorMessage().find("EXAMPLE_TEDDY"), std::string::npos);
    EXPECT_EQ(session.Objects.GetObjectsCount(), 13);
}

} // namespace
