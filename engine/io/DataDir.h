#pragma once
// The per-user data folder where the save file lives. Set once at start-up
// (from --data-dir or the platform's per-user folder); tests point it at a
// temporary folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class DataDir final {
public:
    static const std::filesystem::path& path();
    static void set(std::filesystem::path dir);
    // The platform's per-user folder for this game (created if missing).
    static std::filesystem::path platform_default();
    // The program's name for its per-user folder; set before the folder is first used.
    static void set_app_name(std::string name);
    // A file of the folder by its bare name; names with separators or ".." are refused.
    static std::filesystem::path file(std::string_view name);
};

}  // namespace engine
