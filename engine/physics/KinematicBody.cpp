/*
 * Moves a body in short steps and pushes it out of static walls. Both public moves go through
 * slide, which gathers the wall shapes and the body's own shapes once, then tracks a running
 * offset from the start position. The node's position is written only after the last step, so the
 * shapes are shifted by that offset instead of being read again. walls_ and own_ are scratch
 * lists, refilled on every call.
 */
#include "engine/physics/KinematicBody.h"

#include <cmath>

#include "engine/core/SceneTree.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Moves are cut into steps no longer than this, so a fast body cannot pass
// through a thin wall within one tick.
constexpr float kMaxStep = 4.0f;
// Push-outs per step; a corner needs two.
constexpr int kMaxPushes = 4;
}  // namespace

ENGINE_REGISTER(KinematicBody) {
    cls.method("move_and_slide", &KinematicBody::move_and_slide);
}

Vec2 KinematicBody::move_and_slide(Vec2 velocity) {
    slide(velocity * float(SceneTree::kTickSeconds), velocity);
    return velocity;
}

void KinematicBody::slide_to(Vec2 target) {
    Vec2 velocity = target - global_position();
    // The summed steps can miss the target by rounding, so a move that met no wall writes the
    // point itself.
    if (!slide(target - global_position(), velocity)) set_global_position(target);
}

bool KinematicBody::slide(Vec2 motion, Vec2& velocity) {
    bool met = false;
    walls_.clear();
    own_.clear();
    const Vec2 start = global_position();
    if (world()) world()->blocking_shapes(collision_mask, walls_);
    for (const CollisionShape* s : shapes())
        if (!s->disabled) own_.push_back(s->world_shape());
    if (walls_.empty() || own_.empty()) {
        set_global_position(start + motion);
        return false;
    }
    // At least one step, so zero motion is never divided by zero and still gets pushed out of a
    // wall. A motion 10 long gives ceil(10 / 4) = 3 steps.
    int steps = std::max(1, int(std::ceil(motion.length() / kMaxStep)));
    Vec2 step = motion / float(steps);
    Vec2 offset;
    auto shifted = [](ConvexShape s, Vec2 by) {
        for (int i = 0; i < s.count; ++i) s.points[i] += by;
        s.min += by;
        s.max += by;
        return s;
    };
    for (int i = 0; i < steps; ++i) {
        offset += step;
        for (int push = 0; push < kMaxPushes; ++push) {
            Vec2 deepest;
            for (const ConvexShape& own : own_) {
                ConvexShape moved = shifted(own, offset);
                for (const ConvexShape& wall : walls_) {
                    auto out = moved.separation_from(wall);
                    // Only the longest push is applied before testing again, as it may clear the
                    // other walls too.
                    if (out && out->length_squared() > deepest.length_squared()) deepest = *out;
                }
            }
            if (deepest.length_squared() == 0.0f) break;
            met = true;
            offset += deepest;
            Vec2 n = deepest.normalized();
            // A step of (3, 2) against the normal (0, -1) has dot -2 and becomes (3, 0): the part
            // along the wall stays.
            if (float into = step.dot(n); into < 0.0f) step -= n * into;
            if (float into = velocity.dot(n); into < 0.0f) velocity -= n * into;
        }
    }
    set_global_position(start + offset);
    return met;
}

}  // namespace engine
