// The textbook view in the main window: switching it on and off leaves the perspective camera exactly as it
// was, zoom and drag change only the textbook view, stereo is off meanwhile, a click picks the point under
// the mouse, and the worksheet export writes SVG and PDF of the current view.
#include "MainWindowTestSupport.h"

#include "TavikDisplayWidget.h"
#include "TavikPanelButtons.h"
#include "TavikViewTransforms.h"
#include "uPopupDialogCreate.h"

#include <QAction>
#include <QFile>
#include <QTest>

namespace {

// Fixture that starts the window after stubbing the figure-export dialog: each call is counted,
// and the stub returns exportChoice. An empty exportChoice stands for a cancelled dialog.
class SchraegbildTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        options.Dialogs.GetFigureExport = [this] {
            ++exportDialogs;
            return exportChoice;
        };
        Start();
    }
    tDisplayWidget& Display() { return application->DisplayWidget(); }
    std::optional<tFigureExportChoice> exportChoice;
    int exportDialogs = 0;
    QTemporaryDir dir;
};

TEST_F(SchraegbildTest, SwitchingBackRestoresThePerspectiveCameraExactly) {
    tCamera& camera = application->Camera();
    // Non-round positions make any recomputation of the perspective camera show up as a float
    // difference under the exact comparisons below.
    camera.SetPosition({31.5f, -17.25f, 22.125f}, false);
    camera.SetLookPosition({1.5f, 2.25f, -0.5f}, false);
    Settle();
    const tVector3f eye = camera.GetPosition(), look = camera.GetLookPosition();

    window->SpeedButtonSchraegbild->setChecked(true);
    ASSERT_TRUE(window->IsSchraegbild());
    // Wheel, zoom buttons, focus and a drag work on the textbook view only.
    window->SpeedButtonZoomIn->click();
    window->SpeedButtonZoomIn->click();
    window->SpeedButtonZoomOut->click();
    // A left drag from (100, 100) to (160, 130) pans the textbook view, which moves CentreU off
    // zero.
    QTest::mousePress(&Display(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(&Display(), QPoint(160, 130));
    QTest::mouseRelease(&Display(), Qt::LeftButton, {}, QPoint(160, 130));
    // Frames are drawn so that any camera update made while drawing would change the captured
    // position.
    Frames(20);
    const tObliqueCamera oblique = *Display().Display().GetObliqueCamera();
    EXPECT_FLOAT_EQ(oblique.Zoom, 1.25f);
    EXPECT_NE(oblique.CentreU, 0.0f);
    EXPECT_EQ(camera.GetPosition(), eye);
    EXPECT_EQ(camera.GetLookPosition(), look);

    window->SpeedButtonSchraegbild->setChecked(false);
    EXPECT_FALSE(window->IsSchraegbild());
    EXPECT_FALSE(Display().Display().GetObliqueCamera().has_value());
    Frames(5);
    EXPECT_EQ(camera.GetPosition(), eye);
    EXPECT_EQ(camera.GetLookPosition(), look);
    // Back in the textbook view, its own zoom and pan are kept.
    window->SetSchraegbild(true);
    // The whole oblique camera, zoom and pan included, compares equal to the one captured before
    // switching off.
    EXPECT_EQ(*Display().Display().GetObliqueCamera(), oblique);
}

TEST_F(SchraegbildTest, StereoIsOffInTheTextbookViewAndItsSettingComesBack) {
    window->SpeedButton3D->setChecked(true);
    ASSERT_TRUE(application->Scene().AnaglyphMode);
    window->SetSchraegbild(true);
    // While the textbook view is on, the stereo button is disabled; after it is off, the button
    // comes back checked and the anaglyph mode is still set.
    EXPECT_FALSE(window->SpeedButton3D->isEnabled());
    EXPECT_TRUE(window->SpeedButtonSchraegbild->isChecked());
    window->SetSchraegbild(false);
    EXPECT_TRUE(window->SpeedButton3D->isEnabled());
    EXPECT_TRUE(window->SpeedButton3D->isChecked());
    EXPECT_TRUE(application->Scene().AnaglyphMode);
}

TEST_F(SchraegbildTest, TheButtonSitsBesideTheStereoButtonWithItsShortcutInTheTooltip) {
    EXPECT_EQ(window->SpeedButtonSchraegbild->text(), QStringLiteral("Schrägbild"));
    EXPECT_EQ(window->SpeedButtonSchraegbild->parentWidget(), window->SpeedButton3D->parentWidget());
    EXPECT_EQ(window->SpeedButtonSchraegbild->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    // The tooltip shows the shortcut with the German key name.
    EXPECT_TRUE(window->SpeedButtonSchraegbild->toolTip().contains(QStringLiteral("Strg+B")));
    EXPECT_EQ(window->MenuItemExportFigure->text(), QStringLiteral("Als Arbeitsblatt-Grafik exportieren …"));
}

TEST_F(SchraegbildTest, AClickInTheTextbookViewPicksThePointUnderTheMouse) {
    window->PickObjectsAt = nullptr; // the display's own picking
    const std::string a = window->PopupDialogCreate->SpeedButtonCreatePointClick();
    const std::string b = window->PopupDialogCreate->SpeedButtonCreatePointClick();
    Objects().SetVector(a, 1, {2, 3, 4}, false);
    Objects().SetVector(b, 1, {0, -5, -2}, false);
    // The start-up plane "xy" would be hit too (the ray crosses it) and ask which object was meant.
    Objects().SetVisible("xy", false);
    Selection().Clear();
    window->SetSchraegbild(true);
    // The point is projected into device pixels of the oblique view, a viewport of w by h;
    // dividing by the ratio gives the widget position PerformPicking expects.
    const double ratio = Display().devicePixelRatioF();
    const int w = static_cast<int>(std::lround(Display().width() * ratio));
    const int h = static_cast<int>(std::lround(Display().height() * ratio));
    const tObliqueCamera camera = *Display().Display().GetObliqueCamera();
    const tVector3f at = Vec3Project(SceneToView({2, 3, 4}), {0, 0, w, h, 0, 1}, ObliqueProjection(camera, w, h),
                                     ObliqueView(camera), MatrixIdentity());
    window->PerformPicking(QPoint(static_cast<int>(std::lround(at.x / ratio)),
                                  static_cast<int>(std::lround(at.y / ratio))),
                           false);
    EXPECT_EQ(Selection().GetSelectedObjectNames(), std::vector<std::string>{a});
    // The same pixel in the perspective shows something else.
    window->SetSchraegbild(false);
    Selection().Clear();
    window->PerformPicking(QPoint(static_cast<int>(std::lround(at.x / ratio)),
                                  static_cast<int>(std::lround(at.y / ratio))),
                           false);
    // Perspective uses its own camera, so the same widget position no longer selects only a.
    EXPECT_NE(Selection().GetSelectedObjectNames(), std::vector<std::string>{a});
}

TEST_F(SchraegbildTest, ExportWritesTheCurrentViewAsSvgOrPdfAndReportsFailures) {
    const std::string a = window->PopupDialogCreate->SpeedButtonCreatePointClick();
    Objects().SetVector(a, 1, {1, 2, 3}, false);
    window->SetSchraegbild(true);

    // A cancelled dialog writes nothing and reports nothing.
    exportChoice.reset();
    window->MenuItemExportFigure->trigger();
    EXPECT_EQ(exportDialogs, 1);
    EXPECT_TRUE(messages.empty());

    const QString svg = dir.filePath(QStringLiteral("blatt.svg"));
    exportChoice = tFigureExportChoice{svg, {true, true, false}};
    window->MenuItemExportFigure->trigger();
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QByteArray text = svgFile.readAll();
    // The object's name becomes the title of its element in the SVG.
    EXPECT_TRUE(text.contains(("<title>" + a + "</title>").c_str()));
    EXPECT_TRUE(text.contains("id=\"k3d-paper\""));

    window->SetSchraegbild(false);
    const QString pdf = dir.filePath(QStringLiteral("blatt.pdf"));
    exportChoice = tFigureExportChoice{pdf, {false, true, true}};
    window->MenuItemExportFigure->trigger();
    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    // A PDF file begins with the "%PDF-" header.
    EXPECT_TRUE(pdfFile.readAll().startsWith("%PDF-"));
    EXPECT_TRUE(messages.empty());

    // The folder "fehlt" is never created, so writing fails, and the one message names the path.
    exportChoice = tFigureExportChoice{dir.filePath(QStringLiteral("fehlt/blatt.svg")), {}};
    window->MenuItemExportFigure->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("fehlt/blatt.svg")));
}

} // namespace
