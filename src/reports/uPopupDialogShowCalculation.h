// The calculation report window ("Rechnung"): the report of one object, printed with the notation painter
// into a scrollable picture, reprinted when the number mode changes while it is visible.
#pragma once

#include "TavikCanvasReportProcedures.h"
#include "TavikQtFontMetrics.h"
#include "TavikReportRun.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QLabel;
class QPushButton;
class QScrollArea;
class tLanguage;

class TPopupDialogShowCalculation : public QDialog {
    Q_OBJECT
  public:
    // The environment's parts must outlive the window.
    TPopupDialogShowCalculation(const tReportEnvironment& Environment, QWidget* Parent = nullptr);
    ~TPopupDialogShowCalculation() override;

    // The object whose calculation is shown.
    std::string ObjectName;

    // ---- Injected by the main window
    // The down state of the fraction toggle.
    std::function<bool()> NumbersAsFraction;
    // Gives the window's controls the main window's theme colours.
    std::function<void(QWidget*)> ApplyThemeColors;
    // The report's background and ink (the main window's equation-panel colour and label colour).
    tCanvasColor BackgroundColor = kCanvasWhite;
    tCanvasColor FontColor = kCanvasBlack;
    // The export's file name (empty: cancelled) and its failure message; the platform's dialogs when unset.
    std::function<QString()> GetExportFileName;
    std::function<void(const QString&)> ShowError;

    // Opens the window for the object: a new report when it was closed or showed another object; the
    // report already shown for the same object is only brought to the front.
    void ShowFor(const std::string& Name);
    // Prints the report again (the fraction toggle); closes the window when its object no longer exists.
    void UpdateImageCalculation();
    void SetTexts(const tLanguage& Language);
    // Asks for a file name and writes the report shown as PDF or PNG (the name's extension chooses).
    void ButtonSaveClick();
    bool HasCanvas() const { return CanvasReport != nullptr; }

    // What the last print produced (tests and the export read it).
    const tReportOutcome& Outcome() const { return LastOutcome; }
    const tNotationLayout& ReportImage() const { return Image; }

    QScrollArea* ScrollBoxEquation = nullptr;
    QLabel* ImageCalculation = nullptr;
    QPushButton* ButtonSave = nullptr;
    QPushButton* ButtonClose = nullptr;

  protected:
    void hideEvent(QHideEvent* Event) override;

  private:
    void FormClose();

    tReportEnvironment Environment;
    tQtFontMetrics Metrics;
    std::unique_ptr<tCanvasReportProcedures> CanvasReport;
    tNotationLayout Image;
    tReportOutcome LastOutcome;
};
