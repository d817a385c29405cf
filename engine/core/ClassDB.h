#pragma once
// The registry of node classes by type name. Classes register themselves next
// to their definition with ENGINE_CLASS / ENGINE_REGISTER (see ClassBuilder.h).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ClassInfo.h"

namespace engine {

class ClassDB final {
public:
    static ClassInfo& define(std::string_view name, const ClassInfo* base);
    static const ClassInfo* find(std::string_view name);
    static std::unique_ptr<Node> create(std::string_view name);
    static std::vector<const ClassInfo*> all();
};

}  // namespace engine
