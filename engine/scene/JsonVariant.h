#pragma once
// Conversion between JSON documents and Variant (data tables, scene values).
#include <nlohmann/json.hpp>

#include "engine/core/Variant.h"

namespace engine {

// Numbers without a fraction or exponent become ints, others reals; arrays
// become lists and objects ordered dicts (in the file's order).
Variant variant_from_json(const nlohmann::ordered_json& j);
nlohmann::ordered_json variant_to_json(const Variant& v);

}  // namespace engine
