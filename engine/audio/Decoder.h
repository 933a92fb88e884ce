#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <vector>

#include "engine/audio/FFmpeg.h"

namespace engine {

/// Interleaved, at `Audio::kSampleRate`.
using Samples = std::vector<std::int16_t>;

enum class Channels { Mono = 1, Stereo = 2 };

/// Reads an MP3 or M4A file without its encoder's padding, so that its end joins its start.
/// Throws `std::runtime_error` for a file that is damaged or holds no sound.
class Decoder {
public:
    Decoder(const std::filesystem::path& path, Channels channels);
    /// Keeps the file's own channels: mono stays mono, and anything wider becomes stereo.
    explicit Decoder(const std::filesystem::path& path);

    [[nodiscard]] Channels channels() const { return static_cast<Channels>(channels_); }

    /// Appends the next few milliseconds; false at the end of the file.
    bool readInto(Samples& samples);
    /// Throws for a sound that lasts longer than `mostSeconds`, having decoded little more than that.
    [[nodiscard]] Samples readAll(double mostSeconds = std::numeric_limits<double>::infinity());

private:
    void openCodec();
    bool decodeFrame();
    void sendPacket();
    void appendFrame(Samples& samples);

    int channels_;
    int stream_ = 0;
    std::int64_t framesRead_ = 0;
    ffmpeg::Input input_;
    ffmpeg::Codec codec_;
    ffmpeg::Resampler resampler_{swr_alloc()};
    ffmpeg::Packet packet_{av_packet_alloc()};
    ffmpeg::Frame frame_{av_frame_alloc()};
};

}  // namespace engine
