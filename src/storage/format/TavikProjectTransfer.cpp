// Capturing the live project for writing, and applying a read project through the public operations.
#include "TavikProjectTransfer.h"

tProjectSceneBlock CaptureSceneBlock(const tScene& Scene) {
    tProjectSceneBlock s;
    s.BGColor = Scene.GetBackgroundColor();
    s.LightAmbient = Scene.GetAmbientLight();
    s.LightDiffuse = Scene.GetDiffuseLight();
    s.LightSpecular = Scene.GetSpecularLight();
    s.LightRange = Scene.GetLightRange();
    s.LightAttenuation = Scene.GetLightAttenuation();
    // Captured always, but the writer only includes it when the version is not "3.0".
    s.PointWidth = Scene.PointWidth;
    s.LineLength = Scene.LineLength;
    s.PlaneWidth = Scene.PlaneWidth;
    s.AnaglyphMode = Scene.AnaglyphMode;
    s.AnaglyphGlasses = Scene.AnaglyphGlasses;
    s.AnaglyphEyeDistance = Scene.AnaglyphEyeDistance;
    s.AxesDescription = Scene.AxesDescription;
    return s;
}

tProjectCameraBlock CaptureCameraBlock(const tCamera& Camera) {
    return {Camera.GetPosition(), Camera.GetLookPosition(), Camera.ViewAngle};
}

std::vector<uint8_t> WriteProjectStream(const tObjectControls& Objects, const tScene& Scene,
                                        const tCamera& Camera) {
    // Always writes kProjectVersion ("4.0"), so a "3.0" project that is loaded and saved again is
    // stored in the layout with the point width.
    return WriteProjectStream(kProjectVersion, CaptureSceneBlock(Scene), CaptureCameraBlock(Camera),
                              Objects.GetObjects());
}

namespace {

void ApplySceneBlock(const tProjectSceneBlock& s, bool withPointWidth, tScene& Scene) {
    Scene.SetBackgroundColor(s.BGColor);
    Scene.SetAmbientLight(s.LightAmbient);
    Scene.SetDiffuseLight(s.LightDiffuse);
    Scene.SetSpecularLight(s.LightSpecular);
    Scene.SetLightRange(s.LightRange);
    // Only the x component goes to attenuation index 0; the y and z read from the stream are
    // dropped.
    Scene.SetLightAttenuation(0, s.LightAttenuation.x);
    // For "3.0" projects PointWidth and the sizes derived from it keep the values the scene
    // already had.
    if (withPointWidth) {
        Scene.PointWidth = s.PointWidth;
        Scene.RecomputeSizesFromPointWidth();
    }
    Scene.LineLength = s.LineLength;
    Scene.PlaneWidth = s.PlaneWidth;
    Scene.AnaglyphMode = s.AnaglyphMode;
    Scene.AnaglyphGlasses = s.AnaglyphGlasses;
    Scene.AnaglyphEyeDistance = s.AnaglyphEyeDistance;
    Scene.AxesDescription = s.AxesDescription;
}

void ApplyObjectRecord(const tObjectData& record, tObjectControls& Objects) {
    // A duplicate name in the file gets the store's " (n)" suffix; later references keep naming the first.
    const std::string name = Objects.CreateNewObject(record.Name, record.Category);
    for (int k = 1; k <= kSlotCount; ++k) {
        // The setters take the 1-based slot number k, while the record's arrays are indexed
        // through SlotIndex(k).
        Objects.SetVector(name, k, record.Vectors[SlotIndex(k)], true);
        const tValueBounds& bounds = record.VectorValueBounds[SlotIndex(k)];
        Objects.SetVectorValueBounds(name, k, bounds.Min, bounds.Max);
    }
    Objects.SetConstructionDescription(name, record.ConstructionDescription);
    Objects.SetConstructionNames(name, record.InvolvedObjectNames);
    Objects.SetMaterial(name, record.Material);
    Objects.SetTextureAllowed(name, record.Texture.TextureAllowed);
    Objects.SetTexture(name, record.Texture.TextureName);
    Objects.SetVisible(name, record.visible);
    Objects.SetEditable(name, record.editable);
    Objects.SetSpecialDescription(name, record.SpecialDescription);
    // Setting the special description cleared the list signal; the object list must still be rebuilt.
    Objects.ForceUpdateObjectList();
}

} // namespace

void ApplyProject(const tProjectData& Project, tObjectControls& Objects, tScene& Scene, tCamera& Camera) {
    // Clearing first means the new objects' names are chosen against an empty store, so suffixes
    // only come from duplicates inside the file.
    Objects.DeleteAllObjects();
    ApplySceneBlock(Project.Scene, !VersionLacksPointWidth(Project.Version), Scene);
    // Position is set before the look position; both pass true as the second argument.
    Camera.SetPosition(Project.Camera.Position, true);
    Camera.SetLookPosition(Project.Camera.LookPosition, true);
    // ViewAngle is assigned directly, without a setter.
    Camera.ViewAngle = Project.Camera.ViewAngle;
    for (const auto& record : Project.Objects) ApplyObjectRecord(record, Objects);
    // Also a project without objects must make the window drop the old names from its list.
    Objects.ForceUpdateObjectList();
}
