/*
 * Streams a looping track through a ring of buffers on one source. The constructor fills and
 * queues them all, and `feed` must then be called often enough to refill the heard ones before the
 * queue runs out. Pausing only lowers the gain until `hold` stops the source.
 */
#include "engine/audio/MusicStream.h"

#include <AL/alext.h>

namespace engine {

MusicStream::MusicStream(std::filesystem::path path, float volume)
    : path_(std::move(path)), decoder_(path_, Channels::Stereo) {
    alSourcei(source_.name(), AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    setVolume(volume);
    for (std::size_t i = 0; i < kBufferCount; ++i) queueNextBuffer();
    source_.play();
}

void MusicStream::feed() {
    if (paused_) return;
    // Asked first: a source that runs dry later must not start again on buffers already heard.
    const bool ranDry = !source_.isPlaying();
    for (int heard = source_.get(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_.name(), 1, &buffer);
        queueNextBuffer();
    }
    if (ranDry) source_.play();
}

void MusicStream::setPaused(bool paused) {
    paused_ = paused;
    source_.setGain(paused ? 0 : volume_);
    if (!paused && source_.isPaused()) source_.play();
}

void MusicStream::hold() {
    if (paused_ && source_.isPlaying()) source_.pause();
}

void MusicStream::setVolume(float volume) {
    volume_ = volume;
    if (!paused_) source_.setGain(volume);
}

void MusicStream::queueNextBuffer() {
    Samples samples;
    while (samples.size() < kBufferSamples) {
        // A fresh decoder starts the track over within the same buffer, so the loop leaves no gap.
        if (!decoder_.readInto(samples)) decoder_ = Decoder(path_, Channels::Stereo);
    }
    // Buffers are unqueued in the order they were queued, so the next in the ring is the one just
    // freed.
    SoundBuffer& buffer = buffers_[nextBuffer_++ % kBufferCount];
    buffer.fill(samples, Channels::Stereo);
    const ALuint name = buffer.name();
    alSourceQueueBuffers(source_.name(), 1, &name);
}

}  // namespace engine
