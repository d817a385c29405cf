#pragma once
// Data tables shipped as JSON under the asset roots ("data/items.json"),
// parsed once per process and shared.
#include <string_view>

#include "engine/core/Variant.h"

namespace engine {

class DataFile final {
public:
    // The file's content as a value; nil when it is missing, not JSON or
    // nested deeper than JsonNesting allows (the fault is reported once on
    // stderr, naming the file, since it means a broken install).
    static const Variant& load(std::string_view relative);
};

}  // namespace engine
