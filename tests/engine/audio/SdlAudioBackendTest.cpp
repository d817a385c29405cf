// The mixer backend on SDL's dummy sound device: it decodes both formats and
// agrees with the silent backend on their lengths.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace test
