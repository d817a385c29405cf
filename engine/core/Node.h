#pragma once
// A node of the scene tree: a name, a parent, ordered children with unique
// names, groups, paths, lifecycle callbacks, and the coroutine tasks it owns.
#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/InputEvent.h"
#include "engine/core/NodeCallback.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Signal.h"
#include "engine/core/Variant.h"

namespace engine {

class SceneTree;

class Node {
public:
    Node();
    explicit Node(std::string name);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static const ClassInfo& static_class_info();
    virtual const ClassInfo& class_info() const { return static_class_info(); }
    // Which of physics_process, process and input the node's own class
    // overrides, as NodeCallback bits: the tree's passes leave the rest out.
    // A class the registry does not know (no ENGINE_CLASS) is taken to
    // override all three.
    virtual uint32_t overridden_callbacks() const {
        return typeid(*this) == typeid(Node) ? 0 : NodeCallback::kEvery;
    }
    // The engine classes a node is, as bits (NodeKind.h): what the per-tick
    // walks ask of every node, answered without a cast.
    uint32_t kinds() const { return kinds_; }
    const std::string& class_name() const { return class_info().name(); }
    bool is_class(std::string_view name) const { return class_info().is_a(name); }

    // Identity and hierarchy.
    const std::string& name() const { return name_; }
    void set_name(std::string name);
    Node* parent() const { return parent_; }
    size_t child_count() const { return children_.size(); }
    Node* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    int index() const;
    Node* add_child(std::unique_ptr<Node> child);
    template <class T>
    T* add_child(std::unique_ptr<T> child) {
        return static_cast<T*>(add_child(std::unique_ptr<Node>(std::move(child))));
    }
    template <class T, class... A>
    T* make_child(A&&... args) {
        return add_child(std::make_unique<T>(std::forward<A>(args)...));
    }
    // Detaches a child (it leaves the tree if it was in one) and hands it over.
    std::unique_ptr<Node> remove_child(Node* child);
    void move_child(Node* child, size_t to_index);
    bool is_ancestor_of(const Node* other) const;

    // Paths: "A/B", "../C", "." or absolute "/root/Scene/A". Missing gives null.
    Node* get_node(std::string_view path) const;
    template <class T>
    T* get_node_as(std::string_view path) const {
        return dynamic_cast<T*>(get_node(path));
    }
    Node* find_child(std::string_view name, bool recursive = true) const;
    std::string path() const;

    // Groups.
    void add_to_group(const std::string& group);
    void remove_from_group(std::string_view group);
    bool is_in_group(std::string_view group) const;
    const std::vector<std::string>& groups() const { return groups_; }

    // The tree.
    SceneTree* tree() const { return tree_; }
    bool is_inside_tree() const { return tree_ != nullptr; }
    bool is_ready() const { return ready_done_; }
    // Freed at the end of the tick. A detached node with a parent is freed with
    // the active tree's frees; a parentless one outside a tree belongs to whoever holds it.
    void queue_free();
    bool is_queued_for_deletion() const { return queued_free_; }

    // Lifecycle, as a script overrides them. enter_tree runs parent first; ready
    // runs once, children first; exit_tree runs children first.
    virtual void enter_tree() {}
    virtual void ready() {}
    virtual void exit_tree() {}
    virtual void physics_process(double /*delta*/) {}
    virtual void process(double /*delta*/) {}
    virtual void input(const InputEvent& /*event*/) {}
    // Called by the scene validator after instancing: report what the node's
    // own data names that does not exist (an animation's track path, say).
    virtual void validate(std::vector<std::string>& /*errors*/) const {}

    bool physics_processing = true;
    bool processing = true;

    // Call-by-name. A missing method does nothing and returns nil.
    bool has_method(std::string_view method) const {
        return class_info().method(method) != nullptr;
    }
    Variant call(std::string_view method, const VariantList& args = {});
    bool set(std::string_view property, const Variant& value);
    Variant get(std::string_view property) const;
    Signal* signal(std::string_view name);

    // Weak handles.
    std::weak_ptr<Node*> life() const { return life_; }
    template <class T = Node>
    NodeRef<T> ref() {
        return NodeRef<T>(life_, dynamic_cast<T*>(this));
    }

    // The scene file this node was instanced from, if it is a scene's root.
    std::string scene_file;

    Signal tree_entered;
    Signal tree_exiting;
    Signal ready_signal;

    // Tasks (see Task.h): frames owned by this node, destroyed with it.
    void adopt_task(std::coroutine_handle<> frame);
    void release_task(std::coroutine_handle<> frame);
    size_t pending_task_count() const { return tasks_.size(); }
    void destroy_tasks();

protected:
    void add_kind(uint32_t kind) { kinds_ |= kind; }
    // Told once the node has been given a parent or taken from one, before it
    // enters or after it has left the tree: whatever it keeps from its
    // ancestors is stale.
    virtual void parent_changed() {}

private:
    friend class SceneTree;
    void propagate_enter(SceneTree* tree);
    void propagate_ready();
    void propagate_exit();
    std::string unique_child_name(const std::string& wanted, const Node* self) const;

    std::string name_;
    uint32_t kinds_ = 0;
    // overridden_callbacks(), asked once the object is whole (by the tree).
    int32_t callbacks_ = -1;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::string> groups_;
    SceneTree* tree_ = nullptr;
    bool ready_done_ = false;
    bool queued_free_ = false;
    std::shared_ptr<Node*> life_;
    std::vector<std::coroutine_handle<>> tasks_;
};

// Calls a method of a node by name; a missing node or method does nothing.
template <class... A>
Variant call(Node* target, std::string_view method, A&&... args) {
    if (!target) return {};
    return target->call(method, VariantList{Variant(std::forward<A>(args))...});
}

}  // namespace engine
