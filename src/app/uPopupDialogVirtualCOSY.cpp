// The preview dialog: strips and controls, the refresh timer, handle drags, sliders and the camera moves.
#include "uPopupDialogVirtualCOSY.h"

#include "TavikVirtualCOSYPictures.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Both views sit 11 pixels below the top of the views strip, one at x 8 and one at x 199, and the
// slider strips alternate between two greys.
constexpr int kViewsTop = 11;
constexpr int kViewLeft[2] = {8, 199};
constexpr QRgb kStripColor[kCosySliderCount] = {0xE9E9E9, 0xF3F3F3, 0xE9E9E9, 0xF3F3F3, 0xE9E9E9};
constexpr char kStripLineColor[] = "#D4D4D4";

QFont CaptionFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    return font;
}

// The selector QFrame#name limits the rule to this one frame, so labels and sliders inside it keep
// their own look; lineAtTop adds a one-pixel top border that separates the strip from the one
// above.
QFrame* Strip(QWidget* parent, const QString& name, QRgb color, bool lineAtTop) {
    auto* strip = new QFrame(parent);
    strip->setObjectName(name);
    QString style = QStringLiteral("QFrame#%1 { background: %2; border: none;").arg(name, QColor(color).name());
    if (lineAtTop) style += QStringLiteral(" border-top: 1px solid %1;").arg(QLatin1String(kStripLineColor));
    strip->setStyleSheet(style + QStringLiteral(" }"));
    return strip;
}

} // namespace

// ---- Small widgets ----

void tCosyPictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Picture refers to the dialog's own image, so after that image is repainted a call to
    // update() is enough to show the new content; it is drawn unscaled at the corner.
    painter.drawImage(0, 0, Picture);
}

tCosyHandleImage::tCosyHandleImage(TPopupDialogVirtualCOSY& Dialog, int Number, tCosyView View, QWidget* Parent)
    : QWidget(Parent), Dialog(Dialog), HandleNumber(Number), HandleView(View), Ring(CosyHandlePicture(Number)) {
    // The translucent background lets the view show through the ring's transparent pixels; the
    // cursor shows that a top-view handle moves in both directions and a side-view handle moves
    // only up and down.
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(View == tCosyView::Top ? Qt::SizeAllCursor : Qt::SizeVerCursor);
    setObjectName(QStringLiteral("ImageShape_VirtCOSY_%1_%2")
                      .arg(View == tCosyView::Top ? QStringLiteral("XY") : QStringLiteral("YZ"))
                      .arg(Number));
}

void tCosyHandleImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Ring);
}

void tCosyHandleImage::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) return;
    // The handle's parent is its view, so mapToParent turns the press point into view pixels,
    // which is the unit the dialog and the editor use for positions.
    Dialog.ShapeInVirtCOSYMouseDown(HandleNumber, HandleView, mapToParent(Event->position().toPoint()));
}

void tCosyHandleImage::mouseMoveEvent(QMouseEvent* Event) {
    // Mouse tracking is not switched on here, so Qt sends moves only while a button is held; the
    // dialog still checks the buttons and modifiers itself.
    Dialog.ShapeInVirtCOSYMouseMove(HandleNumber, HandleView, mapToParent(Event->position().toPoint()),
                                    Event->buttons(), Event->modifiers());
}

void tCosyHandleImage::mouseReleaseEvent(QMouseEvent* Event) {
    // Only a left-button release ends the press; releasing any other button leaves the drag state
    // as it is.
    if (Event->button() != Qt::LeftButton) return;
    Dialog.ShapeInVirtCOSYMouseUp(HandleNumber, HandleView);
}

// ---- The dialog ----

