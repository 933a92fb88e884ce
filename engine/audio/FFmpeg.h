#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <array>
#include <memory>
#include <stdexcept>

namespace engine::ffmpeg {

template <auto free>
struct Freer {
    template <typename T>
    void operator()(T* handle) const {
        free(&handle);
    }
};

using Input = std::unique_ptr<AVFormatContext, Freer<avformat_close_input>>;
using Codec = std::unique_ptr<AVCodecContext, Freer<avcodec_free_context>>;
using Packet = std::unique_ptr<AVPacket, Freer<av_packet_free>>;
using Frame = std::unique_ptr<AVFrame, Freer<av_frame_free>>;
using Resampler = std::unique_ptr<SwrContext, Freer<swr_free>>;

/// Passes a result on, or throws the reason if it is an error code.
inline int check(int result) {
    if (result >= 0) return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    av_strerror(result, reason.data(), reason.size());
    throw std::runtime_error(reason.data());
}

}  // namespace engine::ffmpeg
