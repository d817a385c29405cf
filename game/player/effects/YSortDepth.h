#pragma once
// A shot or its flash passing a building: under it while its sensor overlaps
// the building's y-sort area, over it again once clear.
namespace engine {
class Area;
class Node2D;
}  // namespace engine

namespace game {

void follow_ysort_areas(engine::Node2D& self, engine::Area& sensor);

}  // namespace game
