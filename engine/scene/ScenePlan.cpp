/*
 * Replays a recorded scene: each step makes its node, or builds a nested plan, then applies what
 * was recorded. Errors are not reported here, as the names and values were checked when the plan
 * was recorded.
 */
#include "engine/scene/ScenePlan.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Node.h"

namespace engine {

std::unique_ptr<Node> ScenePlan::build() const {
    auto n = build(root);
    // Comes before an outer step's own name, which then replaces the stem.
    if (named_by_stem) n->set_name(stem);
    n->scene_file = scene_file;
    return n;
}

// Children must be attached before overrides and connections look up their paths.
std::unique_ptr<Node> ScenePlan::build(const Step& step) {
    std::unique_ptr<Node> n = step.instance ? step.instance->build() : step.type->create();
    if (!step.name.empty()) n->set_name(step.name);
    for (const auto& g : step.groups) n->add_to_group(g);
    for (const auto& [property, value] : step.props) property->set(*n, value);
    for (const Step& child : step.children) n->add_child(build(child));
    for (const Override& o : step.overrides)
        if (Node* target = n->get_node(o.path))
            for (const auto& [property, value] : o.props) property->set(*target, value);
    for (const Connection& c : step.connections) connect(*n, c);
    return n;
}

void ScenePlan::connect(Node& holder, const Connection& c) {
    Node* source = holder.get_node(c.from);
    Node* target = holder.get_node(c.to);
    Signal* sig = source ? source->signal(c.signal) : nullptr;
    if (!sig || !target) return;
    // A node's class never changes: its method is looked up once, not on each
    // emission (a joystick reports on every tick).
    const MethodInfo* method = target->class_info().method(c.method);
    if (!method) return;
    // The lambda copies the binds, so the connection does not depend on the plan staying alive.
    sig->connect(
        target,
        [target, method, binds = c.binds](const VariantList& args) {
            if (binds.empty()) {
                method->invoke(*target, args);
                return;
            }
            // A signal sending (5) with binds (1) calls the method with (5, 1).
            VariantList all = args;
            all.insert(all.end(), binds.begin(), binds.end());
            method->invoke(*target, all);
        },
        c.one_shot);
}

}  // namespace engine
