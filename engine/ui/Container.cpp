/*
 * Registers the type and exposes fit_children() by name.
 */
#include "engine/ui/Container.h"

namespace engine {

ENGINE_REGISTER(Container) {
    cls.method("fit_children", &Container::fit_children);
}

}  // namespace engine
