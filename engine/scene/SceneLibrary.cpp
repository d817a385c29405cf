/*
 * Turns scene files into node trees. The first successful instantiate of a path runs Builder over
 * the parsed JSON and records each step in a ScenePlan; later calls build from that plan alone.
 * Faults go into one error list handed down the whole recursion, so a single build can name
 * several, and one entry is enough for instantiate to return null. Two static maps, parsed JSON
 * and finished plans, both keyed by scene path, live until clear_cache. validate takes the same
 * route without a plan and adds what the nodes themselves report.
 */
#include "engine/scene/SceneLibrary.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/ClassDB.h"
#include "engine/core/SceneTree.h"
#include "engine/io/TextFile.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/JsonNesting.h"
#include "engine/scene/JsonVariant.h"
#include "engine/scene/Placeholders.h"
#include "engine/scene/ScenePlan.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Parsed files by scene path, as the caller spelled it. The transparent comparison lets a
// string_view be looked up without making a string.
std::map<std::string, std::shared_ptr<const Json>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const Json>, std::less<>> c;
    return c;
}

// Files that built without a fault, worked out for the next builds.
std::map<std::string, std::shared_ptr<const ScenePlan>, std::less<>>& plans() {
    static std::map<std::string, std::shared_ptr<const ScenePlan>, std::less<>> p;
    return p;
}

// Gives the parsed file, or null after adding an error. Only a file that passed every check is
// cached, so one that failed is read again, and its fault reported again, the next time it is
// asked for.
std::shared_ptr<const Json> load_file(std::string_view scene_path,
                                      std::vector<std::string>& errors) {
    auto& c = cache();
    if (auto it = c.find(scene_path); it != c.end()) return it->second;
    const std::string file_name = SceneLibrary::file_for(scene_path);
    auto file = AssetPaths::resolve(file_name);
    if (!file) {
        errors.push_back("scene not found: " + std::string(scene_path));
        return nullptr;
    }
    // Adds the fault under the file's name and yields the null that load_file returns.
    auto broken = [&](const std::string& what) {
        errors.push_back(file_name + ": " + what);
        return nullptr;
    };
    auto text = read_text_file(*file);
    if (!text) return broken("cannot be read");
    // Building the nodes recurses once per level of the file.
    if (auto deep = JsonNesting::check(*text); !deep.empty()) return broken(deep);
    Json j;
    try {
        j = Json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        return broken(std::string("not JSON: ") + e.what());
    }
    // Builder indexes "root" without looking again, so a file lacking it must stop here.
    if (!j.is_object() || !j.contains("root") || !j["root"].is_object())
        return broken("not a scene: it must be an object whose \"root\" is a node object");
    auto shared = std::make_shared<const Json>(std::move(j));
    c.emplace(std::string(scene_path), shared);
    return shared;
}

// Instances within instances: far deeper than any scene of ours, and short of
// what the recursion of the builder can take.
constexpr size_t kMaxInstanceDepth = 64;

// A scene's values: "{key}" in any text of the file stands for the value of
// that key. A text that is one placeholder takes the value as it is (a
// number, a list); one inside a longer text gives its text. Placeholders of
// other keys are left alone (animation templates fill their own).
Json fill(const Json& j, const Json& values) {
    // Works on a copy and never on the cached JSON, which other instances fill with other values.
    // With size = [24,24], the text "{size}" becomes the list itself, while "box {size}" becomes
    // the text "box [24,24]".
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        const std::string whole = whole_placeholder(s);
        if (!whole.empty() && values.contains(whole)) return values[whole];
        // A value that is a string goes in without quotes; any other kind goes in as its JSON
        // text, so 5 gives "5".
        return fill_placeholders(s,
                                 [&values](const std::string& key) -> std::optional<std::string> {
                                     if (!values.contains(key)) return std::nullopt;
                                     const Json& v = values[key];
                                     return v.is_string() ? v.get<std::string>() : v.dump();
                                 });
    }
    if (j.is_array()) {
        Json out = Json::array();
        for (const auto& e : j) out.push_back(fill(e, values));
        return out;
    }
    if (j.is_object()) {
        Json out = Json::object();
        // Only the values of an object are filled, its keys are copied as they are. The ordered
        // JSON type keeps the file's order, which is the order in which properties are later set.
        for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = fill(it.value(), values);
        return out;
    }
    return j;
}

// Builds one scene and, by recursion between scene() and node(), the scenes it instances. Most
// faults are recorded and the build goes on, so that one run finds more of them; the tree that
// comes back may therefore be incomplete, and the caller must look at the error list before using
// it.
class Builder {
public:
    explicit Builder(std::vector<std::string>& errors) : errors_(errors) {}

