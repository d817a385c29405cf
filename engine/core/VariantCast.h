/*
 * Turns C++ values into Variants and back through one template, VariantCast<T>, specialised per
 * type. to_variant and from_variant pick the specialisation from the C++ type, and the one for
 * vectors hands each element to the element type's own cast, so nested lists work without extra
 * code. Reading is lenient: from gives a result without asking accepts, so a caller that must
 * refuse an unsuitable value has to call accepts first.
 */
#pragma once
// Conversions between C++ values and Variant, used by exported fields, scene
// files and call-by-name. `accepts` tells whether a value can stand for a T.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Variant.h"
#include "engine/math/Rect2.h"

namespace engine {

// Declared without a body, so a type that no specialisation covers fails to compile. Enable is the
// slot where enable_if switches a partial specialisation on for a whole family, such as the
// integers.
template <class T, class Enable = void>
struct VariantCast;

template <>
struct VariantCast<Variant> {
    static Variant to(const Variant& v) { return v; }
    static Variant from(const Variant& v) { return v; }
    static bool accepts(const Variant&) { return true; }
};

template <>
struct VariantCast<bool> {
    static Variant to(bool v) { return v; }
    // Wider than accepts: a non-empty string reads as true here, though accepts turns it down.
    static bool from(const Variant& v) { return v.truthy(); }
    static bool accepts(const Variant& v) { return v.is_bool() || v.is_number(); }
};

template <class T>
struct VariantCast<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    // The cast settles which constructor runs: unsigned long long matches none of Variant's
    // exactly and would be ambiguous. An unsigned value above the int64_t maximum arrives
    // negative.
    static Variant to(T v) { return Variant(static_cast<int64_t>(v)); }
    // Narrowing is unchecked: 300 read as a uint8_t gives 44 (300 - 256).
    static T from(const Variant& v) { return static_cast<T>(v.as_int()); }
    static bool accepts(const Variant& v) { return v.is_number() || v.is_bool(); }
};

template <class T>
struct VariantCast<T, std::enable_if_t<std::is_enum_v<T>>> {
    static Variant to(T v) { return Variant(static_cast<int64_t>(v)); }
    static T from(const Variant& v) { return static_cast<T>(v.as_int()); }
    // Only a stored int will do, so 2.0 is refused although from would read it. Whether the number
    // names an enumerator is not checked.
    static bool accepts(const Variant& v) { return v.is_int(); }
};

template <class T>
struct VariantCast<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static Variant to(T v) { return Variant(static_cast<double>(v)); }
    static T from(const Variant& v) { return static_cast<T>(v.as_real()); }
    static bool accepts(const Variant& v) { return v.is_number(); }
};

// Other values read as their text (a number for a label), but nil, which is
// also what a missing argument is, reads as the empty text, never "null".
template <>
struct VariantCast<std::string> {
    static Variant to(const std::string& v) { return v; }
    static std::string from(const Variant& v) {
        if (v.is_string()) return v.as_string();
        return v.is_nil() ? std::string() : v.to_string();
    }
    // Stricter than from: the number 12 is refused here, though from reads it as the text "12".
    static bool accepts(const Variant& v) { return v.is_string(); }
};

template <>
struct VariantCast<Vec2> {
    static Variant to(Vec2 v) { return v; }
    static Vec2 from(const Variant& v) { return v.as_vec2(); }
    static bool accepts(const Variant& v) {
        return v.is_vec2() || (v.is_list() && v.as_list().size() == 2);
    }
};

template <>
struct VariantCast<Vec3> {
    static Variant to(Vec3 v) { return v; }
    static Vec3 from(const Variant& v) { return v.as_vec3(); }
    static bool accepts(const Variant& v) {
        return v.is_vec3() || (v.is_list() && v.as_list().size() == 3);
    }
};

template <>
struct VariantCast<Color> {
    static Variant to(Color v) { return v; }
    static Color from(const Variant& v) { return v.as_color(); }
    static bool accepts(const Variant& v) {
        return v.is_color() ||
               (v.is_list() && (v.as_list().size() == 3 || v.as_list().size() == 4));
    }
};

// A rectangle travels as [x, y, width, height].
template <>
struct VariantCast<Rect2> {
    static Variant to(const Rect2& r) {
        return VariantList{r.position.x, r.position.y, r.size.x, r.size.y};
    }
    static Rect2 from(const Variant& v) {
        const VariantList& l = v.as_list();
        // A value that is not a list reads as an empty one, so this test covers the wrong kind as
        // well as the wrong length.
        if (l.size() != 4) return {};
        return {float(l[0].as_real()), float(l[1].as_real()), float(l[2].as_real()),
                float(l[3].as_real())};
    }
    static bool accepts(const Variant& v) {
        if (!v.is_list() || v.as_list().size() != 4) return false;
        for (const auto& e : v.as_list())
            if (!e.is_number()) return false;
        return true;
    }
};

template <>
struct VariantCast<VariantList> {
    static Variant to(const VariantList& v) { return v; }
    static VariantList from(const Variant& v) { return v.as_list(); }
    static bool accepts(const Variant& v) { return v.is_list(); }
};

template <>
struct VariantCast<Dict> {
    static Variant to(const Dict& v) { return v; }
    static Dict from(const Variant& v) { return v.as_dict(); }
    static bool accepts(const Variant& v) { return v.is_dict(); }
};

template <class T>
struct VariantCast<std::vector<T>, std::enable_if_t<!std::is_same_v<T, Variant>>> {
    static Variant to(const std::vector<T>& v) {
        VariantList out;
        out.reserve(v.size());
        for (const auto& e : v) out.push_back(VariantCast<T>::to(e));
        return out;
    }
    static std::vector<T> from(const Variant& v) {
        std::vector<T> out;
        // An unsuitable element keeps its place: [1, "x", 3] read as ints gives 1, 0, 3.
        for (const auto& e : v.as_list()) out.push_back(VariantCast<T>::from(e));
        return out;
    }
    static bool accepts(const Variant& v) {
        if (!v.is_list()) return false;
        for (const auto& e : v.as_list())
            if (!VariantCast<T>::accepts(e)) return false;
        // An empty list gets here without a test, so it is accepted for every T.
        return true;
    }
};

// Nodes by pointer (Node* and any node class): a dead or foreign node reads as null.
template <class T>
struct VariantCast<T*, std::enable_if_t<std::is_base_of_v<Node, T>>> {
    static Variant to(T* v) { return Variant(static_cast<Node*>(v)); }
    static T* from(const Variant& v) { return dynamic_cast<T*>(v.as_node()); }
    // The class is not checked here: a node of another class is accepted, and from then turns it
    // into null. Nil passes as the way to give no node.
    static bool accepts(const Variant& v) { return v.is_object() || v.is_nil(); }
};

template <class T>
Variant to_variant(const T& v) {
    return VariantCast<std::decay_t<T>>::to(v);
}
template <class T>
T from_variant(const Variant& v) {
    return VariantCast<std::decay_t<T>>::from(v);
}

}  // namespace engine
