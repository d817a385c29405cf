#pragma once
// The sound of one tree: the buses "Master", "Music" and "SFX" (the last two
// feed Master), each with a volume in dB and a mute that act at once on what
// is playing; the clips loaded so far; and the per-tick step of its players.
// The backend is chosen once for the process at start-up (silent until then).
// Clips are loaded when the scene that plays them enters the tree (preload),
// not when they first sound; the clips no player holds are let go, oldest
// use first, once their samples pass kClipBudget bytes.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/NodeRef.h"
#include "engine/core/SceneTree.h"
#include "engine/core/TreeService.h"

namespace engine {

class AudioStreamPlayer;

class AudioServer final : public TreeService {
public:
    static AudioServer& of(SceneTree& tree) { return tree.service<AudioServer>(); }
    static void set_backend(std::shared_ptr<AudioBackend> backend);

    AudioServer();
    ~AudioServer() override;

    AudioBackend& backend() { return *backend_; }
    // Moves this tree's sound (and the process's) to another backend: what
    // plays goes on there from where it is, its clips loaded anew.
    void use_backend(std::shared_ptr<AudioBackend> backend);

    bool has_bus(std::string_view bus) const { return index_of(bus) >= 0; }
    void set_bus_volume_db(std::string_view bus, float db);
    float bus_volume_db(std::string_view bus) const;
    void set_bus_mute(std::string_view bus, bool mute);
    bool is_bus_mute(std::string_view bus) const;
    // The linear gain of a bus on its way to the device; an unknown bus is Master.
    float bus_gain(std::string_view bus) const;

    static constexpr size_t kClipBudget = size_t(16) << 20;

    // A sound file by asset path, loaded once while it is kept; null when it
    // is missing or unreadable.
    std::shared_ptr<const AudioClip> clip(const std::string& path);
    // Loads it now, so that playing it later reads nothing.
    void preload(const std::string& path) { clip(path); }
    // The bytes of samples the loaded clips hold.
    size_t clip_bytes() const;

    void add_player(AudioStreamPlayer* player);
    void remove_player(AudioStreamPlayer* player);
    void after_physics(SceneTree& tree) override;

private:
    struct Bus {
        std::string name;
        float volume_db = 0.0f;
        bool mute = false;
        int send = -1;  // the bus it feeds, by index
    };
    int index_of(std::string_view bus) const;
    template <class V>
    void change_bus(std::string_view bus, V Bus::*field, V value);
    void refresh_gains();
    void trim_clips();

    std::shared_ptr<AudioBackend> backend_;
    std::vector<Bus> buses_;
    struct Kept {
        std::shared_ptr<const AudioClip> clip;
        uint64_t used = 0;  // when it was last asked for
    };
    std::map<std::string, Kept, std::less<>> clips_;
    uint64_t asks_ = 0;
    std::vector<NodeRef<AudioStreamPlayer>> players_;
};

// 0 dB is 1; every 20 dB is a factor of 10.
float db_to_linear(float db);

}  // namespace engine
