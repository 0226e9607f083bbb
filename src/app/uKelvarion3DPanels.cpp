// The scene settings panel and the object appearance panel inside the main window's two floating panels,
// wired to the program-wide objects and to the window's extension hooks.
#include "uKelvarion3D.h"

#include "TavikApplication.h"
#include "TavikDisplayWidget.h"
#include "TavikPanelButtons.h"
#include "uPopupDialogObjectColor.h"
#include "uPopupDialogScene.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>

void TFormKelvarion3D::CreateSettingsPanels() {
    // The grid textures are painted when they are next drawn, so no context has to be current here.
    auto planeGrids = [this] {
        tDirect3DDisplay& display = App.Display();
        display.SetDarkMode(isDarkMode);
        display.GeneratePlaneGridTexture(App.Scene().AxesDescription);
        Wake();
    };
    auto axesTexture = [this] {
        tDirect3DDisplay& display = App.Display();
        display.SetDarkMode(isDarkMode);
        display.GenerateAxesGridTexture();
        Wake();
    };

    PopupDialogScene = new TPopupDialogScene(App.Scene(), App.Camera(), App.Language(), PanelSceneProperties);
    // Below the panel's title, above the theme switch.
    if (auto* column = qobject_cast<QBoxLayout*>(PanelSceneProperties->layout()))
        column->insertWidget(1, PopupDialogScene);
    PopupDialogScene->Callbacks.RegeneratePlaneGridTextures = planeGrids;
    PopupDialogScene->Callbacks.RegenerateAxesTexture = axesTexture;
    PopupDialogScene->Callbacks.SceneChanged = [this] { Wake(); };
    PopupDialogScene->Callbacks.GetColor = Options.Dialogs.GetColor;

    PopupDialogObjectColor = new TPopupDialogObjectColor(App.Objects(), App.Selection(), App.Scene(),
                                                         App.Language(), PanelObjectProperties);
    if (auto* column = qobject_cast<QBoxLayout*>(PanelObjectProperties->layout()))
        column->addWidget(PopupDialogObjectColor);
    PopupDialogObjectColor->Callbacks.ObjectChanged = [this] { Wake(); };
    PopupDialogObjectColor->Callbacks.GetColor = Options.Dialogs.GetColor;

    Extensions.FillScenePanel = [this] { PopupDialogScene->FillScenePanel(); };
    Extensions.UpdateProperties = [this] { PopupDialogObjectColor->UpdateProperties(); };

    ToggleSwitchDarkMode->setAccessibleName(QStringLiteral("Dark Mode"));
    SpeedButtonCloseSceneProperties->setAccessibleName(QStringLiteral("Schließen"));
    SpeedButtonCloseObjectProperties->setAccessibleName(QStringLiteral("Schließen"));
}

void TFormKelvarion3D::DestroySettingsPanels() {
    Extensions.FillScenePanel = nullptr;
    Extensions.UpdateProperties = nullptr;
    delete PopupDialogObjectColor;
    delete PopupDialogScene;
    PopupDialogObjectColor = nullptr;
    PopupDialogScene = nullptr;
}
