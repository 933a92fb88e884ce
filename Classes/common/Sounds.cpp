/*
 * Plays effects, music and a tool's looping sound through the engine's audio.
 */
#include "Classes/common/Sounds.h"

#include "engine/scene/Director.h"

using namespace engine;

void playSound(const std::string& file) {
    audio().playEffect(file);
}

void playTap() {
    playSound("tap.mp3");
}

void playMusic(const std::string& file) {
    audio().stopMusic();
    audio().playMusic(file);
}

void LoopingSound::start(const std::string& file) {
    // The exchange returns the old flag, so a repeated start keeps the running loop and the id
    // that stop() needs.
    if (!std::exchange(loopSoundOn, true)) loopSoundId = audio().playEffect(file, /*loop=*/true);
}

void LoopingSound::stop() {
    if (std::exchange(loopSoundOn, false)) audio().stopEffect(loopSoundId);
}

void LoopingSound::playWhile(bool inContact, const std::string& file) {
    if (inContact) {
        start(file);
    } else {
        stop();
    }
}
