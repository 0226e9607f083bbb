// The equation panel: printing, hovering, clicking, committing and the fraction toggle.
#include "TEquationPanel.h"

#include "TavikObjectsProcedures.h"

#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

// The white fill makes paintEvent's background, which is taken from pixel (0, 0), white before the
// first print. Mouse tracking lets mouseMoveEvent arrive with no button pressed, which the hover
// cursor needs.
TEquationPanel::TEquationPanel(tCanvasEQNProcedures& canvas, tObjectControls& store, QWidget* parent)
    : QWidget(parent), Canvas(canvas), Store(store),
      ImageEquation(kImageWidth, kImageHeight, QImage::Format_RGB32) {
    setMouseTracking(true);
    setMinimumHeight(kImageHeight);
    ImageEquation.fill(Qt::white);
    // F2 renames the selected object from anywhere in the window that holds the panel.
    RenameShortcut = new QShortcut(QKeySequence(Qt::Key_F2), this);
    // Routing through RequestRename makes F2 and a double click share the one-selection rule.
    RenameShortcut->setContext(Qt::WindowShortcut);
    connect(RenameShortcut, &QShortcut::activated, this, [this] { RequestRename(); });
}

std::string TEquationPanel::SingleSelectedObject() const {
    // The result is empty when the callback is not injected, when nothing is selected, or when
    // several objects are selected.
    if (!SelectedObjectNames) return {};
    const std::vector<std::string> names = SelectedObjectNames();
    return names.size() == 1 ? names.front() : std::string();
}

void TEquationPanel::PrintEquationInImage() {
    // While the canvas is locked during a glide, the image is left as it is, but AfterPrint below
    // still runs.
    if (!Canvas.LockUpdateCanvas) {
        if (ImageEquation.height() != kImageHeight)
            ImageEquation = QImage(kImageWidth, kImageHeight, QImage::Format_RGB32);
        Canvas.SetActiveImage(&ImageEquation);
        // Printing starts 10 pixels from the left, near the vertical middle, raised by a quarter
        // of the normal text height.
        Canvas.SetXYCoordinate(10, ImageEquation.height() / 2 - Canvas.GetTextHeightNormal() / 4);
        const std::string name = SingleSelectedObject();
        if (!name.empty()) Canvas.PrintEquationOfObject(name);
        CenterImageEquationInWindow();
        update();
    }
    if (AfterPrint) AfterPrint();
}

void TEquationPanel::CenterImageEquationInWindow() {
    // The result is negative when the widget is narrower than the image, which then loses equal
    // margins on both sides. Example: a width of 700 gives (700 − 774) / 2 = −37.
    ImageLeft = (width() - ImageEquation.width()) / 2;
    update();
}

void TEquationPanel::ClosePopup() {
    if (ClosePopupDialogEditFloat) ClosePopupDialogEditFloat();
}

