/*
 * Binds the recorder's own methods under their C++ names, so that a call by name ends as an entry
 * in calls.
 */
#include "tests/game/fight_ui/CallRecorder.h"

namespace test {

ENGINE_REGISTER(CallRecorder) {
    cls.method("block", &CallRecorder::block);
    cls.method("on_dash_activate", &CallRecorder::on_dash_activate);
    cls.method("on_attack_activate", &CallRecorder::on_attack_activate);
    cls.method("on_attack_activate_big", &CallRecorder::on_attack_activate_big);
    cls.method("spin_default_go", &CallRecorder::spin_default_go);
    cls.method("on_stand_activate", &CallRecorder::on_stand_activate);
    cls.method("on_item_activate", &CallRecorder::on_item_activate);
    cls.method("on_dialog_activate", &CallRecorder::on_dialog_activate);
    // Takes two arguments, which are noted after the name with spaces between.
    cls.method("change_scene", &CallRecorder::change_scene);
}

}  // namespace test
