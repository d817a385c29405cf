// A save of a well-played game (a full inventory, 20 active quests and the
// achievement table) to a real folder: what the tick pays for save_save, which
// hands the encoded save to the writer thread (target under 0.1 ms), and how
// long a save takes until it is durable on the disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/SceneTree.h"
#include "engine/io/DataDir.h"
#include "game/GameBoot.h"
#include "game/state/General.h"

namespace {

engine::Dict quest(int n) {
    using engine::VariantList;
    using engine::Vec2;
    return engine::Dict{{"AUTHOR", "Pellam"},
                        {"ID", 2 + n * 0.05},
                        {"NAME", "Quest " + std::to_string(n)},
                        {"TREBOVANIA", VariantList{Vec2{11, 5}, Vec2{7, 8}}},
                        {"REWARD", VariantList{Vec2{9, 1}}},
                        {"IDNAME", n},
                        {"STAND_TREBOVANIA", "GarrowinAct1"},
                        {"RUS_NAME", "Гвозди для коллекционера"},
                        {"RUS_AUTHOR", "Пеллам"},
                        {"RUS_STAND_TREB", "Garrowin Act 1"},
                        {"LAST_ETAP?", false},
                        {"TECNIC", ""},
                        {"TECNIC_RUS", ""},
                        {"CUSTOM_TREB", "Заплатить 10000$"},
                        {"CUSTOM_REW", ""}};
}

// A booted game in a folder of its own, played well, for as long as it lives.
class PlayedGame final {
public:
    PlayedGame()
        : dir_(std::filesystem::temp_directory_path() /
               ("tulvar-save-bench-" + std::to_string(std::random_device{}()))) {
        engine::DataDir::set(dir_);
        game::boot(tree_);
        tree_.step();
        game::General& g = general();
        for (size_t i = 0; i < g.items_inventory.size(); ++i)
            g.items_inventory[i] = {float(i % 31 + 1), float(i + 1)};
        for (int n = 0; n < 20; ++n) g.quests.push_back(quest(n));
        for (int n = 0; n < 20; ++n) g.complete_quests.push_back(engine::Variant(3 + n * 0.1));
    }
    ~PlayedGame() {
        general().wait_for_saves();
        std::filesystem::remove_all(dir_);
    }
    game::General& general() { return *game::General::find(tree_); }
    void count(benchmark::State& state) {
        general().wait_for_saves();
        state.counters["bytes"] = double(std::filesystem::file_size(general().saves_file));
        state.counters["rows"] = double(general().acvivements.size());
    }

private:
    std::filesystem::path dir_;
    engine::SceneTree tree_;
};

// The tick's share: the writer thread keeps only the newest pending save, so
// the disk never holds the tick up.
void BM_SaveSave(benchmark::State& state) {
    PlayedGame game;
    game::General& g = game.general();
    for (auto _ : state) g.save_save();
    game.count(state);
}
BENCHMARK(BM_SaveSave)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// From save_save until the save is on the disk: written, synced, renamed and
// the folder synced.
void BM_SaveDurable(benchmark::State& state) {
    PlayedGame game;
    game::General& g = game.general();
    for (auto _ : state) {
        g.save_save();
        g.wait_for_saves();
    }
    game.count(state);
}
BENCHMARK(BM_SaveDurable)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
