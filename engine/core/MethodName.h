#pragma once
// A method called by name, with the classes expected to answer it; declared
// once as a constant beside the caller (see Names.h). A target that lacks the
// method does nothing, as every call by name does.
#include <initializer_list>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/NameRegistry.h"
#include "engine/core/Node.h"

namespace engine {

class MethodName final {
public:
    MethodName(std::string_view method, std::initializer_list<std::string_view> answered_by,
               std::source_location where = std::source_location::current());

    template <class... A>
    Variant operator()(Node* target, A&&... args) const {
        return call(target, name_, std::forward<A>(args)...);
    }
    bool answered_by(const Node* target) const { return target && target->has_method(name_); }
    std::string_view name() const { return name_; }

private:
    std::string_view name_;
};

}  // namespace engine
