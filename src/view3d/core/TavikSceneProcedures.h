// Settings of the 3D view that belong to no object: drawing sizes, stereo, axes labels, light and textures.
#pragma once

#include "TavikData.h"
#include "TavikLanguages.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class tScene {
  public:
    // One entry of the texture catalog: the resource key and its display name.
    struct tTextureData {
        std::string ResourceName;
        std::string TextureName;
    };

    // Turns a texture's resource name into its display name in the interface language.
    using tTextureNameTranslator = std::function<std::string(const std::string& ResourceName)>;

    // Every field at its default; the catalog's display names come from Translate, asked once per entry.
    // An empty translator leaves the resource names as display names.
    explicit tScene(const tTextureNameTranslator& Translate = {});
    // Display names from the colour-dialog translations of the language active now.
    explicit tScene(const tLanguage& Language);

    Single PrismHeight;
    Single PointWidth;
    Single LineWidth;
    Single ArrowWidth;
    Single ArrowApexWidth;
    Single VectorArrowLength;
    int32_t LineLength = 200;
    int32_t PlaneWidth = 100;
    bool AnaglyphMode = false;
    int32_t AnaglyphGlasses = 2;
    Single AnaglyphEyeDistance = 1.3f;
    int32_t AxesDescription = 1;

    // The sizes derived from PointWidth as the settings panel and the project loader set them (thicker lines
    // and shafts than a freshly constructed scene).
    void RecomputeSizesFromPointWidth();

    void SetBackgroundColor(const tVector4f& Color) { BGColor = Color; }
    void SetAmbientLight(const tVector4f& Color) { LightAmbient = Color; }
    void SetDiffuseLight(const tVector4f& Color) { LightDiffuse = Color; }
    void SetSpecularLight(const tVector4f& Color) { LightSpecular = Color; }
    void SetLightRange(int32_t Value) { LightRange = Value; }
    // 0 constant, 1 linear, 2 quadratic factor; any other number changes nothing.
    void SetLightAttenuation(int AttenuationNumber, Single Value);

    tVector4f GetBackgroundColor() const { return BGColor; }
    tVector4f GetAmbientLight() const { return LightAmbient; }
    tVector4f GetDiffuseLight() const { return LightDiffuse; }
    tVector4f GetSpecularLight() const { return LightSpecular; }
    int32_t GetLightRange() const { return LightRange; }
    tVector3f GetLightAttenuation() const { return LightAttenuation; }

    int GetTextureCount() const { return static_cast<int>(TextureData.size()); }
    // "ERROR" when the index lies outside the catalog.
    std::string GetTextureNameFromIndexNumber(int IndexNumber) const;
    std::string GetTextureResourceNameFromIndexNumber(int IndexNumber) const;
    // Exact, case-sensitive matches; "ERROR" when nothing matches.
    std::string GetTextureResourceNameFromTextureName(const std::string& TextureName) const;
    std::string GetTextureNameFromResourceName(const std::string& ResourceName) const;
    // The picture number 1 … 36 of a picture texture; -1 for everything else (no texture, grids, unknown).
    int GetTextureIndexNumberFromResourceName(const std::string& ResourceName) const;

  private:
    tVector4f BGColor{1, 1, 1, 1};
    tVector4f LightAmbient{0.04f, 0.04f, 0.04f, 0};
    tVector4f LightDiffuse{0.7f, 0.7f, 0.7f, 1};
    tVector4f LightSpecular{0.72f, 0.72f, 0.72f, 1};
    int32_t LightRange = 10000;
    tVector3f LightAttenuation{0.7f, 0.00025f, 0};
    std::vector<tTextureData> TextureData;
};

// The resource names of the texture catalog in catalog order (41 entries).
const std::vector<std::string>& TextureCatalogResourceNames();

// Catalog index of the first picture texture; picture numbers count from it.
constexpr int kFirstPictureTextureIndex = 5;