TPopupDialogVirtualCOSY::TPopupDialogVirtualCOSY(tObjectControls& Objects, tCamera& Camera, const tScene& Scene,
                                                 const tLanguage& Language, QWidget* Parent)
    : QWidget(Parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      Editor(Objects, Camera, Scene, Language), Objects(Objects) {
    setObjectName(QStringLiteral("PopupDialogVirtualCOSY"));
    // The preview opens without taking keyboard focus away from the window that was active.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    // Without group separators a value such as 1234.5 shows as "1234.50" rather than with a
    // thousands mark.
    Locale.setNumberOptions(QLocale::OmitGroupSeparator);
    BuildLayout();
    SetTexts(Language);
    // Both timers are created stopped: the refresh timer runs while the dialog is open, and the
    // equation timer runs only while a handle is pressed or a slider has moved.
    TimerVirtCOSYUpdater = new QTimer(this);
    TimerVirtCOSYUpdater->setInterval(kRefreshInterval);
    connect(TimerVirtCOSYUpdater, &QTimer::timeout, this, [this] { TimerVirtCOSYUpdaterTimer(); });
    TimerImageEquationUpdater = new QTimer(this);
    TimerImageEquationUpdater->setInterval(kEquationReprintInterval);
    connect(TimerImageEquationUpdater, &QTimer::timeout, this, [this] { TimerImageEquationUpdaterTimer(); });
}

TPopupDialogVirtualCOSY::~TPopupDialogVirtualCOSY() = default;

void TPopupDialogVirtualCOSY::BuildLayout() {
    ImageVirtCOSYxy = CosyAxesPicture(tCosyView::Top);
    ImageVirtCOSYyz = CosyAxesPicture(tCosyView::Side);
    ImageEquationPicture = QImage(kCosyEquationWidth, kCosyEquationHeight, QImage::Format_RGB32);
    ImageEquationPicture.fill(ToQColor(kCosyEquationBackground));

    PanelEquation = Strip(this, QStringLiteral("PanelEquation"), 0xF0F0F0, false);
    PanelEquation->setFixedSize(kStripWidth, kEquationStripHeight);
    ImageVirtCOSYEquations = new tCosyPictureWidget(ImageEquationPicture, PanelEquation);
    ImageVirtCOSYEquations->setObjectName(QStringLiteral("ImageVirtCOSYEquations"));
    ImageVirtCOSYEquations->setGeometry(0, 0, kStripWidth, kEquationStripHeight);

    PanelVirtualCOSYs = Strip(this, QStringLiteral("PanelVirtualCOSYs"), 0xFBFBFB, true);
    PanelVirtualCOSYs->setFixedSize(kStripWidth, kViewsStripHeight);
    const QImage* images[2] = {&ImageVirtCOSYxy, &ImageVirtCOSYyz};
    tCosyPictureWidget** views[2] = {&PanelVirtCOSY_XY, &PanelVirtCOSY_XZ};
    const QString viewNames[2] = {QStringLiteral("PanelVirtCOSY_XY"), QStringLiteral("PanelVirtCOSY_XZ")};
    for (int v = 0; v < 2; ++v) {
        auto* view = new tCosyPictureWidget(*images[v], PanelVirtualCOSYs);
        view->setObjectName(viewNames[v]);
        view->setGeometry(kViewLeft[v], kViewsTop, kCosyViewSize, kCosyViewSize);
        *views[v] = view;
        // Handles are numbered from 1 and stored at k - 1; they start hidden, and PlaceHandles
        // shows only the ones whose shape is visible and placed.
        for (int k = 1; k <= kCosyHandleCount; ++k) {
            auto* handle = new tCosyHandleImage(*this, k, v == 0 ? tCosyView::Top : tCosyView::Side, view);
            handle->hide();
            (v == 0 ? ImageShape_VirtCOSY_XY : ImageShape_VirtCOSY_YZ)[static_cast<std::size_t>(k - 1)] = handle;
        }
    }
    CheckBoxAutomaticCameraChange = new QCheckBox(PanelVirtualCOSYs);
    CheckBoxAutomaticCameraChange->setObjectName(QStringLiteral("CheckBoxAutomaticCameraChange"));
    // Checked by default; the editor reads this state when the dialog opens and again on every
    // click.
    CheckBoxAutomaticCameraChange->setChecked(true);
    CheckBoxAutomaticCameraChange->move(8, 202);
    CheckBoxAutomaticCameraChange->setFont(CaptionFont());
    CheckBoxAutomaticCameraChange->setStyleSheet(QStringLiteral("color: black;"));
    connect(CheckBoxAutomaticCameraChange, &QCheckBox::clicked, this,
            [this] { CheckBoxAutomaticCameraChangeClick(); });

    for (int k = 1; k <= kCosySliderCount; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        QFrame* strip = Strip(this, QStringLiteral("PanelTrackbar%1").arg(k), kStripColor[i], true);
        strip->setFixedSize(kStripWidth, kTrackbarStripHeight);
        PanelTrackbar[i] = strip;
        auto* description = new QLabel(strip);
        description->setObjectName(QStringLiteral("PanelTrackbar%1Description").arg(k));
        description->setGeometry(0, 1, 61, kTrackbarStripHeight - 1);
        description->setAlignment(Qt::AlignCenter);
        description->setFont(CaptionFont());
        description->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
        PanelTrackbarDescription[i] = description;
        auto* glyph = new QLabel(strip);
        glyph->setObjectName(QStringLiteral("ImageTrackbar%1Glyph").arg(k));
        glyph->setGeometry(66, 15, 10, 10);
        glyph->setStyleSheet(QStringLiteral("background: transparent;"));
        ImageTrackbarGlyph[i] = glyph;
        auto* slider = new QSlider(Qt::Horizontal, strip);
        slider->setObjectName(QStringLiteral("TrackBar_VirtCOSY_%1").arg(k));
        slider->setGeometry(75, 11, 239, 18);
        slider->setTickPosition(QSlider::NoTicks);
        slider->setAccessibleName(QStringLiteral("Schieberegler %1").arg(k));
        // SetSliders calls setRange and setValue, and both can emit valueChanged; the
        // FillingSliders guard keeps a refresh from being taken for a user move and written back
        // into the object. k is captured so the handler knows which slider moved.
        connect(slider, &QSlider::valueChanged, this, [this, k] {
            if (!FillingSliders) TrackBar_VirtCOSY_Change(k);
        });
        TrackBar_VirtCOSY[i] = slider;
        auto* value = new QLabel(strip);
        value->setObjectName(QStringLiteral("TrackBarValue_VirtCOSY_%1").arg(k));
        value->setGeometry(kStripWidth - 73, 1, 73, kTrackbarStripHeight - 1);
        value->setAlignment(Qt::AlignCenter);
        value->setFont(CaptionFont());
        value->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
        TrackBarValue_VirtCOSY[i] = value;
        // Every slider strip starts hidden; LayoutStrips decides which ones to show and in what
        // order.
        strip->hide();
    }
    LayoutStrips();
}

void TPopupDialogVirtualCOSY::SetLocale(const QLocale& NewLocale) {
    Locale = NewLocale;
    Locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The sliders are filled again so their value labels take the new decimal separator at once.
    SetSliders();
}

void TPopupDialogVirtualCOSY::SetTexts(const tLanguage& Language) {
    setWindowTitle(QString::fromStdString(Language.GetTranslationPopupDialogVirtualCOSY("WINDOW")));
    CheckBoxAutomaticCameraChange->setText(
        QString::fromStdString(Language.GetTranslationPopupDialogVirtualCOSY("CHECKBOX:CAMERA_CHANGE")));
    CheckBoxAutomaticCameraChange->adjustSize();
    NotEditableText = QString::fromStdString(Language.GetTranslationPopupDialogVirtualCOSY("LABEL:NOT_EDITABLE"));
    // Forgetting the loaded name forces the equation picture to be painted again, since it
    // contains the not-editable notice that has just been translated.
    LoadedEquationName.clear();
    if (IsOpen()) LoadEquationPicture();
}

// ---- Opening and closing ----

void TPopupDialogVirtualCOSY::ShowDialog() {
    // When the dialog is already open it is only brought to the front; switching to another
    // selected object happens in AfterEquationPrint.
    if (IsOpen()) {
        raise();
        return;
    }
    const std::vector<std::string> names = SelectedObjectNames ? SelectedObjectNames() : std::vector<std::string>{};
    const std::string first = names.empty() ? std::string() : names.front();
    // Only the first selected name is used, and the dialog opens only when the object store has an
    // object of that name.
    if (!Objects.ObjectExists(first)) return;
    // All strips are hidden first, so only the ones LayoutStrips shows for the new object become
    // visible.
    for (QFrame* strip : PanelTrackbar) strip->hide();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft() + QPoint(10, 10));
    // The check box state goes to the editor before Open, so the editor has the current choice
    // from the start.
    Editor.AutomaticCameraChange = CheckBoxAutomaticCameraChange->isChecked();
    Editor.Open(first);
    TimerVirtCOSYUpdater->start();
    // Both caches are reset so the views and the equation picture are painted for the new object
    // even if they match what was drawn before.
    ViewsDrawn = false;
    LoadedEquationName.clear();
    SetShapesAndTrackbars();
    // SetShapesAndTrackbars closes the dialog when the object cannot be read; in that case the
    // window is not shown.
    if (!IsOpen()) return;
    show();
    raise();
    if (OpenChanged) OpenChanged(true);
}

