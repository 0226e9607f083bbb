// The preview dialog in the running program: its button, opening and closing by every path with the camera
// gliding back, handle drags with the mouse, sliders, following the selection, its own canvas, and golden
// pictures of a point, a line and a sphere.
#include "EditingDialogsTestSupport.h"
#include "AppGoldenPictures.h"

#include "TEquationPanel.h"
#include "TavikVirtualCOSYPictures.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <cmath>

namespace {

// Fixture for the preview dialog; its helpers send real mouse events to the handle images so the
// dialog's own event handling is exercised.
class VirtualCOSYDialogTest : public EditingDialogsTest {
  protected:
    // Opens the dialog with its button for the one selected object and lets the camera arrive.
    void OpenFor(const std::string& name) {
        SelectOnly({name});
        window->SpeedButtonVirtualCOSY->click();
        // Settle lets the camera finish its glide into the preview view before the test checks
        // positions.
        Settle();
    }
    tCosyHandleImage* Handle(tCosyView view, int k) {
        // k counts from 1; the top view takes the XY handles, every other view the YZ ones.
        return (view == tCosyView::Top ? Preview().ImageShape_VirtCOSY_XY
                                       : Preview().ImageShape_VirtCOSY_YZ)[static_cast<std::size_t>(k - 1)];
    }
    // Real mouse events on a handle image; positions are in the view's pixels.
    void Mouse(tCosyHandleImage* handle, QEvent::Type type, QPoint viewPosition,
               Qt::MouseButtons buttons = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // viewPosition is in the coordinates of the handle's parent, the view, and is mapped into
        // the handle's own.
        const QPointF local = handle->mapFromParent(viewPosition);
        QMouseEvent event(type, local, handle->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, modifiers);
        QApplication::sendEvent(handle, &event);
    }
    void Drag(tCosyHandleImage* handle, QPoint from, std::initializer_list<QPoint> path) {
        Mouse(handle, QEvent::MouseButtonPress, from);
        for (const QPoint& p : path) Mouse(handle, QEvent::MouseMove, p);
        // The release happens where the last move ended, or at the press point for an empty path,
        // with no button held anymore.
        Mouse(handle, QEvent::MouseButtonRelease, path.size() ? *(path.end() - 1) : from, Qt::NoButton);
    }
    // The (1, 1) offset is part of every expected position in these tests, such as (18, 129).
    QPoint Centre(tCosyHandleImage* handle) { return handle->geometry().center() + QPoint(1, 1); }
    std::string PointOn(const std::string& description, Single parameter) {
        // Builds an editable point whose construction description places it on another object,
        // with the parameter in x of slot 3, which the slider tests read back.
        const std::string p = Make("P", kCategoryPoint, {{1, 2, 3}});
        Objects().SetConstructionDescription(p, description);
        Objects().SetEditable(p, true);
        Objects().SetVector(p, 3, {parameter, 0, 0}, false);
        return p;
    }
};

void ExpectNear(const tVector3f& v, float x, float y, float z, float tolerance = 1e-3f) {
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

} // namespace

TEST_F(VirtualCOSYDialogTest, TheButtonsAreShownNextToTheColourButtonWithTranslatedCaptions) {
    tSpeedButton* preview = window->SpeedButtonVirtualCOSY;
    tSpeedButton* bindings = window->SpeedButtonBindings;
    EXPECT_FALSE(preview->isHidden());
    EXPECT_FALSE(bindings->isHidden());
    EXPECT_EQ(preview->text(), QStringLiteral("Vorschau"));
    EXPECT_EQ(bindings->text(), QStringLiteral("Verbindungen"));
    EXPECT_EQ(preview->toolTip(), QStringLiteral("Vorschau anzeigen"));
    EXPECT_EQ(bindings->toolTip(), QStringLiteral("Verknüpfungen zeigen"));
    EXPECT_EQ(preview->accessibleName(), QStringLiteral("Vorschau"));
    EXPECT_EQ(bindings->accessibleName(), QStringLiteral("Verbindungen"));
    auto* strip = qobject_cast<QHBoxLayout*>(window->PanelEquationProperties->layout());
    ASSERT_NE(strip, nullptr);
    // The preview button must sit directly after the colour button in the strip's layout.
    EXPECT_EQ(strip->indexOf(preview), strip->indexOf(window->SpeedButtonChangeColor) + 1);
    EXPECT_EQ(Preview().windowTitle(), QStringLiteral("Vorschau"));
    EXPECT_EQ(BindingsDialog().windowTitle(), QStringLiteral("Verbindungen"));
}

// Captions, tooltips, accessible names and the dialogs' own texts follow the program's language.
TEST_F(VirtualCOSYDialogTest, TheButtonsAndDialogsFollowTheLanguage) {
    application->Language().SetLanguage("ENGLISH");
    // Setting the language changes nothing on screen until TranslateApplication pushes the texts
    // to the widgets.
    window->TranslateApplication();
    tSpeedButton* preview = window->SpeedButtonVirtualCOSY;
    tSpeedButton* bindings = window->SpeedButtonBindings;
    EXPECT_EQ(preview->text(), QStringLiteral("Preview"));
    EXPECT_EQ(bindings->text(), QStringLiteral("Connections"));
    EXPECT_EQ(preview->toolTip(), QStringLiteral("Show preview"));
    EXPECT_EQ(bindings->toolTip(), QStringLiteral("Show connections"));
    EXPECT_EQ(preview->accessibleName(), QStringLiteral("Preview"));
    EXPECT_EQ(bindings->accessibleName(), QStringLiteral("Connections"));
    EXPECT_EQ(Preview().windowTitle(), QStringLiteral("Preview"));
    EXPECT_EQ(Preview().CheckBoxAutomaticCameraChange->text(), QStringLiteral("Rotate camera"));
    EXPECT_EQ(BindingsDialog().windowTitle(), QStringLiteral("Connections"));
    EXPECT_EQ(BindingsDialog().ButtonBreakBindings->text(), QStringLiteral("Cut all connections"));

    // Back in German, also while the preview is open on an object it cannot edit: its notice follows.
    const std::string a = Make("A", kCategoryPoint, {{1, 2, 3}});
    const std::string b = Make("B", kCategoryPoint, {{4, 5, 6}});
    const std::string line = Construct("LINE", {a, b});
    SelectOnly({a});
    preview->click();
    SelectOnly({line});
    // copy() keeps the English pixels apart from the image the dialog reprints.
    const QImage english = Preview().EquationImage().copy();
    application->Language().SetLanguage("GERMAN");
    window->TranslateApplication();
    EXPECT_EQ(preview->text(), QStringLiteral("Vorschau"));
    EXPECT_EQ(Preview().windowTitle(), QStringLiteral("Vorschau"));
    EXPECT_EQ(BindingsDialog().ButtonBreakBindings->text(), QStringLiteral("Alle Verbindungen lösen"));
    // A different picture shows the notice was reprinted in German.
    EXPECT_NE(Preview().EquationImage(), english);
}

TEST_F(VirtualCOSYDialogTest, ButtonsAreEnabledForOneEditableObjectAndOneConstruction) {
    const std::string a = Make("A", kCategoryPoint, {{1, 2, 3}});
    const std::string b = Make("B", kCategoryPoint, {{4, 5, 6}});
    SelectOnly({a});
    EXPECT_TRUE(window->SpeedButtonVirtualCOSY->isEnabled());
    EXPECT_FALSE(window->SpeedButtonBindings->isEnabled());
    const std::string line = Construct("LINE", {a, b});
    SelectOnly({line});
    EXPECT_FALSE(window->SpeedButtonVirtualCOSY->isEnabled()); // a line through points is not edited
    EXPECT_TRUE(window->SpeedButtonBindings->isEnabled());
    // Two objects and no object disable the preview alike.
    SelectOnly({a, b});
    EXPECT_FALSE(window->SpeedButtonVirtualCOSY->isEnabled());
    EXPECT_FALSE(window->SpeedButtonBindings->isEnabled());
    SelectOnly({});
    EXPECT_FALSE(window->SpeedButtonVirtualCOSY->isEnabled());
}

TEST_F(VirtualCOSYDialogTest, TheButtonOpensAndClosesAndTheCameraGlidesBack) {
    const std::string p = Make("P", kCategoryPoint, {{20, -40, 20}});
    // A look position off the origin makes the glide back observable: the preview looks at the
    // origin, and closing must restore (3, 4, 5).
    Camera().SetLookPosition({3, 4, 5}, false);
    OpenFor(p);
    ASSERT_TRUE(Preview().IsOpen());
    EXPECT_TRUE(Preview().isVisible());
    EXPECT_TRUE(window->SpeedButtonVirtualCOSY->isChecked());
    // The dialog refreshes every 20 ms while open.
    EXPECT_TRUE(Preview().TimerVirtCOSYUpdater->isActive());
    EXPECT_EQ(Preview().TimerVirtCOSYUpdater->interval(), 20);
    ExpectNear(Camera().GetPosition(), 50, 0, 150);
    ExpectNear(Camera().GetLookPosition(), 0, 0, 0);
    EXPECT_EQ(Centre(Handle(tCosyView::Top, 1)), QPoint(18, 129));
    EXPECT_EQ(Centre(Handle(tCosyView::Side, 1)), QPoint(18, 55));

    window->SpeedButtonVirtualCOSY->click();
    EXPECT_FALSE(Preview().IsOpen());
    EXPECT_FALSE(Preview().isVisible());
    EXPECT_FALSE(window->SpeedButtonVirtualCOSY->isChecked());
    EXPECT_FALSE(Preview().TimerVirtCOSYUpdater->isActive());
    Settle();
    // The camera returns to its position from before opening as well as to the look position.
    ExpectNear(Camera().GetPosition(), 94, 40, 61);
    ExpectNear(Camera().GetLookPosition(), 3, 4, 5);
}

TEST_F(VirtualCOSYDialogTest, EveryWayOfClosingBringsTheCameraBackAndStopsTheTimers) {
    const std::string p = Make("P", kCategoryPoint, {{1, 2, 3}});
    const std::string q = Make("Q", kCategoryPoint, {{4, 5, 6}});
    const std::function<void()> ways[] = {
        [&] { Preview().close(); },                       // the close box
        [&] { SelectOnly({}); },                          // nothing selected
        [&] { SelectOnly({p, q}); },                      // two objects selected
        [&] { window->MenuItemNew->trigger(); },          // "Neu"
    };
    for (const auto& close : ways) {
        OpenFor(p);
        ASSERT_TRUE(Preview().IsOpen());
        // Started by hand so each way of closing is also shown to stop the equation timer.
        Preview().TimerImageEquationUpdater->start();
        close();
        EXPECT_FALSE(Preview().IsOpen());
        EXPECT_FALSE(Preview().TimerVirtCOSYUpdater->isActive());
        EXPECT_FALSE(Preview().TimerImageEquationUpdater->isActive());
        Settle();
        ExpectNear(Camera().GetPosition(), 94, 40, 61);
    }
}

TEST_F(VirtualCOSYDialogTest, ADeletedObjectClosesTheDialogAtTheNextRefresh) {
    const std::string p = Make("P", kCategoryPoint, {{1, 2, 3}});
    OpenFor(p);
    ASSERT_TRUE(Objects().DeleteObject(p));
    // Calling the timer's slot stands for the next tick; the dialog notices the missing object
    // only there.
    Preview().TimerVirtCOSYUpdaterTimer();
    EXPECT_FALSE(Preview().IsOpen());
    Settle();
    ExpectNear(Camera().GetPosition(), 94, 40, 61);
}

// A project brings its own camera view: the dialog closes before the load, so its glide back does not
// replace the view the file asks for.
TEST_F(VirtualCOSYDialogTest, OpeningAProjectKeepsTheProjectsCameraView) {
    const std::string p = Make("P", kCategoryPoint, {{1, 2, 3}});
    // The project is saved with a camera view unlike the one set next, so a glide back after the
    // load would be visible.
    Camera().SetPosition({-70, 12, 33}, false);
    Camera().SetLookPosition({1, 1, 1}, false);
    saveFileName = QDir(QDir::tempPath()).filePath(QStringLiteral("k3d_preview_load.kelvarion3d"));
    ASSERT_TRUE(window->SaveAsProject());
    Camera().SetPosition({94, 40, 61}, false);
    Camera().SetLookPosition({0, 0, 0}, false);

    OpenFor(p);
    openFileName = saveFileName;
    window->OpenProject();
    QFile::remove(saveFileName);
    EXPECT_FALSE(Preview().IsOpen());
    Settle();
    ExpectNear(Camera().GetPosition(), -70, 12, 33);
    ExpectNear(Camera().GetLookPosition(), 1, 1, 1);
}

TEST_F(VirtualCOSYDialogTest, DraggingAHandleWithTheMouse) {
    const std::string p = Make("P", kCategoryPoint, {{20, -40, 20}});
    OpenFor(p);
    tCosyHandleImage* top = Handle(tCosyView::Top, 1);
    int reprints = 0;
    // PrintEquationInImage is a replaceable function object, so the test wraps it to count
    // reprints while keeping its work.
    const std::function<void()> reprint = Preview().PrintEquationInImage;
    Preview().PrintEquationInImage = [&] {
        ++reprints;
        reprint();
    };
    // Taken hold of off its centre: the handle keeps that offset instead of jumping under the cursor.
    Drag(top, {21, 131}, {{40, 110}, {95, 94}});
    // Pressed 3 right and 2 below the centre (18, 129) and released at (95, 94), the handle's
    // centre ends at (92, 92), the origin of the top view: x and y become 0 and z keeps 20.
    ExpectNear(Objects().GetVector(p, 1), 0, 0, 20, 1e-5f);
    EXPECT_EQ(Centre(top), QPoint(92, 92));
    // During the drag nothing is reprinted and no equation update is left pending; the single
    // reprint comes on release.
    EXPECT_FALSE(Preview().TimerImageEquationUpdater->isActive());
    EXPECT_EQ(reprints, 1); // once on release

    // The side view moves z only.
    tCosyHandleImage* side = Handle(tCosyView::Side, 1);
    // Dragged 40 pixels sideways and up to row 18, the side handle changes only z, from 20 to 40.
    Drag(side, Centre(side), {{Centre(side).x() + 40, 18}});
    ExpectNear(Objects().GetVector(p, 1), 0, 0, 40, 1e-4f);
}

TEST_F(VirtualCOSYDialogTest, AClickWithAPixelOfJitterWritesNothing) {
    // A wide plane and uneven coordinates make any rewrite of the point visible, since the check
    // below compares exactly.
    Scene().PlaneWidth = 500;
    const tVector3f start{20.3f, -40.7f, 13.1f};
    const std::string p = Make("P", kCategoryPoint, {start});
    OpenFor(p);
    for (const tCosyView view : {tCosyView::Top, tCosyView::Side}) {
        tCosyHandleImage* handle = Handle(view, 1);
        const QPoint c = Centre(handle);
        // One pixel right, then one down, in each view, must count as a click, not a drag.
        Drag(handle, c, {c + QPoint(1, 0), c + QPoint(1, 1)});
        EXPECT_EQ(Objects().GetVector(p, 1), start);
    }
    // Without the left button alone nothing is dragged either.
    tCosyHandleImage* handle = Handle(tCosyView::Top, 1);
    const QPoint c = Centre(handle);
    Mouse(handle, QEvent::MouseButtonPress, c);
    // Shift with the left button, and left with right, both count as something other than the left
    // button alone.
    Mouse(handle, QEvent::MouseMove, c + QPoint(30, 30), Qt::LeftButton, Qt::ShiftModifier);
    Mouse(handle, QEvent::MouseMove, c + QPoint(30, 30), Qt::LeftButton | Qt::RightButton);
    Mouse(handle, QEvent::MouseButtonRelease, c + QPoint(30, 30), Qt::NoButton);
    EXPECT_EQ(Objects().GetVector(p, 1), start);
}

TEST_F(VirtualCOSYDialogTest, PressingAHandleTurnsTheCameraUnlessSwitchedOff) {
    const std::string p = Make("P", kCategoryPoint, {{1, 2, 3}});
    OpenFor(p);
    tCosyHandleImage* side = Handle(tCosyView::Side, 1);
    // A press without a move is enough to turn the camera to the side view's direction.
    Drag(side, Centre(side), {});
    Settle();
    ExpectNear(Camera().GetPosition(), 150, 0, 5);
    Preview().CheckBoxAutomaticCameraChange->click();
    // The checkbox writes straight into the editor's setting.
    EXPECT_FALSE(Preview().Editor.AutomaticCameraChange);
    tCosyHandleImage* top = Handle(tCosyView::Top, 1);
    Drag(top, Centre(top), {});
    Settle();
    // With the setting off, pressing a top handle leaves the camera where the side press put it.
    ExpectNear(Camera().GetPosition(), 150, 0, 5);
    Preview().CheckBoxAutomaticCameraChange->click();
}

TEST_F(VirtualCOSYDialogTest, SlidersShowTheValueAndWriteOnlyWhenMoved) {
    // The German locale makes the value label use a decimal comma.
    Preview().SetLocale(QLocale(QLocale::German, QLocale::Germany));
    const std::string p = PointOn("CONSTRUCTION:POINT_BY_SEGMENT_(POINT_VECTOR)", 0.257f);
    OpenFor(p);
    QSlider* slider = Preview().TrackBar_VirtCOSY[0];
    EXPECT_FALSE(Preview().PanelTrackbar[0]->isHidden());
    EXPECT_TRUE(Preview().PanelTrackbar[1]->isHidden());
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 100);
    // The slider runs 0 to 100 for this parameter: 0.257 shows as 26 on the slider and as 0,26 in
    // the label, rounded.
    EXPECT_EQ(slider->value(), 26);
    EXPECT_EQ(Preview().TrackBarValue_VirtCOSY[0]->text(), QStringLiteral("0,26"));
    EXPECT_EQ(Preview().PanelTrackbarDescription[0]->text(), QStringLiteral("Skalar"));
    EXPECT_FALSE(Preview().ImageTrackbarGlyph[0]->isHidden());
    // Refreshes must not write the rounded slider value back: the parameter stays 0.257.
    for (int i = 0; i < 5; ++i) Preview().TimerVirtCOSYUpdaterTimer();
    EXPECT_FLOAT_EQ(Objects().GetVector(p, 3).x, 0.257f);

