// The OpenGL entry points the renderer uses: GL 3.3 core on the desktop, OpenGL ES 3.0 (WebGL 2) in the
// browser; the renderer keeps to the calls both share.
#pragma once

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
// Mesa and the other desktop drivers export the core entry points from libGL, so no loader is needed.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif
