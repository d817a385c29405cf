#pragma once
// A signal looked up by name, with the classes expected to carry it; declared
// once as a constant beside the code that connects to it (see Names.h).
#include <initializer_list>
#include <source_location>
#include <string_view>

#include "engine/core/Node.h"

namespace engine {

class SignalName final {
public:
    SignalName(std::string_view signal, std::initializer_list<std::string_view> emitted_by,
               std::source_location where = std::source_location::current());

    // The node's signal, or null when it has none of that name.
    Signal* of(Node* node) const { return node ? node->signal(name_) : nullptr; }
    std::string_view name() const { return name_; }

private:
    std::string_view name_;
};

}  // namespace engine
