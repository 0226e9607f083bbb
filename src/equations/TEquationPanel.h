// The equation panel under the 3D view: shows the selected object's equation, reprints on hover with the
// hand cursor over clickable numbers, asks for the number popup on a click and writes committed values
// back into the store with animation.
#pragma once

#include "TavikCanvasProcedures.h"
#include "TavikData.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class tObjectControls;
class QShortcut;

// What the number popup must be opened with after a click on a number.
struct tEquationEditRequest {
    std::string ObjectName;
    int VectorNr = 0;
    char VectorComponent = 'x';
    QPoint ScreenPosition; // top edge of the number, at its horizontal centre, in screen coordinates
    Single InitValue = 0;
    tValueBounds Bounds;
};

class TEquationPanel : public QWidget {
    Q_OBJECT

  public:
    // Design size of the equation image.
    static constexpr int kImageWidth = 774;
    static constexpr int kImageHeight = 93;

    TEquationPanel(tCanvasEQNProcedures& canvas, tObjectControls& store, QWidget* parent = nullptr);

    // ---- Injected by the main window ----
    // The selected object names, in selection order.
    std::function<std::vector<std::string>()> SelectedObjectNames;
    // Commit and close a number popup that is still open (a no-op when none is open).
    std::function<void()> ClosePopupDialogEditFloat;
    // Open the number popup for a clicked number (non-modal).
    std::function<void(const tEquationEditRequest&)> PrintEditLineAtPosition;
    // Runs after every print, locked or not: refreshes the coordinate-system dialog and the conversion panel.
    std::function<void()> AfterPrint;
    // The user asked to rename the selected object (double click on the equation, or F2).
    std::function<void(const std::string& objectName)> RenameRequested;
    // The fraction toggle changed: the conversion panel and the calculation report follow it.
    std::function<void(bool asFraction)> FractionDisplayChanged;

    // ---- Operations ----
    void PrintEquationInImage();
    void CenterImageEquationInWindow();
    // Writes a value accepted by the number popup: the slot glides to it, the panel is locked meanwhile.
    void UpdateVectorComponentFromFloatEditor(const std::string& objectName, int vectorNr,
                                              char vectorComponent, Single value);
    // The fraction toggle (SpeedButtonFraction).
    void SpeedButtonFractionClick(bool down);
    // The store's callback when an animated change ended or was dropped: unlock and ask for a reprint.
    void ReleaseLockAndRequestReprint();
    // The idle loop's interface gate: reprints when the canvas asks for it. Also releases a lock whose glide
    // is no longer pending, so the panel can never stay frozen. True when it printed.
    bool UpdateIfRequested();
    // Renames through RenameRequested when exactly one object is selected.
    void RequestRename();

    // ---- Image events, in image coordinates (the widget's mouse events forward to them) ----
    void ImageEquationMouseMove(QPoint imagePosition);
    void ImageEquationMouseLeave();
    void ImageEquationClick(QPoint imagePosition);
    void PanelImageEquationClick();

    const QImage& EquationImage() const { return ImageEquation; }
    // Where the image sits in the widget.
    QRect ImageRect() const { return {ImageLeft, 0, ImageEquation.width(), ImageEquation.height()}; }
    QPoint ImageToWidget(QPoint imagePosition) const { return imagePosition + QPoint(ImageLeft, 0); }
    // The object whose equation is shown, empty unless exactly one object is selected.
    std::string SingleSelectedObject() const;

    QSize sizeHint() const override { return {kImageWidth, kImageHeight}; }
    QSize minimumSizeHint() const override { return {100, kImageHeight}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void ClosePopup();
    QPoint WidgetToImage(QPoint widgetPosition) const { return widgetPosition - QPoint(ImageLeft, 0); }

    tCanvasEQNProcedures& Canvas;
    tObjectControls& Store;
    QImage ImageEquation;
    int ImageLeft = 0;
    QShortcut* RenameShortcut = nullptr;
};
