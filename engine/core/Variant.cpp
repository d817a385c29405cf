/*
 * Holds one value of any engine type, and Dict, a sequence of key and value pairs searched from
 * the front. The as_ readers accept any type: they convert where they can and otherwise give zero,
 * null, a default or a shared empty constant. list() and dict() instead replace a value of another
 * type with an empty container. Containers sit behind shared pointers but are copied whole, so a
 * copy never shares one with its source, while a move hands the container over and leaves nil
 * behind.
 */
#include "engine/core/Variant.h"

#include "engine/core/Node.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {
// The getters return references, so a miss needs an object that outlives the call; these four
// serve that purpose.
const Variant kNil;
const std::string kEmptyString;
const VariantList kEmptyList;
const Dict kEmptyDict;

std::string number_text(double v) {
    // Whole values print without a decimal point, so 3.0 gives "3". The bound keeps the cast
    // within long long, and NaN and infinity must not reach it.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
        return std::to_string(static_cast<long long>(v));
    }
    char buf[32];
    // Fifteen digits print 0.1 as "0.1". Vector and color parts are floats widened to double, so
    // 0.1f shows as 0.100000001490116.
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}
}  // namespace

Dict::Dict(std::initializer_list<Entry> entries) {
    // With a repeated key the last value wins but the first position stays.
    for (const auto& e : entries) set(e.first, e.second);
}

bool Dict::has(const std::string& key) const {
    return find(key) != nullptr;
}

const Variant* Dict::find(const std::string& key) const {
    for (const auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

Variant* Dict::find(const std::string& key) {
    for (auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

const Variant& Dict::get(const std::string& key) const {
    const Variant* v = find(key);
    // A missing key and a key stored as nil look the same here; has() and find() tell them apart.
    return v ? *v : kNil;
}

Variant& Dict::operator[](const std::string& key) {
    if (Variant* v = find(key)) return *v;
    // Looking up a missing key this way adds it as nil at the end, so use get() or find() for
    // reading alone.
    entries_.emplace_back(key, Variant{});
    return entries_.back().second;
}

void Dict::set(const std::string& key, Variant value) {
    (*this)[key] = std::move(value);
}

bool Dict::erase(const std::string& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == key) {
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

bool Dict::operator==(const Dict& o) const {
    // Order counts: the same pairs added in a different order compare as unequal.
    return entries_ == o.entries_;
}

// Containers are values: copying a Variant copies its list or dict, so one
// record changed in place never changes another that was copied from it.
// Plain values (numbers, vectors, text) are copied straight: animation,
// signals and calls by name copy them on every tick.
Variant::Storage Variant::copy_of(const Variant& o) {
    // Copying the list copies its elements through this same function, so nested containers become
    // separate at every depth.
    if (o.is_list()) return std::make_shared<VariantList>(o.as_list());
    if (o.is_dict()) return std::make_shared<Dict>(o.as_dict());
    return o.value_;
}

Variant::Variant(const Variant& o) : value_(copy_of(o)) {}

// The new value is made before the old one goes: `o` may live inside the old
// one (`record = record.as_dict().get("INNER")` walks down a record). Only a
// container can hold it, so a plain value over a plain one is copied in place.
Variant& Variant::operator=(const Variant& o) {
    if (this == &o) return *this;
    if (!is_list() && !is_dict() && !o.is_list() && !o.is_dict()) {
        value_ = o.value_;
        return *this;
    }
    Storage next = copy_of(o);
    value_ = std::move(next);
    return *this;
}

Variant::Variant(Variant&& o) noexcept : value_(std::move(o.value_)) {
    // Without this a moved-from list would still report its type while holding a null pointer, and
    // as_list() would follow it.
    o.value_ = std::monostate{};
}

Variant& Variant::operator=(Variant&& o) noexcept {
    if (this == &o) return *this;
    Storage next = std::move(o.value_);
    // `o` may sit inside the container held here, so it is emptied before the next line destroys
    // that container.
    o.value_ = std::monostate{};
    value_ = std::move(next);
    return *this;
}

Variant::Variant(Node* node) {
    if (node) value_ = ObjectRef{node->life(), node};
}

Node* Variant::as_node() const {
    if (!is_object()) return nullptr;
    const auto& r = std::get<ObjectRef>(value_);
    // The raw pointer is handed out only while the node's life token exists. A destroyed node
    // reads as null, though the type stays object.
    return r.life.expired() ? nullptr : r.node;
}

const char* Variant::type_name(Type t) {
    switch (t) {
        case Type::Nil:
            return "nil";
        case Type::Bool:
            return "bool";
        case Type::Int:
            return "int";
        case Type::Real:
            return "real";
        case Type::String:
            return "text";
        case Type::Vec2:
            return "vec2";
        case Type::Vec3:
            return "vec3";
        case Type::Color:
            return "color";
        case Type::List:
            return "list";
        case Type::Dict:
            return "dict";
        case Type::Object:
            return "object";
    }
    return "?";
}

bool Variant::as_bool() const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(value_);
        case Type::Int:
            return std::get<int64_t>(value_) != 0;
        case Type::Real:
            return std::get<double>(value_) != 0.0;
        default:
            // Text and containers are false here even when they have content; truthy() is the test
            // that looks inside.
            return false;
    }
}

int64_t Variant::as_int() const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(value_) ? 1 : 0;
        case Type::Int:
            return std::get<int64_t>(value_);
        case Type::Real: {
            double d = std::get<double>(value_);
            if (!std::isfinite(d)) return 0;
            // Casting a double outside the int64 range is undefined, so values near either end are
            // clamped first. Others lose their fraction toward zero: -2.7 gives -2.
            if (d >= 9.2e18) return INT64_MAX;
            if (d <= -9.2e18) return INT64_MIN;
            return static_cast<int64_t>(d);
        }
        default:
            return 0;
    }
}

double Variant::as_real() const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(value_) ? 1.0 : 0.0;
        case Type::Int:
            return static_cast<double>(std::get<int64_t>(value_));
        case Type::Real:
            return std::get<double>(value_);
        default:
            return 0.0;
    }
}

