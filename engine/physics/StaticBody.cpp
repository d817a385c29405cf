/*
 * Registers the class with no properties, methods or signals added.
 */
#include "engine/physics/StaticBody.h"

namespace engine {

ENGINE_REGISTER(StaticBody) {}

}  // namespace engine
