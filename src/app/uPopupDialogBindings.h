// The bindings dialog ("Verbindungen"): the objects a construction is built from, each with "bring into
// view", show/hide and select, and "Alle Verbindungen lösen", which turns the construction into a free
// object that keeps its values. The list follows every change of the object list while it is open.
#pragma once

#include "TavikBindingsProcedures.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

class TPopupDialogBindings : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kClientWidth = 348;
    static constexpr int kClientHeight = 256;
    static constexpr int kRowHeight = 40;
    // How often the open dialog looks for changes of the object list.
    static constexpr int kWatchInterval = 50;
    // Columns of a row, in list coordinates: bring into view, show/hide, select.
    static constexpr int kViewColumnLeft = 233, kViewColumnRight = 263;
    static constexpr int kVisibleColumnLeft = 265, kVisibleColumnRight = 295;
    static constexpr int kSelectColumnLeft = 297;

    TPopupDialogBindings(tObjectControls& Objects, tSelection& Selection, tCamera& Camera,
                         const tLanguage& Language, QWidget* Parent = nullptr);

    // ---- Injected by the main window ----
    // Yes/No question (true for Yes).
    std::function<bool(const QString& Question)> AskYesNo;
    // The selection changed through the list: buttons, object list, equation and view follow.
    std::function<void()> AfterSelectionChange;
    // The bindings were released: object list, equation and buttons follow.
    std::function<void()> AfterBindingsBroken;
    // Something the 3D view shows changed (visibility, highlight, camera).
    std::function<void()> ViewChanged;
    // The dialog was opened (true) or closed (false): the main window's button follows.
    std::function<void(bool Open)> OpenChanged;
    void SetTexts(const tLanguage& Language);

    tBindingsProcedures Bindings;

    // ---- Operations ----
    void SetCurrentObject(const std::string& ObjectName) { Bindings.SetCurrentObject(ObjectName); }
    // The main window's button: closes an open dialog, otherwise shows it for the object with its
    // bottom-right corner at Anchor (screen coordinates).
    void ToggleAt(const std::string& ObjectName, QPoint Anchor);
    // Fills the heading and the list.
    void FormShow();
    void CloseDialog();
    bool IsOpen() const { return Open; }
    // A click at a position of the list (list coordinates): highlight and the column's action.
    void ListBoxInvolvedObjectsClick(QPoint Position);
    // A double click brings the row's object into view.
    void ListBoxInvolvedObjectsDblClick(QPoint Position);
    void ButtonBreakBindingsClick();
    // Rebuilds the list when the object list changed, or closes when the construction is gone.
    void RefreshIfObjectsChanged();

    // The listed names, top to bottom.
    std::vector<std::string> ListedNames() const;

    // ---- Controls ----
    QFrame* PanelTop = nullptr;
    QLabel* LabelCurrentObjectName = nullptr;
    QLabel* LabelDescription = nullptr;
    QListWidget* ListBoxInvolvedObjects = nullptr;
    QFrame* PanelBottom = nullptr;
    QPushButton* ButtonBreakBindings = nullptr;
    QTimer* TimerWatchObjects = nullptr;

  protected:
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

  private:
    void BuildLayout();
    void FormClose();
    // The row's object name at a list position; empty when no row lies there.
    std::string NameAt(QPoint Position) const;
    void Changed();

    tObjectControls& Objects;
    const tLanguage& Language;
    bool Open = false;
    std::vector<bool> ShownVisibility;
};
