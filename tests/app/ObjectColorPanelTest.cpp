// The object appearance panel in the running window: showing a picked object changes nothing (a textured
// planet keeps its texture and highlight), each control writes only its own part of the material, the
// texture box, the selector, the colour dialog, the panel's place and focus, and selections that move on.
#include "MainWindowTestSupport.h"

#include "TavikCategories.h"
#include "TavikObjectAppearance.h"
#include "TavikPanelButtons.h"
#include "TavikSpectrumImage.h"
#include "uPopupDialogObjectColor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QSlider>

namespace {

// Ambient and diffuse share one colour with alpha 0.8, the specular part is opaque white with
// power 255, and the object is solid. Later checks compare against these exact values to prove a
// step changed nothing.
const tMaterial kPlanetMaterial =
    MakeMaterial(0.2f, 0.4f, 0.8f, 0.8f, 0.2f, 0.4f, 0.8f, 0.8f, 1, 1, 1, 1, 255, true);

class ObjectColorPanelTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // A default QColor is invalid, so until a test sets colorAnswer the colour dialog acts as
        // cancelled and returns nullopt.
        options.Dialogs.GetColor = [this](const QColor&) -> std::optional<QColor> {
            if (!colorAnswer.isValid()) return std::nullopt;
            return colorAnswer;
        };
        Start();
        // Picking is replaced after Start, because the window must already exist. Any click then
        // hits exactly the names in hits, wherever it lands.
        window->PickObjectsAt = [this](QPoint) { return hits; };
        planet = Objects().CreateNewObject("Erde", kCategorySpherePointRadius);
        Objects().SetVector(planet, 2, {5, 0, 0}, false);
        Objects().SetMaterial(planet, kPlanetMaterial);
        Objects().SetTextureAllowed(planet, true);
        Objects().SetTexture(planet, "TEXTURE_ASTRONOMY_EARTH");
        point = Objects().CreateNewObject("Punkt", kCategoryPoint);
        // Settle lets any glides or camera moves finish before the baseline is reset, so every
        // test starts with HasChangedSinceSaveOrLoad false.
        Settle();
        application->ResetChangeBaseline();
    }
    // A click in the view that hits exactly this object.
    void Pick(const std::string& name) {
        hits = {name};
        // The false argument replaces the selection rather than adding to it. The following Frame
        // gives the window one idle pass to react to the new selection.
        window->PerformPicking({50, 50}, false);
        Frame();
    }
    TPopupDialogObjectColor& Panel() { return *window->PopupDialogObjectColor; }
    tMaterial Material(const std::string& name) { return Objects().GetMaterial(name); }
    void OpenPanel() {
        window->SpeedButtonChangeColor->setChecked(true);
        ASSERT_TRUE(window->PanelObjectProperties->isVisible());
    }

    std::vector<std::string> hits;
    QColor colorAnswer;
    std::string planet, point;
};

TEST_F(ObjectColorPanelTest, PickingATexturedObjectShowsItWithoutChangingIt) {
    OpenPanel();
    Pick(planet);
    EXPECT_EQ(Objects().GetTexture(planet).TextureName, "TEXTURE_ASTRONOMY_EARTH");
    EXPECT_EQ(Material(planet), kPlanetMaterial);
    EXPECT_FALSE(application->HasChangedSinceSaveOrLoad());
    EXPECT_EQ(Panel().currentObjectName, planet);
    EXPECT_TRUE(Panel().ComboBoxTexture->isEnabled());
    EXPECT_EQ(Panel().ComboBoxTexture->currentText(), QStringLiteral("Astronomie: Erde"));
    // The slider shows 255 × (1 − 0.8) = 51 for the planet's alpha of 0.8. A value of 255 later
    // gives alpha 0.
    EXPECT_EQ(Panel().TrackBarTransparency->value(), 51);
    EXPECT_TRUE(Panel().ToggleSwitchSolid->isChecked());
    EXPECT_EQ(Panel().SpecPower, 255);

    // The grid plane keeps its grid, a point offers no textures.
    Pick("xy");
    EXPECT_EQ(Objects().GetTexture("xy").TextureName, "TEXTURE_GRID_XY");
    EXPECT_EQ(Panel().ComboBoxTexture->currentText(), QStringLiteral("- Koordinatenraster xy -"));
    Pick(point);
    EXPECT_FALSE(Panel().ComboBoxTexture->isEnabled());
    EXPECT_FALSE(application->HasChangedSinceSaveOrLoad());
}

TEST_F(ObjectColorPanelTest, EachControlWritesItsPartAndKeepsTheHighlight) {
    Pick(planet);
    OpenPanel();
    Panel().ImageColorSpectrum->PickAt({100, 50}, false);
    // The expected colour is computed from the same spectrum position, so no pixel value is
    // written into the test.
    const tRGB8 c = PickSpectrumColor(100, 50, 214, 98).Color;
    const Single r = static_cast<Single>(c.r / 255.0), g = static_cast<Single>(c.g / 255.0),
                 b = static_cast<Single>(c.b / 255.0);
    // Only the red, green and blue of ambient and diffuse change. The alphas, specular part, power
    // and solid flag are kept.
    EXPECT_EQ(Material(planet), MakeMaterial(r, g, b, 0.8f, r, g, b, 0.8f, 1, 1, 1, 1, 255, true));
    EXPECT_TRUE(application->HasChangedSinceSaveOrLoad());
    EXPECT_EQ(Objects().GetTexture(planet).TextureName, "TEXTURE_ASTRONOMY_EARTH");

    // Fully transparent: alpha 0 everywhere, and the object can still be picked.
    Panel().TrackBarTransparency->setValue(255);
    // Each of the three alphas goes to 0, while the specular colour stays white.
    EXPECT_EQ(Material(planet), MakeMaterial(r, g, b, 0, r, g, b, 0, 1, 1, 1, 0, 255, true));
    EXPECT_EQ(Panel().Transparency, 0.0f);

    // The switch clears only the solid flag; the specular colour and power are left as they were.
    Panel().ToggleSwitchSolid->click();
    EXPECT_FALSE(Material(planet).solid);
    EXPECT_EQ(Material(planet).specularR, 1.0f);
    EXPECT_EQ(Material(planet).specPower, 255);
}

