// save_money FILE: prints the money a save file holds, as the game reads it;
// exits 1 when there is no such file.
#include <cstdio>
#include <filesystem>

#include "game/state/General.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_money FILE\n");
        return 2;
    }
    if (!std::filesystem::is_regular_file(argv[1])) {
        std::fprintf(stderr, "save_money: no file %s\n", argv[1]);
        return 1;
    }
    game::General g;
    g.saves_file = argv[1];
    g.load_save();
    std::printf("%lld\n", static_cast<long long>(g.money));
    return 0;
}
