/*
 * Checks names declared in code against the real scenes and the class registry, and returns the
 * faults as text. run first checks the scenes themselves, then sends each declared name to the
 * checker for its kind. The checkers share two objects: Scenes, which loads each scene file once,
 * and Verdicts, which collects faults and excuses those on the waiting list. Passed checks are
 * reported to Verdicts as well, because it must notice waiting names that no longer need excusing.
 */
#include "engine/scene/NameCheck.h"

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/core/ClassDB.h"
#include "engine/core/Node.h"
#include "engine/scene/SceneLibrary.h"

namespace engine {

namespace {

using Kind = DeclaredName::Kind;

// Faults, each filed under the names that may excuse it while they wait.
class Verdicts {
public:
    explicit Verdicts(const std::vector<std::string>& waiting) {
        for (const auto& w : waiting) waiting_[w] = State{};
    }

    // One check: `fault` is empty when it passed.
    void check(std::initializer_list<std::string> keys, const std::optional<std::string>& fault) {
        bool excused = false;
        // Goes through all keys without stopping, because a fault may be excused by a broad and a
        // narrow name at once, such as "Door" and "Door:Lock", and each must be marked as used and
        // failed.
        for (const auto& k : keys) {
            auto it = waiting_.find(k);
            if (it == waiting_.end()) continue;
            it->second.used = true;
            if (fault) it->second.failed = excused = true;
        }
        if (fault && !excused) faults_.push_back(*fault);
    }

