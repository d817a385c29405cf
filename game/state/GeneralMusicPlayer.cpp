/*
 * Plays one track at a time through the child player and keeps the music going. A scene name
 * selects a family, a random track of it goes to play_song, and the player's finished signal leads
 * back to theme_resong for the next one. The pause is held here as well as in the player, because
 * a track chosen during a pause must not start until the pause is cleared. That needs paused_ and
 * waiting_at_start_ to be kept in step by play_song and set_stream_paused.
 */
#include "game/state/GeneralMusicPlayer.h"

#include <limits>

#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "game/state/MusicFamily.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {
const engine::ChildPath<GeneralMusicPlayer, engine::AudioStreamPlayer> kPlayer{"Player"};

// Scenes that keep the music paused every tick they are current.
bool silent_scene(const std::string& name) {
    return name == scenes::kBlackScreen.name || name == scenes::kGeneralMenu.name;
}

// The end of a track picks the next one by the family of the track that
// ended, not by the current scene (a fight track ending on the win screen).
constexpr std::pair<const char*, std::string_view> kNextByTrackWord[] = {
    {"Default", scenes::kTulvarMap.name},
    {"Fight", scenes::kTrainingArena.name},
    {"Cafe", scenes::kCafeShop.name},
    {"Shop", scenes::kShop.name}};
}  // namespace

ENGINE_REGISTER(GeneralMusicPlayer) {
    cls.property("stream_paused", &GeneralMusicPlayer::stream_paused,
                 &GeneralMusicPlayer::set_stream_paused);
    cls.method("last_track", &GeneralMusicPlayer::last_track);
    cls.method("theme_resong", &GeneralMusicPlayer::theme_resong_by_name);
    cls.method("play_song", &GeneralMusicPlayer::play_song);
}

GeneralMusicPlayer* GeneralMusicPlayer::find(const engine::SceneTree& tree) {
    return engine::node_cast<GeneralMusicPlayer>(tree.singleton(scenes::kGeneralMusicPlayer.name));
}

engine::AudioStreamPlayer* GeneralMusicPlayer::player() const {
    return kPlayer.in(*this);
}

void GeneralMusicPlayer::ready() {
    // One draw from the global generator seeds a private one, so later track choices don't use up
    // numbers from the global sequence.
    rng_.seed(
        uint64_t(engine::Random::global().randi_range(0, std::numeric_limits<int64_t>::max())));
    if (auto* p = player()) p->finished.connect(this, [this] { on_track_finished(); });
    // Made before the first scene: no scene yet names a family, so the game starts silent.
    theme_resong();
}

void GeneralMusicPlayer::physics_process(double) {
    // This only ever sets the pause. Leaving a silent scene does not clear it; someone has to call
    // set_stream_paused(false).
    if (tree() && silent_scene(tree()->current_scene_name())) set_stream_paused(true);
}

void GeneralMusicPlayer::theme_resong() {
    theme_resong(tree() ? tree()->current_scene_name() : std::string());
}

void GeneralMusicPlayer::theme_resong(const std::string& scene_name) {
    const MusicFamily* family = MusicFamily::for_scene(scene_name);
    // A scene without a family leaves the current track playing.
    if (!family) return;
    // The draw counts from 1: with three tracks n is 1, 2 or 3, and the index below is 0, 1 or 2.
    const auto n = rng_.randi_range(1, int64_t(family->tracks.size()));
    play_song(std::string(family->tracks[size_t(n - 1)].name));
}

void GeneralMusicPlayer::theme_resong_by_name(const engine::Variant& scene_name) {
    if (scene_name.is_string()) {
        theme_resong(scene_name.as_string());
    } else {
        theme_resong();
    }
}

void GeneralMusicPlayer::play_song(const std::string& song) {
    // Noted before the player is looked up, since on_track_finished picks the next family from
    // this name.
    last_track_ = song;
    waiting_at_start_ = false;
    auto* p = player();
    if (!p) return;
    p->stop();
    const auto track = MusicFamily::track(song);
    p->set_stream(track ? std::string(track->file) : std::string());
    // A name with no known track leaves the player stopped, with nothing waiting to start.
    if (!track) return;
    // The engine's play() would clear the pause; the music keeps it instead.
    if (paused_) {
        waiting_at_start_ = true;
    } else {
        p->play();
    }
}

void GeneralMusicPlayer::set_stream_paused(bool paused) {
    paused_ = paused;
    auto* p = player();
    if (!p) return;
    // A waiting track has never been started, so clearing the pause has to call play(), which
    // clears the player's own pause too. Setting the pause again keeps the track waiting.
    if (!paused && waiting_at_start_) {
        waiting_at_start_ = false;
        p->play();
        return;
    }
    p->set_stream_paused(paused);
}

bool GeneralMusicPlayer::is_heard() const {
    const auto* p = player();
    return p && p->is_playing() && !p->stream_paused();
}

void GeneralMusicPlayer::on_track_finished() {
    for (auto [word, scene] : kNextByTrackWord) {
        // The word may stand anywhere in the track's name, and the first match in the table wins.
        // A name with none of the words is followed by silence.
        if (last_track_.find(word) == std::string::npos) continue;
        theme_resong(std::string(scene));
        return;
    }
}

void GeneralMusicPlayer::validate(std::vector<std::string>& errors) const {
    if (!player())
        errors.push_back("GeneralMusicPlayer needs an AudioStreamPlayer child named " +
                         std::string(kPlayer.path()));
}

}  // namespace game
