#pragma once
// The game booted headless on an empty data folder, its General, and the
// save file read and written value by value.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/io/ValueReader.h"
#include "engine/io/ValueWriter.h"
#include "engine/scene/SceneLibrary.h"
#include "game/state/General.h"
#include "tests/support/GameHarness.h"

namespace engine {
// Readable values in test failures.
inline void PrintTo(const Variant& v, std::ostream* os) {
    *os << v.to_string();
}
}  // namespace engine

namespace test {

using engine::Dict;
using engine::Variant;
using engine::VariantList;
using engine::Vec2;

inline constexpr size_t kSavedValues = 43;

inline std::string read_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline engine::VariantList decode_values(std::string bytes) {
    engine::ValueReader r(std::move(bytes));
    engine::VariantList out;
    while (auto v = r.next()) out.push_back(*v);
    return out;
}

inline void write_bytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline void write_values(const std::filesystem::path& p, const engine::VariantList& values) {
    engine::ValueWriter w;
    for (const auto& v : values) w.write(v);
    write_bytes(p, w.bytes());
}

class StateTest : public ::testing::Test {
protected:
    // The file as the game has left it, once its pending saves are written.
    std::filesystem::path save_path() const {
        g.wait_for_saves();
        return h.data_dir() / "GENERAL.save";
    }
    engine::VariantList values_on_disk() const { return decode_values(read_bytes(save_path())); }
    // The values General would save now.
    engine::VariantList values_now() const { return decode_values(g.encode_save()); }
    // Puts a file holding `values` in place and loads it.
    void load_values(const engine::VariantList& values) {
        write_values(save_path(), values);
        g.load_save();
    }
    void enter_scene(const std::string& name) {
        h.tree().set_current_scene(std::make_unique<engine::Node>(name));
        h.step();
    }
    // A scene of tests/assets/scenes/Test/ (TulvarMap, Street: each with a GUI).
    engine::Node* enter_test_scene(const std::string& name) {
        auto scene = engine::SceneLibrary::instantiate("Test/" + name);
        EXPECT_TRUE(scene) << name;
        engine::Node* s = h.tree().set_current_scene(std::move(scene));
        h.step();
        return s;
    }

    GameHarness h;
    game::General& g = *game::General::find(h.tree());
};

}  // namespace test
