// The stream layout of a project: version, scene block, camera block, object count and object records.
#include "TavikProjectData.h"

#include "TavikProjectStream.h"

namespace {

// The field order must mirror the scene part of WriteProjectStream exactly; with withPointWidth
// false (version "3.0") PointWidth keeps its default 0 and the next four bytes are read as
// LineLength.
tProjectSceneBlock ReadSceneBlock(tProjectStreamReader& in, bool withPointWidth) {
    tProjectSceneBlock s;
    s.BGColor = in.ReadVector4f();
    s.LightAmbient = in.ReadVector4f();
    s.LightDiffuse = in.ReadVector4f();
    s.LightSpecular = in.ReadVector4f();
    s.LightRange = in.ReadInt32();
    // All three components are read to keep the byte positions aligned, although ApplySceneBlock
    // only restores x.
    s.LightAttenuation = in.ReadVector3f();
    if (withPointWidth) s.PointWidth = in.ReadSingle();
    s.LineLength = in.ReadInt32();
    s.PlaneWidth = in.ReadInt32();
    s.AnaglyphMode = in.ReadBoolean();
    s.AnaglyphGlasses = in.ReadInt32();
    s.AnaglyphEyeDistance = in.ReadSingle();
    s.AxesDescription = in.ReadInt32();
    return s;
}

tProjectCameraBlock ReadCameraBlock(tProjectStreamReader& in) {
    tProjectCameraBlock c;
    c.Position = in.ReadVector3f();
    c.LookPosition = in.ReadVector3f();
    c.ViewAngle = in.ReadInt32();
    return c;
}

// Mirrors WriteObjectRecord field by field; a record cut short reads its missing fixed-size fields
// as zero, and only its strings can throw.
tObjectData ReadObjectRecord(tProjectStreamReader& in) {
    tObjectData o;
    o.Name = in.ReadString();
    o.Category = in.ReadString();
    for (auto& v : o.Vectors) v = in.ReadVector3f();
    for (auto& b : o.VectorValueBounds) {
        b.Min = in.ReadSingle();
        b.Max = in.ReadSingle();
    }
    o.ConstructionDescription = in.ReadString();
    // IsConstruction is not stored in the stream; it is derived here, so any non-empty description
    // marks the object as a construction.
    o.IsConstruction = !o.ConstructionDescription.empty();
    for (auto& name : o.InvolvedObjectNames) name = in.ReadString();
    o.Material = in.ReadMaterial();
    o.Texture.TextureAllowed = in.ReadBoolean();
    o.Texture.TextureName = in.ReadString();
    o.visible = in.ReadBoolean();
    o.editable = in.ReadBoolean();
    o.SpecialDescription = in.ReadString();
    return o;
}

// Writes IsConstruction nowhere, since reading derives it from ConstructionDescription.
void WriteObjectRecord(tProjectStreamWriter& out, const tObjectData& o) {
    out.WriteString(o.Name);
    out.WriteString(o.Category);
    for (const auto& v : o.Vectors) out.WriteVector3f(v);
    for (const auto& b : o.VectorValueBounds) {
        out.WriteSingle(b.Min);
        out.WriteSingle(b.Max);
    }
    out.WriteString(o.ConstructionDescription);
    for (const auto& name : o.InvolvedObjectNames) out.WriteString(name);
    out.WriteMaterial(o.Material);
    out.WriteBoolean(o.Texture.TextureAllowed);
    out.WriteString(o.Texture.TextureName);
    out.WriteBoolean(o.visible);
    out.WriteBoolean(o.editable);
    out.WriteString(o.SpecialDescription);
}

} // namespace

tProjectData ReadProjectStream(std::span<const uint8_t> bytes, size_t* Consumed) {
    tProjectStreamReader in(bytes);
    tProjectData project;
    project.Version = in.ReadString();
    // The version is read first because it picks the scene layout; any string other than exactly
    // "3.0", including unknown versions, is read with the point width.
    project.Scene = ReadSceneBlock(in, !VersionLacksPointWidth(project.Version));
    project.Camera = ReadCameraBlock(in);
    const int32_t count = in.ReadInt32();
    // Set before the objects are read, so when a later record throws, Consumed still holds the
    // offset just past the object count.
    if (Consumed) *Consumed = in.Position();
    // A zero or negative count means no objects and is not an error; any bytes after the count are
    // then ignored.
    if (count <= 0) return project;
    // Every record takes far more than one byte, so a count above the bytes left cannot be genuine; refusing
    // it here keeps a huge count in a short stream from costing time or memory.
    if (static_cast<uint64_t>(count) > in.BytesLeft())
        throw tProjectReadError("the object count " + std::to_string(count) + " exceeds the " +
                                std::to_string(in.BytesLeft()) + " bytes left");
    // k counts from 1 only for the message, so an error in the third of five records ends in
    // "(object 3 of 5)".
    for (int32_t k = 1; k <= count; ++k) {
        try {
            project.Objects.push_back(ReadObjectRecord(in));
        } catch (const tProjectReadError& e) {
            throw tProjectReadError(std::string(e.what()) + " (object " + std::to_string(k) + " of " +
                                    std::to_string(count) + ")");
        }
    }
    if (Consumed) *Consumed = in.Position();
    return project;
}

// Emits the fields in the same order the readers above consume them; a change to either side must
// be made to both.
std::vector<uint8_t> WriteProjectStream(const std::string& Version, const tProjectSceneBlock& Scene,
                                        const tProjectCameraBlock& Camera,
                                        std::span<const tObjectData> Objects) {
    tProjectStreamWriter out;
    out.WriteString(Version);
    out.WriteVector4f(Scene.BGColor);
    out.WriteVector4f(Scene.LightAmbient);
    out.WriteVector4f(Scene.LightDiffuse);
    out.WriteVector4f(Scene.LightSpecular);
    out.WriteInt32(Scene.LightRange);
    out.WriteVector3f(Scene.LightAttenuation);
    // Only for version "3.0" is the point width left out, matching ReadSceneBlock's withPointWidth
    // test.
    if (!VersionLacksPointWidth(Version)) out.WriteSingle(Scene.PointWidth);
    out.WriteInt32(Scene.LineLength);
    out.WriteInt32(Scene.PlaneWidth);
    out.WriteBoolean(Scene.AnaglyphMode);
    out.WriteInt32(Scene.AnaglyphGlasses);
    out.WriteSingle(Scene.AnaglyphEyeDistance);
    out.WriteInt32(Scene.AxesDescription);
    out.WriteVector3f(Camera.Position);
    out.WriteVector3f(Camera.LookPosition);
    out.WriteInt32(Camera.ViewAngle);
    // The size is narrowed to Int32 as the stream stores it.
    out.WriteInt32(static_cast<int32_t>(Objects.size()));
    for (const auto& o : Objects) WriteObjectRecord(out, o);
    return out.TakeBytes();
}
