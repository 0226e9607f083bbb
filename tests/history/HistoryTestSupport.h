// Shared set-up of the history tests: a window-less project with its history, objects made as the program
// makes them, and the project's saved bytes once everything has come to rest.
#pragma once

#include "TavikCategories.h"
#include "TavikProjectSession.h"
#include "TavikProjectTransfer.h"
#include "TavikUndoHistory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const tUndoLabel& label, std::ostream* out) {
    tLanguage english;
    english.SetLanguage("ENGLISH");
    *out << '"' << FormatUndoLabel(english, label) << "\" (" << label.ObjectCount << " objects)";
}

// Public, so that tables of cases can drive it.
class HistoryTest : public ::testing::Test {
  public:
    tProjectSession Session{7};
    tUndoHistory History{Session.Objects, Session.Scene, Session.Camera};
    tObjectControls& Objects = Session.Objects;

    // Lets every glide end, then runs one more pass, as the window does before the user can save.
    void Settle() {
        for (int i = 0; i < 200 && Session.GlidePending(); ++i) Session.UpdatePass();
        Session.UpdatePass();
    }
    // The project file the program would write now (no passes run).
    std::vector<uint8_t> Saved() const { return WriteProjectStream(Objects, Session.Scene, Session.Camera); }
    std::vector<uint8_t> SettledAndSaved() {
        Settle();
        return Saved();
    }

    // A free object with slots 1, 2, … set at once, as the create dialog makes it.
    std::string Make(const std::string& suggestion, const std::string& category,
                     std::initializer_list<tVector3f> slots) {
        const std::string name = Objects.CreateNewObject(suggestion, category);
        int slot = 1;
        for (const tVector3f& v : slots) Objects.SetVector(name, slot++, v, false);
        return name;
    }
    // A construction command on a selection; the name of the object created last ("" when none).
    std::string Construct(const std::string& type, std::initializer_list<std::string> inputs) {
        Session.Selection.Clear();
        for (const std::string& name : inputs) Session.Selection.ToggleObjectNameSelected(name);
        const int before = Objects.GetObjectsCount();
        Session.Constructions.CreateConstruction(type);
        Session.Selection.Clear();
        return Objects.GetObjectsCount() > before ? Objects.GetObjects().back().Name : std::string();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const tObjectData& o : Objects.GetObjects()) names.push_back(o.Name);
        return names;
    }
};
