// Pictures of the scene settings panel and the object appearance panel in the light and the dark theme:
// golden pictures with a tolerance, plus checks of what must be seen (the black frame and the picture of
// the spectrum, the inverted ring, the panel's theme colour) and labels wide and tall enough for their text.
#include "AppGoldenPictures.h"
#include "MainWindowTestSupport.h"

#include "TavikCategories.h"
#include "TavikPanelButtons.h"
#include "TavikSpectrumImage.h"
#include "uPopupDialogObjectColor.h"
#include "uPopupDialogScene.h"

#include <QFontDatabase>
#include <QFrame>
#include <QLabel>

namespace {

class PanelPicturesTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The pictures are compared with a pinned font, whatever the desktop's font is.
        savedFont = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        Start();
        window->PickObjectsAt = [this](QPoint) { return std::vector<std::string>{sphere}; };
        sphere = Objects().CreateNewObject("Kugel", kCategorySpherePointRadius);
        Objects().SetMaterial(sphere,
                              MakeMaterial(0.2f, 0.6f, 1, 0.8f, 0.2f, 0.6f, 1, 0.8f, 1, 1, 1, 1, 255, true));
        window->PerformPicking({10, 10}, false);
        window->SpeedButtonSettings->setChecked(true);
        window->SpeedButtonChangeColor->setChecked(true);
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        QApplication::setFont(savedFont);
    }

    // The panel as it is drawn, and where the spectrum's top-left corner lies in that picture.
    QImage Grab(QWidget& panel, tSpectrumImage& spectrum, QPoint& spectrumOrigin) {
        spectrumOrigin = spectrum.mapTo(&panel, QPoint(0, 0));
        return panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    void CheckSpectrum(const QImage& picture, tSpectrumImage& spectrum, QPoint origin) {
        const QSize size = spectrum.ImageSize();
        EXPECT_EQ(picture.pixel(origin), qRgb(0, 0, 0)) << "frame";
        EXPECT_EQ(picture.pixel(origin + QPoint(size.width() + 1, size.height() + 1)), qRgb(0, 0, 0))
            << "frame";
        const QPoint ring = spectrum.Selector();
        // A spot far from the ring shows the picture (nearest pixel, so one column either way).
        const QPoint spot(ring.x() > size.width() / 2 ? 20 : size.width() - 20, ring.y() > 50 ? 10 : 80);
        const tRGB8 expected = PickSpectrumColor(spot.x(), spot.y(), size.width(), size.height()).Color;
        const QRgb shown = picture.pixel(origin + QPoint(1, 1) + spot);
        EXPECT_NEAR(qRed(shown), expected.r, 12);
        EXPECT_NEAR(qGreen(shown), expected.g, 12);
        EXPECT_NEAR(qBlue(shown), expected.b, 12);
        // On the ring's left edge the picture is inverted, if the ring lies inside the picture there.
        const QPoint onRing = ring + QPoint(-12, 0);
        if (onRing.x() >= 0) {
            const tRGB8 under = PickSpectrumColor(onRing.x(), onRing.y(), size.width(), size.height()).Color;
            const QRgb inverted = picture.pixel(origin + QPoint(1, 1) + onRing);
            EXPECT_NEAR(qRed(inverted), 255 - under.r, 12);
            EXPECT_NEAR(qGreen(inverted), 255 - under.g, 12);
            EXPECT_NEAR(qBlue(inverted), 255 - under.b, 12);
        }
    }

    void CheckLabelsFit(QWidget& panel) {
        for (QLabel* label : panel.findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) continue;
            const QFontMetrics metrics(label->font());
            EXPECT_GE(label->width(), metrics.horizontalAdvance(label->text()))
                << label->objectName().toStdString();
            EXPECT_GE(label->height(), metrics.height()) << label->objectName().toStdString();
        }
    }

    QFont savedFont;
    std::string sphere;
};

TEST_F(PanelPicturesTest, ScenePanelInBothThemes) {
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
        GTEST_SKIP() << "DejaVu Sans missing";
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        window->SetTheme(dark);
        QFrame& panel = *window->PanelSceneProperties;
        tSpectrumImage& spectrum = *window->PopupDialogScene->ImageBackgroundColorSpectrum;
        QPoint origin;
        const QImage picture = Grab(panel, spectrum, origin);
        CheckSpectrum(picture, spectrum, origin);
        EXPECT_EQ(QColor(picture.pixel(2, 2)), panel.palette().color(QPalette::Window));
        if (dark) {
            EXPECT_EQ(QColor(picture.pixel(2, 2)), QColor(51, 51, 51));
        }
        CheckLabelsFit(panel);
        EXPECT_TRUE(MatchesAppGolden(picture, dark ? "scene_panel_dark" : "scene_panel_light"));
    }
}

TEST_F(PanelPicturesTest, AppearancePanelInBothThemes) {
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
        GTEST_SKIP() << "DejaVu Sans missing";
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        window->SetTheme(dark);
        QFrame& panel = *window->PanelObjectProperties;
        ASSERT_TRUE(panel.isVisible());
        tSpectrumImage& spectrum = *window->PopupDialogObjectColor->ImageColorSpectrum;
        QPoint origin;
        const QImage picture = Grab(panel, spectrum, origin);
        CheckSpectrum(picture, spectrum, origin);
        EXPECT_EQ(QColor(picture.pixel(2, 2)), panel.palette().color(QPalette::Window));
        CheckLabelsFit(panel);
        EXPECT_TRUE(MatchesAppGolden(picture, dark ? "appearance_panel_dark" : "appearance_panel_light"));
    }
}

} // namespace
