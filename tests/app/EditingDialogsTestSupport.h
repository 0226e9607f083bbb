// Shared set-up of the preview and bindings dialog tests: the started main window with helpers to make
// objects, build constructions and select objects the way a click in the view does.
#pragma once

#include "MainWindowTestSupport.h"

#include "TavikCategories.h"
#include "TavikPanelButtons.h"
#include "uPopupDialogBindings.h"
#include "uPopupDialogVirtualCOSY.h"

#include <initializer_list>
#include <string>

class EditingDialogsTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start();
        // The camera starts where every test expects it.
        Camera().ViewAngle = 45;
        Camera().SetPosition({94, 40, 61}, false);
        Camera().SetLookPosition({0, 0, 0}, false);
    }

    TPopupDialogVirtualCOSY& Preview() { return *window->PopupDialogVirtualCOSY; }
    TPopupDialogBindings& BindingsDialog() { return *window->PopupDialogBindings; }
    tCamera& Camera() { return application->Camera(); }
    tScene& Scene() { return application->Scene(); }

    std::string Make(const std::string& suggestion, const std::string& category,
                     std::initializer_list<tVector3f> values = {}) {
        const std::string name = Objects().CreateNewObject(suggestion, category);
        int slot = 1;
        for (const tVector3f& v : values) Objects().SetVector(name, slot++, v, false);
        return name;
    }
    // Selects exactly these objects and lets the window follow, as a pick in the view does.
    void SelectOnly(std::initializer_list<std::string> names) {
        Selection().Clear();
        for (const std::string& name : names) Selection().ToggleObjectNameSelected(name);
        window->UpdateObjectControlButtonsAndDialogs();
        window->PrintEquationInImage();
    }
    // Runs a construction command on the selection of names; returns the selected result.
    std::string Construct(const std::string& type, std::initializer_list<std::string> names) {
        SelectOnly(names);
        window->ConstructionButtonClick(FindConstructionType(type).value());
        return Selection().GetFirstObjectName();
    }
};
