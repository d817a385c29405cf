#pragma once
// The fights the town offers: for each enemy standing in the town, the record
// the talk entry writes into General's enemy_collision_stats, which the offer
// panel and the win screen read.
#include <string_view>

#include "engine/core/Variant.h"

namespace game {

// The record of the fight named `name` ("DefaultEnemy", "BullingEnemy",
// "VarkonEnemy"); an empty dictionary for any other name.
engine::Dict fight_offer_record(std::string_view name);

}  // namespace game
