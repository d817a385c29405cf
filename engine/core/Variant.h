#pragma once
// A dynamically typed value: the game's records, the save file, scene data and
// call-by-name arguments all travel in it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

class Variant;
class Dict;
class Node;
using VariantList = std::vector<Variant>;

// An insertion-ordered dictionary with text keys (upper-case keys in the game's records).
class Dict {
public:
    using Entry = std::pair<std::string, Variant>;

    Dict() = default;
    Dict(std::initializer_list<Entry> entries);

    bool has(const std::string& key) const;
    const Variant* find(const std::string& key) const;
    Variant* find(const std::string& key);
    // Returns nil for a missing key.
    const Variant& get(const std::string& key) const;
    Variant& operator[](const std::string& key);
    void set(const std::string& key, Variant value);
    bool erase(const std::string& key);
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    bool operator==(const Dict& o) const;

private:
    std::vector<Entry> entries_;
};

class Variant {
public:
    enum class Type { Nil, Bool, Int, Real, String, Vec2, Vec3, Color, List, Dict, Object };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool v) : value_(v) {}
    Variant(int v) : value_(int64_t(v)) {}
    Variant(unsigned v) : value_(int64_t(v)) {}
    Variant(long v) : value_(int64_t(v)) {}
    Variant(long long v) : value_(int64_t(v)) {}
    Variant(unsigned long v) : value_(int64_t(v)) {}
    Variant(float v) : value_(double(v)) {}
    Variant(double v) : value_(v) {}
    Variant(const char* v) : value_(std::string(v)) {}
    Variant(std::string v) : value_(std::move(v)) {}
    Variant(std::string_view v) : value_(std::string(v)) {}
    Variant(Vec2 v) : value_(v) {}
    Variant(Vec3 v) : value_(v) {}
    Variant(Color v) : value_(v) {}
    Variant(VariantList v) : value_(std::make_shared<VariantList>(std::move(v))) {}
    Variant(Dict v) : value_(std::make_shared<Dict>(std::move(v))) {}
    // A node travels as a weak reference: it reads as null once the node is gone.
    Variant(Node* node);

    Variant(const Variant& o);
    Variant& operator=(const Variant& o);
    // A moved-from value is nil, never a list or dict with nothing behind it.
    Variant(Variant&& o) noexcept;
    Variant& operator=(Variant&& o) noexcept;

    Type type() const { return static_cast<Type>(value_.index()); }
    static const char* type_name(Type t);
    bool is_nil() const { return type() == Type::Nil; }
    bool is_bool() const { return type() == Type::Bool; }
    bool is_int() const { return type() == Type::Int; }
    bool is_real() const { return type() == Type::Real; }
    bool is_number() const { return is_int() || is_real(); }
    bool is_string() const { return type() == Type::String; }
    bool is_vec2() const { return type() == Type::Vec2; }
    bool is_vec3() const { return type() == Type::Vec3; }
    bool is_color() const { return type() == Type::Color; }
    bool is_list() const { return type() == Type::List; }
    bool is_dict() const { return type() == Type::Dict; }
    bool is_object() const { return type() == Type::Object; }

    // Lenient readers: a value of another kind reads as the kind's zero
    // (numbers convert between int and real, a bool reads as 0 or 1).
    bool as_bool() const;
    int64_t as_int() const;
    double as_real() const;
    const std::string& as_string() const;
    Vec2 as_vec2() const;
    Vec3 as_vec3() const;
    Color as_color() const;
    const VariantList& as_list() const;
    const Dict& as_dict() const;
    Node* as_node() const;
    // Mutable access; turns a value of another kind into an empty list or dict first.
    VariantList& list();
    Dict& dict();

    // Truth as the scripts test it: nil, false, 0, "" and empty containers are false.
    bool truthy() const;
    // Numbers compare by value across int and real (2 == 2.0); everything else by kind and value.
    bool operator==(const Variant& o) const;
    // A short readable form for messages and debugging; whole reals print without ".0".
    std::string to_string() const;

private:
    struct ObjectRef {
        std::weak_ptr<Node*> life;
        Node* node = nullptr;
        bool operator==(const ObjectRef& o) const {
            return node == o.node && !life.expired() == !o.life.expired();
        }
    };
    using Storage =
        std::variant<std::monostate, bool, int64_t, double, std::string, Vec2, Vec3, Color,
                     std::shared_ptr<VariantList>, std::shared_ptr<Dict>, ObjectRef>;
    // `o`'s value with its list or dict copied, not shared.
    static Storage copy_of(const Variant& o);
    Storage value_;
};

}  // namespace engine