    std::vector<std::string> finish() {
        // A waiting name has to earn its place: one that no check looked up, or whose checks all
        // passed, is itself a fault. The faults are moved out, so this is called once, after the
        // last check.
        for (const auto& [name, state] : waiting_) {
            if (!state.used)
                faults_.push_back("waiting name '" + name + "' names nothing declared");
            else if (!state.failed)
                faults_.push_back("waiting name '" + name +
                                  "' checks now: take it off the waiting list");
        }
        return std::move(faults_);
    }

private:
    struct State {
        bool used = false;
        bool failed = false;
    };
    std::map<std::string, State> waiting_;
    std::vector<std::string> faults_;
};

std::string describe(const DeclaredName& n) {
    switch (n.kind) {
        case Kind::child:
            return "child path '" + n.text + "' of " + n.owner().name() + " (" + n.where + ")";
        case Kind::scene_path:
            return "scene path '" + n.text + "' (" + n.where + ")";
        case Kind::method:
            return "method '" + n.text + "' (" + n.where + ")";
        case Kind::signal:
            return "signal '" + n.text + "' (" + n.where + ")";
    }
    return n.text;
}

// What stands at `path` from `from`, or why nothing fits.
std::optional<std::string> fit(const Node& from, const DeclaredName& n) {
    const Node* at = from.get_node(n.text);
    if (!at) return std::string("nothing there");
    // check_child recognises a wrong class by the leading "a " of this text, so the wording must
    // keep that start and "nothing there" must not share it.
    if (!at->class_info().is_a(n.type()))
        return "a " + at->class_name() + " there, not a " + n.type().name();
    return std::nullopt;
}

std::string relative_path(const Node& root, const Node& n) {
    // Gives "." for the root itself and "Body/Arm" for Arm under Body under the root; the root's
    // own name is left out.
    if (&n == &root) return ".";
    std::string out = n.name();
    for (const Node* p = n.parent(); p && p != &root; p = p->parent()) out = p->name() + "/" + out;
    return out;
}

class Scenes {
public:
    // Failed lookups are cached as null. The trees belong to this object, so the returned pointers
    // hold for as long as it lives.
    const Node* get(const std::string& path) {
        auto it = loaded_.find(path);
        if (it == loaded_.end())
            it = loaded_
                     .emplace(path, SceneLibrary::exists(path) ? SceneLibrary::instantiate(path)
                                                               : nullptr)
                     .first;
        return it->second.get();
    }

private:
    std::map<std::string, std::unique_ptr<Node>> loaded_;
};

template <class F>
void each_node(const Node& n, F&& f) {
    // Visits a node before its children, passing the same callable down, so counters it captures
    // add up over the whole tree.
    f(n);
    for (size_t i = 0; i < n.child_count(); ++i) each_node(*n.child(i), f);
}

// Looks at every node of the owner class, derived classes included, in all the scene files. A name
// marked `always` must fit at each of them; otherwise one fit anywhere is enough.
void check_child(const DeclaredName& n, const std::vector<std::string>& scene_paths, Scenes& scenes,
                 Verdicts& v) {
    const std::string owner = n.owner().name();
    const std::string key = owner + ":" + n.text;
    size_t owners = 0, found = 0;
    std::optional<std::string> first_miss;
    for (const auto& path : scene_paths) {
        const Node* root = scenes.get(path);
        if (!root) continue;
        each_node(*root, [&](const Node& node) {
            if (!node.class_info().is_a(n.owner())) return;
            ++owners;
            auto miss = fit(node, n);
            if (!miss) {
                ++found;
                return;
            }
            std::string fault =
                describe(n) + ": " + *miss + " in " + path + " at " + relative_path(*root, node);
            // A child only some owners have must still be of its class where it stands.
            const bool wrong_class = miss->rfind("a ", 0) == 0;
            // Filed at once, one fault per place. A plain absence under a name not marked `always`
            // is held back, since another owner may still have the child.
            if (n.always || wrong_class)
                v.check({owner, key}, fault);
            else if (!first_miss)
                first_miss = fault;
        });
    }
    if (owners == 0) {
        // With no owner anywhere the name was never tested, which counts as a fault rather than a
        // pass.
        v.check({owner, key}, describe(n) + ": no scene has a " + owner);
        return;
    }
    // With three owners and one fit, an optional name passes here. An `always` name with two fits
    // has already filed its one fault above, so a pass is recorded only when all three fit.
    if (!n.always)
        v.check(
            {owner, key},
            found ? std::nullopt : std::optional<std::string>(describe(n) + ": found in no scene"));
    else if (found == owners)
        v.check({owner, key}, std::nullopt);
}

void check_scene_path(const DeclaredName& n, Scenes& scenes, Verdicts& v) {
    // No keys are given, so the waiting list cannot excuse this fault.
    if (n.scenes.empty()) v.check({}, describe(n) + ": declared for no scene");
    for (const SceneId& s : n.scenes) {
        const std::string scene(s.name);
        const Node* root = s.path.empty() ? nullptr : scenes.get(std::string(s.path));
        if (!root) {
            // Only the scene's own name can excuse a missing scene; a narrower key such as
            // "Town:Gate" applies once the scene has loaded.
            v.check({scene},
                    describe(n) + ": scene " + scene + " (" + std::string(s.path) + ") not found");
            continue;
        }
        // The path is followed from the scene's root, not from whichever node uses it.
        auto miss = fit(*root, n);
        v.check({scene, scene + ":" + n.text},
                miss ? std::optional<std::string>(describe(n) + ": " + *miss + " in " + scene)
                     : std::nullopt);
    }
}

void check_answered(const DeclaredName& n, Verdicts& v) {
    if (n.classes.empty()) v.check({}, describe(n) + ": declared for no class");
    for (const auto& c : n.classes) {
        // Works from the registry alone and loads no scene. Each class listed must have the method
        // or signal, and each is judged separately under keys such as "Door" and "Door.open".
        const ClassInfo* info = ClassDB::find(c);
        std::optional<std::string> fault;
        if (!info)
            fault = describe(n) + ": no class " + c;
        else if (n.kind == Kind::method ? !info->method(n.text) : !info->signal(n.text))
            fault = describe(n) + ": " + c + " has none";
        v.check({c, c + "." + n.text}, fault);
    }
}

}  // namespace

std::vector<std::string> NameCheck::run(const Input& input) {
    Verdicts v(input.waiting);
    Scenes scenes;
    for (const SceneId& s : input.scenes) {
        // A scene without a path is passed over here; check_scene_path still reports it if a
        // declared name relies on it.
        if (s.path.empty()) continue;
        const std::string name(s.name), path(s.path);
        const Node* root = scenes.get(path);
        std::optional<std::string> fault;
        if (!root)
            fault = "scene " + name + ": no scene file " + path;
        else if (root->name() != name)
            fault = "scene " + name + ": the root of " + path + " is named " + root->name();
        // Filed even when there is no fault, so that a waiting scene name which now checks out is
        // noticed.
        v.check({name}, fault);
    }
    for (const DeclaredName* n : input.names) {
        switch (n->kind) {
            case Kind::child:
                check_child(*n, input.scene_files, scenes, v);
                break;
            case Kind::scene_path:
                check_scene_path(*n, scenes, v);
                break;
            case Kind::method:
            case Kind::signal:
                check_answered(*n, v);
                break;
        }
    }
    return v.finish();
}

}  // namespace engine
