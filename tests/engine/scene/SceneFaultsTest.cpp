/*
 * Feeds broken or too deeply nested JSON to the scene and data loaders and checks that each
 * refuses it with a message naming the file and the fault. The broken files are put in an overlay
 * by the tests themselves, so each fault stands next to the message expected for it. For broken
 * scenes the same message must come both from validation, as a returned list, and from building,
 * on the error stream. The last test checks the nesting measure directly, on plain text.
 */
#include <gtest/gtest.h>

#include "engine/scene/DataFile.h"
#include "engine/scene/JsonNesting.h"
#include "engine/scene/SceneLibrary.h"
#include "tests/support/AssetOverlay.h"
#include "tests/support/GameHarness.h"

namespace test {
namespace {

using engine::SceneLibrary;

// Builds the text in a loop, so the depth costs no stack here. For example, two levels of "[" and
// "]" around "1" give "[[1]]".
std::string nested(int levels, const std::string& open, const std::string& inner,
                   const std::string& close) {
    std::string out;
    for (int i = 0; i < levels; ++i) out += open;
    out += inner;
    for (int i = 0; i < levels; ++i) out += close;
    return out;
}

// Puts all errors in one text, so that a single search covers them and a failing test can print
// them together.
std::string joined(const std::vector<std::string>& errors) {
    std::string out;
    for (const auto& e : errors) out += e + "\n";
    return out;
}

// A broken scene names its file, the node and what is wrong, and is not
// handed out at all, not even in part.
TEST(SceneFaults, ABrokenSceneNamesTheFileTheNodeAndTheFault) {
    use_test_assets();
    struct Case {
        const char* name;
        std::string text;
        std::string said;
    };
    // The roots here have no name of their own, so messages call them by the last part of the
    // scene's path, as in "node Misspelt/Kid". A child that is not an object has no name to give
    // and appears as "?". Each level of Deep opens an object and an array, so its 10000 levels
    // nest about 20000 deep, against a limit of 256.
    const Case cases[] = {
        // Ten thousand nested children would overflow the stack while building.
        {"Deep", "{\"root\":" + nested(10000, "{\"type\":\"Node\",\"children\":[", "", "]}") + "}",
         "scenes/Fault/Deep.json: nested deeper than 256 levels at line 1"},
        {"DeepProps",
         "{\"root\":{\"type\":\"Node\",\"props\":{\"x\":" + nested(10000, "[", "1", "]") + "}}}",
         "scenes/Fault/DeepProps.json: nested deeper than 256 levels"},
        {"Cut", "{\"root\": {\"type\": ", "scenes/Fault/Cut.json: not JSON"},
        {"NoRoot", "{\"root\": [1]}", "scenes/Fault/NoRoot.json: not a scene"},
        {"Children", R"({"root": {"type": "Node", "children": {}}})",
         "scenes/Fault/Children.json: node Children: \"children\" must be an array, not object"},
        {"Misspelt",
         R"({"root": {"type": "Node", "children": [{"name": "Kid", "type": "Node", "childs": []}]}})",
         "scenes/Fault/Misspelt.json: node Misspelt/Kid: unknown key \"childs\""},
        {"Name", R"({"root": {"type": "Node", "children": [{"name": 5, "type": "Node"}]}})",
         "\"name\" must be a string, not number"},
        {"Group", R"({"root": {"type": "Node", "groups": [1]}})",
         "node Group: a group must be a string, not number"},
        {"Link", R"({"root": {"type": "Node", "connections": [3]}})",
         "node Link: a connection must be an object, not number"},
        {"LinkKey", R"({"root": {"type": "Node", "connections": [{"signal": 3}]}})",
         "node LinkKey connection: \"signal\" must be a string, not number"},
        {"Kid", R"({"root": {"type": "Node", "children": ["Kid"]}})",
         "node Kid/?: a node must be an object, not string"},
    };
    AssetOverlay overlay;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string scene = std::string("Fault/") + c.name;
        overlay.put(SceneLibrary::file_for(scene), c.text);
        // Validation returns its errors, so it runs before the capture starts and the captured
        // text is what building alone wrote.
        const std::string errors = joined(SceneLibrary::validate(scene));
        EXPECT_NE(errors.find(c.said), std::string::npos) << errors;
        testing::internal::CaptureStderr();
        EXPECT_EQ(SceneLibrary::instantiate(scene), nullptr);
        // This also ends the capture. GoogleTest allows one stderr capture at a time, so it has to
        // end before the next case begins another.
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
}

// Instances of instances deep enough to exhaust the builder's stack.
TEST(SceneFaults, InstancesNestedTooDeepAreRefused) {
    AssetOverlay overlay;
    // Each scene is nothing but an instance of the next one, so no single file is deep and only
    // the chain is. Chain/0 leads through 101 scenes.
    for (int n = 0; n < 100; ++n)
        overlay.put(SceneLibrary::file_for("Chain/" + std::to_string(n)),
                    "{\"root\": {\"instance\": \"Chain/" + std::to_string(n + 1) + "\"}}");
    // The chain ends in a plain node, so depth is the one thing wrong with it.
    overlay.put(SceneLibrary::file_for("Chain/100"), R"({"root": {"type": "Node"}})");
    const std::string errors = joined(SceneLibrary::validate("Chain/0"));
    EXPECT_NE(errors.find("instances nested deeper than 64 scenes"), std::string::npos) << errors;
    // From 40 to 100 there are 61 scenes, which is within the limit of 64, so the same files build
    // when entered further down.
    EXPECT_NE(SceneLibrary::instantiate("Chain/40"), nullptr);
}

TEST(SceneFaults, ADeepDataFileIsRefusedNamingIt) {
    AssetOverlay overlay;
    overlay.put("data/fault_deep.json", nested(30000, "{\"a\":", "1", "}"));
    testing::internal::CaptureStderr();
    // A refused data file gives a nil value, and the reason goes to the error stream.
    EXPECT_TRUE(engine::DataFile::load("data/fault_deep.json").is_nil());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("data file data/fault_deep.json: nested deeper than 256 levels"),
              std::string::npos)
        << said;
}

// Brackets inside strings do not nest; the error says where the limit was passed.
TEST(SceneFaults, NestingIsMeasuredOutsideStrings) {
    struct Case {
        std::string text;
        int max;
        std::string said;
    };
    for (const Case& c :
         {Case{"[[]]", 2, ""}, Case{"[[]]", 1, "nested deeper than 1 levels at line 1"},
          Case{R"(["[[[[{{{"])", 1, ""},
          Case{R"(["\"[[", "\\", {}])", 1, "nested deeper than 1 levels at line 1"},
          Case{R"(["\"[[[", "\\"])", 1, ""},
          Case{"[\n{\"a\":\n[", 2, "nested deeper than 2 levels at line 3"}}) {
        SCOPED_TRACE(c.text);
        // An empty answer means the text is within the limit.
        EXPECT_EQ(engine::JsonNesting::check(c.text, c.max), c.said);
    }
}

}  // namespace
}  // namespace test
