/*
 * Ties a node's draw order to its sensor: entering an area of "YSortGroup" sets `z_index` to -3,
 * leaving one sets it to 3. Until the first such contact the scene's own value stands.
 */
#include "game/player/effects/YSortDepth.h"

#include "engine/physics/Area.h"

namespace game {

namespace {

constexpr int kUnderYSort = -3;
constexpr int kAboveYSort = 3;

bool ysort_area(const engine::Node* a) {
    return a && a->is_in_group("YSortGroup");
}

}  // namespace

void follow_ysort_areas(engine::Node2D& self, engine::Area& sensor) {
    engine::Node2D* s = &self;
    sensor.area_entered.connect(s, [s](engine::Node* a) {
        if (ysort_area(a)) s->z_index = kUnderYSort;
    });
    sensor.area_exited.connect(s, [s](engine::Node* a) {
        if (ysort_area(a)) s->z_index = kAboveYSort;
    });
}

}  // namespace game
