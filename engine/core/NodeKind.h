#pragma once
// The engine classes every walk of the tree asks about, each a bit of
// Node::kinds() set by the class's constructor. node_cast to one of them is a
// single test of that mask.
#include <cstdint>

namespace engine {

namespace NodeKind {
inline constexpr uint32_t kCanvasItem = 1u << 0;
inline constexpr uint32_t kNode2D = 1u << 1;
inline constexpr uint32_t kControl = 1u << 2;
inline constexpr uint32_t kCanvasLayer = 1u << 3;
inline constexpr uint32_t kCollisionObject = 1u << 4;
inline constexpr uint32_t kTouchControl = 1u << 5;
}  // namespace NodeKind

// The bit of a class that has one; 0 for the others (they are found through
// the class registry instead).
template <class T>
struct NodeKindOf {
    static constexpr uint32_t value = 0;
};

}  // namespace engine
