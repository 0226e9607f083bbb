// The error-report dialog: shows the most recent internal calculation error with its time and the routine
// that reported it; "Clear" and closing the dialog discard the report.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class tBugReport;

class TDialogBugReport : public QDialog {
    Q_OBJECT
  public:
    // The report must outlive the dialog.
    explicit TDialogBugReport(tBugReport& BugReport, QWidget* Parent = nullptr);

    // Fills the memo (one line per line of the report) and the module label from the report.
    void FormShow();
    void ButtonClearErrorClick();

    QPlainTextEdit* MemoErrorMessage = nullptr;
    QLabel* LabelStatus = nullptr;
    QPushButton* ButtonClearError = nullptr;

  protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void done(int Result) override;

  private:
    void FormClose();
    tBugReport& Report;
};