TEST_F(ObjectColorPanelTest, TheTextureBoxListsTheCatalogSortedAndSetsTheChoice) {
    Pick(planet);
    QComboBox& box = *Panel().ComboBoxTexture;
    // The first entry stands for no texture; the rest must follow in strictly rising byte order,
    // which also rules out duplicates.
    ASSERT_EQ(box.count(), 41);
    EXPECT_EQ(box.itemText(0), QStringLiteral("-  keine  -"));
    EXPECT_EQ(box.maxVisibleItems(), 21);
    for (int i = 1; i < box.count(); ++i)
        EXPECT_LT(box.itemText(i - 1).toStdString(), box.itemText(i).toStdString());

    box.setCurrentIndex(box.findText(QStringLiteral("Holz 1")));
    EXPECT_EQ(Objects().GetTexture(planet).TextureName, "TEXTURE_WOOD_WOOD1");
    EXPECT_TRUE(application->HasChangedSinceSaveOrLoad());
    // Choosing index 0 removes the texture without touching the material.
    box.setCurrentIndex(0);
    EXPECT_EQ(Objects().GetTexture(planet).TextureName, "TEXTURE_NONE");
    EXPECT_EQ(Material(planet), kPlanetMaterial);
}

TEST_F(ObjectColorPanelTest, TheSelectorMarksTheObjectColourOrTheTopLeftCorner) {
    // The colour is taken straight from a pixel of the spectrum picture, so the selector can find
    // it there. The second colour is not in the picture, so the selector falls back to the
    // top-left corner.
    const tRGB8 inPicture = ColorSpectrum().Pixel(60, 45);
    const Single r = inPicture.r / 255.0f, g = inPicture.g / 255.0f, b = inPicture.b / 255.0f;
    Objects().SetMaterial(point, MakeMaterial(r, g, b, 1, r, g, b, 1, 1, 1, 1, 1, 255, true));
    Pick(point);
    EXPECT_TRUE(Panel().ImageColorSpectrum->SelectorShows(inPicture));
    Objects().SetMaterial(
        point, MakeMaterial(0.01f, 0.02f, 0.03f, 1, 0.01f, 0.02f, 0.03f, 1, 1, 1, 1, 1, 255, true));
    Pick(point);
    EXPECT_EQ(Panel().ImageColorSpectrum->Selector(), QPoint(0, 0));
}

TEST_F(ObjectColorPanelTest, MoreColoursWritesAnExactColour) {
    Pick(planet);
    // colorAnswer is still invalid, so this click plays a cancelled dialog.
    Panel().ButtonMoreColors->click();
    EXPECT_EQ(Material(planet), kPlanetMaterial) << "cancelled";
    colorAnswer = QColor(10, 200, 30);
    Panel().ButtonMoreColors->click();
    const tMaterial m = Material(planet);
    // The dialog's 8-bit channels are stored divided by 255, while alpha and specular keep their
    // earlier values.
    EXPECT_EQ(m.ambientR, 10 / 255.0f);
    EXPECT_EQ(m.diffuseG, 200 / 255.0f);
    EXPECT_EQ(m.ambientB, 30 / 255.0f);
    EXPECT_EQ(m.specularR, 1.0f);
    EXPECT_EQ(m.ambientA, 0.8f);
    EXPECT_EQ(Panel().ImageColorSpectrum->Selector(), QPoint(0, 0)) << "not in the picture";
}

TEST_F(ObjectColorPanelTest, ThePanelSitsOnTheButtonBarAndTheSliderTakesTheFocus) {
    Pick(planet);
    ASSERT_TRUE(window->PanelEquation->isVisible());
    window->SpeedButtonChangeColor->click();
    QFrame& panel = *window->PanelObjectProperties;
    EXPECT_TRUE(panel.isVisible());
    // The panel lines up with PanelEquation's left edge. The row just below the panel equals
    // PanelEquation's y plus PanelEquationProperties' y.
    EXPECT_EQ(panel.x(), window->PanelEquation->x());
    EXPECT_EQ(panel.geometry().bottom() + 1,
              window->PanelEquation->y() + window->PanelEquationProperties->y());
    EXPECT_EQ(window->focusWidget(), Panel().TrackBarTransparency);

    // Two objects selected: the idle loop hides the panel.
    hits = {point};
    // The true argument adds the point to the selected planet, so two objects are selected.
    window->PerformPicking({50, 50}, true);
    Frame();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_FALSE(window->SpeedButtonChangeColor->isChecked());
}

TEST_F(ObjectColorPanelTest, AChangeAfterTheSelectionMovedOnGoesNowhereAndShowsTheNewObject) {
    Pick(planet);
    // The selection changes without the panel being told.
    Selection().Clear();
    Selection().ToggleObjectNameSelected(point);
    const tMaterial pointMaterial = Material(point);
    Panel().TrackBarTransparency->setValue(200);
    EXPECT_EQ(Material(planet), kPlanetMaterial);
    EXPECT_EQ(Material(point), pointMaterial);
    EXPECT_EQ(Panel().currentObjectName, point);
    EXPECT_EQ(Panel().TrackBarTransparency->value(), TransparencySliderPosition(pointMaterial.ambientA));
}

} // namespace