    // `values` (an object, or null) are an instance's own values for the scene's.
    // A `plan` given records every step of the build.
    std::unique_ptr<Node> scene(std::string_view scene_path, const Json& values = Json(),
                                ScenePlan* plan = nullptr) {
        const std::string file = SceneLibrary::file_for(scene_path);
        // The stack holds only scenes still being built. Two siblings may instance the same scene,
        // but A holding B holding A would recurse without end.
        if (stack_.count(std::string(scene_path))) {
            errors_.push_back(file + ": instances itself");
            return nullptr;
        }
        if (stack_.size() >= kMaxInstanceDepth) {
            errors_.push_back(file + ": instances nested deeper than " +
                              std::to_string(kMaxInstanceDepth) + " scenes");
            return nullptr;
        }
        // This shared pointer must live to the end of the function, because root_json may point
        // into the document it owns.
        auto json = load_file(scene_path, errors_);
        if (!json) return nullptr;
        const Json* root_json = &(*json)["root"];
        Json filled;
        // Without values on either side the file's own JSON is used directly, which saves a copy
        // and leaves any braces in its texts as they are.
        if (json->contains("values") || !values.is_null()) {
            Json all = json->value("values", Json::object());
            if (!all.is_object()) {
                errors_.push_back(file + ": \"values\" must be an object");
                return nullptr;
            }
            // The instance's values are laid over the file's defaults. With defaults size = 24 and
            // speed = 3, an instance giving size = 32 builds with 32 and 3. An unknown key is
            // recorded as a fault, but the build carries on to look for others.
            for (auto it = values.begin(); !values.is_null() && it != values.end(); ++it) {
                if (!all.contains(it.key()))
                    errors_.push_back(file + ": has no value '" + it.key() + "' to set");
                all[it.key()] = it.value();
            }
            // The fill covers the whole root, including the "values" of instances further down, so
            // a nested instance can pass on an outer value by writing "{size}" as its own.
            filled = fill(*root_json, all);
            root_json = &filled;
        }
        const std::string stem = std::filesystem::path(std::string(scene_path)).filename().string();
        stack_.insert(std::string(scene_path));
        // The stem starts the node path used in messages, so a fault in a child reads like
        // "scenes/Scenes/Knife.json: node Knife/Blade: ...".
        auto root = node(*root_json, file + ": node ", stem, plan ? &plan->root : nullptr);
        stack_.erase(std::string(scene_path));
        if (!root) return nullptr;
        // The stem is only a default. When this scene is an instance, node() sets the name given
        // by the instancing node afterwards, and that one wins.
        if (!root_json->contains("name")) {
            root->set_name(stem);
            if (plan) {
                plan->named_by_stem = true;
                plan->stem = stem;
            }
        }
        root->scene_file = std::string(scene_path);
        if (plan) plan->scene_file = root->scene_file;
        return root;
    }

private:
    void error(const std::string& where, const std::string& what) {
        errors_.push_back(where + ": " + what);
    }

    // A key of the node object that must hold `kind` when present.
    bool shaped(const Json& j, const char* key, Json::value_t kind, const char* kind_name,
                const std::string& where) {
        // A missing key passes, so callers must still test for it or read it with a default.
        if (!j.contains(key) || j[key].type() == kind) return true;
        error(where,
              std::string("\"") + key + "\" must be " + kind_name + ", not " + j[key].type_name());
        return false;
    }

