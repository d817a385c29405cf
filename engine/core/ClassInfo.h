/*
 * Describes a node class at run time through type-erased functions, stored by name, with a link to
 * the base class. ClassBuilder fills the tables at registration; callers then look up a name and
 * apply the function they get to a node. The functions ClassBuilder makes cast that node without a
 * check, so it must be of the class they were registered for or derived from it.
 */
#pragma once
// What the engine knows of a node class by name: how to make one, its exported
// fields, its callable methods and its signals. Scene files and call-by-name
// go through it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Variant.h"

namespace engine {

class Node;
class Signal;

struct PropertyInfo {
    std::function<Variant(const Node&)> get;
    std::function<void(Node&, const Variant&)> set;
    // Tells whether a value suits the field; the setters ClassBuilder makes do not ask it
    // themselves.
    std::function<bool(const Variant&)> accepts;
};

struct MethodInfo {
    std::function<Variant(Node&, const VariantList&)> invoke;
    // Counts the parameters after the node: a bound void(Player&) function has 0.
    size_t arg_count = 0;
};

struct SignalInfo {
    std::function<Signal&(Node&)> get;
};

class ClassInfo final {
public:
    ClassInfo(std::string name, const ClassInfo* base) : name_(std::move(name)), base_(base) {}

    const std::string& name() const { return name_; }
    const ClassInfo* base() const { return base_; }
    bool is_a(std::string_view class_name) const;
    bool is_a(const ClassInfo& other) const;
    bool instantiable() const { return static_cast<bool>(factory_); }
    std::unique_ptr<Node> create() const;

    // Look-ups walk the base classes.
    const PropertyInfo* property(std::string_view name) const;
    const MethodInfo* method(std::string_view name) const;
    const SignalInfo* signal(std::string_view name) const;

    void set_factory(std::function<std::unique_ptr<Node>()> f) { factory_ = std::move(f); }
    // Adding a name again to the same class replaces the earlier entry.
    void add_property(std::string name, PropertyInfo p) {
        properties_[std::move(name)] = std::move(p);
    }
    void add_method(std::string name, MethodInfo m) { methods_[std::move(name)] = std::move(m); }
    void add_signal(std::string name, SignalInfo s) { signals_[std::move(name)] = std::move(s); }
    const std::map<std::string, PropertyInfo, std::less<>>& own_properties() const {
        return properties_;
    }

private:
    std::string name_;
    // Not owned, and null for a root class; it must outlive this object.
    const ClassInfo* base_;
    std::function<std::unique_ptr<Node>()> factory_;
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, PropertyInfo, std::less<>> properties_;
    std::map<std::string, MethodInfo, std::less<>> methods_;
    std::map<std::string, SignalInfo, std::less<>> signals_;
};

}  // namespace engine
