/*
 * Answers look-ups by walking from a class up its base_ links until a match or the null above the
 * root. The nearest class wins, so a derived class's entry hides a base's entry of the same name.
 */
#include "engine/core/ClassInfo.h"

#include "engine/core/Node.h"

namespace engine {

bool ClassInfo::is_a(std::string_view class_name) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (c->name_ == class_name) return true;
    return false;
}

// Compares addresses, which works because ClassDB keeps a single ClassInfo per name.
bool ClassInfo::is_a(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (c == &other) return true;
    return false;
}

// The factory is not looked up in the bases: a class without its own, such as an abstract one,
// gives null.
std::unique_ptr<Node> ClassInfo::create() const {
    return factory_ ? factory_() : nullptr;
}

const PropertyInfo* ClassInfo::property(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->base_) {
        auto it = c->properties_.find(name);
        if (it != c->properties_.end()) return &it->second;
    }
    return nullptr;
}

const MethodInfo* ClassInfo::method(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->base_) {
        auto it = c->methods_.find(name);
        if (it != c->methods_.end()) return &it->second;
    }
    return nullptr;
}

const SignalInfo* ClassInfo::signal(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->base_) {
        auto it = c->signals_.find(name);
        if (it != c->signals_.end()) return &it->second;
    }
    return nullptr;
}

}  // namespace engine
