/*
 * Numbers an icon once from its parent's child count, then uses that number, counted from one, to
 * pick its entry in General's status list, on entering and on every tick.
 */
#include "game/fight_ui/EnemyStatusPanel.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureInfo.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(EnemyStatusPanel) {
    cls.property("texture", &EnemyStatusPanel::texture);
    cls.property("hframes", &EnemyStatusPanel::hframes);
    cls.property("frame", &EnemyStatusPanel::frame);
}

void EnemyStatusPanel::enter_tree() {
    // A nonzero number_ marks an icon that has its place already, so entering the tree again
    // changes neither number nor name.
    if (number_ != 0 || !parent()) return;
    number_ = int(parent()->child_count());
    set_name(kNamePrefix + std::to_string(number_));
    follow_status();
}

void EnemyStatusPanel::physics_process(double) {
    follow_status();
}

void EnemyStatusPanel::follow_status() {
    const General* g = General::find(*this);
    if (!g) return;
    // With two icons in the row and three statuses, the new icons are 3, 4 and 5: 3 shows index 2,
    // while 4 and 5 exceed the size and free themselves.
    if (size_t(number_) <= g->enemy_panel_status.size() && number_ >= 1)
        frame = int(g->enemy_panel_status[size_t(number_ - 1)]);
    else
        queue_free();
}

void EnemyStatusPanel::draw(engine::Renderer& renderer, const engine::Transform2D& xform,
                            engine::Color modulate) const {
    if (texture.empty() || hframes < 1) return;
    const engine::Vec2 sheet = engine::TextureInfo::size(texture);
    const engine::Vec2 cell{sheet.x / float(hframes), sheet.y};
    // The modulo wraps the frame: with hframes 4, frame 5 shows cell 1.
    const engine::Rect2 source({cell.x * float(frame % hframes), 0.0f}, cell);
    renderer.draw_texture(texture, source, engine::Rect2({}, size), xform, modulate);
}

}  // namespace game
