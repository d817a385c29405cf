#include "engine/scene/SceneLibrary.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/ClassDB.h"
#include "engine/core/SceneTree.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/JsonVariant.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

std::map<std::string, std::shared_ptr<const Json>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const Json>, std::less<>> c;
    return c;
}

std::shared_ptr<const Json> load_file(std::string_view scene_path,
                                      std::vector<std::string>& errors) {
    auto& c = cache();
    if (auto it = c.find(scene_path); it != c.end()) return it->second;
    auto file = AssetPaths::resolve(SceneLibrary::file_for(scene_path));
    if (!file) {
        errors.push_back("scene not found: " + std::string(scene_path));
        return nullptr;
    }
    std::ifstream in(*file);
    Json j = Json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("root") || !j["root"].is_object()) {
        errors.push_back("scene file is not a scene: " + file->string());
        return nullptr;
    }
    auto shared = std::make_shared<const Json>(std::move(j));
    c.emplace(std::string(scene_path), shared);
    return shared;
}

class Builder {
public:
    explicit Builder(std::vector<std::string>& errors) : errors_(errors) {}

    std::unique_ptr<Node> scene(std::string_view scene_path) {
        if (stack_.count(std::string(scene_path))) {
            error(std::string(scene_path), "instances itself");
            return nullptr;
        }
        auto json = load_file(scene_path, errors_);
        if (!json) return nullptr;
        stack_.insert(std::string(scene_path));
        std::string where(scene_path);
        auto root = node((*json)["root"], where, true);
        stack_.erase(std::string(scene_path));
        if (!root) return nullptr;
        if (!(*json)["root"].contains("name"))
            root->set_name(std::filesystem::path(std::string(scene_path)).filename().string());
        root->scene_file = std::string(scene_path);
        return root;
    }

private:
    void error(const std::string& where, const std::string& what) {
        errors_.push_back(where + ": " + what);
    }

    void apply_props(Node& n, const Json& props, const std::string& where) {
        if (!props.is_object()) {
            error(where, "\"props\" is not an object");
            return;
        }
        for (auto it = props.begin(); it != props.end(); ++it) {
            const PropertyInfo* p = n.class_info().property(it.key());
            if (!p) {
                error(where, "unknown property '" + it.key() + "' of " + n.class_name());
                continue;
            }
            Variant v = variant_from_json(it.value());
            if (!p->accepts(v)) {
                error(where, "property '" + it.key() + "' of " + n.class_name() + " cannot take " +
                                 it.value().dump());
                continue;
            }
            p->set(n, v);
        }
    }

    std::unique_ptr<Node> node(const Json& j, const std::string& where_parent, bool is_root) {
        std::string name = j.value("name", std::string());
        std::string where =
            is_root ? where_parent : where_parent + "/" + (name.empty() ? "?" : name);
        std::unique_ptr<Node> n;
        if (j.contains("instance")) {
            if (j.contains("type")) error(where, "has both \"type\" and \"instance\"");
            n = scene(j["instance"].get<std::string>());
            if (!n) {
                error(where, "cannot instance '" + j["instance"].get<std::string>() + "'");
                return nullptr;
            }
        } else {
            std::string type = j.value("type", std::string());
            const ClassInfo* info = ClassDB::find(type);
            if (!info) {
                error(where, "unknown type '" + type + "'");
                return nullptr;
            }
            if (!info->instantiable()) {
                error(where, "type '" + type + "' cannot be instanced");
                return nullptr;
            }
            n = info->create();
        }
        if (!name.empty()) n->set_name(name);
        if (j.contains("groups"))
            for (const auto& g : j["groups"]) n->add_to_group(g.get<std::string>());
        if (j.contains("props")) apply_props(*n, j["props"], where);
        if (j.contains("children")) {
            for (const auto& cj : j["children"]) {
                auto child = node(cj, where, false);
                if (child) n->add_child(std::move(child));
            }
        }
        if (j.contains("overrides")) {
            for (auto it = j["overrides"].begin(); it != j["overrides"].end(); ++it) {
                Node* target = n->get_node(it.key());
                if (!target) {
                    error(where, "override path '" + it.key() + "' not found");
                    continue;
                }
                apply_props(*target, it.value(), where + "/" + it.key());
            }
        }
        if (j.contains("connections"))
            for (const auto& cj : j["connections"]) connect(*n, cj, where);
        return n;
    }

    void connect(Node& holder, const Json& c, const std::string& where) {
        std::string from = c.value("from", std::string("."));
        std::string to = c.value("to", std::string("."));
        std::string signal = c.value("signal", std::string());
        std::string method = c.value("method", std::string());
        Node* source = holder.get_node(from);
        Node* target = holder.get_node(to);
        if (!source) return error(where, "connection source '" + from + "' not found");
        if (!target) return error(where, "connection target '" + to + "' not found");
        Signal* sig = source->signal(signal);
        if (!sig) return error(where, "no signal '" + signal + "' on " + source->class_name());
        if (!target->has_method(method))
            return error(where, "no method '" + method + "' on " + target->class_name());
        VariantList binds;
        if (c.contains("binds"))
            for (const auto& b : c["binds"]) binds.push_back(variant_from_json(b));
        bool one_shot = c.value("one_shot", false);
        sig->connect(
            target,
            [target, method, binds](const VariantList& args) {
                VariantList all = args;
                all.insert(all.end(), binds.begin(), binds.end());
                target->call(method, all);
            },
            one_shot);
    }

    std::vector<std::string>& errors_;
    std::set<std::string> stack_;
};

void report(const std::vector<std::string>& errors) {
    for (const auto& e : errors) std::cerr << "scene: " << e << "\n";
}

void collect_validation(const Node& n, std::vector<std::string>& errors) {
    n.validate(errors);
    for (size_t i = 0; i < n.child_count(); ++i) collect_validation(*n.child(i), errors);
}

}  // namespace

std::string SceneLibrary::file_for(std::string_view scene_path) {
    std::string p(scene_path);
    if (p.size() < 5 || p.substr(p.size() - 5) != ".json") p += ".json";
    return "scenes/" + p;
}

bool SceneLibrary::exists(std::string_view scene_path) {
    return AssetPaths::exists(file_for(scene_path));
}

namespace {
// A file with a value of the wrong JSON kind (a number where a path belongs)
// is reported like any other fault, never thrown to the caller.
std::unique_ptr<Node> build(std::string_view scene_path, std::vector<std::string>& errors) {
    try {
        return Builder(errors).scene(scene_path);
    } catch (const nlohmann::json::exception& e) {
        errors.push_back(std::string(scene_path) + ": malformed scene: " + e.what());
        return nullptr;
    }
}
}  // namespace

std::unique_ptr<Node> SceneLibrary::instantiate(std::string_view scene_path) {
    std::vector<std::string> errors;
    auto n = build(scene_path, errors);
    report(errors);
    return n;
}

std::vector<std::string> SceneLibrary::validate(std::string_view scene_path) {
    std::vector<std::string> errors;
    auto n = build(scene_path, errors);
    if (n) collect_validation(*n, errors);
    return errors;
}

std::vector<std::string> SceneLibrary::all_scene_paths() {
    std::set<std::string> out;
    for (const auto& root : AssetPaths::roots()) {
        auto dir = root / "scenes";
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec)) continue;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec)) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            auto rel = std::filesystem::relative(e.path(), dir).replace_extension("");
            out.insert(rel.generic_string());
        }
    }
    return {out.begin(), out.end()};
}

void SceneLibrary::clear_cache() {
    cache().clear();
}

}  // namespace engine
