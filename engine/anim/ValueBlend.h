#pragma once
// Blending of values between keys, shared by animation tracks and tweens:
// reals, vectors and colours blend; every other kind holds its first value.
#include "engine/core/Variant.h"

namespace engine::blend {

bool blendable(Variant::Type type);
// A value read as another kind: [x, y] as a vector, [r, g, b(, a)] as a
// colour, numbers across int and real. Other mismatches come back unchanged.
Variant coerce(const Variant& value, Variant::Type type);
Variant linear(const Variant& a, const Variant& b, double t);
// A Catmull-Rom curve through a and b with their outer neighbours.
Variant cubic(const Variant& before, const Variant& a, const Variant& b, const Variant& after,
              double t);

}  // namespace engine::blend
