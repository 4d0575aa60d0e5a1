/*
 * Creates a uniquely named directory under the system's temporary path and ties its removal to the
 * object's destruction.
 */
#include "support/TempFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace vantage::test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantage-test-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so pattern is the real path only afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With an error code a failed removal doesn't throw, which in a destructor would terminate the
    // process.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace vantage::test