    slider->setValue(75); // as the keyboard or the mouse does
    // Moving the slider writes at once, 75 becoming 0.75, and schedules an equation update.
    EXPECT_FLOAT_EQ(Objects().GetVector(p, 3).x, 0.75f);
    EXPECT_EQ(Preview().TrackBarValue_VirtCOSY[0]->text(), QStringLiteral("0,75"));
    EXPECT_TRUE(Preview().TimerImageEquationUpdater->isActive());
}

TEST_F(VirtualCOSYDialogTest, AValueBeyondTheRangeLeavesTheSliderAtItsEnd) {
    const std::string p = PointOn("CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)", 30);
    OpenFor(p);
    QSlider* slider = Preview().TrackBar_VirtCOSY[0];
    EXPECT_EQ(slider->maximum(), 2000);
    EXPECT_EQ(slider->value(), 2000);
    // The slider stops at its end, but the label shows the real parameter, 30, and refreshes do
    // not write the slider's end value back.
    EXPECT_EQ(Preview().TrackBarValue_VirtCOSY[0]->text(), QStringLiteral("30.00"));
    for (int i = 0; i < 3; ++i) Preview().TimerVirtCOSYUpdaterTimer();
    EXPECT_EQ(Objects().GetVector(p, 3).x, 30);
}

