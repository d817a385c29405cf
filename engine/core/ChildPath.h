#pragma once
// A path from a script's own node to a child it drives, with the class the
// child must be; declared once as a constant beside the script (see Names.h).
#include <source_location>
#include <string>
#include <string_view>

#include "engine/core/NameRegistry.h"
#include "engine/core/NodeCast.h"

namespace engine {

// Whether every node of the owner class has the child, or only some (a
// script shared by several scenes, a child only some of them carry).
enum class Presence { always, sometimes };

template <class Owner, class T>
class ChildPath final {
public:
    explicit ChildPath(std::string_view path, Presence presence = Presence::always,
                       std::source_location where = std::source_location::current())
        : path_(path) {
        DeclaredName n;
        n.kind = DeclaredName::Kind::child;
        n.text = std::string(path);
        n.owner = &Owner::static_class_info;
        n.type = &T::static_class_info;
        n.always = presence == Presence::always;
        n.where = NameRegistry::place(where);
        NameRegistry::declare(std::move(n));
    }

    // The child, or null when it is missing or of another class.
    T* in(const Owner& owner) const { return node_cast<T>(owner.get_node(path_)); }
    std::string_view path() const { return path_; }

private:
    std::string_view path_;
};

}  // namespace engine
