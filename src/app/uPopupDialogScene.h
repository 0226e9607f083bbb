// The scene settings panel: background colour (spectrum or colour dialog), point width, line length, plane
// size, axis labels, the camera's opening angle, the stereo glasses and their effect strength. It sits
// inside the main window's scene panel; every change goes straight into the scene or the camera, so the
// controls hold no state of their own.
#pragma once

#include "TavikSceneControls.h"
#include "TavikSpectrumPlacement.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class tLanguage;
class tSpectrumImage;

class TPopupDialogScene : public QWidget {
    Q_OBJECT
  public:
    struct tCallbacks {
        // Repaint the grid textures after the scene's plane width or axis labels changed, or the axes texture
        // after its line length or axis labels changed.
        std::function<void()> RegeneratePlaneGridTextures;
        std::function<void()> RegenerateAxesTexture;
        // Something the view shows changed.
        std::function<void()> SceneChanged;
        // The colour dialog; empty when cancelled.
        std::function<std::optional<QColor>(const QColor& Initial)> GetColor;
    };

    static constexpr QSize kSpectrumSize{261, 98};

    TPopupDialogScene(tScene& Scene, tCamera& Camera, const tLanguage& Language, QWidget* Parent = nullptr);

    tCallbacks Callbacks;

    // Shows the settings of the scene and the camera without changing any of them (a value outside a
    // slider's range shows the slider at its end), recomputes the sizes derived from the point width,
    // repaints the grid textures and places the background selector.
    void FillScenePanel();
    // After the background changed elsewhere (theme switch): the selector moves unless it shows the colour.
    void FollowBackgroundColor();

    // The handlers of the controls.
    void ImageBackgroundColorSpectrumPick(tRGB8 Color);
    void ButtonMoreBackgroundColorsClick();
    void SceneControlChange(tSceneControl Control, int Position);
    // Repaints the textures a drag has left for later.
    void RegeneratePendingTextures();

    tSpectrumImage* ImageBackgroundColorSpectrum = nullptr;
    QPushButton* ButtonMoreBackgroundColors = nullptr;
    QLabel* LabelPointWidth = nullptr;
    QSlider* TrackBarPointWidth = nullptr;
    QLabel* LabelLengthLines = nullptr;
    QSlider* TrackBarLengthLines = nullptr;
    QLabel* LabelLengthPlanes = nullptr;
    QSlider* TrackBarLengthPlanes = nullptr;
    QLabel* LabelAxesDescription = nullptr;
    QComboBox* ComboBoxAxesDescription = nullptr;
    QLabel* LabelViewAngle = nullptr;
    QSlider* TrackBarViewAngle = nullptr;
    QLabel* LabelAnaglyphView = nullptr;
    QComboBox* ComboBoxGlasses = nullptr;
    QLabel* LabelEffectStrength = nullptr;
    QSlider* TrackBarEffectStrength = nullptr;

  protected:
    void showEvent(QShowEvent* Event) override;

  private:
    QWidget* Control(tSceneControl Which) const;
    void ShowPosition(tSceneControl Which);
    void SetBackground(const tVector4f& Color);
    void Changed();

    tScene& Scene;
    tCamera& Camera;
    // While a slider is held down, repainting the 2048-pixel grid textures at every step would stall the
    // drag; they are repainted when the drag rests or ends.
    QTimer* TextureTimer = nullptr;
    bool PlaneGridsPending = false;
    bool AxesTexturePending = false;
};