TEST_F(VirtualCOSYDialogTest, ACoordinatePlaneShowsItsEquationAndFourSliders) {
    const std::string e = Make("E", kCategoryPlaneCoordinates, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    OpenFor(e);
    EXPECT_FALSE(Preview().PanelEquation->isHidden());
    EXPECT_TRUE(Preview().PanelVirtualCOSYs->isHidden());
    const char* captions[] = {"a", "b", "c", "d"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(Preview().PanelTrackbar[static_cast<std::size_t>(k)]->isHidden());
        // A coordinate plane's four numbers appear as sliders a, b, c and d, each from -10000 to
        // 10000.
        EXPECT_EQ(Preview().PanelTrackbarDescription[static_cast<std::size_t>(k)]->text(), captions[k]);
        EXPECT_EQ(Preview().TrackBar_VirtCOSY[static_cast<std::size_t>(k)]->minimum(), -10000);
        EXPECT_EQ(Preview().TrackBar_VirtCOSY[static_cast<std::size_t>(k)]->maximum(), 10000);
    }
    EXPECT_TRUE(Preview().PanelTrackbar[4]->isHidden());
    // The window holds exactly its visible strips, one under the other.
    EXPECT_EQ(Preview().height(), 64 + 4 * 40);
    EXPECT_EQ(Preview().width(), 393);
    EXPECT_EQ(Preview().PanelTrackbar[3]->y(), 64 + 3 * 40);
}

TEST_F(VirtualCOSYDialogTest, ASecondSelectionSwitchesTheDialogAtOnce) {
    const std::string p = Make("P", kCategoryPoint, {{20, -40, 20}});
    const std::string g = Make("g", kCategoryLinePointVector, {{0, 0, 0}, {20, 0, 0}});
    OpenFor(p);
    SelectOnly({g});
    EXPECT_TRUE(Preview().IsOpen());
    // The dialog stays open and takes the new object at once, showing the line's second handle.
    EXPECT_EQ(Preview().Editor.CurrentObjectName, g);
    EXPECT_FALSE(Handle(tCosyView::Top, 2)->isHidden());
    EXPECT_EQ(Centre(Handle(tCosyView::Top, 2)), QPoint(92, 129));
    EXPECT_FALSE(Preview().PanelEquation->isHidden());
    // The camera stays as the dialog set it, and glides back to the view from before the first object.
    ExpectNear(Camera().GetPosition(), 50, 0, 150);
    SelectOnly({});
    Settle();
    ExpectNear(Camera().GetPosition(), 94, 40, 61);
}

// The equation panel prints through the program's canvas; the dialog must never touch it, or the panel's
// clickable numbers and its lock during a glide would be lost every 20 ms.
TEST_F(VirtualCOSYDialogTest, TheDialogNeverDrawsThroughTheEquationPanelsCanvas) {
    const std::string g = Make("g", kCategoryLinePointVector, {{1, 2, 3}, {20, 0, 0}});
    SelectOnly({g});
    tCanvasEQNProcedures& canvas = application->Canvas();
    const QImage* active = canvas.GetActiveImage();
    const auto bounds = canvas.GetVectorBounds();
    ASSERT_FALSE(bounds.empty());
    const int width = window->ImageEquation->EquationImage().width();
    canvas.LockUpdateCanvas = true; // as while a committed number glides
    window->SpeedButtonVirtualCOSY->click();
    ASSERT_TRUE(Preview().IsOpen());
    for (int i = 0; i < 3; ++i) Preview().TimerVirtCOSYUpdaterTimer();
    Drag(Handle(tCosyView::Top, 1), Centre(Handle(tCosyView::Top, 1)), {{60, 60}});
    // The program's canvas keeps its image, its clickable number bounds, its lock and the equation
    // panel's width through opening, ticks and a drag.
    EXPECT_EQ(canvas.GetActiveImage(), active);
    EXPECT_EQ(canvas.GetVectorBounds(), bounds);
    EXPECT_TRUE(canvas.LockUpdateCanvas);
    EXPECT_EQ(window->ImageEquation->EquationImage().width(), width);
    // Cleared again, so the application's canvas is not left locked.
    canvas.LockUpdateCanvas = false;
}

TEST_F(VirtualCOSYDialogTest, ObjectsThatCannotBeEditedShowTheNotice) {
    const std::string a = Make("A", kCategoryPoint, {{1, 2, 3}});
    const std::string b = Make("B", kCategoryPoint, {{4, 5, 6}});
    const std::string line = Construct("LINE", {a, b});
    OpenFor(a);
    SelectOnly({line});
    EXPECT_TRUE(Preview().IsOpen());
    EXPECT_TRUE(Preview().PanelVirtualCOSYs->isHidden());
    EXPECT_FALSE(Preview().PanelEquation->isHidden());
    // Only the 64-pixel equation strip is left, with the notice in it.
    EXPECT_EQ(Preview().height(), 64);
    EXPECT_EQ(Preview().Editor.DescriptionProperty.ImageEquationName, kCosyEquationNone);
}

// The equation pictures are printed in the notation font: every one fits its strip, starts at the left
// margin and stays within the strip's height around the centre line.
TEST(VirtualCOSYPicturesTest, EveryEquationPictureFitsItsStrip) {
    MainWindowTestApplication();
    // A local canvas, not the program's, prints every named equation picture into a fresh image.
    tCanvasEQNProcedures canvas;
    for (const std::string& name : CosyEquationPictureNames()) {
        QImage image;
        ASSERT_TRUE(PaintCosyEquationPicture(canvas, image, name,
                                             QStringLiteral("Dieses Objekt kann hier nicht bearbeitet werden.")))
            << name;
        EXPECT_EQ(image.size(), QSize(393, 64)) << name;
        // The canvas cursor must end at least 4 pixels from the right edge, so no text runs off
        // the strip.
        EXPECT_LE(canvas.GetXCoordinate(), 393 - 4) << name;
        // Ink only between the margins, and the row's text height centred in the strip.
        const QRgb background = ToQColor(kCosyEquationBackground).rgb();
        // Starts with an empty box, left and top at the far edge and right and bottom at -1, so
        // the first ink pixel sets all four.
        int left = image.width(), right = -1, top = image.height(), bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != background) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, 0) << name << " printed nothing";
        EXPECT_GE(left, 12) << name;
        const int h = canvas.GetTextHeightNormal();
        // The ink may reach one text height beyond the centred text row: with h = 16 it must lie
        // between rows 8 and 56.
        EXPECT_GE(top, (64 - h) / 2 - h) << name;
        EXPECT_LE(bottom, (64 + h) / 2 + h) << name;
    }
    QImage image;
    // An unknown name paints nothing and reports false.
    EXPECT_FALSE(PaintCosyEquationPicture(canvas, image, "EQUATION_UNKNOWN", QString()));
}