void TEquationPanel::ImageEquationMouseMove(QPoint imagePosition) {
    // Reprinting before the hit test makes the lookup match the equation as it is printed now.
    PrintEquationInImage();
    const std::string name = SingleSelectedObject();
    if (name.empty() || !Store.IsEditable(name)) return;
    // −1 marks "no number under the position", and the check below relies on it.
    int vectorNr = -1;
    char component = 'x';
    tCanvasVectorBound bound;
    bool allowMinus = true;
    Canvas.GetVectorDataFromCurPos(imagePosition.x(), imagePosition.y(), vectorNr, component, bound,
                                   allowMinus);
    if (vectorNr != -1)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void TEquationPanel::ImageEquationMouseLeave() {
    unsetCursor();
    PrintEquationInImage();
}

void TEquationPanel::ImageEquationClick(QPoint imagePosition) {
    // Closing first commits any open popup, so a click elsewhere never leaves it open. The reprint
    // that follows shows the committed value.
    ClosePopup();
    const std::string name = SingleSelectedObject();
    if (name.empty() || !Store.IsEditable(name)) return;
    PrintEquationInImage();
    int vectorNr = -1;
    char component = 'x';
    tCanvasVectorBound bound;
    bool allowMinus = true;
    Canvas.GetVectorDataFromCurPos(imagePosition.x(), imagePosition.y(), vectorNr, component, bound,
                                   allowMinus);
    if (vectorNr != -1) {
        ClosePopup();
        tEquationEditRequest request;
        request.ObjectName = name;
        request.VectorNr = vectorNr;
        request.VectorComponent = component;
        // The popup is anchored at the top centre of the clicked number, mapped from image to
        // widget to screen coordinates.
        request.ScreenPosition =
            mapToGlobal(ImageToWidget(QPoint(bound.Left + (bound.Right - bound.Left) / 2, bound.Top)));
        const tVector3f slot = Store.GetVector(name, vectorNr);
        // Any component other than 'x' or 'y' reads z, the same rule
        // UpdateVectorComponentFromFloatEditor uses when writing.
        request.InitValue = component == 'x' ? slot.x : component == 'y' ? slot.y : slot.z;
        request.Bounds = Store.GetVectorValueBounds(name, vectorNr);
        if (PrintEditLineAtPosition) PrintEditLineAtPosition(request);
    }
    PrintEquationInImage();
}

void TEquationPanel::PanelImageEquationClick() {
    ClosePopup();
}

void TEquationPanel::UpdateVectorComponentFromFloatEditor(const std::string& objectName, int vectorNr,
                                                          char vectorComponent, Single value) {
    tVector3f vector = Store.GetVector(objectName, vectorNr);
    if (vectorComponent == 'x')
        vector.x = value;
    else if (vectorComponent == 'y')
        vector.y = value;
    else
        vector.z = value;
    Store.SetVector(objectName, vectorNr, vector, true);
    // The lock is set after the write, so the print below only runs AfterPrint. The equation is
    // not reprinted until the lock is released.
    Canvas.LockUpdateCanvas = true;
    PrintEquationInImage();
}

void TEquationPanel::SpeedButtonFractionClick(bool down) {
    Canvas.PlotNumbersAsFraction = down;
    PrintEquationInImage();
    if (FractionDisplayChanged) FractionDisplayChanged(down);
}

void TEquationPanel::ReleaseLockAndRequestReprint() {
    Canvas.LockUpdateCanvas = false;
    // Setting the force flag makes the next UpdateIfRequested reprint.
    Canvas.ForceUpdateCanvas = true;
}

bool TEquationPanel::UpdateIfRequested() {
    // This unlocks when no glide is pending, even if the store's end callback never came.
    if (Canvas.LockUpdateCanvas && Store.GetPendingSmoothChanges().empty()) ReleaseLockAndRequestReprint();
    if (!Canvas.ForceUpdateCanvas) return false;
    PrintEquationInImage();
    // The request is served also when nothing is selected (no equation printed): left standing it would keep
    // the window drawing frames at the full rate for ever.
    if (!Canvas.LockUpdateCanvas) Canvas.ForceUpdateCanvas = false;
    return true;
}

void TEquationPanel::RequestRename() {
    const std::string name = SingleSelectedObject();
    if (!name.empty() && RenameRequested) RenameRequested(name);
}

void TEquationPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The margins around the centred image take its corner colour, so the panel reads as one
    // surface.
    painter.fillRect(rect(), ImageEquation.pixelColor(0, 0));
    painter.drawImage(QPoint(ImageLeft, 0), ImageEquation);
}

void TEquationPanel::resizeEvent(QResizeEvent*) {
    CenterImageEquationInWindow();
}

void TEquationPanel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    // Only positions inside the image are forwarded, translated into image coordinates. Elsewhere
    // the hand cursor is dropped.
    if (ImageRect().contains(position))
        ImageEquationMouseMove(WidgetToImage(position));
    else
        unsetCursor();
}

void TEquationPanel::mouseReleaseEvent(QMouseEvent* event) {
    // A click acts on the left button's release, not its press. Outside the image it only closes
    // the popup.
    if (event->button() != Qt::LeftButton) return;
    const QPoint position = event->position().toPoint();
    if (ImageRect().contains(position))
        ImageEquationClick(WidgetToImage(position));
    else
        PanelImageEquationClick();
}

void TEquationPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) RequestRename();
}

void TEquationPanel::leaveEvent(QEvent*) {
    // Leaving drops the hand cursor and reprints without the hover.
    ImageEquationMouseLeave();
}
