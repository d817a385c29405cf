/*
 * Keeps one ClassInfo per type name in a process-wide map that define fills and the look-ups read.
 * Entries are held by pointer and never removed here, so references handed out stay valid as more
 * classes register.
 */
#include "engine/core/ClassDB.h"

#include <map>
#include <string>

#include "engine/core/Node.h"

namespace engine {

namespace {
// Built on first use, because classes register from static initializers whose order across source
// files is not fixed.
std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>>& registry() {
    static std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> r;
    return r;
}
}  // namespace

ClassInfo& ClassDB::define(std::string_view name, const ClassInfo* base) {
    auto& r = registry();
    auto it = r.find(name);
    // A known name keeps its first base; extend_class relies on getting the existing entry back.
    if (it != r.end()) return *it->second;
    auto info = std::make_unique<ClassInfo>(std::string(name), base);
    ClassInfo& ref = *info;
    r.emplace(std::string(name), std::move(info));
    return ref;
}

const ClassInfo* ClassDB::find(std::string_view name) {
    auto& r = registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second.get();
}

std::unique_ptr<Node> ClassDB::create(std::string_view name) {
    const ClassInfo* info = find(name);
    return info ? info->create() : nullptr;
}

std::vector<const ClassInfo*> ClassDB::all() {
    std::vector<const ClassInfo*> out;
    for (auto& [k, v] : registry()) out.push_back(v.get());
    return out;
}

}  // namespace engine
