// GLSL sources of the one program that draws the 3D view like the classic fixed-function pipeline.
#pragma once

extern const char* const kSceneVertexShader;
extern const char* const kSceneFragmentShader;
