// Shared helpers of the undo and popup tests of the main window: saving to fresh files, and opening the
// number popup on a number of the selected object as a click on the equation panel does.
#pragma once

#include "MainWindowTestSupport.h"

#include "TEquationPanel.h"
#include "uPopupDialogCreate.h"
#include "uPopupDialogEditFloat.h"

#include <QFile>

class UndoWindowTest : public MainWindowTest {
  public:
    // Open to tables of cases.
    using MainWindowTest::application;
    using MainWindowTest::Objects;
    using MainWindowTest::Selection;
    using MainWindowTest::window;

    // Saves under a new name, as "Speichern unter ..." does, and returns what was written.
    QByteArray SaveNow() {
        saveFileName = dir.filePath(QStringLiteral("projekt%1.kelvarion3d").arg(++savedFiles));
        EXPECT_TRUE(window->SaveAsProject());
        QFile file(saveFileName);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // A point at a known place, created and placed in one step.
    std::string CreatePoint(tVector3f at) {
        const std::string name = window->PopupDialogCreate->SpeedButtonCreatePointClick();
        Objects().FinishSmoothChanges();
        Objects().SetVector(name, 1, at, false);
        window->CloseUndoStep();
        return name;
    }
    void Select(const std::string& name) {
        Selection().Clear();
        Selection().ToggleObjectNameSelected(name);
        window->UpdateObjectControlButtonsAndDialogs();
        window->PrintEquationInImage();
    }
    // Selects the object and clicks its number of slot and component in the equation panel.
    void ClickNumber(const std::string& name, int slot, char component) {
        Select(name);
        for (const auto& b : application->Canvas().GetVectorBounds())
            if (b.ObjectVectorNr == slot && b.VectorComponent == component) {
                window->ImageEquation->ImageEquationClick({(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2});
                return;
            }
        ADD_FAILURE() << "no number for slot " << slot << component << " of " << name;
    }
    TPopupDialogEditFloat& Popup() { return *window->PopupDialogEditFloat; }
    QString UndoText() const { return window->MenuItemUndo->text(); }
    QString RedoText() const { return window->MenuItemRedo->text(); }

    QTemporaryDir dir;
    int savedFiles = 0;
};
