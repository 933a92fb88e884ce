#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/Files.h"

namespace engine {

/// `Loopback` needs no hardware: its time passes only in `update`, and its mix goes to a listener.
enum class AudioOutput { Device, Loopback };

/// Names one playing effect. Never 0 for a sound that started, and never given to another one.
using SoundId = unsigned;

/// Sound effects and one looping music track. With no sound device everything works, in silence.
class Audio {
public:
    static constexpr int kSampleRate = 44100;

    /// Gives the path of a named file no larger than the limit, or an empty path when there is none.
    using Locator = std::function<std::filesystem::path(const std::string&, const FileLimit&)>;
    /// Receives the next stretch of the mix, as interleaved stereo.
    using MixListener = std::function<void(std::span<const float>)>;

    Audio(AudioOutput output, Locator locate);
    ~Audio();

    /// `pan` runs from -1 (left) to 1 and places a mono effect; a stereo one plays as it was mixed. A missing
    /// or damaged file, or one that lasts too long to be held whole, is reported once and always gives id 0.
    /// The same effect asked for again before the next `update` is not played twice: it gives the id of the
    /// first, which stops it for both.
    SoundId playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                       float gain = 1);
    /// A stopped effect, and one that gives way to newer ones, fades out over a few milliseconds.
    void stopEffect(SoundId id);
    void stopAllEffects();
    /// Paused, effects fade out as stopped ones do and stand still; resumed, they fade back in from there.
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float volume);
    [[nodiscard]] float effectsVolume() const;

    /// Replaces the track, and loops the new one from its start at once. The track it replaces, like one
    /// that is stopped, fades out over a quarter of a second.
    void playMusic(const std::string& file);
    void stopMusic();
    /// The track fades out and back in as paused effects do; one that was giving way is not heard again.
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float volume);
    [[nodiscard]] float musicVolume() const;

    /// Call every frame: feeds the music and frees finished effects.
    void update(float dt);

    /// The track's name, also while it is paused; empty when there is none.
    [[nodiscard]] std::string currentMusic() const;
    [[nodiscard]] std::vector<std::string> loopingEffects() const;
    /// The latest effects asked for since the last call, oldest first.
    std::vector<std::string> takePlayedEffects();

    /// Loopback only. With no listener nothing is mixed: effects run out, and the track keeps its place.
    void setMixListener(MixListener listener);

private:
    struct State;

    /// The state, with its mixer made the current one: several `Audio` objects may live at once.
    State& use();

    std::unique_ptr<State> state_;
};

}  // namespace engine
