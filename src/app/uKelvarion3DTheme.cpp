// The light and dark theme of the main window and its dialogs, and the translation of the interface texts.
#include "uKelvarion3D.h"

#include "TavikApplication.h"
#include "TavikPanelButtons.h"
#include "TavikSceneControls.h"
#include "TavikSettings.h"
#include "uPopupDialogCreate.h"
#include "uPopupDialogEditFloat.h"
#include "uPopupDialogEditText.h"
#include "uPopupDialogScene.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

namespace {

// Packs red into the lowest byte, green into the next and blue into the third, so Rgb(255, 0, 0)
// is 0x0000FF and Rgb(0, 0, 255) is 0xFF0000.
tCanvasColor Rgb(int r, int g, int b) {
    return static_cast<tCanvasColor>(r) | (static_cast<tCanvasColor>(g) << 8) |
           (static_cast<tCanvasColor>(b) << 16);
}

// The comparison is exact and case-sensitive against each listed name, and an empty list gives
// false.
bool NameIsOneOf(const QString& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == QLatin1String(n)) return true;
    return false;
}

// Works on a copy of the widget's palette and sets it back. QPalette::setColor with a role and no
// group changes that role in every colour group, so disabled and inactive states get the same
// colour.
void SetColorRole(QWidget* w, QPalette::ColorRole role, const QColor& color) {
    QPalette pal = w->palette();
    pal.setColor(role, color);
    w->setPalette(pal);
}

} // namespace

// Recomputes every colour field from isDarkMode on each call. Callers must set isDarkMode first
// and call this before reading any of the fields.
void TFormKelvarion3D::SetThemeColorFields() {
    if (isDarkMode) {
        colorNormalPanel = Rgb(34, 34, 34);
        colorPanelBorder = Rgb(51, 51, 51);
        colorPanelEquation = kCanvasBlack;
        colorNormalLabel = kCanvasWhite;
        colorDeleteLabel = Rgb(255, 34, 34);
        colorChangeColor = kCanvasWhite;
    } else {
        // In the light theme, panel and border colours come from the style's standard palette, so
        // they follow the platform style rather than fixed values.
        const QPalette system = QApplication::style()->standardPalette();
        colorNormalPanel = FromQColor(system.color(QPalette::Button));
        colorPanelBorder = FromQColor(system.color(QPalette::Mid));
        colorPanelEquation = kCanvasWhite;
        colorNormalLabel = kCanvasBlack;
        colorDeleteLabel = Rgb(255, 0, 0);
        colorChangeColor = kCanvasBlack;
    }
    // Disabled text uses the same grey in both themes.
    colorDisabledLabel = Rgb(192, 192, 192);
}

