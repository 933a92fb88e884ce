#include "tools/bake/sound/Encoder.h"

#include "engine/audio/FFmpeg.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <unistd.h>

#include <algorithm>
#include "tools/bake/core/Error.h"
#include "tools/bake/core/Files.h"

namespace bake::sound {

namespace {

namespace ffmpeg = engine::ffmpeg;
using ffmpeg::check;

constexpr int kBitsPerChannelSecond = 96000;

/// Both containers go back to fill in their headers, so they are written to a real file.
class ScratchFile {
public:
    ScratchFile() {
        const int descriptor = mkstemp(path_.data());
        if (descriptor < 0) fail("cannot make the temporary file {}", path_);
        close(descriptor);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() { unlink(path_.c_str()); }

    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "bake-sound-XXXXXX";
};

void closeOutput(AVFormatContext* output) {
    avio_closep(&output->pb);
    avformat_free_context(output);
}

using Output = engine::Owned<AVFormatContext, closeOutput>;

ffmpeg::Codec openCodec(Container container, int channels) {
    const AVCodec* encoder = avcodec_find_encoder_by_name(container == Container::Mp3 ? "libmp3lame" : "aac");
    if (!encoder) fail("this FFmpeg lacks an MP3 or AAC encoder");
    ffmpeg::Codec codec(avcodec_alloc_context3(encoder));
    codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec->sample_rate = kSampleRate;
    codec->time_base = {1, kSampleRate};
    codec->bit_rate = std::int64_t{kBitsPerChannelSecond} * channels;
    av_channel_layout_default(&codec->ch_layout, channels);
    if (container == Container::M4a) {
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        check(av_opt_set(codec->priv_data, "aac_coder", "fast", 0));
    }
    check(avcodec_open2(codec.get(), encoder, nullptr));
    return codec;
}

Output openOutput(Container container, const AVCodecContext& codec, const std::string& path) {
    AVFormatContext* context = nullptr;
    check(avformat_alloc_output_context2(&context, nullptr, container == Container::Mp3 ? "mp3" : "ipod",
                                         nullptr));
    Output output(context);
    AVStream* stream = avformat_new_stream(context, nullptr);
    check(avcodec_parameters_from_context(stream->codecpar, &codec));
    stream->time_base = codec.time_base;
    // Left alone, an M4A file states its length only to the millisecond.
    if (container == Container::M4a)
        check(av_opt_set_int(context->priv_data, "movie_timescale", kSampleRate, 0));
    check(avio_open(&context->pb, ("file:" + path).c_str(), AVIO_FLAG_WRITE));
    check(avformat_write_header(context, nullptr));
    return output;
}

ffmpeg::Frame frameAt(const Track& track, std::size_t start, const AVCodecContext& codec) {
    ffmpeg::Frame frame(av_frame_alloc());
    frame->format = codec.sample_fmt;
    frame->pts = static_cast<std::int64_t>(start);
    frame->nb_samples = std::min(codec.frame_size, static_cast<int>(track.front().size() - start));
    check(av_channel_layout_copy(&frame->ch_layout, &codec.ch_layout));
    check(av_frame_get_buffer(frame.get(), 0));
    for (std::size_t channel = 0; channel < track.size(); ++channel) {
        std::copy_n(&track[channel][start], frame->nb_samples,
                    reinterpret_cast<float*>(frame->data[channel]));
    }
    return frame;
}

/// A null frame drains the encoder.
void write(const AVFrame* frame, AVCodecContext& codec, AVFormatContext& output) {
    check(avcodec_send_frame(&codec, frame));
    const ffmpeg::Packet packet(av_packet_alloc());
    int result = 0;
    while ((result = avcodec_receive_packet(&codec, packet.get())) == 0) {
        av_packet_rescale_ts(packet.get(), codec.time_base, output.streams[0]->time_base);
        check(av_interleaved_write_frame(&output, packet.get()));
    }
    if (result != AVERROR(EAGAIN) && result != AVERROR_EOF) check(result);
}

}  // namespace

Container containerOf(std::string_view file) {
    if (!file.ends_with(".mp3") && !file.ends_with(".m4a")) fail("a sound file must end in .mp3 or .m4a");
    return file.ends_with(".mp3") ? Container::Mp3 : Container::M4a;
}

std::string encode(const Track& track, Container container) {
    const ScratchFile file;
    av_log_set_level(AV_LOG_ERROR);
    const ffmpeg::Codec codec = openCodec(container, static_cast<int>(track.size()));
    const Output output = openOutput(container, *codec, file.path());
    for (std::size_t start = 0; start < track.front().size(); start += codec->frame_size) {
        write(frameAt(track, start, *codec).get(), *codec, *output);
    }
    write(nullptr, *codec, *output);
    check(av_write_trailer(output.get()));
    check(avio_closep(&output->pb));
    return readFile(file.path());
}

}  // namespace bake::sound
