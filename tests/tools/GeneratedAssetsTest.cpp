// What the build's generator run left in the build tree: every file of the
// manifest, decodable, at the size or length its entry states.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>

#include "engine/audio/AudioFileLength.h"
#include "engine/audio/AudioLengths.h"
#include "engine/io/TextFile.h"
#include "engine/scene/AssetPaths.h"
#include "tests/support/TempDir.h"
#include "tools/assetgen/AudioEncoder.h"
#include "tools/assetgen/Drawing.h"
#include "tools/assetgen/Generator.h"

namespace test {
namespace {

// Files are looked up directly under this folder, not through the asset roots, so a file of the
// same name in another root cannot stand in for one here.
const std::filesystem::path kGenerated = TULVAR_GENERATED_ASSETS;

// Uses the generator's own parser, so the tests see the entries and their file names as the
// generator does. An unreadable manifest is recorded as a failure without stopping the test.
std::vector<assetgen::ManifestEntry> manifest() {
    auto text =
        engine::read_text_file(std::filesystem::path(TULVAR_SOURCE_ASSETS) / "manifest.json");
    EXPECT_TRUE(text);
    return assetgen::Generator::parse(text ? *text : "", TULVAR_SOURCE_ASSETS);
}

TEST(GeneratedAssets, EveryManifestFileIsThere) {
    size_t files = 0;
    for (const auto& e : manifest())
        for (const auto& f : e.files) {
            // EXPECT and not ASSERT, so one run names all the missing files.
            EXPECT_TRUE(std::filesystem::is_regular_file(kGenerated / f)) << f;
            ++files;
        }
    // An empty manifest would otherwise pass without a single check.
    EXPECT_GT(files, 0u);
}

TEST(GeneratedAssets, PicturesDecodeAtTheirStatedSizes) {
    struct Case {
        const char* path;
        int w, h;
    };
    // The sizes are written out here, not taken from the manifest, so a change to one of these
    // entries must be made here too. Sheets are given as columns times width by rows times height:
    // SampleFigure is 6 * 32 = 192 by 2 * 48 = 96.
    const Case cases[] = {
        {"textures/ui/SampleButton.png", 64, 64},
        {"textures/ui/SampleButton_pressed.png", 64, 64},
        {"textures/characters/SampleFigure.png", 6 * 32, 2 * 48},  // 12 frames, 6 to a row
        {"textures/items/SampleIcon.png", 32, 32},
        {"textures/ui/AchievementIcons.png", 42 * 32, 32},  // a sheet: one icon per picture
        {"textures/ui/hud/AbilityIcons.png", 30 * 28, 28},
        {"textures/town/SampleHouse.png", 96, 80},
        {"textures/effects/SampleBurst.png", 4 * 48, 48},
        {"textures/ui/hud/JoystickKnob.png", 2 * 44, 44},  // a sheet of two button faces
    };
    for (const Case& c : cases) {
        SDL_Surface* s = IMG_Load((kGenerated / c.path).c_str());
        // s is read below, so a picture that does not load ends the whole test, and the later
        // cases are not looked at.
        ASSERT_NE(s, nullptr) << c.path << ": " << IMG_GetError();
        EXPECT_EQ(s->w, c.w) << c.path;
        EXPECT_EQ(s->h, c.h) << c.path;
        // Drawn, not blank: a good part of it shows, and the corners are clear.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        // RGBA32 holds red, green, blue and alpha as four bytes in that order on any machine, so
        // offset 3 is a pixel's alpha. Rows are again `pitch` bytes apart.
        const auto* px = static_cast<const Uint8*>(rgba->pixels);
        int shown = 0;
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x) shown += px[y * rgba->pitch + x * 4 + 3] > 64;
        // `shown` counts the pixels with alpha above 64, so faint edges do not help. A 64 x 64
        // picture needs more than 4096 / 10 = 409 of them.
        EXPECT_GT(shown, rgba->w * rgba->h / 10) << c.path;
        EXPECT_EQ(px[3], 0) << c.path << ": the top-left corner is transparent";
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(s);
    }
}

// A drawing, an icon and a button come with twins at twice the size, which a
// large window draws instead; a twin of any other size would cut its frames wrong.
TEST(GeneratedAssets, EveryPictureHasItsTwinAtTwiceTheSize) {
    size_t drawings = 0;
    for (const auto& e : manifest()) {
        if (e.kind != "drawing" && e.kind != "icon" && e.kind != "button") continue;
        // Files are taken in pairs, a picture and then its twin: 0 with 1, 2 with 3. The bound is
        // on i + 1, so the twin's index stays within the list.
        for (size_t i = 0; i + 1 < e.files.size(); i += 2) {
            SDL_Surface* plain = IMG_Load((kGenerated / e.files[i]).c_str());
            SDL_Surface* twin = IMG_Load((kGenerated / e.files[i + 1]).c_str());
            ASSERT_TRUE(plain && twin) << e.files[i];
            // The twin's name is checked as well as its size, against the generator's own rule for
            // naming it.
            EXPECT_EQ(e.files[i + 1], assetgen::Drawing::detail_path(e.files[i]));
            EXPECT_EQ(twin->w, 2 * plain->w) << e.files[i + 1];
            EXPECT_EQ(twin->h, 2 * plain->h) << e.files[i + 1];
            SDL_FreeSurface(plain);
            SDL_FreeSurface(twin);
        }
        // Counts manifest entries, not files: an entry with several pairs adds one.
        ++drawings;
    }
    EXPECT_GT(drawings, 0u);
}

TEST(GeneratedAssets, SoundsDecodeAtTheirStatedLengths) {
    // Lengths in seconds, written out here like the picture sizes above; both formats are covered.
    const std::pair<const char*, double> cases[] = {{"sounds/SampleClick.ogg", 0.12},
                                                    {"sounds/SampleChime.mp3", 0.6},
                                                    {"music/SampleTune.ogg", 4.0}};
    for (const auto& [path, seconds] : cases) {
        auto length = engine::audio_file_length(kGenerated / path);
        ASSERT_TRUE(length) << path;
        // Allows 5 ms either way, so the click may last from 0.115 to 0.125 s.
        EXPECT_NEAR(*length, seconds, 0.005) << path;
    }
}

// The game takes every sound's length from the table, never opening the sound for it.
TEST(GeneratedAssets, TheLengthTableListsEverySoundAsItDecodes) {
    // Compares two sources for each sound: the length listed in the table and the length measured
    // from the file itself.
    size_t sounds = 0;
    for (const auto& e : manifest()) {
        if (e.kind != "sound" && e.kind != "tune") continue;
        ++sounds;
        const auto& path = e.files[0];
        auto listed = engine::AudioLengths::find(path);
        ASSERT_TRUE(listed) << path;
        // The entry must point at the file in the build tree; a right length for a file elsewhere
        // is not enough.
        EXPECT_EQ(listed->file, kGenerated / path);
        auto decoded = engine::audio_file_length(kGenerated / path);
        ASSERT_TRUE(decoded) << path;
        EXPECT_NEAR(listed->seconds, *decoded, 0.01) << path;
    }
    // At least four sounds must have been compared, so a manifest that lost its sounds fails here.
    EXPECT_GT(sounds, 3u);
}

// A picture fills the icon's mark box by its own framing square, at either
// size: a red top-left quarter stays the top-left quarter of the mark, in the
// icon and in its twin.
TEST(Generator, APictureFillsTheMarkBoxAtBothSizes) {
    // One folder serves as the generator's source, with the pictures under art, and as its output.
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "art");
    // The stream is a temporary that closes at the end of this statement, so the SVG is fully on
    // disk before the generator reads it. The wanted group starts at x 32 of the page, and its
    // unfilled 32 x 32 rectangle is the frame in which the red 16 x 16 square is the top-left
    // quarter.
    std::ofstream(dir.path() / "art/p.svg")
        << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">
                 <g id="other"><rect width="32" height="32" fill="none"/></g>
                 <g id="quarter" transform="translate(32 0)"><rect width="32" height="32"
                   fill="none"/><rect width="16" height="16" fill="#ff0000"/></g></svg>)svg";
    assetgen::Generator gen(ASSETGEN_FONT, dir.path());
    std::string error;
    ASSERT_TRUE(gen.run(R"({"assets": [{"icon": "i.png", "size": 48, "color": "blue",
                                        "picture": "p#quarter"}]})",
                        dir.path(), error))
        << error;
    // The same points are tested in both files, multiplied by the scale: 21 in the icon is 42 in
    // its twin.
    for (const auto& [file, scale] : {std::pair{"i.png", 1}, std::pair{"i@2x.png", 2}}) {
        SDL_Surface* loaded = IMG_Load((dir.path() / file).c_str());
        ASSERT_NE(loaded, nullptr) << file;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        EXPECT_EQ(rgba->w, 48 * scale) << file;
        auto red = [&](int x, int y) {
            const auto* px = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            // Leaves some room for blending, while a blue or transparent black pixel still fails.
            return px[0] > 200 && px[1] < 60 && px[2] < 60;
        };
        // The mark's box runs from 4 to 44 of 48: its quarter ends at 24.
        EXPECT_TRUE(red(8 * scale, 8 * scale)) << file;
        // The box is 40 wide, so its half ends at 4 + 20 = 24. The points 21 and 27 lie 3 to
        // either side of that edge, clear of its smoothing, and catch a mark drawn too small or
        // too large.
        EXPECT_TRUE(red(21 * scale, 21 * scale)) << file;
        EXPECT_FALSE(red(27 * scale, 27 * scale)) << file;
        // Right of the quarter but level with it, so a red band across the whole top half would
        // fail.
        EXPECT_FALSE(red(27 * scale, 8 * scale)) << file;
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(loaded);
    }
}