// Refreshes the colour fields first, so it works when called on its own. It then picks the first
// matching class in this order: label, check box, tool or panel button, slider, scroll area,
// frame. The order matters because QLabel and QScrollArea both derive from QFrame and would
// otherwise get the panel fill below.
void TFormKelvarion3D::SetComponentColor(QWidget* Component) {
    SetThemeColorFields();
    if (Component == nullptr) return;
    const QString name = Component->objectName();
    const QColor ink = ToQColor(colorNormalLabel);
    if (auto* label = qobject_cast<QLabel*>(Component)) {
        SetColorRole(label, QPalette::WindowText, ink);
        return;
    }
    if (auto* toggle = qobject_cast<QCheckBox*>(Component)) {
        SetColorRole(toggle, QPalette::WindowText, ink);
        return;
    }
    // Speed buttons and the panel's command buttons; push buttons keep the platform's look.
    if (auto* button = qobject_cast<QAbstractButton*>(Component);
        button != nullptr && (qobject_cast<QToolButton*>(button) || qobject_cast<tPanelButton*>(button))) {
        // Two buttons are singled out by object name: the delete button takes the delete red and
        // the colour button takes colorChangeColor. Every other button takes the label colour.
        QColor color = ink;
        if (name == QLatin1String("SpeedButtonDeleteObject"))
            color = ToQColor(colorDeleteLabel);
        else if (name == QLatin1String("SpeedButtonChangeColor"))
            color = ToQColor(colorChangeColor);
        QPalette pal = button->palette();
        pal.setColor(QPalette::ButtonText, color);
        pal.setColor(QPalette::WindowText, color);
        // Only the disabled ButtonText is overridden, so a disabled button shows grey text in
        // either theme.
        pal.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(colorDisabledLabel));
        button->setPalette(pal);
        // Speed buttons also receive the colour for their glyph, besides the palette.
        if (auto* speed = qobject_cast<tSpeedButton*>(button)) speed->SetGlyphColor(color);
        return;
    }
    if (auto* slider = qobject_cast<QSlider*>(Component)) {
        SetColorRole(slider, QPalette::Window, ToQColor(colorNormalPanel));
        return;
    }
    // A scroll area returns here even when unnamed, so it never reaches the frame branch and never
    // auto-fills. Only ScrollBoxEquation gets the equation colour.
    if (auto* scroll = qobject_cast<QScrollArea*>(Component)) {
        if (name == QLatin1String("ScrollBoxEquation"))
            SetColorRole(scroll, QPalette::Window, ToQColor(colorPanelEquation));
        return;
    }
    // Widgets that are none of the handled classes, such as plain QWidgets, are left unchanged.
    auto* panel = qobject_cast<QFrame*>(Component);
    if (panel == nullptr) return;
    if (panel->frameShape() == QFrame::VLine || panel->frameShape() == QFrame::HLine) {
        // A separator line plays the part of a shape.
        SetColorRole(panel, QPalette::WindowText, ToQColor(colorPanelBorder));
        return;
    }
    // Frames default to the panel colour. Names in the first list take the border colour, names in
    // the second take the equation colour, and a frame named in neither keeps the default.
    QColor background = ToQColor(colorNormalPanel);
    if (NameIsOneOf(name, {"PanelLeft", "PanelSceneProperties", "PanelObjectProperties", "PanelEquation",
                           "PanelZoomControls", "PanelSpectrumBorder", "PanelBorder",
                           "PanelObjectSpectrumBorder", "PanelTutorial"}))
        background = ToQColor(colorPanelBorder);
    else if (NameIsOneOf(name, {"PanelImageEquation", "PanelKeyboard", "PanelTutorialText",
                                "PanelTutorialLeft", "PanelTutorialRight", "PanelTutorialText1",
                                "PanelTutorialText2", "PanelTutorialText3", "PanelTutorialText4"}))
        background = ToQColor(colorPanelEquation);
    // Without auto-fill, a frame does not paint its Window role, and the colour set next would not
    // show.
    panel->setAutoFillBackground(true);
    SetColorRole(panel, QPalette::Window, background);
}

// Colours Root and then every descendant that findChildren returns, since the search is recursive.
// SetThemeColorFields reruns for each widget, so all of them see the same fields.
void TFormKelvarion3D::ApplyThemeColors(QWidget* Root) {
    if (Root == nullptr) return;
    SetComponentColor(Root);
    const QWidget* window = Root->window();
    for (QWidget* child : Root->findChildren<QWidget*>()) {
        // Windows of their own (and what is inside them) get their colours when they are shown.
        if (child->window() != window) continue;
        SetComponentColor(child);
    }
}

// isDarkMode must be stored before ApplyThemeColors, because every colour is derived from it
// through SetThemeColorFields.
void TFormKelvarion3D::SetTheme(bool darkModeEnabled) {
    isDarkMode = darkModeEnabled;
    ApplyThemeColors(this);
    // The panels of the left column sit inside a scroll area whose viewport paints its own background.
    if (ScrollBoxConstruct != nullptr)
        SetColorRole(ScrollBoxConstruct->viewport(), QPalette::Window, ToQColor(colorNormalPanel));
    if (ToggleSwitchDarkMode != nullptr) {
        // The blocker keeps setChecked from emitting toggled, so mirroring the state here does not
        // reach handlers connected to the switch.
        const QSignalBlocker block(ToggleSwitchDarkMode);
        ToggleSwitchDarkMode->setChecked(darkModeEnabled);
    }
    // The canvas, grids and scene exist only after Created. Before that, only widget colours and
    // the stored setting change.
    if (Created) {
        App.Canvas().SetThemeColors(colorPanelEquation, colorNormalLabel);
        RegenerateGridTextures();
        tScene& scene = App.Scene();
        // The scene's background is passed through BackgroundForTheme together with the new theme,
        // so it is adjusted from its current value rather than reset.
        scene.SetBackgroundColor(BackgroundForTheme(scene.GetBackgroundColor(), darkModeEnabled));
        if (PopupDialogScene != nullptr) PopupDialogScene->FollowBackgroundColor();
    }
    // The choice is saved even before Created, so a theme set early still persists.
    WriteBooleanSetting(QString::fromLatin1(kSettingDarkMode), darkModeEnabled);
    Wake();
}