void TPopupDialogVirtualCOSY::FormClose() {
    TimerVirtCOSYUpdater->stop();
    TimerImageEquationUpdater->stop();
    Pressed = Dragging = false;
    // Timers and drag state are reset every time, but the editor is closed and OpenChanged
    // reported only if the editor was open, so a second call reports nothing.
    if (!Editor.IsOpen()) return;
    Editor.Close();
    if (OpenChanged) OpenChanged(false);
}

void TPopupDialogVirtualCOSY::CloseDialog() {
    FormClose();
    // The window is hidden, not destroyed, so it can be opened again with the same controls.
    hide();
}

void TPopupDialogVirtualCOSY::ToggleDialog() {
    if (IsOpen())
        CloseDialog();
    else
        ShowDialog();
}

void TPopupDialogVirtualCOSY::closeEvent(QCloseEvent* Event) {
    FormClose();
    QWidget::closeEvent(Event);
}

// ---- Refresh ----

void TPopupDialogVirtualCOSY::SetShapesAndTrackbars() {
    if (!Editor.SetShapesAndTrackbars()) {
        // The object was deleted (or renamed) while the dialog showed it.
        CloseDialog();
        return;
    }
    // All glyphs are hidden first; SetSliders shows them again only on visible strips whose glyph
    // index is 0 or more.
    for (QLabel* glyph : ImageTrackbarGlyph) glyph->hide();
    LoadEquationPicture();
    UpdateShapesAndTrackbars();
}

