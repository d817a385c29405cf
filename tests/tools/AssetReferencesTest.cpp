// Every texture and sound that a scene file or the game's code names by path
// exists once the build has generated its assets. Code names them by their
// full path from an asset root ("textures/items/Sword.png").
#include <gtest/gtest.h>

#include <regex>

#include <nlohmann/json.hpp>

#include "engine/io/TextFile.h"
#include "engine/scene/AssetPaths.h"

namespace test {
namespace {

const std::filesystem::path kSource = TULVAR_SOURCE_DIR;

// Goes by the ending alone, in any letter case: "a/b.PNG" counts, "a.png.txt" does not.
bool names_an_asset(const std::string& s) {
    static const std::regex kAsset(R"(.*\.(png|ogg|mp3|wav)$)", std::regex::icase);
    return std::regex_match(s, kAsset);
}

// Visits strings at any depth of arrays and objects. Iterating an object gives its values, so keys
// are not tested; a path named twice is collected twice.
void collect(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_string() && names_an_asset(j.get<std::string>())) out.push_back(j.get<std::string>());
    if (j.is_structured())
        for (const auto& v : j) collect(v, out);
}

// Calls f(path, text) for each regular file under `dir`, subfolders included, whose extension is
// listed with its dot and in the same case, and returns how many there were. An unreadable file
// fails the test but still reaches f, as empty text.
template <class F>
size_t each_file(const std::filesystem::path& dir, const std::vector<std::string>& extensions,
                 F f) {
    size_t n = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        const auto ext = e.path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
        auto text = engine::read_text_file(e.path());
        EXPECT_TRUE(text) << e.path();
        f(e.path(), text.value_or(""));
        ++n;
    }
    return n;
}

TEST(AssetReferences, EveryPathNamedByAScene) {
    const size_t scenes = each_file(
        kSource / "assets/scenes", {".json"}, [](const auto& file, const std::string& text) {
            // The false turns exceptions off, so broken JSON comes back as a discarded value. The
            // ASSERT then leaves only this lambda, and the remaining scenes are still checked.
            auto doc = nlohmann::json::parse(text, nullptr, false);
            ASSERT_FALSE(doc.is_discarded()) << file;
            std::vector<std::string> paths;
            collect(doc, paths);
            for (const auto& p : paths)
                EXPECT_TRUE(engine::AssetPaths::exists(p)) << file << " names " << p;
        });
    // Keeps the test from passing because it found no scenes.
    EXPECT_GT(scenes, 0u);
}

TEST(AssetReferences, EveryPathNamedByTheGamesCode) {
    // A quoted text with no escape or line break, ending in an asset extension right before the
    // closing quote; group 1 is the path without its quotes. The pattern itself contains a bracket
    // followed by a quote, hence the raw string's `re` delimiter.
    static const std::regex kLiteral(R"re("([^"\\\n]*\.(png|ogg|mp3|wav))")re", std::regex::icase);
    each_file(kSource / "game", {".cpp", ".h"}, [](const auto& file, const std::string& text) {
        // The source is searched as plain text, so a quoted path inside a comment must exist too.
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kLiteral);
             it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(engine::AssetPaths::exists((*it)[1].str()))
                << file << " names " << (*it)[1].str();
    });
}

}  // namespace
}  // namespace test