// ---- Golden pictures, with checks of what must be where ----

namespace {

// The share of pixels near a colour in a square about a point.
int PixelsNear(const QImage& image, QPoint centre, int radius, QColor color, int tolerance = 60) {
    // Counts the pixels in a square of side 2 * radius + 1 whose three channels each lie within
    // tolerance of the colour; pixels outside the image are skipped.
    int count = 0;
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y)
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            if (!image.rect().contains(x, y)) continue;
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) <= tolerance && std::abs(c.green() - color.green()) <= tolerance &&
                std::abs(c.blue() - color.blue()) <= tolerance)
                ++count;
        }
    return count;
}

} // namespace

TEST_F(VirtualCOSYDialogTest, GoldenPictureOfAPoint) {
    const std::string p = Make("P", kCategoryPoint, {{20, -40, 20}});
    OpenFor(p);
    const QImage snapshot = Preview().Snapshot();
    // A point has no equation strip: the snapshot is the 225-pixel views alone.
    ASSERT_EQ(snapshot.size(), QSize(393, 225));
    // The red ring sits on the point in both views (views at (8, 11) and (199, 11) of the strip).
    EXPECT_GT(PixelsNear(snapshot, QPoint(8 + 18, 11 + 129 - 7), 2, Qt::red), 0);
    EXPECT_GT(PixelsNear(snapshot, QPoint(199 + 18, 11 + 55 - 7), 2, Qt::red), 0);
    EXPECT_EQ(PixelsNear(snapshot, QPoint(8 + 18, 11 + 129), 2, Qt::red), 0); // a ring, not a dot
    EXPECT_TRUE(MatchesAppGolden(snapshot, "preview_point"));
}

