/*
 * Answers two questions about background music from one constant table: which family a scene
 * belongs to, and which file a track name stands for. Both look-ups walk the families in order and
 * take the first match. A scene name leads to a family with its track list, while a track name is
 * searched across the families whatever the scene. Nothing here changes at run time, so there is
 * no set-up call to make first.
 */
#include "game/state/MusicFamily.h"

#include <algorithm>
#include <array>

#include "game/state/SceneNames.h"

namespace game {

namespace {
constexpr std::string_view kTownScenes[] = {scenes::kTulvarMap.name};
constexpr std::string_view kFightScenes[] = {
    scenes::kDefaultEnemyArena.name, scenes::kTrainingArena.name, scenes::kBullingEnemyArena.name,
    scenes::kVarkonEnemyArena.name};
constexpr std::string_view kShopScenes[] = {scenes::kShop.name};
constexpr std::string_view kCafeScenes[] = {scenes::kCafeShop.name};

constexpr MusicTrack kTownTracks[] = {
    {"DefaultMapTheme1", "music/GeneralTheme1.ogg"},
    {"DefaultMapTheme2", "music/GeneralTheme2.ogg"},
    {"DefaultMapTheme3", "music/GeneralTheme3.ogg"},
    {"DefaultMapTheme4", "music/GeneralTheme4.ogg"},
    {"DefaultMapTheme5", "music/GeneralTheme5.ogg"},
    {"DefaultMapTheme6", "music/GeneralTheme6.ogg"},
    {"DefaultMapTheme7", "music/GeneralTheme7.ogg"},
    {"DefaultMapTheme8", "music/GeneralTheme8.ogg"},
    {"DefaultMapTheme9", "music/GeneralTheme9.ogg"},
};
constexpr MusicTrack kFightTracks[] = {
    {"FightingMapTheme1", "music/FightingTheme1.ogg"},
    {"FightingMapTheme2", "music/FightingTheme2.ogg"},
    {"FightingMapTheme3", "music/FightingTheme3.ogg"},
    {"FightingMapTheme4", "music/FightingTheme4.ogg"},
    {"FightingMapTheme5", "music/FightingTheme5.ogg"},
};
constexpr MusicTrack kShopTracks[] = {{"ShopTheme1", "music/CafeTheme1.ogg"}};
constexpr MusicTrack kCafeTracks[] = {{"CafeTheme1", "music/FerratThemeMusic.ogg"}};

// The families hold only spans over the arrays above, which therefore need static storage. A scene
// listed in two families would always get the earlier one.
constexpr std::array<MusicFamily, 4> kFamilies{{
    {kTownScenes, kTownTracks},
    {kFightScenes, kFightTracks},
    {kShopScenes, kShopTracks},
    {kCafeScenes, kCafeTracks},
}};
}  // namespace

// The pointer leads into the static table, so it stays valid for the whole run and must not be
// freed; null means the scene selects no music.
const MusicFamily* MusicFamily::for_scene(std::string_view scene_name) {
    for (const auto& f : kFamilies)
        if (std::find(f.scenes.begin(), f.scenes.end(), scene_name) != f.scenes.end()) return &f;
    return nullptr;
}

// Track names must differ across families, since the first match wins: "FightingMapTheme3" is
// compared with the nine town tracks before it is found.
std::optional<MusicTrack> MusicFamily::track(std::string_view name) {
    for (const auto& f : kFamilies)
        for (const auto& t : f.tracks)
            if (t.name == name) return t;
    return std::nullopt;
}

}  // namespace game
