#pragma once
// A tree with a plain control as its scene, fingers to touch it with, and a
// log of what the controls under test raise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneTree.h"
#include "engine/input/TouchFeed.h"
#include "engine/ui/BaseButton.h"
#include "tests/support/Named.h"

namespace test {

using Lines = std::vector<std::string>;

class UiFixture : public ::testing::Test {
protected:
    template <class T>
    T* add(engine::Node* parent, const std::string& name, engine::Rect2 rect) {
        T* c = named<T>(parent, name);
        c->set_position(rect.position);
        c->size = rect.size;
        return c;
    }
    // Logs "<name> pressed", "<name> down" and "<name> up".
    void watch(engine::BaseButton* b) {
        const std::string name = b->name();
        b->pressed.connect(b, [this, name] { log.push_back(name + " pressed"); });
        b->button_down.connect(b, [this, name] { log.push_back(name + " down"); });
        b->button_up.connect(b, [this, name] { log.push_back(name + " up"); });
    }
    // What was logged since the last call.
    Lines take() {
        Lines out;
        out.swap(log);
        return out;
    }

    void steps(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) tree.step();
    }
    void down(engine::Vec2 at, int finger = 0) {
        feed.down(finger, at);
        tree.step();
    }
    void move(engine::Vec2 to, int finger = 0) {
        feed.move(finger, to);
        tree.step();
    }
    void up(engine::Vec2 at, int finger = 0) {
        feed.up(finger, at);
        tree.step();
    }
    void tap(engine::Vec2 at) {
        down(at);
        up(at);
    }
    // Down at `from`, `ticks` even moves to `to` (one a tick), the lift there.
    void drag(engine::Vec2 from, engine::Vec2 to, int ticks) {
        down(from);
        for (int i = 1; i <= ticks; ++i) move(from.lerp(to, float(i) / float(ticks)));
        up(to);
    }
    void push(engine::InputEvent::Kind kind, std::string text = {}) {
        engine::InputEvent e;
        e.kind = kind;
        e.text = std::move(text);
        tree.push_input(e);
        tree.step();
    }

    engine::SceneTree tree;
    engine::TouchFeed feed{tree};
    engine::Node* scene = tree.set_current_scene(named<engine::Control>("Scene"));
    Lines log;
};

}  // namespace test
