#pragma once
// The Zezid's sprite sheets under textures/StandsSheet, by stand_number 1 to
// 14, with their grids of frames (columns by rows). Every sheet holds the
// frames that StandAnimation shows, so no Zezid stands frozen on one picture.
#include <array>

namespace game {

struct StandSheet {
    const char* name;
    int hframes, vframes;
};

inline constexpr const char* kStandSheetFolder = "textures/StandsSheet/";

inline constexpr std::array<StandSheet, 14> kStandSheets{{
    {"KelvaneSheet", 4, 3},
    {"OmbriskSheet", 4, 3},
    {"PembSheet", 4, 3},
    {"GarrowinAct1Sheet", 4, 3},
    {"GarrowinAct2Sheet", 4, 3},
    {"MundrelAct1Sheet", 4, 3},
    {"MundrelAct0Sheet", 4, 3},
    {"DunmerrowSheet", 3, 3},
    {"GarrowinAct3Sheet", 4, 3},
    {"BrisoldeSheet", 4, 3},
    {"CorvessaSheet", 4, 3},
    {"MundrelAct2Sheet", 3, 3},
    {"OBKVSheet", 4, 3},
    {"PlonkarouFrobbinumSheet", 4, 3},
}};

}  // namespace game
