// What an undo step did, told from its difference ("Erstellen von P1", "Szeneneinstellungen"), in the
// language of the interface.
#pragma once

#include "TavikLanguages.h"
#include "TavikRecordDiff.h"

#include <string>
#include <vector>

enum class tUndoKind {
    Create,
    Delete,
    Change,          // slots, bounds, category, editability, the inputs of a construction
    Appearance,      // colours, fill, transparency, texture
    Visibility,
    Rename,          // with the references that the rename rewrote
    ReleaseBindings, // a construction became a free object
    Scene,
    Several,
};

struct tUndoLabel {
    tUndoKind Kind = tUndoKind::Several;
    std::string ObjectName; // the first object concerned (before a rename: its old name)
    int ObjectCount = 0;    // objects concerned, the one named included
    friend bool operator==(const tUndoLabel&, const tUndoLabel&) = default;
};

tUndoLabel DeriveUndoLabel(const std::vector<tRecordHunk>& Hunks, bool SceneChanged);

// "Ändern von P1", "Löschen von g und 2 weiteren Objekten", "Szeneneinstellungen" …
std::string FormatUndoLabel(const tLanguage& Language, const tUndoLabel& Label);
