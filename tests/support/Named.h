#pragma once
// Makes a child node of a given type and name (engine nodes take no name in
// their constructors).
#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace test {

template <class T>
T* named(engine::Node* parent, const std::string& name) {
    auto* n = parent->make_child<T>();
    n->set_name(name);
    return n;
}

template <class T>
std::unique_ptr<T> named(const std::string& name) {
    auto n = std::make_unique<T>();
    n->set_name(name);
    return n;
}

}  // namespace test