void TPopupDialogVirtualCOSY::UpdateShapesAndTrackbars() {
    // LayoutStrips comes first because it decides which strips are visible; the handles, sliders
    // and views are then filled to match.
    LayoutStrips();
    PlaceHandles();
    SetSliders();
    RedrawViews();
}

void TPopupDialogVirtualCOSY::LayoutStrips() {
    // Visible strips are stacked from the top and hidden ones take no space: equation 64 + views
    // 225 + two sliders of 40 each gives a window height of 369. The max with 1 keeps the window
    // from getting zero height when nothing is visible.
    int y = 0;
    const auto place = [&y](QWidget* strip, bool visible) {
        strip->setVisible(visible);
        if (!visible) return;
        strip->move(0, y);
        y += strip->height();
    };
    place(PanelEquation, Editor.DescriptionProperty.ImageEquationVisible);
    place(PanelVirtualCOSYs, Editor.VirtualCOSYProperty.Visible);
    for (int k = 1; k <= kCosySliderCount; ++k)
        place(PanelTrackbar[static_cast<std::size_t>(k - 1)], Editor.Trackbar(k).Visible);
    setFixedSize(kStripWidth, std::max(y, 1));
}

void TPopupDialogVirtualCOSY::PlaceHandles() {
    for (int k = 1; k <= kCosyHandleCount; ++k) {
        const tShapeProperties& shape = Editor.Shape(k);
        const bool visible = Editor.VirtualCOSYProperty.Visible && shape.Visible && shape.Placed;
        for (tCosyHandleImage* handle : {ImageShape_VirtCOSY_XY[static_cast<std::size_t>(k - 1)],
                                         ImageShape_VirtCOSY_YZ[static_cast<std::size_t>(k - 1)]}) {
            handle->setVisible(visible);
            const int row = handle->View() == tCosyView::Top ? shape.ScreenYTop : shape.ScreenYSide;
            // Handles are moved even while hidden; the 20-pixel ring is centred on the shape, so a
            // shape at (100,50) puts its handle at (90,40).
            handle->move(shape.ScreenX - tCosyHandleImage::kSize / 2, row - tCosyHandleImage::kSize / 2);
        }
    }
}

