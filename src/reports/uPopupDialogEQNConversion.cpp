// The equation conversion panel: rows of forms computed by the conversion table and printed with the report
// canvas, following the selection while open.
#include "uPopupDialogEQNConversion.h"

#include "TavikLanguages.h"
#include "TavikNotationPainter.h"
#include "TavikObjectsProcedures.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

namespace {

// The panel is 840 pixels wide and each row 820, placed at x = 10, which leaves 10 pixels at
// either side.
constexpr int kPanelWidth = 840;
constexpr int kRowWidth = 820;

// These are the short categories the panel keeps following in AfterEquationPrint; any other
// selection closes it.
bool ConvertibleShortCategory(const std::string& shortCategory) {
    for (const char* kind : {"LINE", "SEGMENT", "PLANE", "TRIANGLE", "QUADRANGLE", "SPHERE"})
        if (shortCategory == kind) return true;
    return false;
}

// A label shows a doubled "&&" as one "&".
QString LabelText(const std::string& translation) {
    QString text = QString::fromStdString(translation);
    // For example, a translation "A && B" is shown as "A & B".
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return text;
}

} // namespace

TPopupDialogEQNConversion::TPopupDialogEQNConversion(tObjectControls& objects, const tLanguage& language,
                                                     QWidget* parent)
    : QDialog(parent, Qt::Tool), Objects(objects), Language(language) {
    setObjectName(QStringLiteral("PopupDialogEQNConversion"));
    setModal(false);
    setWindowTitle(QStringLiteral("Funktionsgleichungen"));
    QFont labelFont(QStringLiteral("Liberation Sans"));
    labelFont.setPixelSize(16);
    // All kRows rows are built once. Row 0 holds the source form and rows 1 to 4 are named Dest1
    // to Dest4, each placed kConversionRowHeight below the previous one.
    for (int i = 0; i < kRows; ++i) {
        const QString suffix = i == 0 ? QStringLiteral("Source") : QStringLiteral("Dest%1").arg(i);
        auto* row = new QFrame(this);
        row->setObjectName(QStringLiteral("PanelEQN") + suffix);
        row->setGeometry(10, i * kConversionRowHeight, kRowWidth, kConversionRowHeight);
        row->setAutoFillBackground(true);
        if (i > 0) {
            auto* line = new QFrame(row);
            line->setGeometry(0, 0, kRowWidth, 2);
            line->setAutoFillBackground(true);
            QPalette pal = line->palette();
            pal.setColor(QPalette::Window, QColor(192, 192, 192));
            line->setPalette(pal);
        }
        // This placeholder text is replaced by the form's translated label in
        // UpdateReportEquations.
        auto* label = new QLabel(QStringLiteral("Parameterform:"), row);
        label->setObjectName(QStringLiteral("LabelEQNCategory") + suffix);
        label->setFont(labelFont);
        label->setTextFormat(Qt::PlainText);
        label->move(8, 6);
        label->resize(kConversionImageWidth, 22);
        auto* image = new QLabel(row);
        image->setObjectName(QStringLiteral("ImageEQN") + suffix);
        image->setGeometry(8, 30, kConversionImageWidth, kConversionImageHeight);
        // The widgets and layouts are kept by row index, so row i of CurrentForms is printed into
        // Layouts[i] and shown in Images[i].
        Rows[static_cast<size_t>(i)] = row;
        Labels[static_cast<size_t>(i)] = label;
        Images[static_cast<size_t>(i)] = image;
        Layouts[static_cast<size_t>(i)] = tNotationLayout(kConversionImageWidth, kConversionImageHeight);
    }
    // The panel starts tall enough for all five rows, until UpdateReportEquations trims it to the
    // number of forms.
    setFixedSize(kPanelWidth, kRows * kConversionRowHeight);
}

TPopupDialogEQNConversion::~TPopupDialogEQNConversion() = default;

void TPopupDialogEQNConversion::TrimDialogHeightToNumberOfEquations(int value) {
    // The fixed size means the user cannot resize the panel. For example, with 3 forms the height
    // is 3 × kConversionRowHeight, and the rows below fall outside the window.
    setFixedSize(kPanelWidth, value * kConversionRowHeight);
}

