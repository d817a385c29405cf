#pragma once
// The per-tick callbacks a node class may override, as bits: the tree's
// passes visit only the nodes whose class overrides the pass's callback, so a
// tree of mostly plain sprites and shapes costs a pass little.
#include <cstdint>
#include <type_traits>

namespace engine {

class Node;
struct InputEvent;

namespace NodeCallback {
inline constexpr uint32_t kPhysics = 1u << 0;
inline constexpr uint32_t kProcess = 1u << 1;
inline constexpr uint32_t kInput = 1u << 2;
inline constexpr uint32_t kEvery = kPhysics | kProcess | kInput;

// From the types of `&Type::physics_process`, `&Type::process` and
// `&Type::input`: a member Type does not override still names Node's own.
template <class Physics, class Process, class Input>
constexpr uint32_t overridden() {
    return (std::is_same_v<Physics, void (Node::*)(double)> ? 0 : kPhysics) |
           (std::is_same_v<Process, void (Node::*)(double)> ? 0 : kProcess) |
           (std::is_same_v<Input, void (Node::*)(const InputEvent&)> ? 0 : kInput);
}
}  // namespace NodeCallback

}  // namespace engine