// A NaN value shows as "---" followed by the unit; any other value shows two decimals with the
// locale's separator, so 3.14159 in a German locale with unit "°" gives "3,14°".
QString TPopupDialogVirtualCOSY::SliderValueText(int k) const {
    const double value = Editor.SliderValue(k);
    const QString unit = QString::fromStdString(Editor.Trackbar(k).ScaleUnit);
    if (std::isnan(value)) return QStringLiteral("---") + unit;
    return Locale.toString(value, 'f', 2) + unit;
}

void TPopupDialogVirtualCOSY::SetSliders() {
    FillingSliders = true;
    for (int k = 1; k <= kCosySliderCount; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        const tTrackbarProperties& trackbar = Editor.Trackbar(k);
        if (!trackbar.Visible) continue;
        PanelTrackbarDescription[i]->setText(QString::fromStdString(trackbar.Caption));
        QSlider* slider = TrackBar_VirtCOSY[i];
        // The range is set before the value, since setValue clamps to the range the slider has at
        // that moment.
        slider->setRange(trackbar.Min, trackbar.Max);
        slider->setValue(Editor.SliderDisplayPosition(k));
        slider->setAccessibleName(QString::fromStdString(trackbar.Caption));
        TrackBarValue_VirtCOSY[i]->setText(SliderValueText(k));
        const int glyph = CosyGlyphIndex(trackbar.GlyphWord);
        ImageTrackbarGlyph[i]->setPixmap(QPixmap::fromImage(CosyGlyphPicture(glyph)));
        // A glyph index below 0 hides the glyph label.
        ImageTrackbarGlyph[i]->setVisible(glyph >= 0);
    }
    FillingSliders = false;
}

void TPopupDialogVirtualCOSY::RedrawViews() {
    // While the views strip is hidden nothing is drawn, and ViewsDrawn keeps its old value.
    if (!Editor.VirtualCOSYProperty.Visible) return;
    const tCosyView views[2] = {tCosyView::Top, tCosyView::Side};
    tCanvasEQNProcedures* canvases[2] = {&CanvasTop, &CanvasSide};
    QImage* images[2] = {&ImageVirtCOSYxy, &ImageVirtCOSYyz};
    tCosyPictureWidget* widgets[2] = {PanelVirtCOSY_XY, PanelVirtCOSY_XZ};
    for (int v = 0; v < 2; ++v) {
        std::vector<tCosyGuide> guides = Editor.Guides(views[v]);
        // A view is repainted only when its guides differ from those it was last drawn from; the
        // first call after opening always draws, because ViewsDrawn is false then.
        if (ViewsDrawn && guides == DrawnGuides[v]) continue;
        PaintCosyView(*canvases[v], *images[v], views[v], guides);
        DrawnGuides[v] = std::move(guides);
        widgets[v]->update();
    }
    ViewsDrawn = true;
}

void TPopupDialogVirtualCOSY::LoadEquationPicture() {
    const tDescriptionProperties& description = Editor.DescriptionProperty;
    // A hidden equation strip or an empty name leaves the picture and LoadedEquationName
    // unchanged; the same name is not painted twice.
    if (!description.ImageEquationVisible || description.ImageEquationName.empty()) return;
    if (description.ImageEquationName == LoadedEquationName) return;
    PaintCosyEquationPicture(CanvasEquation, ImageEquationPicture, description.ImageEquationName, NotEditableText);
    LoadedEquationName = description.ImageEquationName;
    ImageVirtCOSYEquations->update();
}

void TPopupDialogVirtualCOSY::AfterEquationPrint() {
    if (!IsOpen()) return;
    const std::vector<std::string> names = SelectedObjectNames ? SelectedObjectNames() : std::vector<std::string>{};
    switch (Editor.FollowSelection(names)) {
    case tVirtualCOSYEditor::tFollow::Close:
        CloseDialog();
        break;
    case tVirtualCOSYEditor::tFollow::Switched:
        // Switched means another object is now shown, so a press that began on the previous
        // object's handle is dropped.
        Pressed = Dragging = false;
        raise();
        SetShapesAndTrackbars();
        break;
    case tVirtualCOSYEditor::tFollow::Unchanged:
        break;
    }
}

