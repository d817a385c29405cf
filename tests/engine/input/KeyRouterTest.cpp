// The desktop keyboard as the game sees it: virtual fingers, actions and text.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/InputActions.h"
#include "engine/input/KeyRouter.h"
#include "tests/engine/input/EventLog.h"

namespace test {
namespace {

using engine::KeyRouter;

// Expected positions in the tests come from these numbers: full up is the anchor less the reach,
// (100, 200 - 50) = (100,150). W and Up share one direction so that two keys can be held for the
// same way.
constexpr const char* kMap = R"({
  "joystick": {"anchor": [100, 200], "reach": 50, "keys": {"W": "up", "D": "right", "A": "left", "Up": "up"}},
  "buttons": {"J": [560, 300], "K": [600, 240]}
})";

class Keys : public ::testing::Test {
protected:
    // The router waits in an optional because it can be built only once the map is parsed. The
    // scene belongs to the tree, so log is a borrowed pointer that holds while this scene stays
    // current.
    Keys() {
        std::string error;
        auto map = engine::KeyMap::parse(kMap, error);
        EXPECT_TRUE(map) << error;
        router.emplace(tree, *map);
        log = tree.set_current_scene(std::make_unique<EventLog>("Log"))->ref<EventLog>().get();
    }
    // Presses and lets go of keys ("+W", "-W"), then runs one tick and returns what the scene saw.
    std::vector<std::string> tick(std::initializer_list<const char*> keys) {
        // The first character picks press or release, and k + 1 skips it, so "+W" looks up "W".
        // All keys of one call reach the router in list order before the single step.
        for (const char* k : keys) router->key(SDL_GetScancodeFromName(k + 1), k[0] == '+');
        log->seen.clear();
        tree.step();
        return log->lines();
    }

    // Declared before the router, which is built on it: members are destroyed in reverse order, so
    // the router goes first.
    engine::SceneTree tree;
    std::optional<KeyRouter> router;
    EventLog* log = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(Keys, JoystickKeysDragOneFingerFromTheAnchor) {
    // The finger lands on the anchor and is dragged to the full reach within the same tick.
    EXPECT_EQ(tick({"+W"}), (Lines{"down 100 (100,200)", "move 100 (100,150)"}));
    // Up and right together point along (1,-1), which is cut back to length 50: 50 / 1.414 = 35.36
    // each way, so the finger goes to (135.36, 164.64) and the expected text keeps the whole
    // parts.
    EXPECT_EQ(tick({"+D"}), (Lines{"move 100 (135,164)"}));  // diagonal, still 50 away
    EXPECT_EQ(tick({"+Up"}), (Lines{}));                     // a second key for the same way
    // Up ends only when both of its keys are let go, so two releases make a single move, to where
    // D alone pulls: 100 + 50 = 150.
    EXPECT_EQ(tick({"-W", "-Up"}), (Lines{"move 100 (150,200)"}));
    // The finger goes back to the anchor but stays down: keys are still held, so no "up" comes.
    EXPECT_EQ(tick({"+A"}), (Lines{"move 100 (100,200)"}));  // opposite keys cancel out
    // Keys arrive one by one: letting go of D first leaves A pulling left for a moment.
    EXPECT_EQ(tick({"-D", "-A"}), (Lines{"move 100 (50,200)", "up 100 (50,200)"}));
}

TEST_F(Keys, ButtonKeysTouchTheirPointsWithTheirOwnFingers) {
    EXPECT_EQ(tick({"+J", "+K", "+W"}), (Lines{"down 101 (560,300)", "down 102 (600,240)",
                                               "down 100 (100,200)", "move 100 (100,150)"}));
    EXPECT_EQ(tick({"-J"}), (Lines{"up 101 (560,300)"}));
    // Letting go of a key that is not held sends nothing, so a finger is never lifted twice.
    EXPECT_EQ(tick({"-J"}), (Lines{}));
}

TEST_F(Keys, ActionKeysArePressedFromTheNextTickAndJustPressedForOne) {
    auto& actions = engine::InputActions::of(tree);
    std::string error;
    ASSERT_TRUE(actions.load(R"({"itm-3": ["3", "Keypad 3"]})", error)) << error;
    router->key(SDL_SCANCODE_KP_3, true);
    // The key is already in, but the action's state changes only with the step.
    EXPECT_FALSE(actions.is_action_pressed("itm-3"));
    tree.step();
    EXPECT_TRUE(actions.is_action_just_pressed("itm-3"));
    router->key(SDL_SCANCODE_3, true);  // a second key of a held action is no fresh press
    tree.step();
    EXPECT_TRUE(actions.is_action_pressed("itm-3"));
    EXPECT_FALSE(actions.is_action_just_pressed("itm-3"));
    // Both keys go before the step, so nothing holds the action when the tick reads it.
    router->key(SDL_SCANCODE_KP_3, false);
    router->key(SDL_SCANCODE_3, false);
    tree.step();
    EXPECT_FALSE(actions.is_action_pressed("itm-3"));
}

TEST_F(Keys, SdlEventsDropRepeatsAndTypeWhileTextInputIsOn) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_J;
    // SDL keeps this switch for the whole process, so the test sets it instead of relying on what
    // ran before.
    SDL_StopTextInput();
    EXPECT_TRUE(router->handle(e));
    e.key.repeat = 1;
    router->handle(e);
    log->seen.clear();
    tree.step();
    EXPECT_EQ(log->lines(), (Lines{"down 101 (560,300)"}));

