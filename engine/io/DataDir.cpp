/*
 * Holds the data folder and the program's name in function-local statics, and falls back to the
 * platform's folder when path() finds none set.
 */
#include "engine/io/DataDir.h"

#include <SDL.h>

namespace engine {

namespace {
std::filesystem::path& current() {
    static std::filesystem::path p;
    return p;
}
std::string& app_name() {
    static std::string n = "app";
    return n;
}
}  // namespace

// Has no effect on path() once a folder is stored, since the default is worked out only while that
// is empty.
void DataDir::set_app_name(std::string name) {
    app_name() = std::move(name);
}

const std::filesystem::path& DataDir::path() {
    if (current().empty()) current() = platform_default();
    return current();
}

void DataDir::set(std::filesystem::path dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    current() = std::move(dir);
}

std::filesystem::path DataDir::platform_default() {
    std::filesystem::path out;
    if (char* p = SDL_GetPrefPath(app_name().c_str(), app_name().c_str())) {
        out = p;
        // SDL allocated this string, so SDL must free it once copied.
        SDL_free(p);
    } else {
        out = std::filesystem::temp_directory_path() / app_name();
        std::error_code ec;
        std::filesystem::create_directories(out, ec);
    }
    return out;
}

std::filesystem::path DataDir::file(std::string_view name) {
    // A refused name gives an empty path: "a/b" is refused, "a.b" is not.
    if (name.empty() || name.find('/') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || name == "." || name == "..")
        return {};
    return path() / std::string(name);
}

}  // namespace engine
