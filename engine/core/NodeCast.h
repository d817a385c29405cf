#pragma once
// A node as one of its registered classes, or null, without dynamic_cast:
// the engine's hot classes by their bit of Node::kinds() (NodeKind.h), any
// other by the class registry's chain of bases (a few pointer compares). A
// class is found only as what it registers (ENGINE_CLASS).
#include <type_traits>

#include "engine/core/Node.h"
#include "engine/core/NodeKind.h"

namespace engine {

template <class T>
T* node_cast(Node* n) {
    static_assert(std::is_base_of_v<Node, T>);
    if (!n) return nullptr;
    if constexpr (NodeKindOf<T>::value != 0) {
        return (n->kinds() & NodeKindOf<T>::value) ? static_cast<T*>(n) : nullptr;
    } else {
        return n->class_info().is_a(T::static_class_info()) ? static_cast<T*>(n) : nullptr;
    }
}

template <class T>
const T* node_cast(const Node* n) {
    return node_cast<T>(const_cast<Node*>(n));
}

}  // namespace engine
