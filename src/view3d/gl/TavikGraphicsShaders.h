// GLSL sources of the programs that draw the 3D view like the classic fixed-function pipeline.
#pragma once

#include <string>

// The vertex shader with room for InstancesPerDraw instance records (ten vec4 each) in its uniform block,
// for vertices of one source: 0 a placed mesh, 1 vertices with their colour, 2 vertices with their
// material, 3 instance records; −1 for any of them, told by the uniform uSource.
std::string SceneVertexShader(int InstancesPerDraw, int Source);
// The fragment shader; without discards it neither drops a screen winding nor tests alpha, for draws where
// the rasteriser culls and no alpha can fail the test (so that depth can be tested before shading).
std::string SceneFragmentShader(bool Discards);
