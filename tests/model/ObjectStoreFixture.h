// A store with recording callbacks and a fixed random seed, shared by the store tests.
#pragma once

#include "TavikObjectsProcedures.h"

#include <string>
#include <utility>
#include <vector>

// One recorded ConfirmDelete call: the question key and the object name it was asked about.
struct tRecordedQuestion {
    std::string key, name;
};

// Store is declared last so that Rng and the recording fields already exist when it is built. Its
// callbacks capture this, so a harness must stay at the address where it was constructed.
class tStoreHarness {
  public:
    tRandomGenerator Rng{42};
    // The value ConfirmDelete returns. Tests set it before deleting to choose between yes and no.
    bool AnswerYes = true;
    std::vector<tRecordedQuestion> Questions;
    int SelectionClears = 0;
    int Redraws = 0;
    tObjectControls Store{Rng, Callbacks()};

    tObjectControlsCallbacks Callbacks() {
        tObjectControlsCallbacks c;
        c.ConfirmDelete = [this](const std::string& key, const std::string& name) {
            Questions.push_back({key, name});
            return AnswerYes;
        };
        c.ClearSelection = [this] { ++SelectionClears; };
        c.RequestEquationRedraw = [this] { ++Redraws; };
        return c;
    }

    // A construction of the given category named after the suggestion, reading the given objects.
    std::string Construction(const std::string& suggestion, const std::string& category,
                             std::vector<std::string> inputs,
                             const std::string& description = "CONSTRUCTION:TEST") {
        // The store may change the suggestion to keep names unique, so the returned name is used
        // from here on.
        const std::string name = Store.CreateNewObject(suggestion, category);
        Store.SetConstructionDescription(name, description);
        tInvolvedObjectNames names{};
        // Inputs fill the entries from the first one onward, and the rest stay empty strings.
        for (std::size_t i = 0; i < inputs.size(); ++i) names[i] = std::move(inputs[i]);
        Store.SetConstructionNames(name, names);
        return name;
    }

    // These are the names in store order, including auxiliary objects.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const tObjectData& o : Store.GetObjects()) names.push_back(o.Name);
        return names;
    }
};
