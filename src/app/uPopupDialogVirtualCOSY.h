// The preview dialog ("Vorschau"): the selected object in a top view and a side view with coloured handles
// to drag, up to five sliders for its numbers, and the general equation of its form. Every change goes
// straight into the object store; the camera looks at the origin from the view being worked in.
#pragma once

#include "TavikCanvasProcedures.h"
#include "TavikVirtualCOSYEditor.h"

#include <QImage>
#include <QLocale>
#include <QPoint>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QSlider;
class QTimer;
class TPopupDialogVirtualCOSY;

// Paints one picture at its top-left corner (the views and the equation strip).
class tCosyPictureWidget : public QWidget {
  public:
    tCosyPictureWidget(const QImage& Picture, QWidget* Parent) : QWidget(Parent), Picture(Picture) {}

  protected:
    void paintEvent(QPaintEvent* Event) override;

  private:
    const QImage& Picture;
};

// One ring handle in one view; hands its mouse events, in the view's pixels, to the dialog.
class tCosyHandleImage : public QWidget {
  public:
    static constexpr int kSize = 20;
    tCosyHandleImage(TPopupDialogVirtualCOSY& Dialog, int Number, tCosyView View, QWidget* Parent);
    int Number() const { return HandleNumber; }
    tCosyView View() const { return HandleView; }

  protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

  private:
    TPopupDialogVirtualCOSY& Dialog;
    int HandleNumber;
    tCosyView HandleView;
    QImage Ring;
};

class TPopupDialogVirtualCOSY : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kStripWidth = 393;
    static constexpr int kEquationStripHeight = 64;
    static constexpr int kViewsStripHeight = 225;
    static constexpr int kTrackbarStripHeight = 40;
    static constexpr int kRefreshInterval = 20;
    static constexpr int kEquationReprintInterval = 1000;
    // How far (in pixels, both directions added) the mouse must move before a pressed handle follows it.
    static constexpr int kDragThreshold = 3;

    TPopupDialogVirtualCOSY(tObjectControls& Objects, tCamera& Camera, const tScene& Scene,
                            const tLanguage& Language, QWidget* Parent = nullptr);
    ~TPopupDialogVirtualCOSY() override;

    // ---- Injected by the main window ----
    // The selected object names, in selection order.
    std::function<std::vector<std::string>()> SelectedObjectNames;
    // Reprints the equation panel (the once-a-second reprint while editing, and after a drag).
    std::function<void()> PrintEquationInImage;
    // The dialog was opened (true) or closed (false): the main window's button follows.
    std::function<void(bool Open)> OpenChanged;
    // The decimal separator of the slider values.
    void SetLocale(const QLocale& Locale);
    // Caption, check box and the notice for objects that cannot be edited, from the translation tables.
    void SetTexts(const tLanguage& Language);

    tVirtualCOSYEditor Editor;

    // ---- Opening and closing ----
    // Opens on the first selected object (nothing happens when it is not in the store).
    void ShowDialog();
    // Closes by any path: the camera glides back and the timers stop.
    void CloseDialog();
    void ToggleDialog();
    bool IsOpen() const { return Editor.IsOpen(); }

    // ---- Refresh ----
    // Reads the object and shows it; closes the dialog when the object is gone.
    void SetShapesAndTrackbars();
    void UpdateShapesAndTrackbars();
    // After every print of the equation panel: follows the selection, or closes without a single one.
    void AfterEquationPrint();
    void TimerVirtCOSYUpdaterTimer();
    void TimerImageEquationUpdaterTimer();
    void CheckBoxAutomaticCameraChangeClick();

    // ---- Handles and sliders ----
    // Mouse events of handle k in a view; positions are in the view's pixels.
    void ShapeInVirtCOSYMouseDown(int k, tCosyView View, QPoint ViewPosition);
    void ShapeInVirtCOSYMouseMove(int k, tCosyView View, QPoint ViewPosition, Qt::MouseButtons Buttons,
                                  Qt::KeyboardModifiers Modifiers);
    void ShapeInVirtCOSYMouseUp(int k, tCosyView View);
    // Slider k was moved by the user.
    void TrackBar_VirtCOSY_Change(int k);

    // ---- What is shown (also for tests) ----
    const QImage& ViewImage(tCosyView View) const { return View == tCosyView::Top ? ImageVirtCOSYxy : ImageVirtCOSYyz; }
    const QImage& EquationImage() const { return ImageEquationPicture; }
    QString SliderValueText(int k) const;
    // The whole dialog as it is drawn.
    QImage Snapshot();

    // ---- Controls ----
    QFrame* PanelEquation = nullptr;
    tCosyPictureWidget* ImageVirtCOSYEquations = nullptr;
    QFrame* PanelVirtualCOSYs = nullptr;
    tCosyPictureWidget* PanelVirtCOSY_XY = nullptr;
    tCosyPictureWidget* PanelVirtCOSY_XZ = nullptr;
    QCheckBox* CheckBoxAutomaticCameraChange = nullptr;
    std::array<QFrame*, kCosySliderCount> PanelTrackbar{};
    std::array<QLabel*, kCosySliderCount> PanelTrackbarDescription{};
    std::array<QLabel*, kCosySliderCount> ImageTrackbarGlyph{};
    std::array<QSlider*, kCosySliderCount> TrackBar_VirtCOSY{};
    std::array<QLabel*, kCosySliderCount> TrackBarValue_VirtCOSY{};
    std::array<tCosyHandleImage*, kCosyHandleCount> ImageShape_VirtCOSY_XY{};
    std::array<tCosyHandleImage*, kCosyHandleCount> ImageShape_VirtCOSY_YZ{};
    QTimer* TimerVirtCOSYUpdater = nullptr;
    QTimer* TimerImageEquationUpdater = nullptr;

  protected:
    void closeEvent(QCloseEvent* Event) override;

  private:
    void BuildLayout();
    void LayoutStrips();
    void PlaceHandles();
    void SetSliders();
    void RedrawViews();
    void LoadEquationPicture();
    void StartEquationReprint();
    void FormClose();

    QImage ImageVirtCOSYxy, ImageVirtCOSYyz, ImageEquationPicture;
    // One canvas per picture: each keeps its own image active, so nothing else's drawing state is touched.
    tCanvasEQNProcedures CanvasTop, CanvasSide, CanvasEquation;
    std::string LoadedEquationName;
    QString NotEditableText;
    QLocale Locale;
    bool FillingSliders = false;
    tObjectControls& Objects;
    // Where inside the handle the mouse took hold of it, relative to the handle's centre, and where the press
    // was: a drag starts only once the mouse has moved a few pixels, so a click never moves a handle.
    QPoint GrabOffset;
    QPoint PressPosition;
    bool Pressed = false;
    bool Dragging = false;
    // What the views were last drawn from; they are redrawn only when it changes.
    std::vector<tCosyGuide> DrawnGuides[2];
    bool ViewsDrawn = false;
};