    // The keys of a node and the JSON kinds they take: a key of the wrong kind
    // or an unknown one (a misspelt "children" would drop the children) is
    // a broken scene, never thrown or silently skipped.
    bool node_shape(const Json& j, const std::string& where) {
        if (!j.is_object()) {
            error(where, std::string("a node must be an object, not ") + j.type_name());
            return false;
        }
        static const std::set<std::string, std::less<>> kKeys{
            "name",   "type",      "instance", "values",     "props",
            "groups", "overrides", "children", "connections"};
        // The checks below call shaped() before "&& ok", not after it: the other way round, the
        // first fault would cut off the rest and they would go unreported.
        bool ok = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (kKeys.count(it.key())) continue;
            error(where, "unknown key \"" + it.key() + "\"");
            ok = false;
        }
        using V = Json::value_t;
        for (const char* key : {"name", "type", "instance"})
            ok = shaped(j, key, V::string, "a string", where) && ok;
        for (const char* key : {"values", "props", "overrides"})
            ok = shaped(j, key, V::object, "an object", where) && ok;
        for (const char* key : {"groups", "children", "connections"})
            ok = shaped(j, key, V::array, "an array", where) && ok;
        // Skipped after an earlier fault, since "groups" may then not be an array.
        if (ok && j.contains("groups"))
            for (const auto& g : j["groups"])
                if (!g.is_string()) {
                    error(where, std::string("a group must be a string, not ") + g.type_name());
                    ok = false;
                }
        return ok;
    }

    // Sets the properties in file order. A bad entry is reported and skipped while the others are
    // still applied and checked. Each accepted value is recorded already converted, next to its
    // property, so that a plan needs neither the JSON nor the name lookup.
    void apply_props(Node& n, const Json& props, const std::string& where,
                     ScenePlan::Props* record) {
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
            // The value is moved away here, so this has to come after the set above.
            if (record) record->emplace_back(p, std::move(v));
        }
    }

    // `where` is "<file>: node " and `path` the node's path within its file.
    std::unique_ptr<Node> node(const Json& j, const std::string& file_where,
                               const std::string& path, ScenePlan::Step* plan) {
        // The steps from here on run in a fixed order: create, name, groups, props, children,
        // overrides, connections. ScenePlan::build repeats that order, and a change to one must be
        // made in the other, or the first instance of a scene will differ from later ones.
        const std::string where = file_where + path;
        if (!node_shape(j, where)) return nullptr;
        const std::string name = j.value("name", std::string());
        std::unique_ptr<Node> n;
        if (j.contains("instance")) {
            // Recorded without stopping: the instance is still built so that its own faults show
            // up too.
            if (j.contains("type")) error(where, "has both \"type\" and \"instance\"");
            // Each instance gets a plan of its own, because the values filled in may differ from
            // one instance of a scene to the next.
            auto instance = plan ? std::make_unique<ScenePlan>() : nullptr;
            n = scene(j["instance"].get<std::string>(), j.value("values", Json()), instance.get());
            if (!n) {
                error(where, "cannot instance '" + j["instance"].get<std::string>() + "'");
                return nullptr;
            }
            if (plan) plan->instance = std::move(instance);
        } else {
            if (j.contains("values")) error(where, "has \"values\" but instances no scene");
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
            if (plan) plan->type = info;
        }
        if (!name.empty()) n->set_name(name);
        if (plan) plan->name = name;
        if (j.contains("groups"))
            for (const auto& g : j["groups"]) {
                n->add_to_group(g.get<std::string>());
                if (plan) plan->groups.push_back(g.get<std::string>());
            }
        if (j.contains("props")) apply_props(*n, j["props"], where, plan ? &plan->props : nullptr);
        // Children come before overrides and connections, whose paths may lead to them.
        if (j.contains("children")) {
            for (const auto& cj : j["children"]) {
                // The path names the child before its shape is checked.
                const bool named = cj.is_object() && cj.contains("name") && cj["name"].is_string();
                const std::string child = named ? cj["name"].get<std::string>() : std::string();
                // The pointer into the vector stays good for long enough: the recursion adds only
                // to the child's own step, and the next emplace_back here happens after it has
                // returned.
                ScenePlan::Step* child_plan = plan ? &plan->children.emplace_back() : nullptr;
                // A child without a usable name appears as "?" in messages, as in "Player/?".
                auto built =
                    node(cj, file_where, path + "/" + (child.empty() ? "?" : child), child_plan);
                // A child that failed has already added its error, so it is left out and its
                // siblings are still checked.
                if (built) n->add_child(std::move(built));
            }
        }
        // By now an instanced scene has applied its own properties, so the values set here replace
        // them.
        if (j.contains("overrides")) {
            for (auto it = j["overrides"].begin(); it != j["overrides"].end(); ++it) {
                Node* target = n->get_node(it.key());
                if (!target) {
                    error(where, "override path '" + it.key() + "' not found");
                    continue;
                }
                // Recorded only once the target is found. The pointer is used before the next
                // override is added, which could move the vector's elements.
                ScenePlan::Props* props =
                    plan ? &plan->overrides.emplace_back(ScenePlan::Override{it.key(), {}}).props
                         : nullptr;
                apply_props(*target, it.value(), where + " override " + it.key(), props);
            }
        }
        if (j.contains("connections"))
            for (const auto& cj : j["connections"])
                connect(*n, cj, where, plan ? &plan->connections : nullptr);
        return n;
    }

    // Checks only the kinds of the values. Missing keys pass, and connect() supplies the defaults.
    bool connection_shape(const Json& c, const std::string& where) {
        if (!c.is_object()) {
            error(where, std::string("a connection must be an object, not ") + c.type_name());
            return false;
        }
        using V = Json::value_t;
        bool ok = true;
        for (const char* key : {"from", "to", "signal", "method"})
            ok = shaped(c, key, V::string, "a string", where + " connection") && ok;
        ok = shaped(c, "binds", V::array, "an array", where + " connection") && ok;
        return shaped(c, "one_shot", V::boolean, "a boolean", where + " connection") && ok;
    }

    // "from" and "to" default to ".", the holder itself. Every name is resolved here so that a
    // wrong one is reported, because ScenePlan::connect returns silently when something does not
    // resolve.
    void connect(Node& holder, const Json& c, const std::string& where,
                 std::vector<ScenePlan::Connection>* record) {
        if (!connection_shape(c, where)) return;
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
        ScenePlan::Connection made{
            from, to, signal, method, std::move(binds), c.value("one_shot", false)};
        // The wiring goes through the same function a plan uses, so first and later instances are
        // connected alike. The record is moved from only after that.
        ScenePlan::connect(holder, made);
        if (record) record->push_back(std::move(made));
    }

    // Belongs to the caller and must outlive the Builder.
    std::vector<std::string>& errors_;
    // Paths of the scenes being built, from the outermost to the current one. Its size is the
    // nesting depth: with 64 entries a further instance is refused.
    std::set<std::string> stack_;
};

