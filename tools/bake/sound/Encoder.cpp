#include "tools/bake/sound/Encoder.h"

#include "engine/audio/FFmpeg.h"

extern "C" {
#include <libavutil/intreadwrite.h>
#include <libavutil/opt.h>
}

#include <unistd.h>

#include <algorithm>
#include <utility>
#include "tools/bake/core/Error.h"
#include "tools/bake/core/Files.h"

namespace bake::sound {

namespace {

namespace ffmpeg = engine::ffmpeg;
using ffmpeg::check;

constexpr int kBitsPerChannelSecond = 96000;
/// How many of the codec's frames of a loop's other end the encoder hears on either side of it.
constexpr int kWrapFrames = 2;
/// A start and an end, of four bytes each, and two bytes of reasons.
constexpr std::size_t kSkipDataSize = 10;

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

Output openOutput(Container container, const AVCodecContext& codec, int lead, const std::string& path) {
    AVFormatContext* context = nullptr;
    check(avformat_alloc_output_context2(&context, nullptr, container == Container::Mp3 ? "mp3" : "ipod",
                                         nullptr));
    Output output(context);
    AVStream* stream = avformat_new_stream(context, nullptr);
    check(avcodec_parameters_from_context(stream->codecpar, &codec));
    stream->time_base = codec.time_base;
    stream->codecpar->initial_padding += lead;
    // Left alone, an M4A file states its length only to the millisecond.
    if (container == Container::M4a)
        check(av_opt_set_int(context->priv_data, "movie_timescale", kSampleRate, 0));
    check(avio_open(&context->pb, ("file:" + path).c_str(), AVIO_FLAG_WRITE));
    check(avformat_write_header(context, nullptr));
    return output;
}

/// The loop with `overhang` frames of its end before it and of its start after it, going round as often as it
/// must.
Track wrapped(const Track& track, std::size_t overhang) {
    const std::size_t length = track.front().size();
    Track round;
    for (const Signal& signal : track) {
        Signal& heard = round.emplace_back(length + 2 * overhang);
        for (std::size_t i = 0; i < heard.size(); ++i)
            heard[i] = signal[(i + length - overhang % length) % length];
    }
    return round;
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

/// The frames that a decoder drops: at the start of the first packet, and at the end of the last.
void setSkipped(AVPacket& packet, std::int64_t start, std::int64_t end) {
    std::size_t size = 0;
    std::uint8_t* skip = av_packet_get_side_data(&packet, AV_PKT_DATA_SKIP_SAMPLES, &size);
    if (size < kSkipDataSize)
        skip = av_packet_new_side_data(&packet, AV_PKT_DATA_SKIP_SAMPLES, kSkipDataSize);
    if (!skip) fail("out of memory");
    AV_WL32(skip, static_cast<std::uint32_t>(start));
    AV_WL32(skip + 4, static_cast<std::uint32_t>(end));
}

/// Encodes the sound from `lead` frames before its start, and keeps what a decoder needs of its `length`
/// frames.
class Writer {
public:
    Writer(AVCodecContext& codec, AVFormatContext& output, std::int64_t lead, std::int64_t length)
        : codec_(codec), output_(output), lead_(lead), length_(length) {}

    /// A null frame drains the encoder.
    void write(const AVFrame* frame) {
        check(avcodec_send_frame(&codec_, frame));
        const ffmpeg::Packet packet(av_packet_alloc());
        int result = 0;
        while ((result = avcodec_receive_packet(&codec_, packet.get())) == 0) keep(*packet);
        if (result != AVERROR(EAGAIN) && result != AVERROR_EOF) check(result);
    }

private:
    /// A packet that starts after the end is left out, and the one that holds the end stops there.
    void keep(AVPacket& packet) {
        packet.pts -= lead_;
        packet.dts -= lead_;
        if (packet.pts >= length_) return;
        const bool first = std::exchange(first_, false);
        const bool last = packet.pts + packet.duration >= length_;
        if (last) packet.duration = length_ - packet.pts;
        if (first || last)
            setSkipped(packet, first ? codec_.initial_padding + lead_ : 0,
                       codec_.frame_size - packet.duration);
        av_packet_rescale_ts(&packet, codec_.time_base, output_.streams[0]->time_base);
        check(av_interleaved_write_frame(&output_, &packet));
    }

    AVCodecContext& codec_;
    AVFormatContext& output_;
    std::int64_t lead_;
    std::int64_t length_;
    bool first_ = true;
};

}  // namespace

Container containerOf(std::string_view file) {
    if (!file.ends_with(".mp3") && !file.ends_with(".m4a")) fail("a sound file must end in .mp3 or .m4a");
    return file.ends_with(".mp3") ? Container::Mp3 : Container::M4a;
}

// The encoder hears a loop go round, as a player will, so that the join is coded like any other moment.
std::string encode(const Track& track, Container container, bool loops) {
    const ScratchFile file;
    av_log_set_level(AV_LOG_ERROR);
    const ffmpeg::Codec codec = openCodec(container, static_cast<int>(track.size()));
    const int lead = loops ? kWrapFrames * codec->frame_size : 0;
    const Output output = openOutput(container, *codec, lead, file.path());
    const Track heard = wrapped(track, lead);
    Writer writer(*codec, *output, lead, static_cast<std::int64_t>(track.front().size()));
    for (std::size_t start = 0; start < heard.front().size(); start += codec->frame_size) {
        writer.write(frameAt(heard, start, *codec).get());
    }
    writer.write(nullptr);
    check(av_write_trailer(output.get()));
    check(avio_closep(&output->pb));
    return bake::readFile(file.path(), engine::kMusicLimit);
}

}  // namespace bake::sound
