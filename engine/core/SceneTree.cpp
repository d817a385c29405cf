#include "engine/core/SceneTree.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneLibrary.h"

namespace engine {

namespace {
SceneTree* g_active = nullptr;
}

uint64_t SceneTree::seconds_to_ticks(double seconds) {
    if (!(seconds > 0.0)) return 1;
    double t = std::ceil(seconds * kTicksPerSecond - 1e-6);
    return t < 1.0 ? 1 : static_cast<uint64_t>(t);
}

SceneTree* SceneTree::active() {
    return g_active;
}

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
    g_active = this;
    root_->propagate_enter(this);
    root_->propagate_ready();
}

SceneTree::~SceneTree() {
    pending_scene_.reset();
    // Everything leaves the tree (exit callbacks run) before anything is destroyed,
    // and services outlive the nodes that registered with them.
    root_->propagate_exit();
    root_.reset();
    services_.clear();
    if (g_active == this) g_active = nullptr;
}

Node* SceneTree::add_singleton(std::unique_ptr<Node> node) {
    Node* n = node.get();
    // Singletons stand before the scene, whenever they are added.
    root_->add_child(std::move(node));
    if (current_scene_) root_->move_child(n, singletons_.size());
    singletons_.push_back(n->ref());
    return n;
}

Node* SceneTree::singleton(std::string_view name) const {
    for (const auto& s : singletons_)
        if (Node* n = s.get(); n && n->name() == name) return n;
    return nullptr;
}

Node* SceneTree::set_current_scene(std::unique_ptr<Node> scene) {
    if (current_scene_) free_now(current_scene_);
    current_scene_ = nullptr;
    if (!scene) return nullptr;
    Node* s = scene.get();
    root_->add_child(std::move(scene));
    current_scene_ = s;
    return s;
}

bool SceneTree::change_scene(std::string_view scene_path) {
    auto scene = SceneLibrary::instantiate(scene_path);
    if (!scene) return false;
    change_scene_to_node(std::move(scene));
    return true;
}

void SceneTree::change_scene_to_node(std::unique_ptr<Node> scene) {
    pending_scene_ = std::move(scene);
}

void SceneTree::push_input(const InputEvent& event) {
    inputs_.push_back(event);
}

void SceneTree::call_deferred(Node* owner, std::function<void()> fn) {
    deferred_.push_back({owner != nullptr, owner ? owner->ref() : NodeRef<Node>{}, std::move(fn)});
}

void SceneTree::queue_free(Node* node) {
    frees_.push_back(node->ref());
}

void SceneTree::node_leaving(Node* n) {
    if (in_pass_) left_in_pass_.push_back(n);
}

const std::vector<Node*>& SceneTree::preorder() {
    if (preorder_version_ != structure_version_) {
        preorder_.clear();
        std::vector<Node*> stack{root_.get()};
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            preorder_.push_back(n);
            for (size_t i = n->children_.size(); i-- > 0;) stack.push_back(n->children_[i].get());
        }
        preorder_version_ = structure_version_;
    }
    return preorder_;
}

std::vector<Node*> SceneTree::nodes_in_group(std::string_view group) const {
    std::vector<Node*> out;
    std::vector<Node*> stack{root_.get()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (n->is_in_group(group)) out.push_back(n);
        for (size_t i = n->children_.size(); i-- > 0;) stack.push_back(n->children_[i].get());
    }
    return out;
}

void SceneTree::refresh_walks() {
    if (walks_version_ == structure_version_) return;
    for (auto& w : walks_) w.clear();
    for (Node* n : preorder()) {
        if (n->callbacks_ < 0) n->callbacks_ = int32_t(n->overridden_callbacks());
        const auto bits = uint32_t(n->callbacks_);
        if (bits & NodeCallback::kInput) walks_[size_t(Walk::Input)].push_back(n);
        if (bits & NodeCallback::kPhysics) walks_[size_t(Walk::Physics)].push_back(n);
        if (bits & NodeCallback::kProcess) walks_[size_t(Walk::Process)].push_back(n);
    }
    walks_version_ = structure_version_;
}

template <class F>
void SceneTree::pass(Walk walk, bool last_first, F&& each) {
    // The pass walks the list of its start, which callbacks may make stale:
    // the list is moved aside rather than copied, and handed back after (a
    // change of the tree's shape meanwhile has it rebuilt for the next pass).
    refresh_walks();
    std::vector<Node*>& list = walks_[size_t(walk)];
    walking_.swap(list);
    in_pass_ = true;
    left_in_pass_.clear();
    const size_t count = walking_.size();
    for (size_t i = 0; i < count; ++i) {
        Node* n = walking_[last_first ? count - 1 - i : i];
        // A node that left during the pass (freed at once, or removed and
        // perhaps added back) waits for the next one.
        if (!left_in_pass_.empty() &&
            std::find(left_in_pass_.begin(), left_in_pass_.end(), n) != left_in_pass_.end())
            continue;
        if (!n->queued_free_) each(*n);
    }
    in_pass_ = false;
    left_in_pass_.clear();
    walking_.swap(list);
}

void SceneTree::free_now(Node* n) {
    if (n == current_scene_) current_scene_ = nullptr;
    if (Node* p = n->parent()) {
        n->destroy_tasks();
        std::unique_ptr<Node> owned = p->remove_child(n);
        // Routines of the subtree die with it, without resuming.
        owned.reset();
    }
}

void SceneTree::flush_frees() {
    // Frees requested while freeing (exit callbacks) are handled in the same flush.
    while (!frees_.empty()) {
        auto batch = std::move(frees_);
        frees_.clear();
        for (auto& ref : batch)
            if (Node* n = ref.get()) free_now(n);
    }
}

void SceneTree::apply_scene_change() {
    if (!pending_scene_) return;
    std::unique_ptr<Node> next = std::move(pending_scene_);
    set_current_scene(std::move(next));
    flush_frees();
}

void SceneTree::step() {
    ++tick_;
    // 1. Input, 2. the services after it.
    if (!inputs_.empty()) {
        auto events = std::move(inputs_);
        inputs_.clear();
        for (const InputEvent& e : events) {
            for (size_t i = 0; i < service_order_.size(); ++i) service_order_[i]->input(*this, e);
            pass(Walk::Input, true, [&e](Node& n) { n.input(e); });
            ++work_done_;
        }
    }
    ++work_done_;
    // Index loops over the services: a hook may bring in another one.
    for (size_t i = 0; i < service_order_.size(); ++i) service_order_[i]->after_input(*this);
    // 3. Timers and waits.
    tick_queue_.run(tick_);
    // 4. Fixed-rate callbacks.
    pass(Walk::Physics, false, [](Node& n) {
        if (n.physics_processing) n.physics_process(kTickSeconds);
    });
    // 5. Overlaps and the like.
    for (size_t i = 0; i < service_order_.size(); ++i) service_order_[i]->after_physics(*this);
    // 6. Deferred calls (new ones made meanwhile run too, in order).
    for (size_t i = 0; i < deferred_.size(); ++i) {
        Deferred d = std::move(deferred_[i]);
        if (d.has_owner && !d.owner) continue;
        d.fn();
    }
    deferred_.clear();
    // 7. Frees, 8. scene change.
    flush_frees();
    apply_scene_change();
    // 9. Per-frame callbacks.
    pass(Walk::Process, false, [](Node& n) {
        if (n.processing) n.process(kTickSeconds);
    });
}

}  // namespace engine
