// The equation conversion panel ("Funktionsgleichungen"): the selected line, segment, plane, triangle,
// quadrangle or sphere in its stored form and in every other form of its kind, one row each.
#pragma once

#include "TavikCanvasReportProcedures.h"
#include "TavikConversionForms.h"
#include "TavikQtFontMetrics.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class tLanguage;
class tObjectControls;

class TPopupDialogEQNConversion : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kRows = 5;

    // The store and the language must outlive the panel.
    TPopupDialogEQNConversion(tObjectControls& Objects, const tLanguage& Language, QWidget* Parent = nullptr);
    ~TPopupDialogEQNConversion() override;

    // ---- Injected by the main window
    std::function<std::vector<std::string>()> SelectedObjectNames;
    std::function<bool()> NumbersAsFraction;
    std::function<void(QWidget*)> ApplyThemeColors;
    tCanvasColor BackgroundColor = kCanvasWhite; // the main window's colorNormalPanel
    tCanvasColor FontColor = kCanvasBlack;       // its colorNormalLabel

    // Shows the panel for the selection (only raises it when it is already open).
    void ShowPanel();
    // Prints every row for the first selected object; a category outside the table changes nothing.
    void UpdateReportEquations();
    // After each print of the equation panel: follows a single selected object of a kind the table knows,
    // and closes for anything else.
    void AfterEquationPrint();
    // The window's client height: the number of rows × the height of one row.
    void TrimDialogHeightToNumberOfEquations(int Value);
    bool HasCanvas() const { return CanvasReport != nullptr; }

    std::array<QFrame*, kRows> Rows{};
    std::array<QLabel*, kRows> Labels{};
    std::array<QLabel*, kRows> Images{};
    // The printed rows (tests read them).
    const std::vector<tConversionForm>& Forms() const { return CurrentForms; }
    const tNotationLayout& RowImage(int Row) const { return Layouts[static_cast<size_t>(Row)]; }

  protected:
    void hideEvent(QHideEvent* Event) override;

  private:
    tObjectControls& Objects;
    const tLanguage& Language;
    tQtFontMetrics Metrics;
    std::unique_ptr<tCanvasReportProcedures> CanvasReport;
    std::array<tNotationLayout, kRows> Layouts;
    std::vector<tConversionForm> CurrentForms;
};