void TPopupDialogVirtualCOSY::TimerVirtCOSYUpdaterTimer() {
    // Every 20 ms the object is read again, so changes made elsewhere show up, and a deleted
    // object closes the dialog.
    if (IsOpen()) SetShapesAndTrackbars();
}

void TPopupDialogVirtualCOSY::TimerImageEquationUpdaterTimer() {
    if (PrintEquationInImage) PrintEquationInImage();
}

void TPopupDialogVirtualCOSY::CheckBoxAutomaticCameraChangeClick() {
    Editor.AutomaticCameraChange = CheckBoxAutomaticCameraChange->isChecked();
}

void TPopupDialogVirtualCOSY::StartEquationReprint() {
    // The timer is started only when it is idle, because start() on a running QTimer restarts its
    // one-second interval, and a steady drag would then keep pushing the reprint back.
    if (!TimerImageEquationUpdater->isActive()) TimerImageEquationUpdater->start();
}

// ---- Handles and sliders ----

void TPopupDialogVirtualCOSY::ShapeInVirtCOSYMouseDown(int k, tCosyView View, QPoint ViewPosition) {
    // Events from handle numbers outside 1 to kCosyHandleCount are ignored.
    if (!IsOpen() || k < 1 || k > kCosyHandleCount) return;
    Editor.PressHandle(k, View);
    const tShapeProperties& shape = Editor.Shape(k);
    const QPoint centre(shape.ScreenX, View == tCosyView::Top ? shape.ScreenYTop : shape.ScreenYSide);
    // GrabOffset keeps the handle from jumping to the mouse: centre (100,50) and a press at
    // (104,47) give offset (4,-3), so the mouse at (120,60) later puts the centre at (116,63).
    GrabOffset = ViewPosition - centre;
    PressPosition = ViewPosition;
    Pressed = true;
    Dragging = false;
    (View == tCosyView::Top ? ImageShape_VirtCOSY_XY : ImageShape_VirtCOSY_YZ)[static_cast<std::size_t>(k - 1)]
        ->raise();
    StartEquationReprint();
}

void TPopupDialogVirtualCOSY::ShapeInVirtCOSYMouseMove(int k, tCosyView View, QPoint ViewPosition,
                                                       Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers) {
    // Only a plain left-button drag moves a handle; any other button combination or a held
    // modifier key is ignored.
    if (!IsOpen() || !Pressed || Buttons != Qt::LeftButton || Modifiers != Qt::NoModifier) return;
    // The distance is measured from the press point: a move of (2,1) reaches the threshold of 3
    // and starts the drag, while (1,1) does not. Once dragging has started there is no threshold.
    if (!Dragging && (ViewPosition - PressPosition).manhattanLength() < kDragThreshold) return;
    Dragging = true;
    const QPoint centre = ViewPosition - GrabOffset;
    // DragHandle reports whether anything changed, and the controls are refreshed only then.
    if (Editor.DragHandle(k, View, centre.x(), centre.y())) UpdateShapesAndTrackbars();
}

void TPopupDialogVirtualCOSY::ShapeInVirtCOSYMouseUp(int, tCosyView) {
    const bool wasPressed = Pressed;
    Pressed = Dragging = false;
    TimerImageEquationUpdater->stop();
    // The reprint timer stops and the equation is printed once more, so it shows the final state;
    // a release without an earlier press prints nothing.
    if (wasPressed && PrintEquationInImage) PrintEquationInImage();
}

void TPopupDialogVirtualCOSY::TrackBar_VirtCOSY_Change(int k) {
    if (!IsOpen() || k < 1 || k > kCosySliderCount) return;
    Editor.MoveSlider(k, TrackBar_VirtCOSY[static_cast<std::size_t>(k - 1)]->value());
    // After the editor takes the new value, all sliders are filled again under the FillingSliders
    // guard, so this call does not trigger itself.
    UpdateShapesAndTrackbars();
    StartEquationReprint();
}

QImage TPopupDialogVirtualCOSY::Snapshot() {
    // grab() renders the dialog together with its child widgets, and the result is converted to
    // the same RGB32 format as the dialog's other images.
    return grab().toImage().convertToFormat(QImage::Format_RGB32);
}