// Does nothing before Created, because the language object belongs to the program-wide objects.
void TFormKelvarion3D::TranslateApplication() {
    if (!Created) return;
    const tLanguage& language = App.Language();
    auto menuText = [&language](const char* key) {
        return QString::fromStdString(language.GetTranslationMenuItems(key));
    };
    MenuItemNew->setText(menuText("MENUITEM:NEW"));
    MenuItemOpen->setText(menuText("MENUITEM:OPEN"));
    MenuItemExamples->setTitle(menuText("MENUITEM:EXAMPLES"));
    MenuItemSave->setText(menuText("MENUITEM:SAVE"));
    MenuItemSaveAs->setText(menuText("MENUITEM:SAVE_AS"));
    MenuItemSaveScreenshot->setText(menuText("MENUITEM:SAVE_SCREENSHOT"));
    MenuItemExportFigure->setText(menuText("MENUITEM:EXPORT_WORKSHEET_FIGURE"));
    MenuItemAbout->setText(menuText("MENUITEM:ABOUT_KELVARION3D"));
    MenuItemClose->setText(menuText("MENUITEM:CLOSE"));

    struct tCreateKeys {
        const char* Button;
        const char* Key;
    };
    static const tCreateKeys kKeys[] = {
        {"ButtonCreatePoint", "BUTTON:CREATE_POINT"},
        {"ButtonCreateVector", "BUTTON:CREATE_VECTOR"},
        {"ButtonCreateLine", "BUTTON:CREATE_LINE"},
        {"ButtonCreateSegment", "BUTTON:CREATE_SEGMENT"},
        {"ButtonCreatePlane", "BUTTON:CREATE_PLANE"},
        {"ButtonCreateSphere", "BUTTON:CREATE_SPHERE"},
        {"ButtonCreateCylinder", "BUTTON:CREATE_CYLINDER"},
        {"ButtonCreateVariable", "BUTTON:CREATE_VARIABLE"},
        {"ButtonCreateTriangle", "BUTTON:CREATE_TRIANGLE"},
        {"ButtonCreateQuadrangle", "BUTTON:CREATE_QUADRANGLE"},
        {"ButtonCreateCircle", "BUTTON:CREATE_CIRCLE"},
        {"ButtonCreateCone", "BUTTON:CREATE_CONE"},
    };
    // Matches each create button to its key by object name. A button with no entry in kKeys keeps
    // its current caption and tooltip.
    for (tPanelButton* button : CreateButtons) {
        for (const tCreateKeys& keys : kKeys) {
            if (button->objectName() != QLatin1String(keys.Button)) continue;
            const std::string key = keys.Key;
            // The caption uses the key with "_CAPTION" appended, while the tooltip uses the bare
            // key. For example, ButtonCreatePoint reads "BUTTON:CREATE_POINT_CAPTION" and
            // "BUTTON:CREATE_POINT".
            button->SetCaption(QString::fromStdString(language.GetTranslationButtonHints(key + "_CAPTION")));
            button->setToolTip(QString::fromStdString(language.GetTranslationButtonHints(key)));
        }
    }
    SpeedButtonVirtualCOSY->setToolTip(
        QString::fromStdString(language.GetTranslationButtonHints("BUTTON:VIRTUALCOSY")));
    SpeedButtonBindings->setToolTip(
        QString::fromStdString(language.GetTranslationButtonHints("BUTTON:CONNECTIONS")));
    SpeedButtonFraction->setToolTip(
        QString::fromStdString(language.GetTranslationButtonHints("BUTTON:FRACTION")));
    // Both editing dialogs share one title. Each is checked for null because either may not exist
    // yet.
    const QString editCaption = QString::fromStdString(language.GetTranslationPopupDialogEdit("EDIT"));
    if (PopupDialogEditFloat != nullptr) PopupDialogEditFloat->setWindowTitle(editCaption);
    if (PopupDialogEditText != nullptr) PopupDialogEditText->setWindowTitle(editCaption);
    TranslateEditingDialogs();
}
