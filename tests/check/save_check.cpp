// save_check FILE: exits 0 when FILE is a whole save as the game writes it:
// exactly its 43 values, none damaged or of the wrong kind (loading it and
// saving again gives the same bytes), else 1.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/io/ValueReader.h"
#include "game/state/General.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_check FILE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string bytes = s.str();

    engine::ValueReader reader(bytes);
    int values = 0;
    while (reader.next()) ++values;
    if (reader.damaged() || values != 43) {
        std::fprintf(stderr, "save_check: %d whole values%s\n", values,
                     reader.damaged() ? ", then damage" : "");
        return 1;
    }
    game::General g;
    g.saves_file = argv[1];
    g.load_save();
    // The reload's repair turns 10 experience points into a level; a file the
    // game just wrote holds fewer unless it was written in the training arena.
    if (g.encode_save() != bytes) {
        std::fprintf(stderr, "save_check: some value is not what the game writes\n");
        return 1;
    }
    return 0;
}
