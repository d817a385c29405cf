/*
 * Registers the tint colour and its switch as directly bound fields.
 */
#include "engine/render/CanvasModulate.h"

namespace engine {

ENGINE_REGISTER(CanvasModulate) {
    cls.property("color", &CanvasModulate::color);
    cls.property("enabled", &CanvasModulate::enabled);
}

}  // namespace engine
