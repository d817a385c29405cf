#pragma once
// Routines that wait: C++20 coroutines owned by a node.
//
//   Task<> Enemy::combo() {                 // a member coroutine is owned by *this
//       co_await wait(0.5);                 // whole ticks of the tree
//       co_await sprite->finished;          // the next emission of a signal
//       co_await poll_while(*this, [this] { return frozen; });  // 0.1 s polls
//   }
//
// A task runs at once and returns to its caller at its first wait. Any number
// of passes of one routine may be pending. Freeing the owner destroys its
// pending frames without resuming them. A free-function coroutine names its
// owner as its first parameter (Node&). Never write a coroutine as a lambda
// with captures: the captures die with the closure while the frame lives on.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Signal.h"
#include "engine/core/TickQueue.h"

namespace engine {

struct TaskStateBase {
    bool done = false;
    std::coroutine_handle<> continuation;
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

struct TaskPromiseBase {
    Node* owner = nullptr;
    std::coroutine_handle<> self;

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }
    ~TaskPromiseBase() {
        if (owner) owner->release_task(self);
    }
};

template <class T>
class Task;

template <class T>
struct TaskPromise;

template <class T>
struct TaskFinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<TaskPromise<T>> h) noexcept {
        auto state = h.promise().state;
        state->done = true;
        std::coroutine_handle<> next = state->continuation;
        state->continuation = {};
        h.destroy();  // the frame is finished; the result lives on in the shared state
        return next ? next : std::noop_coroutine();
    }
    void await_resume() noexcept {}
};

template <class T>
struct TaskPromiseStorage : TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    template <class U>
    void return_value(U&& v) {
        state->value.emplace(std::forward<U>(v));
    }
};
template <>
struct TaskPromiseStorage<void> : TaskPromiseBase {
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
    void return_void() {}
};

template <class T>
struct TaskPromise : TaskPromiseStorage<T> {
    // The owner is the object of a member coroutine, or the first parameter
    // of a free one; a coroutine without a node to own it does not compile.
    template <class Self, class... Rest>
    requires std::is_base_of_v<Node, std::remove_cvref_t<Self>>
    explicit TaskPromise(Self& self, Rest&...) {
        this->owner = const_cast<Node*>(static_cast<const Node*>(&self));
        this->self = std::coroutine_handle<TaskPromise>::from_promise(*this);
        this->owner->adopt_task(this->self);
    }
    Task<T> get_return_object();
    TaskFinalAwaiter<T> final_suspend() noexcept { return {}; }
};

// A handle on a routine's outcome; dropping it leaves the routine running.
template <class T = void>
class Task {
public:
    using promise_type = TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<TaskState<T>> s) : state_(std::move(s)) {}
    bool done() const { return !state_ || state_->done; }

    struct Awaiter {
        std::shared_ptr<TaskState<T>> state;
        std::coroutine_handle<> waiting;
        bool await_ready() const noexcept { return !state || state->done; }
        bool await_suspend(std::coroutine_handle<> h) noexcept {
            if (state->done) return false;
            waiting = h;
            state->continuation = h;
            return true;
        }
        T await_resume() {
            if constexpr (!std::is_void_v<T>) return std::move(*state->value);
        }
        // The awaiting frame was destroyed: the child must not resume it.
        ~Awaiter() {
            if (state && waiting && state->continuation == waiting) state->continuation = {};
        }
    };
    Awaiter operator co_await() const { return Awaiter{state_, {}}; }

private:
    std::shared_ptr<TaskState<T>> state_;
};

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(this->state);
}

// co_await wait(seconds) / wait_ticks(n): resumes in the timer stage of a later tick.
struct WaitAwaiter {
    uint64_t ticks;
    TickQueue::Handle entry;

    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        SceneTree* tree = h.promise().owner->tree();
        if (!tree) tree = SceneTree::active();
        if (!tree) return false;
        entry = tree->tick_queue().schedule(tree->ticks() + ticks, 0, [h] { h.resume(); });
        return true;
    }
    void await_resume() const noexcept {}
    ~WaitAwaiter() { TickQueue::cancel(entry); }
};

inline WaitAwaiter wait(double seconds) {
    return WaitAwaiter{SceneTree::seconds_to_ticks(seconds), {}};
}
inline WaitAwaiter wait_ticks(uint64_t ticks) {
    return WaitAwaiter{ticks < 1 ? 1 : ticks, {}};
}

// co_await signal: resumes at its next emission with the emitted values.
struct SignalAwaiter {
    Signal& signal;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::shared_ptr<VariantList> values = std::make_shared<VariantList>();

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        signal.connect_one_shot(h.promise().owner,
                                [h, a = alive, v = values](const VariantList& args) {
                                    if (!*a) return;
                                    *v = args;
                                    h.resume();
                                });
    }
    VariantList await_resume() { return std::move(*values); }
    ~SignalAwaiter() { *alive = false; }
};

inline SignalAwaiter operator co_await(Signal& s) {
    return SignalAwaiter{s};
}

// Waits in steps of `step` seconds while `condition` holds; returns at once when it does not.
Task<> poll_while(Node& owner, std::function<bool()> condition, double step = 0.1);

}  // namespace engine
