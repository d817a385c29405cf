/*
 * Registers the two recording methods with the engine under their own names.
 */
#include "tests/support/StubButton.h"

namespace test {

ENGINE_REGISTER(StubButton) {
    cls.method("kd_dash_start", &StubButton::kd_dash_start);
    cls.method("attack_kd_start", &StubButton::attack_kd_start);
}

}  // namespace test
