#pragma once
// What the game has put on disk as its save, once every pending write is done.
#include <filesystem>
#include <string>

namespace game {
class General;
}

namespace test {

std::string saved_file(game::General& g, const std::filesystem::path& data_dir);

}  // namespace test
