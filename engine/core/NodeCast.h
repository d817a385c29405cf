#pragma once
// A node as one of its registered classes, or null: answered by the class
// registry's chain of bases, so it costs a few pointer compares and no
// dynamic_cast. A class is found only as what it registers (ENGINE_CLASS).
#include <type_traits>

#include "engine/core/Node.h"

namespace engine {

template <class T>
T* node_cast(Node* n) {
    static_assert(std::is_base_of_v<Node, T>);
    return n && n->class_info().is_a(T::static_class_info()) ? static_cast<T*>(n) : nullptr;
}

template <class T>
const T* node_cast(const Node* n) {
    return node_cast<T>(const_cast<Node*>(n));
}

}  // namespace engine
