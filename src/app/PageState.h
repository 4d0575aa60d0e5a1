// The browser page's read-only view of the game: what is shown, where a panel is, what the camera does,
// and what is stored, as JSON for the page's tests and tools.
#pragma once

#include <string>
#include <string_view>

namespace vantage {

class Engine;

// "state": the frame, the screen, the panels shown, the aim, the cameras, the effects playing and the
// stored settings. "rect Path/To/Object": whether the object exists and is shown, and its UI rect in
// screen pixels from the bottom-left corner. "point Path/To/Object": where the drawing camera shows the
// object, in screen pixels and distance ahead (negative behind). Anything else: {"error": "..."}. Nothing is
// changed.
std::string AnswerPageQuery(Engine& engine, std::string_view request);

}  // namespace vantage
