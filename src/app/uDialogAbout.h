// The about box "Über Kelvarion3D": the product logo for the current theme, the version and the publisher's
// contact lines, with a way to the error report.
#pragma once

#include <QDialog>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

inline constexpr char kProgramVersion[] = "4.0";

// The product logo, drawn: three axes and the program's name, dark ink on light or light ink on dark.
class tLogoWidget : public QWidget {
    Q_OBJECT
  public:
    explicit tLogoWidget(bool DarkVariant, QWidget* Parent = nullptr);
    bool IsDarkVariant() const { return Dark; }
    QSize sizeHint() const override { return {420, 120}; }

  protected:
    void paintEvent(QPaintEvent* Event) override;

  private:
    bool Dark;
};

class TDialogAbout : public QDialog {
    Q_OBJECT
  public:
    // ApplyThemeColors colours every control when the box opens; ShowBugReport opens the error report.
    TDialogAbout(bool DarkMode, std::function<void(QWidget*)> ApplyThemeColors,
                 std::function<void()> ShowBugReport, QWidget* Parent = nullptr);

    tLogoWidget* ImageLogo = nullptr;
    QLabel* LabelVersion = nullptr;
    QPushButton* ButtonBugReport = nullptr;
    QPushButton* ButtonOK = nullptr;

  protected:
    void showEvent(QShowEvent* Event) override;

  private:
    std::function<void(QWidget*)> ApplyThemeColors;
};
