/*
 * Gathers declared names in one map keyed by place and text, so a repeated declaration replaces
 * its own entry and a listing comes out sorted by that key.
 */
#include "engine/core/NameRegistry.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

// Built on first use, since constants in other files may declare names during static
// initialization.
std::map<std::string, DeclaredName>& names() {
    static std::map<std::string, DeclaredName> n;
    return n;
}

}  // namespace

void NameRegistry::declare(DeclaredName name) {
    // Made before name is moved from; the text keeps apart two names declared on one line.
    std::string key = name.where + " " + name.text;
    names().insert_or_assign(std::move(key), std::move(name));
}

void NameRegistry::declare_answered(DeclaredName::Kind kind, std::string_view text,
                                    std::initializer_list<std::string_view> classes,
                                    const std::source_location& where) {
    DeclaredName n;
    n.kind = kind;
    n.text = std::string(text);
    for (std::string_view c : classes) n.classes.emplace_back(c);
    n.where = place(where);
    declare(std::move(n));
}

std::vector<const DeclaredName*> NameRegistry::all() {
    std::vector<const DeclaredName*> out;
    for (const auto& [key, name] : names()) out.push_back(&name);
    return out;
}

std::string NameRegistry::place(const std::source_location& where) {
    std::string_view file = where.file_name();
    // Shown from the source root, whatever folder the tree was built in: the
    // first of the top folders in the path.
    size_t cut = std::string_view::npos;
    for (std::string_view root : {"/engine/", "/game/", "/tests/", "/app/", "/bench/", "/tools/"})
        cut = std::min(cut, file.find(root));
    if (cut != std::string_view::npos) file.remove_prefix(cut + 1);
    return std::string(file) + ":" + std::to_string(where.line());
}

}  // namespace engine
