#pragma once
// A test's call by name. A call by name to a method that does not exist does
// nothing, so a test driving a renamed method would pass without testing
// anything; here the missing method fails the test, by its name.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "engine/core/Node.h"

namespace test {

template <class... A>
engine::Variant call_existing(engine::Node* target, std::string_view method, A&&... args) {
    if (!target) {
        ADD_FAILURE() << "no node to call '" << method << "' on";
        return {};
    }
    if (!target->has_method(method)) {
        ADD_FAILURE() << target->class_name() << " has no method '" << method << "'";
        return {};
    }
    return engine::call(target, method, std::forward<A>(args)...);
}

}  // namespace test
