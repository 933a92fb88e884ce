#pragma once

#include <string>

#include "engine/audio/Audio.h"

inline constexpr float kEffectsVolume = 1.0f;
inline constexpr float kMusicVolume = 0.5f;

void playSound(const std::string& file);
/// The sound of every accepted button and thumbnail.
void playTap();
/// Stops the track that plays and loops this one, at the volume that is set.
void playMusic(const std::string& file);

/// The sound of a tool at work: one at a time, and never outliving its scene.
class LoopingSound {
public:
    LoopingSound() = default;
    LoopingSound(const LoopingSound&) = delete;
    LoopingSound& operator=(const LoopingSound&) = delete;
    ~LoopingSound() { stop(); }

    /// Does nothing while a sound is already on.
    void start(const std::string& file);
    void stop();
    void playWhile(bool inContact, const std::string& file);

private:
    bool loopSoundOn = false;
    engine::SoundId loopSoundId = 0;
};
