#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <array>
#include <stdexcept>

#include "engine/platform/Owned.h"

namespace engine::ffmpeg {

using Input = Owned<AVFormatContext, avformat_close_input>;
using Codec = Owned<AVCodecContext, avcodec_free_context>;
using Packet = Owned<AVPacket, av_packet_free>;
using Frame = Owned<AVFrame, av_frame_free>;
using Resampler = Owned<SwrContext, swr_free>;

/// Passes a result on, or throws the reason if it is an error code.
inline int check(int result) {
    if (result >= 0) return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    av_strerror(result, reason.data(), reason.size());
    throw std::runtime_error(reason.data());
}

}  // namespace engine::ffmpeg
