/*
 * Declares a set of sound and faulty names at namespace scope, where each one enters the global
 * registry, and runs the name checker over just these. The checker compares them with the scene
 * Test/Holder and the registered classes and returns its faults as text, which the first two tests
 * search. The last test uses the same constants for real look-ups on a built scene, to show what a
 * wrong name does when the program runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Names.h"
#include "engine/core/Timer.h"
#include "engine/render/Node2D.h"
#include "engine/scene/NameCheck.h"
#include "engine/scene/SceneLibrary.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Probe.h"

namespace test {
namespace {

using engine::ChildPath;
using engine::Presence;

// Test/Holder: a Probe with two Test/Part children (each a Node2D with a
// Timer "Clock" and a Node2D "Body"), and "Extra" under PartA only.
constexpr engine::SceneId kHolder{"HolderRoot", "Test/Holder"};
// No scene stands behind this one, so a path declared in it is reported for the scene and not for
// the path.
constexpr engine::SceneId kUnbuilt{"Unbuilt", "Test/Unbuilt"};

// Five of these twelve are sound and seven are faulty. Adding a name here changes the faults the
// tests below count, unless it is sound.
const ChildPath<Probe, engine::Timer> kClock{"PartA/Clock"};
const ChildPath<Probe, engine::Timer> kMisspelt{"PartA/Clok"};
// The path leads to a node, but to a Node2D, so the fault is the class and not the path.
const ChildPath<Probe, engine::Timer> kWrongClass{"PartA/Body"};
// An optional child need not be under every Node2D, but at least one must have it. PartA has
// Extra, so this one passes, while Nowhere is found under none and fails.
const ChildPath<engine::Node2D, engine::Node> kExtra{"Extra", Presence::sometimes};
const ChildPath<engine::Node2D, engine::Node> kNowhere{"Nowhere", Presence::sometimes};
const engine::ScenePath<engine::Timer> kOtherClock{"PartB/Clock", {kHolder}};
const engine::ScenePath<engine::Timer> kUnbuiltClock{"Clock", {kUnbuilt}};
const engine::MethodName kPing{"ping", {"Probe"}};
const engine::MethodName kPong{"pong", {"Probe"}};
// The method exists on Probe, but the class named here is not registered, so the class is what
// gets reported.
const engine::MethodName kPingLater{"ping", {"LaterClass"}};
const engine::SignalName kTimeout{"timeout", {"Timer"}};
const engine::SignalName kTimeup{"timeup", {"Timer"}};

std::vector<const engine::DeclaredName*> declared_here() {
    std::vector<const engine::DeclaredName*> out;
    for (const auto* n : engine::NameRegistry::all())
        if (n->where.rfind("tests/engine/scene/NameCheckTest.cpp:", 0) == 0) out.push_back(n);
    return out;
}

// The test assets have to be in place before the checker reads the scenes. Only Test/Holder is
// handed over, and names listed in waiting have their faults excused.
std::vector<std::string> check(const std::vector<std::string>& waiting) {
    use_test_assets();
    return engine::NameCheck::run(
        {declared_here(), {kHolder}, {std::string(kHolder.path)}, waiting});
}

bool has_fault(const std::vector<std::string>& faults, const std::string& part) {
    return std::any_of(faults.begin(), faults.end(),
                       [&](const std::string& f) { return f.find(part) != std::string::npos; });
}

TEST(NameCheck, EachWrongNameIsReportedByNameAndPlace) {
    const auto faults = check({});
    const std::string file = "tests/engine/scene/NameCheckTest.cpp:";
    const std::pair<const char*, const char*> expected[] = {
        {"child path 'PartA/Clok' of Probe", "nothing there in Test/Holder at ."},
        {"child path 'PartA/Body' of Probe", "a Node2D there, not a Timer"},
        {"child path 'Nowhere' of Node2D", "found in no scene"},
        {"scene path 'Clock'", "scene Unbuilt (Test/Unbuilt) not found"},
        {"method 'pong'", "Probe has none"},
        {"method 'ping'", "no class LaterClass"},
        {"signal 'timeup'", "Timer has none"},
    };
    for (const auto& [name, why] : expected) {
        // The name must be followed at once by its place in brackets, while the reason is searched
        // for separately over all the faults.
        EXPECT_TRUE(has_fault(faults, std::string(name) + " (" + file)) << name;
        EXPECT_TRUE(has_fault(faults, why)) << why;
    }
    // The searches above would pass over extra faults, so the count makes sure there are exactly
    // seven.
    EXPECT_EQ(faults.size(), std::size(expected)) << testing::PrintToString(faults);
    // The sound 'ping' of Probe is left out of this list because the same text occurs in the fault
    // about LaterClass.
    for (const char* sound : {"'PartA/Clock'", "'Extra'", "'PartB/Clock'", "'timeout'"})
        EXPECT_FALSE(has_fault(faults, sound)) << sound;
}

TEST(NameCheck, WaitingNamesExcuseTheirFaultsAndMustStillFail) {
    // A child path is listed as owner, colon and path, a method or signal as class, dot and name,
    // and a missing scene or class by its name alone.
    const auto excused = check({"Probe:PartA/Clok", "Probe:PartA/Body", "Node2D:Nowhere", "Unbuilt",
                                "Probe.pong", "LaterClass", "Timer.timeup"});
    EXPECT_EQ(excused, std::vector<std::string>{});

    // A name that checks now, or that names nothing, is itself a fault: the list only shrinks.
    const auto stale = check({"Probe.ping", "Probe:PartA/Clock", "Nobody.ever"});
    EXPECT_TRUE(has_fault(stale, "waiting name 'Probe.ping' checks now"));
    EXPECT_TRUE(has_fault(stale, "waiting name 'Probe:PartA/Clock' checks now"));
    EXPECT_TRUE(has_fault(stale, "waiting name 'Nobody.ever' names nothing declared"));
}

TEST(NameCheck, LookUpsGoThroughTheRegistryNotACast) {
    use_test_assets();
    auto scene = engine::SceneLibrary::instantiate(kHolder.path);
    ASSERT_NE(scene, nullptr);
    auto* probe = engine::node_cast<Probe>(scene.get());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(kClock.in(*probe), scene->get_node("PartA/Clock"));
    // There is a node at this path, yet the look-up gives null because its class is wrong, instead
    // of a pointer of the wrong type.
    EXPECT_EQ(kWrongClass.in(*probe), nullptr);
    EXPECT_EQ(kOtherClock.in(scene.get()), scene->get_node("PartB/Clock"));
    EXPECT_EQ(engine::node_cast<engine::Timer>(scene.get()), nullptr);
    kPing(probe, 3);
    kPong(probe, 4);  // a missing method does nothing
    // Only the 3 arrives: ping was called through the registry, and the call with 4 left no trace.
    EXPECT_EQ(probe->pinged, std::vector<int>{3});
    EXPECT_NE(kTimeout.of(scene->get_node("PartA/Clock")), nullptr);
    EXPECT_EQ(kTimeup.of(scene->get_node("PartA/Clock")), nullptr);
}

}  // namespace
}  // namespace test
