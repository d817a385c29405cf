/*
 * Maps JSON and Variant trees onto each other, each function calling itself for list and dict
 * elements. The round trip does not keep every type: vectors and colours are written as plain
 * number arrays, which read back as lists, and object references are written as null.
 */
#include "engine/scene/JsonVariant.h"

namespace engine {

Variant variant_from_json(const nlohmann::ordered_json& j) {
    switch (j.type()) {
        case nlohmann::ordered_json::value_t::null:
            return {};
        case nlohmann::ordered_json::value_t::boolean:
            return j.get<bool>();
        case nlohmann::ordered_json::value_t::number_integer:
            return j.get<int64_t>();
        case nlohmann::ordered_json::value_t::number_unsigned:
            // The parser stores non-negative integers as unsigned, so an ordinary 5 arrives here
            // and -5 in the case above; both end up as the same Variant type.
            return static_cast<int64_t>(j.get<uint64_t>());
        case nlohmann::ordered_json::value_t::number_float:
            return j.get<double>();
        case nlohmann::ordered_json::value_t::string:
            return j.get<std::string>();
        case nlohmann::ordered_json::value_t::array: {
            VariantList out;
            out.reserve(j.size());
            // One stack frame per nesting level, so the caller must bound the depth first, as
            // DataFile does with JsonNesting.
            for (const auto& e : j) out.push_back(variant_from_json(e));
            return out;
        }
        case nlohmann::ordered_json::value_t::object: {
            Dict d;
            for (auto it = j.begin(); it != j.end(); ++it)
                d.set(it.key(), variant_from_json(it.value()));
            return d;
        }
        // The library's binary and discarded types have no Variant counterpart here and become
        // nil.
        default:
            return {};
    }
}

nlohmann::ordered_json variant_to_json(const Variant& v) {
    using J = nlohmann::ordered_json;
    switch (v.type()) {
        case Variant::Type::Nil:
        case Variant::Type::Object:
            return nullptr;
        case Variant::Type::Bool:
            return v.as_bool();
        case Variant::Type::Int:
            return v.as_int();
        case Variant::Type::Real:
            return v.as_real();
        case Variant::Type::String:
            return v.as_string();
        case Variant::Type::Vec2:
            return J::array({v.as_vec2().x, v.as_vec2().y});
        case Variant::Type::Vec3:
            return J::array({v.as_vec3().x, v.as_vec3().y, v.as_vec3().z});
        case Variant::Type::Color: {
            Color c = v.as_color();
            return J::array({c.r, c.g, c.b, c.a});
        }
        case Variant::Type::List: {
            J out = J::array();
            for (const auto& e : v.as_list()) out.push_back(variant_to_json(e));
            return out;
        }
        case Variant::Type::Dict: {
            J out = J::object();
            // ordered_json keeps insertion order, so keys are written in the order the dict yields
            // them.
            for (const auto& [k, e] : v.as_dict()) out[k] = variant_to_json(e);
            return out;
        }
    }
    // Reached only if type() holds a value that no case above names.
    return nullptr;
}

}  // namespace engine
