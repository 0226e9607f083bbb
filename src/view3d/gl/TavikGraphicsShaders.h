// GLSL sources of the programs that draw the 3D view like the classic fixed-function pipeline.
#pragma once

#include <string>

// The vertex shader with room for InstancesPerDraw instance records (ten vec4 each) in its uniform block.
std::string SceneVertexShader(int InstancesPerDraw);
// The fragment shader; without discards it neither drops a screen winding nor tests alpha, for draws where
// the rasteriser culls and no alpha can fail the test (so that depth can be tested before shading).
std::string SceneFragmentShader(bool Discards);