TEST_F(VirtualCOSYDialogTest, GoldenPictureOfALine) {
    const std::string g = Make("g", kCategoryLinePointVector, {{-20, -10, 10}, {30, 40, 10}});
    OpenFor(g);
    const QImage snapshot = Preview().Snapshot();
    // A line adds the 64-pixel equation strip above the views.
    ASSERT_EQ(snapshot.size(), QSize(393, 64 + 225));
    const QImage top = Preview().ViewImage(tCosyView::Top);
    const tShapeProperties& h1 = Preview().Editor.Shape(1);
    const tShapeProperties& h2 = Preview().Editor.Shape(2);
    // The blue arrow from the point to the tip, half way along.
    const QPoint middle((h1.ScreenX + h2.ScreenX) / 2, (h1.ScreenYTop + h2.ScreenYTop) / 2);
    EXPECT_GT(PixelsNear(top, middle, 1, QColor(0, 0, 255), 90), 0);
    // The red arrow from the origin to the point.
    const QPoint toPoint((92 + h1.ScreenX) / 2, (92 + h1.ScreenYTop) / 2);
    EXPECT_GT(PixelsNear(top, toPoint, 1, QColor(255, 0, 0), 90), 0);
    EXPECT_TRUE(MatchesAppGolden(snapshot, "preview_line"));
}

