// Checks a file name that a scene file gives for content (a texture, a sound) before anything opens it.
#pragma once

#include <string>

namespace vantage {

// A content path is relative to the content folder: names of letters, digits, '_', '-' and '.', joined by
// '/', none empty or starting with '.', at most 255 characters, so it can never leave the folder.
// Throws LoadError naming what is wrong.
void CheckContentPath(const std::string& path);

}  // namespace vantage
