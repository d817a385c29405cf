// The player stand-in answers every ability handler a button may call, and
// writes each call down like its other methods.
#include <iterator>
#include <string_view>
#include <utility>

#include "tests/game/fight_ui/CallRecorder.h"

namespace test {

namespace {

// An entry's index ties the bound method name to the text noted on a call. The number of bindings
// comes from std::size, so a new handler needs only a new line here.
constexpr std::string_view kHandlers[] = {
    "knife_kv",
    "barrage_kv_attack",
    "barrage_ob_attack",
    "ob_pinnox_go",
    "health_up_pb_activate",
    "barrage_pb_attack",
    "pb_tree_spawn",
    "tea_go",
    "spin_nail_go",
    "garrowin2_hole_go",
    "garrowin_3_hole_go",
    "garrowin_3_bd_go",
    "mundrel_glush_go",
    "barrage_m1_attack",
    "mundrel_fire_go",
    "mundrel_ice_go",
    "mundrel_wind_go",
    "chop_attack_dm",
    "bubble_brs",
    "ostravel_bubble_brs_start",
    "ostravel_bubble_brs",
    "barrage_brs_attack",
    "cv_bomb_go",
    "kaboom_cv_enemy",
    "coin_cv_go",
    "grv_cv_go",
    "barrage_obkv_attack",
    "obkv_balls_attack",
    "zabble_pf_go",
    "cringe_pf_go",
    "tessivar_kv",
    "tessivar_ob",
    "tessivar_pf",
    "time_erase_dm",
    "sorvane_vfx_spawn",
};

// The index is a template argument, so each name gets a function of its own and needs nothing
// passed at run time: record<0> notes "knife_kv".
template <size_t I>
void record(CallRecorder& r) {
    r.note(std::string(kHandlers[I]));
}

// The fold over the comma operator makes one cls.method call per index, from first to last.
template <size_t... I>
void bind_all(engine::ClassBuilder<CallRecorder>& cls, std::index_sequence<I...>) {
    (cls.method(std::string(kHandlers[I]), &record<I>), ...);
}

}  // namespace

ENGINE_EXTEND(CallRecorder, AbilityHandlers) {
    bind_all(cls, std::make_index_sequence<std::size(kHandlers)>{});
}

}  // namespace test
