/*
 * Looks an enemy's name up in a fixed table and builds a fresh dictionary from the matching row,
 * so a caller may change its copy freely.
 */
#include "game/town/FightOfferRecord.h"

#include <array>
#include <cstdint>
#include <string>

namespace game {

namespace {

struct Offer {
    const char* name;
    const char* name_rus;
    double dmg, hp, def, id, rage;
    const char* reward_text;
    // One RewardEntry (ItemIndex, count, chance in percent); count 0 for none.
    int64_t reward_item, reward_count, reward_chance;
};

constexpr std::array<Offer, 3> kOffers{{
    {"DefaultEnemy", "враг", 4, 75, 20, 0, 1.5, "+5000$", 0, 0, 0},
    {"BullingEnemy", "хулиган", 3, 30, 10, 0, 1, "+1000$", 26, 1, 30},
    {"VarkonEnemy", "варкон", 10, 300, 30, 3, 3, "+25000$", 29, 1, 10},
}};

}  // namespace

engine::Dict fight_offer_record(std::string_view name) {
    for (const Offer& o : kOffers) {
        if (name != o.name) continue;
        engine::VariantList rewards;
        // BullingEnemy yields the single entry {26, 1, 30}: one of item 26 at 30 percent.
        // DefaultEnemy has count 0, so its FULL_REWARD is present but empty.
        if (o.reward_count > 0)
            rewards.push_back(
                engine::Vec3{float(o.reward_item), float(o.reward_count), float(o.reward_chance)});
        // Readers find the same eleven keys for every offer. ID is held as a double like the other
        // numbers.
        return engine::Dict{{"NAME", std::string(o.name)},
                            {"NAMERUS", std::string(o.name_rus)},
                            {"DMG", o.dmg},
                            {"HP", o.hp},
                            {"DEF", o.def},
                            {"ID", o.id},
                            {"OSOBENNOSTI", std::string()},
                            {"OSOBENNOSTIRUS", std::string()},
                            {"RAGE", o.rage},
                            {"REWARD_TEXT", std::string(o.reward_text)},
                            {"FULL_REWARD", rewards}};
    }
    // The comparison is exact, so "defaultenemy" ends here too.
    return {};
}

}  // namespace game
