// A whole project as read from or written to a stream: version, scene block, camera block and objects.
#pragma once

#include "TavikObjectData.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The version every project is written with, and the one older layout without the point width.
inline constexpr char kProjectVersion[] = "4.0";
inline constexpr char kProjectVersionWithoutPointWidth[] = "3.0";

struct tProjectSceneBlock {
    tVector4f BGColor{1, 1, 1, 1};
    tVector4f LightAmbient{};
    tVector4f LightDiffuse{};
    tVector4f LightSpecular{};
    int32_t LightRange = 0;
    tVector3f LightAttenuation{}; // only x is restored on loading
    Single PointWidth = 0;        // absent from the stream in the "3.0" layout
    int32_t LineLength = 0;
    int32_t PlaneWidth = 0;
    bool AnaglyphMode = false;
    int32_t AnaglyphGlasses = 0;
    Single AnaglyphEyeDistance = 0;
    int32_t AxesDescription = 0;
    friend bool operator==(const tProjectSceneBlock&, const tProjectSceneBlock&) = default;
};

struct tProjectCameraBlock {
    tVector3f Position{};
    tVector3f LookPosition{};
    int32_t ViewAngle = 0;
    friend bool operator==(const tProjectCameraBlock&, const tProjectCameraBlock&) = default;
};

struct tProjectData {
    std::string Version = kProjectVersion;
    tProjectSceneBlock Scene;
    tProjectCameraBlock Camera;
    // Only the stored fields are meaningful: Name, Category, Vectors, VectorValueBounds,
    // ConstructionDescription, InvolvedObjectNames, Material, Texture, visible, editable, SpecialDescription.
    std::vector<tObjectData> Objects;
};

// True when the version string selects the layout without the point width (exact comparison).
inline bool VersionLacksPointWidth(const std::string& Version) {
    return Version == kProjectVersionWithoutPointWidth;
}

// Reads a whole project stream. Throws tProjectReadError when a string (its count or its text) runs past
// the end, or when the object count exceeds the bytes left.
// Consumed, when given, receives the number of bytes the project took (trailing bytes are not read).
tProjectData ReadProjectStream(std::span<const uint8_t> bytes, size_t* Consumed = nullptr);

// Writes the stream in the layout its version selects ("3.0" without the point width, else the current one).
std::vector<uint8_t> WriteProjectStream(const std::string& Version, const tProjectSceneBlock& Scene,
                                        const tProjectCameraBlock& Camera,
                                        std::span<const tObjectData> Objects);
inline std::vector<uint8_t> WriteProjectStream(const tProjectData& Project) {
    return WriteProjectStream(Project.Version, Project.Scene, Project.Camera, Project.Objects);
}
