/*
 * Keeps a tree of named nodes in which a parent owns its children, and walks the lifecycle
 * callbacks through it. Adding a child to a node inside a tree enters the whole new branch first
 * and readies it afterwards; removing one runs the exit walk while the branch is still attached,
 * then hands ownership to the caller. Sibling names are kept unique, because path look-ups take
 * the first match. Changes of shape are reported to the SceneTree, whose cached walks depend on
 * them.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneTree.h"

namespace engine {

const ClassInfo& Node::static_class_info() {
    static const ClassInfo& info = define_class<Node>("Node", nullptr, [](ClassBuilder<Node>& cls) {
        cls.property("name", &Node::name, &Node::set_name);
        cls.method("queue_free", &Node::queue_free);
        cls.signal("tree_entered", &Node::tree_entered);
        cls.signal("tree_exiting", &Node::tree_exiting);
        // Registered as "ready", though the member is ready_signal, since ready() is the callback.
        cls.signal("ready", &Node::ready_signal);
    });
    return info;
}
// Runs the registration during static initialisation, even if nothing else asks for Node's class
// info.
[[maybe_unused]] static const bool node_registered = (Node::static_class_info(), true);

Node::Node() : life_(std::make_shared<Node*>(this)) {}

Node::Node(std::string name) : Node() {
    name_ = std::move(name);
}

Node::~Node() {
    destroy_tasks();
    // Children go first, so a child never outlives its parent pointer.
    while (!children_.empty()) children_.pop_back();
    // Handles made by ref() turn null here, before the members are destroyed; during the two steps
    // above they still read as live.
    life_.reset();
}

void Node::set_name(std::string name) {
    if (name == name_) return;
    name_ = parent_ ? parent_->unique_child_name(name, this) : std::move(name);
}

int Node::index() const {
    if (!parent_) return -1;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return int(i);
    return -1;
}

// Gives the wanted name if no sibling other than self holds it, else the name with the lowest free
// number from 2 up. With siblings Enemy, Enemy2 and Enemy4, another Enemy becomes Enemy3. The
// number is appended to the whole name, so a second Enemy2 becomes Enemy22.
std::string Node::unique_child_name(const std::string& wanted, const Node* self) const {
    const std::string base = wanted.empty() ? std::string("Node") : wanted;
    // One look at the siblings: whether the name is taken, and which numbered
    // forms of it are. Only the first children_.size() + 2 numbers can matter.
    bool taken = false;
    std::vector<bool> numbered(children_.size() + 2, false);
    for (const auto& c : children_) {
        const std::string& n = c->name_;
        if (c.get() == self || n.compare(0, base.size(), base) != 0) continue;
        if (n.size() == base.size()) {
            taken = true;
            continue;
        }
        // The rest must read as a number written the way the loop below writes one.
        if (n[base.size()] == '0' || n.size() - base.size() > 9) continue;
        // At most nine digits get this far, so a real number cannot overflow; a non-digit spoils
        // the sum, but then digits is false and the sum is dropped.
        size_t number = 0;
        bool digits = true;
        for (size_t i = base.size(); i < n.size() && digits; ++i) {
            digits = n[i] >= '0' && n[i] <= '9';
            number = number * 10 + size_t(n[i] - '0');
        }
        if (digits && number < numbered.size()) numbered[number] = true;
    }
    if (!taken) return base;
    size_t i = 2;
    while (i < numbered.size() && numbered[i]) ++i;
    return base + std::to_string(i);
}

Node* Node::add_child(std::unique_ptr<Node> child) {
    if (!child || child->parent_) return nullptr;
    Node* c = child.get();
    if (c->name_.empty()) c->name_ = c->class_name();
    c->name_ = unique_child_name(c->name_, c);
    c->parent_ = this;
    children_.push_back(std::move(child));
    // The order matters: the node has its final name and parent before it is told, and it is told
    // before any enter callback runs.
    c->parent_changed();
    if (tree_) {
        tree_->structure_changed();
        c->propagate_enter(tree_);
        c->propagate_ready();
    }
    return c;
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    if (tree_) {
        // Exit callbacks run before the unlinking below, so they can still use parent(), path()
        // and tree().
        child->propagate_exit();
        tree_->structure_changed();
    }
    // Find it again: exit callbacks may have added or removed siblings.
    it = std::find_if(children_.begin(), children_.end(),
                      [child](const auto& c) { return c.get() == child; });
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    out->parent_changed();
    return out;
}

void Node::move_child(Node* child, size_t to_index) {
    int from = child->parent_ == this ? child->index() : -1;
    if (from < 0) return;
    auto owned = std::move(children_[from]);
    children_.erase(children_.begin() + from);
    // The index counts positions after the removal: moving A to 1 in A, B, C gives B, A, C. One
    // past the end puts the child last.
    to_index = std::min(to_index, children_.size());
    children_.insert(children_.begin() + to_index, std::move(owned));
    if (tree_) tree_->structure_changed();
}

bool Node::is_ancestor_of(const Node* other) const {
    for (const Node* p = other ? other->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

// An empty path gives this node, empty parts are skipped ("A//B" reads as "A/B"), and ".." above
// the top gives null. An absolute path starts at the topmost ancestor, which for a detached branch
// is that branch's own top.
Node* Node::get_node(std::string_view path) const {
    const Node* cur = this;
    if (!path.empty() && path.front() == '/') {
        // Absolute: "/root/..." from the top of the tree.
        while (cur->parent_) cur = cur->parent_;
        path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        if (first != cur->name_) return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            cur = cur->parent_;
            continue;
        }
        const Node* next = nullptr;
        for (const auto& c : cur->children_) {
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        }
        cur = next;
    }
    return const_cast<Node*>(cur);
}

// Direct children are tried first, then each child's subtree in order, so a deep match under an
// early child wins over a shallower one under a later child.
Node* Node::find_child(std::string_view name, bool recursive) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    if (recursive) {
        for (const auto& c : children_)
            if (Node* found = c->find_child(name, true)) return found;
    }
    return nullptr;
}

std::string Node::path() const {
    if (!parent_) return "/" + name_;
    return parent_->path() + "/" + name_;
}

void Node::add_to_group(const std::string& group) {
    if (!is_in_group(group)) groups_.push_back(group);
}

void Node::remove_from_group(std::string_view group) {
    std::erase_if(groups_, [group](const std::string& g) { return g == group; });
}

bool Node::is_in_group(std::string_view group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

void Node::queue_free() {
    // The flag keeps a node from being queued twice, and SceneTree's passes skip a node that
    // carries it.
    if (queued_free_) return;
    if (tree_) {
        queued_free_ = true;
        tree_->queue_free(this);
    } else if (SceneTree* t = SceneTree::active(); t && parent_) {
        // A node in a detached branch: freed with the tree's other frees.
        queued_free_ = true;
        t->queue_free(this);
    }
}

Variant Node::call(std::string_view method, const VariantList& args) {
    const MethodInfo* m = class_info().method(method);
    return m ? m->invoke(*this, args) : Variant{};
}

bool Node::set(std::string_view property, const Variant& value) {
    const PropertyInfo* p = class_info().property(property);
    if (!p) return false;
    // True means only that the property exists, not that the value suited it.
    p->set(*this, value);
    return true;
}

Variant Node::get(std::string_view property) const {
    const PropertyInfo* p = class_info().property(property);
    return p ? p->get(*this) : Variant{};
}

Signal* Node::signal(std::string_view name) {
    const SignalInfo* s = class_info().signal(name);
    return s ? &s->get(*this) : nullptr;
}

void Node::adopt_task(std::coroutine_handle<> frame) {
    tasks_.push_back(frame);
}

void Node::release_task(std::coroutine_handle<> frame) {
    auto it = std::find(tasks_.begin(), tasks_.end(), frame);
    if (it != tasks_.end()) tasks_.erase(it);
}

void Node::destroy_tasks() {
    // A frame's destruction releases it from this list (see TaskPromise).
    while (!tasks_.empty()) tasks_.back().destroy();
}

void Node::propagate_enter(SceneTree* tree) {
    // Set before the callbacks, so enter_tree() can use tree() and a child added there enters at
    // once through add_child.
    tree_ = tree;
    enter_tree();
    tree_entered.emit();
    // Index loop: enter callbacks may add children, which then enter as well.
    for (size_t i = 0; i < children_.size(); ++i) {
        // Skips children that add_child has already entered, which would otherwise enter twice.
        if (!children_[i]->tree_) children_[i]->propagate_enter(tree);
    }
}

void Node::propagate_ready() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_ready();
    // The flag is not cleared on exit, so a node removed and added again enters again but does not
    // get a second ready().
    if (!ready_done_ && tree_) {
        ready_done_ = true;
        ready();
        ready_signal.emit();
    }
}

void Node::propagate_exit() {
    // Lets a pass in progress skip this node, even if it is added back before the pass ends.
    if (tree_) tree_->node_leaving(this);
    tree_exiting.emit();
    for (size_t i = children_.size(); i-- > 0;) {
        // The bound is tested again because exit callbacks may have shrunk the list.
        if (i < children_.size()) children_[i]->propagate_exit();
    }
    exit_tree();
    // Cleared last, so tree() still works in exit_tree() and in the tree_exiting handlers.
    tree_ = nullptr;
}

}  // namespace engine
