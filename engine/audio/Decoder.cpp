#include "engine/audio/Decoder.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

using ffmpeg::check;

namespace {

/// Encoders state lengths a little loosely, so a file may fall short by one part in this many.
constexpr int kMissingOneIn = 50;

ffmpeg::Input openInput(const std::filesystem::path& path) {
    av_log_set_level(AV_LOG_QUIET);  // Our caller reports a failure, once.
    AVFormatContext* input = nullptr;
    check(avformat_open_input(&input, ("file:" + path.string()).c_str(), nullptr, nullptr));
    return ffmpeg::Input(input);
}

/// An M4A file's last frame is padded, and only the stream's stated length tells by how much.
std::int64_t statedFrames(const AVStream& stream, int sampleRate) {
    if (stream.duration <= 0) return INT64_MAX;
    return av_rescale_q(stream.duration, stream.time_base, {1, sampleRate});
}

/// Counts the packets without decoding them: a file that is cut short or garbled has fewer than it says.
void checkWhole(const std::filesystem::path& path, int streamIndex) {
    const ffmpeg::Input input = openInput(path);
    const ffmpeg::Packet packet(av_packet_alloc());
    std::int64_t duration = 0;
    for (; av_read_frame(input.get(), packet.get()) >= 0; av_packet_unref(packet.get())) {
        if (packet->stream_index == streamIndex) duration += packet->duration;
    }
    const std::int64_t stated = input->streams[streamIndex]->duration;
    if (stated > 0 && duration < stated - stated / kMissingOneIn)
        throw std::runtime_error("part of it is missing");
}

}  // namespace

Decoder::Decoder(const std::filesystem::path& path, Channels channels)
    : channels_(static_cast<int>(channels)), input_(openInput(path)) {
    openCodec();
    checkWhole(path, stream_);
}

// Only a look at the first frames tells an MP3 file's channels.
Decoder::Decoder(const std::filesystem::path& path) : Decoder(path, Channels::Stereo) {
    check(avformat_find_stream_info(input_.get(), nullptr));
    if (input_->streams[stream_]->codecpar->ch_layout.nb_channels == 1)
        channels_ = static_cast<int>(Channels::Mono);
}

bool Decoder::readInto(Samples& samples) {
    if (!decodeFrame()) {
        if (framesRead_ == 0) throw std::runtime_error("it holds no sound");
        return false;
    }
    appendFrame(samples);
    return true;
}

Samples Decoder::readAll(double mostSeconds) {
    const double mostSamples = mostSeconds * Audio::kSampleRate * channels_;
    Samples samples;
    while (readInto(samples)) {
        if (static_cast<double>(samples.size()) > mostSamples)
            throw std::runtime_error(fmt::format("it lasts longer than {} s", mostSeconds));
    }
    return samples;
}

void Decoder::openCodec() {
    const auto isSound = [](const AVStream* stream) {
        return stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO;
    };
    const std::span streams(input_->streams, input_->nb_streams);
    const auto found = std::ranges::find_if(streams, isSound);
    if (found == streams.end()) throw std::runtime_error("it holds no sound");
    stream_ = (*found)->index;

    const AVCodec* codec = avcodec_find_decoder((*found)->codecpar->codec_id);
    codec_.reset(avcodec_alloc_context3(codec));
    check(avcodec_parameters_to_context(codec_.get(), (*found)->codecpar));
    check(avcodec_open2(codec_.get(), codec, nullptr));
}

bool Decoder::decodeFrame() {
    int result = 0;
    while ((result = avcodec_receive_frame(codec_.get(), frame_.get())) == AVERROR(EAGAIN)) sendPacket();
    return result != AVERROR_EOF && check(result) == 0;
}

void Decoder::sendPacket() {
    av_packet_unref(packet_.get());
    const int result = av_read_frame(input_.get(), packet_.get());
    if (result == AVERROR_EOF) {
        check(avcodec_send_packet(codec_.get(), nullptr));
    } else if (check(result) == 0 && packet_->stream_index == stream_) {
        check(avcodec_send_packet(codec_.get(), packet_.get()));
    }
}

void Decoder::appendFrame(Samples& samples) {
    const std::int64_t left = statedFrames(*input_->streams[stream_], frame_->sample_rate) - framesRead_;
    frame_->nb_samples = static_cast<int>(std::clamp<std::int64_t>(left, 0, frame_->nb_samples));
    if (frame_->nb_samples == 0) return;
    framesRead_ += frame_->nb_samples;

    // Converting whole frames makes the resampler refuse a file that changes its format midway.
    const ffmpeg::Frame converted(av_frame_alloc());
    converted->format = AV_SAMPLE_FMT_S16;
    converted->sample_rate = Audio::kSampleRate;
    av_channel_layout_default(&converted->ch_layout, channels_);
    check(swr_convert_frame(resampler_.get(), converted.get(), frame_.get()));
    const std::span sound(reinterpret_cast<const std::int16_t*>(converted->data[0]),
                          static_cast<std::size_t>(converted->nb_samples) * channels_);
    samples.insert(samples.end(), sound.begin(), sound.end());
}

}  // namespace engine
