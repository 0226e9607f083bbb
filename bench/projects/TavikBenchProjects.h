// Large projects for the benchmarks of the 3D view: a Sierpinski tetrahedron of free triangles and segments,
// and a classroom-and-beyond scene of every category with chains of constructions, measurements and texts.
#pragma once

#include "TavikCameraProcedures.h"
#include "TavikConstructionProcedures.h"
#include "TavikObjectsProcedures.h"
#include "TavikSceneProcedures.h"
#include "TavikSelectionProcedures.h"

#include <string>
#include <vector>

// Replaces the store's objects by the level-`Level` Sierpinski tetrahedron: 4^Level small tetrahedra, each
// drawn as four filled triangles and six segments (the default "xy" plane stays). Sets a camera that
// shows the whole solid.
void BuildSierpinskiProject(tObjectControls& Objects, tScene& Scene, tCamera& Camera, int Level = 4);

// Replaces the store's objects by Cells copies of a small construction exercise laid out on a grid: free
// points, vectors, spheres and one solid or figure of a changing category per cell, and on them segments,
// triangles, centres, lines, points on objects, distances, angles and texts (about 25 objects a cell).
// Returns the names of the free points that start each cell's chains (to move them in benchmarks).
std::vector<std::string> BuildMixedProject(tObjectControls& Objects, tSelection& Selection,
                                           tConstructionProcedures& Constructions, tScene& Scene,
                                           tCamera& Camera, int Cells = 100);
