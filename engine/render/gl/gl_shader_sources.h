#pragma once
// The GLSL sources of the backend's programs.

namespace engine::glsl {

/// Without their "#version" line: the lit program is built in variants, see litSource.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kFlatVertex;  // UI, immediate quads and particles
extern const char* const kFlatFragment;

}  // namespace engine::glsl
