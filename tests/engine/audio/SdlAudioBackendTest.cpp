// The mixer backend on SDL's dummy sound device: it decodes both formats and
// agrees with the silent backend on their lengths.
#include <gtest/gtest.h>

#include "engine/audio/AudioLengths.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/scene/AssetPaths.h"

namespace test {
namespace {

TEST(SdlAudioBackend, DecodesOggAndMp3AndPlaysThemAtAnyPitch) {
    auto backend = engine::SdlAudioBackend::open_or_silent();
    if (!dynamic_cast<engine::SdlAudioBackend*>(backend.get()))
        GTEST_SKIP() << "no sound device, not even a dummy";
    engine::NullAudioBackend headers;
    for (const char* path :
         {"sounds/SampleClick.ogg", "sounds/SampleChime.mp3", "music/SampleTune.ogg"}) {
        auto file = engine::AssetPaths::resolve(path);
        ASSERT_TRUE(file) << path;
        auto clip = backend->load(*file);
        ASSERT_TRUE(clip) << path;
        EXPECT_NEAR(clip->length, headers.load(*file)->length, 0.01) << path;
        auto plain = backend->start(clip, 0.0, 0.5f, 1.0f);
        auto pitched = backend->start(clip, clip->length / 2, 1.0f, 1.5f);
        EXPECT_NE(plain, 0u);
        EXPECT_NE(pitched, 0u);
        backend->set_paused(pitched, true);
        backend->set_gain(plain, 0.0f);
        backend->stop(plain);
        backend->stop(pitched);
        backend->stop(pitched);  // twice is harmless
    }
    EXPECT_EQ(backend->load("/no/such/file.ogg"), nullptr);
}

// A long tune the asset build lists is streamed from its file: nothing of it
// decoded into memory, one at a time, its orders carried out off the tick.
TEST(SdlAudioBackend, StreamsListedTunesInsteadOfDecodingThem) {
    auto opened = engine::SdlAudioBackend::open_or_silent();
    auto* backend = dynamic_cast<engine::SdlAudioBackend*>(opened.get());
    if (!backend) GTEST_SKIP() << "no sound device, not even a dummy";
    auto listed = engine::AudioLengths::find("music/GeneralTheme1.ogg");
    ASSERT_TRUE(listed);
    ASSERT_GE(listed->seconds, engine::SdlAudioBackend::kStreamSeconds);
    auto tune = backend->load(listed->file, listed->seconds);
    ASSERT_TRUE(tune);
    EXPECT_EQ(tune->bytes(), 0u);
    EXPECT_DOUBLE_EQ(tune->length, listed->seconds);
    const auto first = backend->start(tune, 2.0, 0.5f, 1.0f);
    const auto second = backend->start(tune, 0.0, 0.5f, 1.0f);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_EQ(backend->start(tune, listed->seconds, 0.5f, 1.0f), 0u) << "past its end";
    backend->set_paused(second, true);
    backend->set_gain(second, 0.25f);
    backend->stop(first);  // replaced already: nothing to stop
    backend->music().wait_idle();
    EXPECT_TRUE(Mix_PlayingMusic());
    backend->stop(second);
    backend->music().wait_idle();
    EXPECT_FALSE(Mix_PlayingMusic());
    // A short sound is decoded as before.
    auto click = engine::AudioLengths::find("sounds/SampleClick.ogg");
    ASSERT_TRUE(click);
    EXPECT_GT(backend->load(click->file, click->seconds)->bytes(), 0u);
}

}  // namespace
}  // namespace test
