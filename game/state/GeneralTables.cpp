// The fixed tables built at start-up: items, shop, cafe, enemies, tutorial, donors.
#include "engine/scene/DataFile.h"
#include "game/state/General.h"

namespace game {

namespace {

// Copies each row out, so the result doesn't depend on the loaded file's data; row order is kept.
std::vector<engine::Dict> records(const engine::Variant& list) {
    std::vector<engine::Dict> out;
    out.reserve(list.as_list().size());
    for (const engine::Variant& row : list.as_list()) out.push_back(row.as_dict());
    return out;
}

const engine::Variant& items_data() {
    return engine::DataFile::load("data/items.json");
}

struct EnemyStats {
    int64_t hp;
    int64_t attack_count;
    double rage;
};
// By the enemy's exported id - 1: regular enemy, training dummy, bully, boss.
constexpr EnemyStats kEnemies[] = {{75, 3, 1.5}, {999999999, 0, 0}, {30, 2, 1}, {300, 11, 3.5}};

}  // namespace

// Assigns the whole list, as the shop and cafe loaders do, so a repeated call replaces the rows
// instead of doubling them.
void General::items_all_add() {
    items_all_shop = records(items_data().as_dict().get("catalogue"));
}

void General::items_shop_add() {
    items_shop = records(items_data().as_dict().get("shop"));
}

void General::items_cafe_add() {
    cafe_shop = records(items_data().as_dict().get("cafe"));
}

// Appends in table order, which puts the enemy with id 3 at index 2 only if the list was empty
// before; a second call would add the four again.
void General::enemy_add() {
    for (const EnemyStats& e : kEnemies)
        enemy_list.push_back(
            engine::Dict{{"HP", e.hp}, {"ATTACK_COUNT", e.attack_count}, {"RAGE", e.rage}});
}

void General::tutorials_add() {
    for (const engine::Variant& row : engine::DataFile::load("data/tutorial.json").as_list())
        tutorial_general_add(row.as_dict().get("ID").as_real(),
                             row.as_dict().get("Text").as_string());
}

void General::tutorial_general_add(double id, const std::string& text) {
    tutorial_array.push_back(engine::Dict{{"ID", id}, {"Text", text}});
}

// Gives the position in tutorial_array, not the id, and the first one if an id occurs twice; -1
// when none matches, so check it before indexing.
int64_t General::check_tutorial_array(double id) const {
    for (size_t i = 0; i < tutorial_array.size(); ++i)
        if (tutorial_array[i].get("ID") == engine::Variant(id)) return int64_t(i);
    return -1;
}

void General::add_thanks() {
    auto donors = records(engine::DataFile::load("data/donors.json"));
    thanks_array.insert(thanks_array.end(), donors.begin(), donors.end());
    // Copied after the insert so that the copy holds the donors too. The insert appends, so a
    // second call would list them twice in both arrays.
    thanks_copy_array = thanks_array;
}

}  // namespace game