TEST(Generator, RefusesBrokenEntriesNamingWhatIsWrong) {
    // Each manifest is paired with a part of the message it must produce. The part is matched
    // anywhere in the error, so the wording around it may change.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"assets": [{"icon": "a.png", "color": "plaid"}]})", "unknown colour"},
        {R"({"assets": [{"picture": "a.png"}]})", "no kind"},
        {R"({"assets": [{"sound": "../a.ogg"}]})", "not a relative path"},
        {R"({"assets": [{"sound": "a.wav", "kind": "click"}]})", ".ogg or .mp3"},
        {R"({"assets": [{"sound": "a.ogg", "kind": "moo"}]})", "unknown sound kind"},
        {R"({"assets": [{"figure": "a.png", "poses": "idle:zero"}]})", "bad pose"},
        {R"({"assets": [{"icon": "a.png", "size": [0, 4]}]})", "out of range"},
        {R"({"assets": [{"icon": "a.png", "glyphs": "A"}]})", "must be a list of texts"},
        {R"({"assets": [{"tune": "a.ogg", "root": "H9"}]})", "bad note"},
        {R"({"things": []})", "needs {\"assets\""},
        {R"({"assets": [{"button": "a.png", "glyphs": [1, 2]}]})", "must be a list of texts"},
        {R"({"assets": [{"drawing": "textures/none.png"}]})", "cannot read"},
        {R"({"assets": [{"drawing": "sheet.png"}]})", "textures/NAME.png"},
        {R"({"assets": [{"drawing": "textures/odd.png", "frame": [7, 7]}]})", "not whole frames"},
        {R"({"assets": [{"icon": "a.png", "picture": "odd"}]})", "is FILE#ID"},
        {R"({"assets": [{"icon": "a.png", "picture": "odd#nothing"}]})", "has no picture #nothing"},
        {R"({"assets": [{"button": "a.png", "pictures": ["none#x"]}]})", "cannot read"},
    };
    // Each case has a fresh folder and generator, so nothing carries over from the one before.
    // art/odd.svg is there for the cases that need a readable picture: its 20 x 10 cannot be cut
    // into whole 7 x 7 frames, and it holds no element with an id.
    for (const auto& [text, message] : cases) {
        TempDir dir;
        std::filesystem::create_directories(dir.path() / "art");
        std::ofstream(dir.path() / "art/odd.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"/>)";
        assetgen::Generator gen(ASSETGEN_FONT, dir.path());
        std::string error;
        EXPECT_FALSE(gen.run(text, dir.path(), error)) << text;
        // Being refused is not enough: an entry turned down for another reason fails here.
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

TEST(Generator, ASoundThatCannotBeWrittenWholeIsAFailure) {
    TempDir dir;
    const std::vector<float> samples(20000, 0.25f);
    // Both encoders are tried, as each has to notice a failed write for itself.
    for (const char* name : {"full.ogg", "full.mp3"}) {
        // Opens like any file, then every write fails as on a full disk.
        std::filesystem::create_symlink("/dev/full", dir.path() / name);
        std::string error;
        // The link opens without trouble, so the failure can only show while the sound is being
        // written. Both the result and the message are checked.
        EXPECT_FALSE(assetgen::write_audio(dir.path() / name, samples, error)) << name;
        EXPECT_NE(error.find("cannot write"), std::string::npos) << name << ": " << error;
    }
}

}  // namespace
}  // namespace test
