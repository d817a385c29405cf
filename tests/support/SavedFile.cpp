/*
 * Waits for the pending saves, then reads the save file whole as raw bytes; a file that cannot be
 * opened gives an empty string.
 */
#include "tests/support/SavedFile.h"

#include <fstream>
#include <sstream>

#include "game/state/General.h"

namespace test {

std::string saved_file(game::General& g, const std::filesystem::path& data_dir) {
    g.wait_for_saves();
    std::ifstream in(data_dir / "GENERAL.save", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace test