const std::string& Variant::as_string() const {
    return is_string() ? std::get<std::string>(value_) : kEmptyString;
}

Vec2 Variant::as_vec2() const {
    if (is_vec2()) return std::get<Vec2>(value_);
    // A list such as [3, 4] reads as a vector; a wrong length or an element that is not a number
    // gives the default.
    if (is_list() && as_list().size() == 2 && as_list()[0].is_number() && as_list()[1].is_number())
        return {float(as_list()[0].as_real()), float(as_list()[1].as_real())};
    return {};
}

Vec3 Variant::as_vec3() const {
    if (is_vec3()) return std::get<Vec3>(value_);
    // Only the length is checked here. An element without a numeric reading counts as 0, so ["x",
    // 1, 2] gives (0, 1, 2).
    if (is_list() && as_list().size() == 3) {
        const auto& l = as_list();
        return {float(l[0].as_real()), float(l[1].as_real()), float(l[2].as_real())};
    }
    return {};
}

Color Variant::as_color() const {
    if (is_color()) return std::get<Color>(value_);
    if (is_list() && (as_list().size() == 3 || as_list().size() == 4)) {
        const auto& l = as_list();
        // Three elements mean an opaque color: [1, 0, 0] gets alpha 1.
        return {float(l[0].as_real()), float(l[1].as_real()), float(l[2].as_real()),
                l.size() == 4 ? float(l[3].as_real()) : 1.0f};
    }
    return {};
}

const VariantList& Variant::as_list() const {
    return is_list() ? *std::get<std::shared_ptr<VariantList>>(value_) : kEmptyList;
}

const Dict& Variant::as_dict() const {
    return is_dict() ? *std::get<std::shared_ptr<Dict>>(value_) : kEmptyDict;
}

VariantList& Variant::list() {
    if (!is_list()) value_ = std::make_shared<VariantList>();
    return *std::get<std::shared_ptr<VariantList>>(value_);
}

Dict& Variant::dict() {
    if (!is_dict()) value_ = std::make_shared<Dict>();
    return *std::get<std::shared_ptr<Dict>>(value_);
}

bool Variant::truthy() const {
    switch (type()) {
        case Type::Nil:
            return false;
        case Type::String:
            return !as_string().empty();
        case Type::List:
            return !as_list().empty();
        case Type::Dict:
            return !as_dict().empty();
        case Type::Vec2:
            return as_vec2() != Vec2{};
        case Type::Vec3:
            return as_vec3() != Vec3{};
        case Type::Color:
            // Every color counts as true, even black with zero alpha, unlike a zero vector.
            return true;
        case Type::Object:
            return as_node() != nullptr;
        default:
            return as_bool();
    }
}

bool Variant::operator==(const Variant& o) const {
    if (is_number() && o.is_number()) {
        // Two ints are compared as integers because doubles merge neighbours above 2^53:
        // 9007199254740992 and 9007199254740993 would look equal. An int and a real compare as
        // reals, so 1 equals 1.0.
        if (is_int() && o.is_int()) return as_int() == o.as_int();
        return as_real() == o.as_real();
    }
    if (type() != o.type()) return false;
    switch (type()) {
        case Type::List:
            // The stored values are shared pointers, which would compare by address; this compares
            // the contents.
            return as_list() == o.as_list();
        case Type::Dict:
            return as_dict() == o.as_dict();
        default:
            return value_ == o.value_;
    }
}

std::string Variant::to_string() const {
    switch (type()) {
        case Type::Nil:
            return "null";
        case Type::Bool:
            return as_bool() ? "true" : "false";
        case Type::Int:
            return std::to_string(as_int());
        case Type::Real:
            return number_text(as_real());
        case Type::String:
            return as_string();
        case Type::Vec2: {
            Vec2 v = as_vec2();
            return "(" + number_text(v.x) + ", " + number_text(v.y) + ")";
        }
        case Type::Vec3: {
            Vec3 v = as_vec3();
            return "(" + number_text(v.x) + ", " + number_text(v.y) + ", " + number_text(v.z) + ")";
        }
        case Type::Color: {
            Color c = as_color();
            return "(" + number_text(c.r) + ", " + number_text(c.g) + ", " + number_text(c.b) +
                   ", " + number_text(c.a) + ")";
        }
        case Type::List: {
            std::string s = "[";
            for (size_t i = 0; i < as_list().size(); ++i) {
                if (i) s += ", ";
                // Text inside a container is printed without quotes, so the list holding "a" and 1
                // gives [a, 1] and the types cannot be read back from it.
                s += as_list()[i].to_string();
            }
            return s + "]";
        }
        case Type::Object: {
            Node* n = as_node();
            // An object whose node is gone prints as <freed>, which sets it apart from the null of
            // a nil value.
            return n ? "<" + n->name() + ">" : "<freed>";
        }
        case Type::Dict: {
            std::string s = "{";
            bool first = true;
            // Pairs print in the order their keys were first added, so equal dicts give the same
            // text.
            for (const auto& [k, v] : as_dict()) {
                if (!first) s += ", ";
                first = false;
                s += k + ": " + v.to_string();
            }
            return s + "}";
        }
    }
    return {};
}

}  // namespace engine
