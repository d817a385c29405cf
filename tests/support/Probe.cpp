/*
 * Registers ping and note with the engine under their own names.
 */
#include "tests/support/Probe.h"

namespace test {

ENGINE_REGISTER(Probe) {
    cls.method("ping", &Probe::ping);
    cls.method("note", &Probe::note);
}

}  // namespace test
