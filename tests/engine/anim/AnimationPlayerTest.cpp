/*
 * Steps a real scene tree tick by tick and checks when animations fire keys, what values they
 * write and which signals they send. The fixture puts a body, a recorder and the player side by
 * side under one scene; tracks name the first two as targets. The recorder stamps each call with
 * its tick, and a separate list collects started and finished signals. A tick is 1/60 s, so a key
 * at 0.25 s falls on tick 15 of a play begun at tick 0.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Task.h"
#include "engine/render/Node2D.h"

namespace test {

// Writes what animations make it do, with the tick it happened on.
class AnimRecorder final : public engine::Node2D {
    ENGINE_CLASS(AnimRecorder, engine::Node2D)
public:
    std::vector<std::string> log;
    // Written by a sound track before it calls play(), which is why play() logs it.
    std::string stream;

    void mark(const std::string& what) {
        log.push_back(what + "@" + std::to_string(tree()->ticks()));
    }
    void play() { log.push_back("play " + stream + "@" + std::to_string(tree()->ticks())); }
    // The test drops the returned Task, yet the coroutine goes on when the signal fires. The
    // player must outlive the wait.
    engine::Task<> await_end(engine::AnimationPlayer& player) {
        co_await player.animation_finished;
        log.push_back("awaiter");
    }
};

// Tracks reach these members by name, so each one a key uses has to be registered here.
ENGINE_REGISTER(AnimRecorder) {
    cls.method("mark", &AnimRecorder::mark);
    cls.method("play", &AnimRecorder::play);
    cls.property("stream", &AnimRecorder::stream);
}

namespace {

using engine::Animation;
using engine::AnimationPlayer;
using Kind = engine::AnimationTrack::Kind;
using Interp = engine::AnimationTrack::Interpolation;
using engine::Vec2;

template <class T>
T* named(engine::Node* parent, const std::string& name) {
    // The name is set before the node joins the tree, and the parent then owns it; the returned
    // pointer is only borrowed.
    auto n = std::make_unique<T>();
    n->set_name(name);
    return parent->add_child(std::move(n));
}

class Anim : public ::testing::Test {
protected:
    Anim() {
        scene = tree.set_current_scene(std::make_unique<engine::Node>("Scene"));
        body = named<engine::Node2D>(scene, "Body");
        rec = named<AnimRecorder>(scene, "Rec");
        player = scene->make_child<AnimationPlayer>("Anim");
        // Both handlers are tied to rec, but write to the fixture's list, so rec->log holds only
        // what tracks and tests put there.
        player->animation_started.connect(rec, [this](const engine::VariantList& a) {
            signals.push_back("started " + a[0].as_string());
        });
        player->animation_finished.connect(rec, [this](const engine::VariantList& a) {
            signals.push_back("finished " + a[0].as_string());
        });
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) tree.step();
    }
    // A half-second animation whose method track marks its start, middle and end.
    Animation& marked(const std::string& name, bool loop = false) {
        Animation a(name, 0.5, loop);
        auto& t = a.add_track(Kind::Method, "Rec");
        t.add_method_key(0.0, "mark", {"start"});
        t.add_method_key(0.25, "mark", {"mid"});
        t.add_method_key(0.5, "mark", {"end"});
        // The animation is moved into the player, so later edits go through the returned reference
        // and not through the local one.
        return player->add_animation(std::move(a));
    }
    // The default length of 0.25 s is 15 ticks.
    Animation& moving(const std::string& name, Vec2 from, Vec2 to, double length = 0.25) {
        Animation a(name, length);
        auto& t = a.add_track(Kind::Value, "Body", "position");
        t.add_value_key(0.0, from);
        t.add_value_key(length, to);
        return player->add_animation(std::move(a));
    }

    // Owns the scene and so all the nodes that the pointers below refer to.
    engine::SceneTree tree;
    engine::Node* scene;
    engine::Node2D* body;
    AnimRecorder* rec;
    AnimationPlayer* player;
    std::vector<std::string> signals;
};

using Log = std::vector<std::string>;

TEST_F(Anim, PlayingThePlayingAnimationRunsOn) {
    marked("Cooldown");
    player->play("Cooldown");
    step(20);
    // Asked again at tick 20, the animation keeps its place: the end comes at tick 30, where a
    // restart would have put it at 50.
    player->play("Cooldown");
    step(9);
    EXPECT_EQ(player->current_animation(), "Cooldown");
    step(1);
    EXPECT_EQ(rec->log, (Log{"start@1", "mid@15", "end@30"}));
    EXPECT_EQ(signals, (Log{"started Cooldown", "finished Cooldown"}));
    EXPECT_FALSE(player->is_playing());
    EXPECT_EQ(player->current_animation(), "");
}

TEST_F(Anim, AnotherNameReplacesWithoutFinishedAndStopEndsSilently) {
    marked("A");
    moving("B", {0, 0}, {10, 0});
    player->play("A");
    step(5);
    player->play("B");
    // 15 ticks are the whole of B. A was replaced after 5, so its key at tick 15 never fires and
    // it sends no finished signal.
    step(15);
    EXPECT_EQ(signals, (Log{"started A", "started B", "finished B"}));
    EXPECT_EQ(rec->log, (Log{"start@1"}));
    player->play("A");
    step(3);
    player->stop();
    // Longer than A's 30 ticks, so an A that was still running would have shown up as finished.
    step(40);
    EXPECT_EQ(signals, (Log{"started A", "started B", "finished B", "started A"}));
    EXPECT_FALSE(player->is_playing());
}

TEST_F(Anim, SpeedZeroFreezesAndTheCooldownResumesWhereItStopped) {
    marked("Cooldown");
    player->play("Cooldown");
    step(10);
    player->speed_scale = 0.0;
    step(100);
    player->play("Cooldown");  // a button asking again while frozen changes nothing
    // 200 frozen ticks in all: the middle key, 5 ticks away at the freeze, lands on 10 + 200 + 5 =
    // 215, and the end on 230.
    step(100);
    EXPECT_TRUE(player->is_playing());
    EXPECT_EQ(player->current_animation(), "Cooldown");
    EXPECT_NEAR(player->current_position(), 10.0 / 60, 1e-9);
    player->speed_scale = 1.0;
    step(19);
    EXPECT_TRUE(player->is_playing());
    step(1);
    EXPECT_EQ(rec->log, (Log{"start@1", "mid@215", "end@230"}));
    EXPECT_EQ(signals, (Log{"started Cooldown", "finished Cooldown"}));
}

TEST_F(Anim, KeysRewrittenAtRunTimeDriveTheNextPlay) {
    moving("Dash", {0, 0}, {100, 0});
    player->play("Dash");
    step(15);
    EXPECT_EQ(body->position(), (Vec2{100, 0}));
    // Edits the player's stored animation, so the next play reads the new keys without adding it
    // again.
    auto& track = player->animation("Dash")->track(0);
    track.set_key_value(0, Vec2{200, 50});
    track.set_key_value(1, Vec2{260, 50});
    player->play("Dash");
    step(1);
    // One tick of 15 covers a fifteenth of the way: 200 + 60 / 15 = 204.
    EXPECT_NEAR(body->position().x, 204.0f, 1e-3);
    EXPECT_EQ(body->position().y, 50.0f);
    step(14);
    EXPECT_EQ(body->position(), (Vec2{260, 50}));
    EXPECT_EQ(signals.back(), "finished Dash");
}

struct MethodCase {
    const char* label;
    double speed;
    bool backwards;
    bool loop;
    int ticks;
    Log marks;
};

class MethodKeys : public Anim, public ::testing::WithParamInterface<MethodCase> {};

TEST_P(MethodKeys, FireOnceEachTimePlaybackPassesThem) {
    const MethodCase& c = GetParam();
    marked("M", c.loop);
    // Speed multiplies the step. At 7 a tick covers about 0.117 s, so the key at 0.25 is passed on
    // the third tick and 0.5 on the fifth; at 40 one tick covers 0.667 s and passes all three.
    player->speed_scale = c.speed;
    if (c.backwards) {
        player->play_backwards("M");
    } else {
        player->play("M");
    }
    step(c.ticks);
    EXPECT_EQ(rec->log, c.marks);
    // The one-shot cases run for more ticks than they need, so a key fired twice would show in the
    // log; only the loop is still playing.
    EXPECT_EQ(player->is_playing(), c.loop);
}

INSTANTIATE_TEST_SUITE_P(
    Anim, MethodKeys,
    ::testing::Values(
        MethodCase{"forward", 1, false, false, 40, {"start@1", "mid@15", "end@30"}},
        MethodCase{"ticks_jump_over_keys", 7, false, false, 10, {"start@1", "mid@3", "end@5"}},
        MethodCase{"one_tick_passes_all", 40, false, false, 3, {"start@1", "mid@1", "end@1"}},
        MethodCase{"backwards", 1, true, false, 40, {"end@1", "mid@15", "start@30"}},
        // In a loop the key at the length belongs to the next lap's start.
        MethodCase{
            "loop",
            1,
            false,
            true,
            61,
            {"start@1", "end@1", "mid@15", "start@30", "end@30", "mid@45", "start@60", "end@60"}}),
    [](const auto& info) { return std::string(info.param.label); });

struct InterpCase {
    const char* label;
    Interp mode;
    float at_tick_15;
};

class Interpolation : public Anim, public ::testing::WithParamInterface<InterpCase> {};

TEST_P(Interpolation, BlendsBetweenKeysByMode) {
    Animation a("Turn", 1.0);
    auto& t = a.add_track(Kind::Value, "Body", "rotation");
    t.add_value_key(0.0, 0);
    t.add_value_key(0.5, 10);
    t.add_value_key(1.0, 30);
    t.set_interpolation(GetParam().mode);
    player->add_animation(std::move(a));
    player->play("Turn");
    // 15 ticks are 0.25 s, halfway between the keys 0 and 10. Cubic also looks at the next key,
    // 30, which bends the value down to 0.5 * (5 + 2.5) = 3.75.
    step(15);
    EXPECT_NEAR(body->rotation(), GetParam().at_tick_15, 1e-4);
    step(45);
    EXPECT_NEAR(body->rotation(), 30.0f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Anim, Interpolation,
                         ::testing::Values(InterpCase{"nearest", Interp::Nearest, 0.0f},
                                           InterpCase{"linear", Interp::Linear, 5.0f},
                                           // Catmull-Rom: 0.5 * (10 t + 10 t^2) at t = 0.5
                                           InterpCase{"cubic", Interp::Cubic, 3.75f}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(Anim, InterpolationSwitchesWhilePlaying) {
    moving("Dash", {0, 0}, {60, 0}, 1.0);
    player->play("Dash");
    step(30);
    EXPECT_NEAR(body->position().x, 30.0f, 1e-3);
    // At tick 31 playback is past the middle, yet x falls back to 0: Nearest holds the last key
    // passed, not the closer one.
    player->animation("Dash")->track(0).set_interpolation(Interp::Nearest);
    step(1);
    EXPECT_EQ(body->position().x, 0.0f);
}

// Keys as scene files give them, [x, y] lists, read as the vector property
// they drive; an edit of the keys while it plays shows on the next tick.
struct KeyEditCase {
    const char* label;
    // A plain function pointer, so the edits in the table cannot capture anything.
    void (*edit)(engine::AnimationTrack& t);
    Vec2 at_half;
};

engine::Variant list_key(float x, float y) {
    return engine::VariantList{x, y};
}

class KeyEdits : public Anim, public ::testing::WithParamInterface<KeyEditCase> {};

TEST_P(KeyEdits, ListKeysFollowEditsWhilePlaying) {
    Animation a("Slide", 1.0);
    auto& t = a.add_track(Kind::Value, "Body", "position");
    t.add_value_key(0.0, list_key(0, 0));
    t.add_value_key(1.0, list_key(60, 0));
    player->add_animation(std::move(a));
    player->play("Slide");
    step(15);
    EXPECT_NEAR(body->position().x, 15.0f, 1e-3);
    // The edit comes at 0.25 s and is judged at 0.5 s, without playing the animation again.
    GetParam().edit(player->animation("Slide")->track(0));
    step(15);
    EXPECT_NEAR(body->position().x, GetParam().at_half.x, 1e-3);
    EXPECT_NEAR(body->position().y, GetParam().at_half.y, 1e-3);
}

// At the half second, a last key of 120 gives 60, an added key is met exactly, and a key moved to
// 0.5 is reached in full. With the first key removed, the one at 1.0 is all that is left and its
// value holds before its time too.
INSTANTIATE_TEST_SUITE_P(
    Anim, KeyEdits,
    ::testing::Values(
        KeyEditCase{"value",
                    [](engine::AnimationTrack& t) { t.set_key_value(1, list_key(120, 0)); },
                    {60, 0}},
        KeyEditCase{"added",
                    [](engine::AnimationTrack& t) { t.add_value_key(0.5, list_key(0, 90)); },
                    {0, 90}},
        KeyEditCase{"moved", [](engine::AnimationTrack& t) { t.set_key_time(1, 0.5); }, {60, 0}},
        KeyEditCase{"removed", [](engine::AnimationTrack& t) { t.remove_key(0); }, {60, 0}}),
    [](const auto& info) { return std::string(info.param.label); });

// A boolean is written only when a key is passed. The hide() after tick 5 therefore lasts until
// the key at 0.4 s, tick 24, shows the body again.
TEST_F(Anim, DiscreteTracksLeaveScriptChangesBetweenKeysAlone) {
    Animation a("Blink", 0.5);
    auto& t = a.add_track(Kind::Value, "Body", "visible");
    t.add_value_key(0.0, true);
    t.add_value_key(0.25, false);
    t.add_value_key(0.4, true);
    player->add_animation(std::move(a));
    body->hide();
    player->play("Blink");
    step(1);
    EXPECT_TRUE(body->visible());
    step(4);
    body->hide();
    step(5);
    EXPECT_FALSE(body->visible());
    step(14);
    EXPECT_TRUE(body->visible());
}

TEST_F(Anim, AMethodKeyThatReplacesTheAnimationCutsItShort) {
    Animation a("Attack", 0.5);
    // The track targets the player itself, so its keys call play and stop on the player that is
    // running them.
    auto& t = a.add_track(Kind::Method, "Anim");
    t.add_method_key(0.2, "play", {"Back"});
    t.add_method_key(0.2, "stop");
    a.add_track(Kind::Method, "Rec").add_method_key(0.3, "mark", {"late"});
    player->add_animation(std::move(a));
    marked("Back");
    player->play("Attack");
    step(60);
    // The key at 0.2 s fires on tick 12 and Back counts from there: 13, 27 and 42. The stop key at
    // the same time and the mark at 0.3 s belong to the replaced Attack and never fire; otherwise
    // Back would be cut off or "late" logged.
    EXPECT_EQ(rec->log, (Log{"start@13", "mid@27", "end@42"}));
    EXPECT_EQ(signals, (Log{"started Attack", "started Back", "finished Back"}));
}

TEST_F(Anim, SoundKeysSetTheStreamAndPlayTheAudioNode) {
    Animation a("Hit", 0.5);
    auto& t = a.add_track(Kind::Sound, "Rec");
    t.add_key({0.0, "sounds/hit.ogg", {}, {}});
    // A sound key with no stream plays the one set before it, here at tick 12.
    t.add_key({0.2, {}, {}, {}});
    player->add_animation(std::move(a));
    player->play("Hit");
    step(30);
    EXPECT_EQ(rec->log, (Log{"play sounds/hit.ogg@1", "play sounds/hit.ogg@12"}));
}

TEST_F(Anim, SeekSetsValuesWithoutFiringKeys) {
    Animation& a = moving("Dash", {0, 0}, {60, 0}, 1.0);
    // The reference is to the animation the player holds, so a track added now still takes part.
    a.add_track(Kind::Method, "Rec").add_method_key(0.25, "mark", {"passed"});
    player->play("Dash");
    player->seek(0.5);
    // Checked before any step: seek() writes the values at once.
    EXPECT_NEAR(body->position().x, 30.0f, 1e-3);
    // The remaining 0.5 s is 30 ticks. The key at 0.25 s lies behind the new position and stays
    // silent.
    step(30);
    EXPECT_TRUE(rec->log.empty());
    EXPECT_EQ(signals.back(), "finished Dash");
}

TEST_F(Anim, FinishedReachesListenersBeforeAwaiters) {
    moving("Dash", {0, 0}, {10, 0});
    rec->await_end(*player);
    // Connected after the coroutine began to wait, yet expected first, so the order does not come
    // from who subscribed earlier.
    player->animation_finished.connect(rec, [this] { rec->log.push_back("listener"); });
    player->play("Dash");
    step(15);
    EXPECT_EQ(rec->log, (Log{"listener", "awaiter"}));
}

}  // namespace
}  // namespace test