    SDL_StartTextInput();
    e.key.repeat = 0;
    e.key.keysym.scancode = SDL_SCANCODE_K;  // typing, not touching
    router->handle(e);
    e.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    router->handle(e);
    // SDL_Event is a union: writing the text into e would overwrite its key fields, which are used
    // again below.
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "жк");
    router->handle(text);
    e.key.keysym.scancode = SDL_SCANCODE_RETURN;
    router->handle(e);
    SDL_Event up{};
    up.type = SDL_KEYUP;
    up.key.keysym.scancode = SDL_SCANCODE_J;  // a held key still lets go
    router->handle(up);
    // Switched off before the step, yet the text still arrives and K still makes no touch: what a
    // key means is settled in handle(), not when the tick delivers it.
    SDL_StopTextInput();
    log->seen.clear();
    tree.step();
    EXPECT_EQ(log->lines(), (Lines{"backspace", "text жк", "submit", "up 101 (560,300)"}));
}

TEST(KeyMapFile, ShippedMapParsesAndItsJoystickStaysInTheJoystickZone) {
    const engine::KeyMap map = engine::KeyMap::load_default();
    ASSERT_FALSE(map.directions.empty());
    // With no buttons the last loop would pass without checking anything.
    ASSERT_FALSE(map.buttons.empty());
    // The game's joystick takes touches with x < 320 and y > 80.
    for (float dx : {-1.0f, 0.0f, 1.0f})
        for (float dy : {-1.0f, 0.0f, 1.0f}) {
            // Tries the eight directions and the anchor itself. For dx = dy = 0 normalized() has
            // to give zero, as a NaN would fail both comparisons.
            const engine::Vec2 p =
                map.joystick_anchor + engine::Vec2(dx, dy).normalized() * map.joystick_reach;
            EXPECT_LT(p.x, 320.0f);
            EXPECT_GT(p.y, 80.0f);
        }
    for (const auto& b : map.buttons)
        EXPECT_GE(b.point.x, 320.0f) << "a button key would steer the joystick";
}

TEST(KeyMapFile, MalformedMapsSayWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"buttons": {"NoSuchKey": [1, 2]}})", "unknown key"},
        {R"({"buttons": {"J": [1]}})", "needs a point"},
        {R"({"joystick": {"anchor": [1, 2], "reach": 5, "keys": {"W": "sideways"}}})", "up, down"},
        {R"({"joystick": {"keys": {}}})", "anchor"},
        {R"([1, 2])", "not a JSON object"},
    };
    // The message is matched as a fragment, so the wording around it may change while the telling
    // part has to stay.
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(engine::KeyMap::parse(text, error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace test
