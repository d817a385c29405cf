// Which font file serves: the one TULVAR_FONT names when it loads, else the
// installed DejaVu font with one warning that says why; an error only when
// none loads.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/FontLibrary.h"
#include "tests/support/TempDir.h"

namespace test {
namespace {

using engine::FontLibrary;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(FontChoice, ANamedFileThatDoesNotLoadFallsBackToTheInstalledFontSayingWhy) {
    TempDir dir;
    const std::string garbage = (dir.path() / "garbage.ttf").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // choose opens the file.
    std::ofstream(garbage) << "not a font at all";
    // Must load for the cases below to have a fallback, so this test needs the default font
    // installed.
    const std::string good = FontLibrary::kDefaultFont;
    struct Case {
        std::string wanted;
        const char* reason;
    } cases[] = {
        {(dir.path() / "missing.ttf").string(), "there is no such file"},
        {garbage, "it is not a font that opens"},
        {dir.path().string(), "it is a folder"},
    };
    // The three cases fail at different stages: nothing at the path, a file with the wrong
    // content, and a path that is not a file. Each must give its own reason while the chosen file
    // stays the same.
    for (const Case& c : cases) {
        const FontLibrary::Choice choice = FontLibrary::choose(c.wanted, good);
        EXPECT_EQ(choice.file, good) << c.wanted;
        EXPECT_TRUE(has(choice.message, "TULVAR_FONT=" + c.wanted)) << choice.message;
        EXPECT_TRUE(has(choice.message, c.reason)) << choice.message;
        EXPECT_TRUE(has(choice.message, "using " + good)) << choice.message;
        EXPECT_FALSE(has(choice.message, "error")) << "a fallback is a warning";
        EXPECT_FALSE(has(choice.message, "\n")) << "one line";
    }
}

TEST(FontChoice, ALoadableFileServesWithoutAWord) {
    const std::string good = FontLibrary::kDefaultFont;
    // The empty string stands for no font named: the fallback then serves without a warning,
    // unlike a named file that fails.
    for (const std::string& wanted : {good, std::string()}) {
        const FontLibrary::Choice choice = FontLibrary::choose(wanted, good);
        EXPECT_EQ(choice.file, good);
        EXPECT_EQ(choice.message, "");
    }
    // The font in use is the installed one: the test run names none.
    EXPECT_EQ(FontLibrary::font_file(), good);
    EXPECT_TRUE(FontLibrary::available());
}

TEST(FontChoice, NoFontAtAllIsAnErrorNamingBothFiles) {
    // Nothing is written to this folder, so neither path exists.
    TempDir dir;
    const std::string wanted = (dir.path() / "mine.ttf").string();
    const std::string fallback = (dir.path() / "DejaVuSans.ttf").string();
    const FontLibrary::Choice choice = FontLibrary::choose(wanted, fallback);
    EXPECT_FALSE(choice.ok());
    EXPECT_TRUE(has(choice.message, "error")) << choice.message;
    EXPECT_TRUE(has(choice.message, wanted)) << choice.message;
    EXPECT_TRUE(has(choice.message, fallback)) << choice.message;
    EXPECT_TRUE(has(choice.message, "fonts-dejavu-core")) << choice.message;
    // With no font named, a missing fallback alone is enough to fail.
    EXPECT_FALSE(FontLibrary::choose("", fallback).ok());
}

}  // namespace
}  // namespace test
