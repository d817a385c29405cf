/*
 * Keeps one tree's mixer state and hands its players their clips, gains and ticks. A player
 * registers on entering the tree, asks for its clip by path and starts voices on the backend held
 * here. A bus change is pushed to the registered players, each of which recomputes its gain. After
 * physics each of them is stepped once, which is what ends sounds. Clips are cached by path,
 * failed loads included, and trimmed after each new load.
 */
#include "engine/audio/AudioServer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLengths.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/AssetPaths.h"

namespace engine {

namespace {
std::shared_ptr<AudioBackend>& process_backend() {
    static std::shared_ptr<AudioBackend> backend;
    return backend;
}
}  // namespace

float db_to_linear(float db) {
    return std::pow(10.0f, db / 20.0f);
}

void AudioServer::set_backend(std::shared_ptr<AudioBackend> backend) {
    process_backend() = std::move(backend);
}

AudioServer::AudioServer()
    : buses_{{"Master", 0.0f, false, -1}, {"Music", 0.0f, false, 0}, {"SFX", 0.0f, false, 0}} {
    // The first server created without a backend installs the silent one for the process, so
    // backend_ is not null from here on.
    if (!process_backend()) process_backend() = std::make_shared<NullAudioBackend>();
    backend_ = process_backend();
}

AudioServer::~AudioServer() = default;

void AudioServer::use_backend(std::shared_ptr<AudioBackend> backend) {
    if (!backend || backend == backend_) return;
    set_backend(backend);
    // The order matters: voices must be stopped while backend_ is still the old one, and the
    // cached clips dropped because they were made by it. Only then can players load and start on
    // the new one.
    auto players = players_;
    for (auto& p : players)
        if (AudioStreamPlayer* player = p.get()) player->drop_voice();
    clips_.clear();
    backend_ = std::move(backend);
    for (auto& p : players)
        if (AudioStreamPlayer* player = p.get()) player->restore_voice();
}

int AudioServer::index_of(std::string_view bus) const {
    for (size_t i = 0; i < buses_.size(); ++i)
        if (buses_[i].name == bus) return int(i);
    return -1;
}

template <class V>
void AudioServer::change_bus(std::string_view bus, V Bus::*field, V value) {
    const int i = index_of(bus);
    // An unknown bus or an unchanged value ends here, so gains are pushed only on a real change.
    if (i < 0 || buses_[size_t(i)].*field == value) return;
    buses_[size_t(i)].*field = value;
    refresh_gains();
}

void AudioServer::set_bus_volume_db(std::string_view bus, float db) {
    change_bus(bus, &Bus::volume_db, db);
}

float AudioServer::bus_volume_db(std::string_view bus) const {
    int i = index_of(bus);
    return i >= 0 ? buses_[size_t(i)].volume_db : 0.0f;
}

void AudioServer::set_bus_mute(std::string_view bus, bool mute) {
    change_bus(bus, &Bus::mute, mute);
}

bool AudioServer::is_bus_mute(std::string_view bus) const {
    int i = index_of(bus);
    return i >= 0 && buses_[size_t(i)].mute;
}

float AudioServer::bus_gain(std::string_view bus) const {
    float gain = 1.0f;
    // An unknown bus starts at index 0, Master. The walk follows send until -1: SFX at -20 dB into
    // Master at -20 dB gives 0.1 * 0.1 = 0.01, and a mute on the way gives 0.
    for (int i = std::max(index_of(bus), 0); i >= 0; i = buses_[size_t(i)].send) {
        if (buses_[size_t(i)].mute) return 0.0f;
        gain *= db_to_linear(buses_[size_t(i)].volume_db);
    }
    return gain;
}

std::shared_ptr<const AudioClip> AudioServer::clip(const std::string& path) {
    // Counts requests and serves as the clock for "least recently used"; no real time is involved.
    ++asks_;
    if (auto it = clips_.find(path); it != clips_.end()) {
        it->second.used = asks_;
        return it->second.clip;
    }
    // The asset build's table says where a file is and how long it plays.
    std::shared_ptr<const AudioClip> loaded;
    if (auto listed = AudioLengths::find(path)) {
        loaded = backend_->load(listed->file, listed->seconds);
    } else if (auto file = AssetPaths::resolve(path)) {
        loaded = backend_->load(*file);
    }
    // A missing file is remembered too: asking again each time would not find it either.
    clips_.emplace(path, Kept{loaded, asks_});
    // The local `loaded` still shares the new clip, so its use count is above 1 and this trim
    // cannot drop what is about to be returned.
    trim_clips();
    return loaded;
}

size_t AudioServer::clip_bytes() const {
    size_t n = 0;
    for (const auto& [path, kept] : clips_)
        if (kept.clip) n += kept.clip->bytes();
    return n;
}

void AudioServer::trim_clips() {
    // Pitched copies grow a clip after it loads: the sum is taken afresh.
    for (size_t bytes = clip_bytes(); bytes > kClipBudget;) {
        auto oldest = clips_.end();
        for (auto it = clips_.begin(); it != clips_.end(); ++it) {
            // A reference, not a copy: a copied pointer would raise the use count and make each
            // clip look held.
            const auto& c = it->second.clip;
            // Only clips no player holds, and only those with samples to let go.
            if (!c || c.use_count() > 1 || c->bytes() == 0) continue;
            if (oldest == clips_.end() || it->second.used < oldest->second.used) oldest = it;
        }
        // What remains is in use or empty, so the total may stay above the budget.
        if (oldest == clips_.end()) return;
        bytes -= oldest->second.clip->bytes();
        clips_.erase(oldest);
    }
}

void AudioServer::add_player(AudioStreamPlayer* player) {
    players_.push_back(player->ref<AudioStreamPlayer>());
}

void AudioServer::remove_player(AudioStreamPlayer* player) {
    // Also sweeps out references whose node is gone.
    std::erase_if(players_, [player](const NodeRef<AudioStreamPlayer>& r) {
        return !r || r.get() == player;
    });
}

void AudioServer::refresh_gains() {
    for (auto& p : players_)
        if (AudioStreamPlayer* player = p.get()) player->refresh_gain();
}

void AudioServer::after_physics(SceneTree& tree) {
    // A player's end may start, stop or add players: step the ones of the tick's start.
    auto players = players_;
    for (auto& p : players)
        if (AudioStreamPlayer* player = p.get()) player->advance(tree.ticks());
}

}  // namespace engine
