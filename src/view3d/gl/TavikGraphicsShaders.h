// GLSL sources of the one program that draws the 3D view like the classic fixed-function pipeline.
#pragma once

#include <string>

// The vertex shader with room for InstancesPerDraw instance records (ten vec4 each) in its uniform block.
std::string SceneVertexShader(int InstancesPerDraw);
extern const char* const kSceneFragmentShader;
