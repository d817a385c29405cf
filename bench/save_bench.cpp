// One save_save of a well-played game: a full inventory, 20 active quests and
// the achievement table, written to a real folder.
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

void BM_SaveSave(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("tulvar-save-bench-" + std::to_string(std::random_device{}()));
    engine::DataDir::set(dir);
    {
        engine::SceneTree tree;
        game::boot(tree);
        tree.step();
        game::General& g = *game::General::find(tree);
        for (size_t i = 0; i < g.items_inventory.size(); ++i)
            g.items_inventory[i] = {float(i % 31 + 1), float(i + 1)};
        for (int n = 0; n < 20; ++n) g.quests.push_back(quest(n));
        for (int n = 0; n < 20; ++n) g.complete_quests.push_back(engine::Variant(3 + n * 0.1));
        for (auto _ : state) g.save_save();
        state.counters["bytes"] = double(std::filesystem::file_size(g.saves_file));
        state.counters["rows"] = double(g.acvivements.size());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveSave)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
