/*
 * Turns a Zezid name and the creator's flags into the look, damage group and start sound of one
 * shot. The chooser is a ladder of tests where the first match returns, so a row relies on what
 * the rows above it have ruled out. Nail rows go through a helper that fills in the shared sound
 * and the nail mark, while drawn rows take their look or number from the caller's random source.
 */
#include "game/player/projectiles/BulletKind.h"

#include <array>

#include "game/player/DamageGroup.h"

namespace game {

namespace {

namespace dg = damage_group;

constexpr std::string_view kNailSound = "GarrowinNail";

BulletKind nail(std::string animation, std::string_view group) {
    return {std::move(animation), group, kNailSound, {}, true};
}

// Looks drawn evenly from a list; Act 2 has two chances in three for the plain
// nail, Act 3 even chances.
template <size_t N>
BulletKind random_nail(const std::array<std::string_view, N>& looks, engine::Random& random) {
    // Both ends of the draw count, hence N - 1. From the three-look list, 2 gives GarrowinAct2Idle
    // with GoldNail, while 0 and 1 give GarrowinAct1Idle with DefaultNail.
    const std::string look(looks[size_t(random.randi_range(0, int64_t(N) - 1))]);
    BulletKind k = nail(look + "Idle", look == "GarrowinAct2" ? dg::GoldNail : dg::DefaultNail);
    k.nail_look = look;
    return k;
}

BulletKind echo_shot(engine::Random& random) {
    static constexpr std::array<std::string_view, 5> kEchoGroups{
        dg::Mundrel1t1, dg::Mundrel1t2, dg::Mundrel1t3, dg::Mundrel1t4, dg::Mundrel1t5};
    const int64_t n = random.randi_range(1, 5);
    // The looks are numbered from 1 and the array from 0: n = 3 pairs MundrelAct1Idle3 with
    // Mundrel1t3.
    return {"MundrelAct1Idle" + std::to_string(n), kEchoGroups[size_t(n - 1)], {}, {}, false};
}

}  // namespace

BulletKind choose_bullet_kind(std::string_view stand, const BulletFlags& f,
                              engine::Random& random) {
    const std::string s(stand);
    const bool three = f.is_dop_attack_three;
    const bool second = f.is_dop_attack_second;
    const bool strong = f.is_attack_strength;
    const bool mundrel = stand == "MundrelAct1" || stand == "MundrelAct2";
    if (stand == "GarrowinAct1" && !three) return nail("GarrowinAct1Idle", dg::DefaultNail);
    if (stand == "GarrowinAct2" && !three)
        return random_nail(
            std::array<std::string_view, 3>{"GarrowinAct1", "GarrowinAct1", "GarrowinAct2"},
            random);
    if (stand == "GarrowinAct3" && !three && !second)
        return random_nail(std::array<std::string_view, 4>{"GarrowinAct1", "GarrowinAct1",
                                                           "GarrowinAct2", "GarrowinAct2"},
                           random);
    // Both Mundrel acts share this row, and echo_shot uses the Act 1 looks for either.
    if (mundrel && !second && !strong) return echo_shot(random);
    if (stand == "MundrelAct1" && second && !strong)
        return {s + "IdleSecondAttack", dg::SecondDopMundrelAct1, {}, {}, false};
    if (mundrel && !second && strong)
        return {"MundrelAct1IdleBigAttack", dg::MundrelBigAttack, {}, {}, false};
    if (stand == "Kelvane") return {s + "Idle", dg::KnifeKV, "KnifeKelvane", {}, false};
    if (stand == "OBKV") return {s + "Idle", dg::OBKVBalls, "OBKVBalls", {}, false};
    if (stand == "Brisolde") {
        // The id goes straight into the look's name, so 1 gives Brisolde1Idle; only 2 changes the
        // group and sound.
        const bool charged = f.bubble_id == 2;
        return {s + std::to_string(f.bubble_id) + "Idle",
                charged ? dg::BubbleOstravel : dg::BubbleEyes,
                charged ? "Ostravel" : "Bubble",
                {},
                false};
    }
    if ((stand == "GarrowinAct1" || stand == "GarrowinAct2") && three)
        return nail(s + "IdleBigAttack", dg::SpinNail);
    // Tested before the second-attack row, so with both flags set the big attack wins.
    if (stand == "GarrowinAct3" && three) return nail(s + "IdleBigAttack", dg::NailBDGarrowin3);
    if (stand == "GarrowinAct3" && second) return nail("GarrowinAct1Idle", dg::HoleGarrowin3Nail);
    return {};
}

}  // namespace game
