// The tutorial window "Einführung": how to select and zoom with a mouse and on a touch screen; its
// "Schließen" button keeps it from appearing at the next start.
#pragma once

#include <QDialog>

class QPushButton;

class TPopupDialogTutorial : public QDialog {
    Q_OBJECT
  public:
    explicit TPopupDialogTutorial(QWidget* Parent = nullptr);

    // Writes "ShowTutorial" = false and closes the window.
    void ButtonCloseClick();

    QPushButton* ButtonClose = nullptr;

  protected:
    void showEvent(QShowEvent* Event) override;
};