TEST_F(VirtualCOSYDialogTest, GoldenPictureOfASphere) {
    const std::string k = Make("K", kCategorySpherePointRadius, {{10, 15, -5}, {25, 0, 0}});
    OpenFor(k);
    const QImage snapshot = Preview().Snapshot();
    // A sphere also shows one 40-pixel slider strip, for its radius.
    ASSERT_EQ(snapshot.size(), QSize(393, 64 + 225 + 40));
    const tShapeProperties& h1 = Preview().Editor.Shape(1);
    const int radius = CosySliderLength(2500, 100);
    for (const tCosyView view : {tCosyView::Top, tCosyView::Side}) {
        const QImage image = Preview().ViewImage(view);
        const int row = view == tCosyView::Top ? h1.ScreenYTop : h1.ScreenYSide;
        // The gray circle passes left of the centre, at the radius.
        EXPECT_GT(PixelsNear(image, QPoint(h1.ScreenX - radius, row), 1, QColor(128, 128, 128), 50), 0);
        EXPECT_EQ(PixelsNear(image, QPoint(h1.ScreenX - radius / 2, row - radius / 2), 1, QColor(128, 128, 128), 30),
                  0);
    }
    // The slider label shows the radius 25 with its unit.
    EXPECT_EQ(Preview().TrackBarValue_VirtCOSY[0]->text(), QStringLiteral("25.00 LE"));
    EXPECT_TRUE(MatchesAppGolden(snapshot, "preview_sphere"));
}
