// Points placed on objects: placeholder until the family is written; its descriptions are catalogued and
// dispatch here, and these empty routines leave the objects untouched. The family's author replaces this
// file.
#include "TavikConstructionFamilies.h"

void UpdateConstruction_PointOnObject(const tConstructionCall&) {}
