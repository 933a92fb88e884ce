#pragma once

#include <array>
#include <filesystem>

#include "engine/audio/Decoder.h"
#include "engine/audio/Mixer.h"

namespace engine {

/// A track that loops, decoded a little ahead of the mixer. Throws as `Decoder` does.
class MusicStream {
public:
    MusicStream(std::filesystem::path path, float volume);

    /// Refills the buffers that have been heard.
    void feed();
    /// A pause glides to silence, and the track stands still once `hold` is called after the mixer has heard
    /// it fall. It glides back on resuming.
    void setPaused(bool paused);
    void hold();
    [[nodiscard]] bool isPaused() const { return paused_; }
    void setVolume(float volume);

private:
    // An eighth of a second of stereo each: together over a second, which carries the music across a slow
    // scene change.
    static constexpr std::size_t kBufferCount = 12;
    static constexpr std::size_t kBufferSamples = 2 * Audio::kSampleRate / 8;

    void queueNextBuffer();

    std::filesystem::path path_;
    Decoder decoder_;
    std::array<SoundBuffer, kBufferCount> buffers_;
    SoundSource source_;  // After the buffers: they cannot be deleted while it holds them.
    std::size_t nextBuffer_ = 0;
    float volume_ = 1;
    bool paused_ = false;
};

}  // namespace engine
