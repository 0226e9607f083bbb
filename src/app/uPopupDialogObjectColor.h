// The object appearance panel: colour (spectrum or colour dialog), texture, fill mode and transparency of
// the one selected object. It sits inside the main window's appearance panel. Filling the controls runs no
// handler; each change writes only its own part of the object's material (colour into ambient and diffuse,
// transparency into every alpha, the fill flag) and keeps the specular colour and power.
#pragma once

#include "TavikSpectrumPlacement.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class tLanguage;
class tObjectControls;
class tScene;
class tSelection;
class tSpectrumImage;

class TPopupDialogObjectColor : public QWidget {
    Q_OBJECT
  public:
    struct tCallbacks {
        // Something the view shows changed.
        std::function<void()> ObjectChanged;
        // The colour dialog; empty when cancelled.
        std::function<std::optional<QColor>(const QColor& Initial)> GetColor;
    };

    static constexpr QSize kSpectrumSize{214, 98};

    TPopupDialogObjectColor(tObjectControls& Objects, const tSelection& Selection, const tScene& Scene,
                            const tLanguage& Language, QWidget* Parent = nullptr);

    tCallbacks Callbacks;

    // The colour being edited (0 … 1), its alpha (1 opaque), the specular power and the fill flag.
    Single ColorR = 0, ColorG = 0, ColorB = 0;
    Single Transparency = 1;
    Single SpecPower = 0;
    bool Solid = true;
    // The object the controls show.
    std::string currentObjectName;

    // Only with exactly one object selected: shows that object's material and texture.
    void UpdateProperties();
    void SetObjectMaterialByObjectName(const std::string& ObjectName);
    // Shows the item of the texture's display name (the last such item), or item 0.
    void SelectTextureInComboBox(const std::string& TextureName);

    // The handlers of the controls.
    void ImageColorSpectrumPick(tRGB8 Color);
    void ButtonMoreColorsClick();
    void ComboBoxTextureChange(int Index);
    void ToggleSwitchSolidClick(bool On);
    void TrackBarTransparencyChange(int Position);

    tSpectrumImage* ImageColorSpectrum = nullptr;
    QPushButton* ButtonMoreColors = nullptr;
    QLabel* LabelTexture = nullptr;
    QComboBox* ComboBoxTexture = nullptr;
    QLabel* LabelSolid = nullptr;
    QCheckBox* ToggleSwitchSolid = nullptr;
    QLabel* LabelTransparency = nullptr;
    QSlider* TrackBarTransparency = nullptr;

  protected:
    void showEvent(QShowEvent* Event) override;

  private:
    void RefreshControls();
    // The object a change goes to: the one shown, while it is still the only selected object. When the
    // selection moved on without a refresh, the controls are refreshed instead and nothing is written.
    bool TargetStillShown();
    void Changed();

    tObjectControls& Objects;
    const tSelection& Selection;
    const tScene& Scene;
};
