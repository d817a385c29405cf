#pragma once
// While one is alive, every canvas item works out its global transform once
// and keeps it: for passes that only read transforms (the physics world's
// overlap snapshot, a body's walls), so items under one parent share its
// chain instead of each walking it to the top. Nothing may move an item, add
// or remove one while a memo is alive. Memos nest; the outermost one rules.
#include <cstdint>

namespace engine {

class TransformMemo final {
public:
    TransformMemo() : outer_(current_) {
        if (!outer_) current_ = ++last_;
    }
    ~TransformMemo() { current_ = outer_; }
    TransformMemo(const TransformMemo&) = delete;
    TransformMemo& operator=(const TransformMemo&) = delete;

    // The live memo's stamp, or 0 when none is alive.
    static uint64_t stamp() { return current_; }

private:
    uint64_t outer_;
    static inline thread_local uint64_t current_ = 0;
    static inline thread_local uint64_t last_ = 0;
};

}  // namespace engine
