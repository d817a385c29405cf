/*
 * Tries random names under the system's temporary folder until it creates one.
 */
#include "tests/support/TempDir.h"

#include <random>
#include <string>

namespace test {

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("tulvar-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::error_code ec;
        // False for a name that is already there, so an existing folder is never taken over.
        if (std::filesystem::create_directory(path_, ec)) break;
    }
}

TempDir::~TempDir() {
    // With an error code a failed removal is ignored instead of throwing from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace test