void report(const std::vector<std::string>& errors) {
    for (const auto& e : errors) std::cerr << "scene: " << e << "\n";
}

// Visits a node before its children, through the whole tree, instanced scenes included.
void collect_validation(const Node& n, std::vector<std::string>& errors) {
    n.validate(errors);
    for (size_t i = 0; i < n.child_count(); ++i) collect_validation(*n.child(i), errors);
}

}  // namespace

std::string SceneLibrary::file_for(std::string_view scene_path) {
    std::string p(scene_path);
    // The length test comes first because size() - 5 would wrap around on a shorter text.
    // "Scenes/Knife" and "Scenes/Knife.json" both give "scenes/Scenes/Knife.json".
    if (p.size() < 5 || p.substr(p.size() - 5) != ".json") p += ".json";
    return "scenes/" + p;
}

// Looks only for the file; it may exist and still fail to build.
bool SceneLibrary::exists(std::string_view scene_path) {
    return AssetPaths::exists(file_for(scene_path));
}

namespace {
// A file with a value of the wrong JSON kind (a number where a path belongs)
// is reported like any other fault, never thrown to the caller.
std::unique_ptr<Node> build(std::string_view scene_path, std::vector<std::string>& errors,
                            ScenePlan* plan = nullptr) {
    try {
        return Builder(errors).scene(scene_path, Json(), plan);
    } catch (const nlohmann::json::exception& e) {
        errors.push_back(SceneLibrary::file_for(scene_path) + ": malformed scene: " + e.what());
        return nullptr;
    }
}
}  // namespace

// A scene with any fault is not handed out in part: a node that is missing or
// half set up would only fail later, far from the file that is to blame.
std::unique_ptr<Node> SceneLibrary::instantiate(std::string_view scene_path) {
    auto& kept = plans();
    // A known plan skips the JSON and the error list altogether.
    if (auto it = kept.find(scene_path); it != kept.end()) return it->second->build();
    std::vector<std::string> errors;
    auto plan = std::make_shared<ScenePlan>();
    auto n = build(scene_path, errors, plan.get());
    report(errors);
    // The tree may have been built in spite of the errors; it is destroyed here and its plan
    // dropped, so the next call tries the file again.
    if (!errors.empty()) return nullptr;
    if (n) kept.emplace(std::string(scene_path), std::move(plan));
    return n;
}

// The tree built on the way is thrown away; what stays is the plan. Faults are printed just as for
// a real instance.
bool SceneLibrary::prepare(std::string_view scene_path) {
    return prepared(scene_path) || instantiate(scene_path) != nullptr;
}

bool SceneLibrary::prepared(std::string_view scene_path) {
    return plans().contains(scene_path);
}

// Always builds from the JSON, even when a plan is known, and returns the faults instead of
// printing them. Node reports are added only when a root came back.
std::vector<std::string> SceneLibrary::validate(std::string_view scene_path) {
    std::vector<std::string> errors;
    auto n = build(scene_path, errors);
    if (n) collect_validation(*n, errors);
    return errors;
}

std::vector<std::string> SceneLibrary::all_scene_paths() {
    // The set lists a scene found under several roots once, and gives the paths in sorted order.
    std::set<std::string> out;
    for (const auto& root : AssetPaths::roots()) {
        auto dir = root / "scenes";
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec)) continue;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec)) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            auto rel = std::filesystem::relative(e.path(), dir).replace_extension("");
            // Forward slashes on every platform, so the result is a scene path as instantiate
            // takes it.
            out.insert(rel.generic_string());
        }
    }
    return {out.begin(), out.end()};
}

// Both maps must go together: a plan left behind would keep producing the old scene without
// looking at the file.
void SceneLibrary::clear_cache() {
    cache().clear();
    plans().clear();
}

}  // namespace engine
