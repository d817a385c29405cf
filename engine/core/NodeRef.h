#pragma once
// A weak handle to a node: reads as null once the node is destroyed, so code
// that outlives a node (timers in the blackboard, queued events) never dangles.
#include <memory>

namespace engine {

class Node;

template <class T>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(std::weak_ptr<Node*> life, T* ptr) : life_(std::move(life)), ptr_(ptr) {}

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return life_.expired(); }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }
    template <class U>
    NodeRef<U> cast() const {
        return NodeRef<U>(life_, dynamic_cast<U*>(get()));
    }
    bool operator==(const NodeRef& o) const { return get() == o.get(); }

private:
    std::weak_ptr<Node*> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