void TPopupDialogEQNConversion::ShowPanel() {
    // An open panel is only brought to the front, without printing again.
    if (isVisible()) {
        raise();
        return;
    }
    // The theme is applied first, and then the palette sets the report's background and font
    // colours on the panel, its rows and its labels.
    if (ApplyThemeColors) ApplyThemeColors(this);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, NotationQColor(BackgroundColor));
    pal.setColor(QPalette::WindowText, NotationQColor(FontColor));
    setPalette(pal);
    for (QFrame* row : Rows) row->setPalette(pal);
    for (QLabel* label : Labels) label->setPalette(pal);
    // A fresh canvas is made on each opening and dropped in hideEvent, so HasCanvas tells whether
    // the panel is open.
    CanvasReport = std::make_unique<tCanvasReportProcedures>(Metrics, BackgroundColor, FontColor);
    setWindowTitle(QString::fromStdString(Language.GetTranslationPopupDialogEQNConversion("WINDOW")));
    UpdateReportEquations();
    show();
    // After show, the panel is centred on the available area of the parent's screen.
    if (parentWidget() != nullptr) move(parentWidget()->screen()->availableGeometry().center() - rect().center());
    raise();
}

void TPopupDialogEQNConversion::UpdateReportEquations() {
    // Nothing is printed before ShowPanel has made the canvas, or when no selection source was
    // injected.
    if (!CanvasReport || !SelectedObjectNames) return;
    const std::vector<std::string> selected = SelectedObjectNames();
    // Only the first selected object is printed.
    if (selected.empty() || !Objects.ObjectExists(selected.front())) return;
    CanvasReport->PlotNumbersAsFraction = NumbersAsFraction ? NumbersAsFraction() : false;
    const std::string& name = selected.front();
    const std::string category = Objects.GetCategory(name);
    const int count = ConversionFormCount(category);
    // A category without forms returns before trimming, so the panel keeps the rows it showed
    // before.
    if (count == 0) return;
    TrimDialogHeightToNumberOfEquations(count);
    tVectorList values{};
    // Slots 1 to 4 of the object go into indices 0 to 3 of the value list.
    for (int slot = 1; slot <= 4; ++slot) values[static_cast<size_t>(slot - 1)] = Objects.GetVector(name, slot);
    CurrentForms = ConversionForms(category, values);
    // The loop is bounded by both the number of forms and the five layouts, so a sixth form would
    // not be printed.
    for (size_t i = 0; i < CurrentForms.size() && i < Layouts.size(); ++i) {
        const tConversionForm& form = CurrentForms[i];
        Labels[i]->setText(LabelText(Language.GetTranslationPopupDialogEQNConversion(std::string(form.Label))));
        tNotationLayout& layout = Layouts[i];
        // Width and height are set again before each print, so every row starts from the full
        // image size, whatever the previous print left in them.
        layout.Width = kConversionImageWidth;
        layout.Height = kConversionImageHeight;
        PrintConversionRow(*CanvasReport, layout, form, BackgroundColor, FontColor);
        // Rendering at the device pixel ratio keeps the picture sharp on high-density screens.
        Images[i]->setPixmap(QPixmap::fromImage(RenderNotationLayout(layout, devicePixelRatioF())));
    }
}

void TPopupDialogEQNConversion::AfterEquationPrint() {
    // A hidden panel ignores prints of the equation panel.
    if (!isVisible() || !SelectedObjectNames) return;
    const std::vector<std::string> selected = SelectedObjectNames();
    // The panel closes when nothing is selected or when the first selected object is of a kind it
    // does not convert.
    if (selected.empty() || !ConvertibleShortCategory(Objects.GetShortCategory(selected.front()))) {
        close();
        return;
    }
    // One selected object is printed again; a multiple selection closes the panel.
    if (selected.size() == 1)
        UpdateReportEquations();
    else
        close();
}

void TPopupDialogEQNConversion::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // The canvas is released on every hide, including close(); ShowPanel makes a new one.
    CanvasReport.reset();
}
