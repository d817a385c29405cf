/*
 * Polls a condition from a coroutine owned by the node passed first.
 */
#include "engine/core/Task.h"

namespace engine {

Task<> poll_while(Node& owner, std::function<bool()> condition, double step) {
    (void)owner;
    while (condition()) co_await wait(step);
}

}  // namespace engine
