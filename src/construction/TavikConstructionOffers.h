// What a selection is to the catalog: the selected objects sorted by category as the inputs of a
// construction, whether a row's inputs fit them, and the construction commands they offer.
#pragma once

#include "TavikConstructionCatalog.h"
#include "TavikObjectsProcedures.h"
#include "TavikSelectionProcedures.h"

#include <optional>

// The names sorted by short category in the fixed order POINT, VECTOR, LINE, SEGMENT, PLANE, CIRCLE,
// TRIANGLE, QUADRANGLE, SPHERE, CUBOID, CYLINDER, CONE, DOUBLECONE, TEXT, VARIABLE, DISTANCE (stably, so
// that objects of one kind keep their order); names of other kinds ("ANGLE") and empty names are left out.
tInvolvedObjectNames SortInvolvedObjectsByCategory(const tObjectControls& objects,
                                                   const tInvolvedObjectNames& names);

// Whether the sorted entries fit the row: each of its inputs matches its entry, and the entries the row
// needs empty are empty (entries beyond its inputs are not looked at otherwise).
bool InputsFit(const tConstructionCatalogEntry& entry, const tObjectControls& objects,
               const tInvolvedObjectNames& sorted);

// The commands a selection offers: the type of every offered catalog row whose inputs are exactly the
// selected objects. Nothing for an empty selection, for more objects than a construction takes, and for a
// selection holding an object of a kind no construction takes ("ANGLE").
tAllowedConstructionButtons OfferedConstructions(const tObjectControls& objects, const tSelectionList& names);

// The command button of each construction type and back.
tAvailableConstructionButtons ConstructionButtonOf(tConstructionType type);
tConstructionType ConstructionTypeOf(tAvailableConstructionButtons button);
