#pragma once
// Reads an animation player's animations from scene data (the format is told
// in AnimationPlayer.h) and expands templates. Faults are collected, never thrown.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Variant.h"

namespace engine {

class AnimationReader final {
public:
    static std::vector<Animation> read(const VariantList& data, std::vector<std::string>& errors);
};

}  // namespace engine
