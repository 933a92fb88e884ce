/*
 * Renders notes to a mono signal with FluidSynth, in blocks of 64 frames. Before each block it
 * updates the pitch and breath of the held notes, releases those that are over and starts those
 * now due, so changes fall on block edges. Held notes are pointers into the caller's vector, which
 * must stay unchanged until rendering ends.
 */
#include "tools/bake/sound/Sampler.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <mutex>
#include "engine/platform/Owned.h"
#include "tools/bake/core/Error.h"

namespace bake::sound {

namespace {

constexpr const char* kSoundBank = VIVAH_SOUND_BANK;
constexpr int kChannels = 64;
constexpr int kBlockFrames = 64;
constexpr int kBendRange = 12;
// The pitch wheel runs from 0 to 16383; this value leaves the pitch as it is.
constexpr int kBendCentre = 8192;
constexpr int kExpressionControl = 11;
constexpr int kLargestMidiValue = 127;
constexpr double kReleaseSeconds = 2;

/// The breath comes in under the note, fills it and eases off.
const std::vector<double> kBreath{0.9, 1, 1, 0.96, 0.84};

/// Vibrato waits for a note to settle, and quickens a little as it grows.
double vibratoAt(double seconds) {
    constexpr double kSettleSeconds = 0.25;
    constexpr double kGrowthSeconds = 0.5;
    constexpr double kHertz = 5.2;
    constexpr double kCyclesLostGrowing = 0.3;
    const double growth = std::clamp((seconds - kSettleSeconds) / kGrowthSeconds, 0.0, 1.0);
    // Growing takes away 0.3 cycles over 0.5 s, so the rate averages 4.6 Hz there before it
    // settles at 5.2.
    return growth * std::sin(kTau * (kHertz * seconds - kCyclesLostGrowing * growth));
}

class Sampler {
public:
    explicit Sampler(const Preset& preset) : preset_(preset) {
        // FluidSynth sets up its shared tables and reads sound banks without a lock of its own.
        static std::mutex starting;
        const std::scoped_lock lock(starting);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings_.get(), "synth.midi-channels", kChannels);
        // Echoes are added to the whole mix by renderScore, so the synthesizer's own stay off.
        for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
            fluid_settings_setint(settings_.get(), off, 0);
        }
        synth_.reset(new_fluid_synth(settings_.get()));
        bank_ = fluid_synth_sfload(synth_.get(), kSoundBank, 0);
        if (bank_ == FLUID_FAILED) fail("cannot read the sound bank {}", kSoundBank);
        fluid_synth_set_interp_method(synth_.get(), -1, FLUID_INTERP_HIGHEST);
    }

    /// Every note gets a channel of its own, so that it bends alone.
    void start(const Note& note) {
        // Channels are reused in turn, so the 65th note gets the channel of the first.
        const int channel = started_++ % kChannels;
        if (fluid_synth_program_select(synth_.get(), channel, bank_, 0, preset_.program - 1) ==
            FLUID_FAILED) {
            fail("the sound bank has no program {}", preset_.program);
        }
        fluid_synth_pitch_wheel_sens(synth_.get(), channel, kBendRange);
        // Shaped before it sounds, so that a grace note's bend and the opening breath hold from
        // the first frame.
        shape(held_.emplace_back(Held{&note, channel}), 0);
        // Velocity 0 would mean note-off in MIDI, hence the least of 1.
        fluid_synth_noteon(
            synth_.get(), channel, note.key,
            std::clamp(static_cast<int>(note.force * kLargestMidiValue), 1, kLargestMidiValue));
    }

    /// Moves the held notes on to `now`, and lets go of those that are over.
    void follow(double now) {
        // The predicate does the work too: it runs once for each held note, and a released one
        // drops out of the list.
        std::erase_if(held_, [&](const Held& held) {
            const double seconds = now - held.note->start;
            shape(held, seconds);
            const bool over = seconds >= held.note->length + preset_.ring;
            if (over) fluid_synth_noteoff(synth_.get(), held.channel, held.note->key);
            return over;
        });
    }

    void renderBlock(Signal& signal) {
        std::array<float, kBlockFrames> left{};
        std::array<float, kBlockFrames> right{};
        fluid_synth_write_float(synth_.get(), kBlockFrames, left.data(), 0, 1, right.data(), 0, 1);
        std::ranges::transform(left, right, std::back_inserter(signal), std::plus());
    }

private:
    struct Held {
        const Note* note;
        int channel;
    };

    void shape(const Held& held, double seconds) {
        const double semitones =
            held.note->bendAt(seconds) + preset_.vibrato * vibratoAt(seconds) + preset_.tuning;
        // One semitone up gives 8192 * 13 / 12, about 8875. A full octave up gives 16384, one more
        // than the wheel has, so it is clamped.
        const auto wheel = static_cast<int>(std::lround(kBendCentre * (1 + semitones / kBendRange)));
        fluid_synth_pitch_bend(synth_.get(), held.channel, std::clamp(wheel, 0, 2 * kBendCentre - 1));
        if (preset_.technique != Technique::Blown) return;
        // Past the written end curveAt holds its last value, so a ringing note stays at 0.84.
        const double breath = curveAt(kBreath, seconds / held.note->length);
        fluid_synth_cc(synth_.get(), held.channel, kExpressionControl,
                       static_cast<int>(kLargestMidiValue * breath));
    }

    Preset preset_;
    engine::Owned<fluid_settings_t, delete_fluid_settings> settings_;
    // Declared after the settings, so that it is destroyed before them, as FluidSynth requires.
    engine::Owned<fluid_synth_t, delete_fluid_synth> synth_;
    int bank_ = 0;
    int started_ = 0;
    std::list<Held> held_;
};

}  // namespace

Signal playSampled(const Preset& preset, const std::vector<Note>& notes) {
    double end = 0;
    for (const Note& note : notes)
        end = std::max(end, note.start + note.length + preset.ring + kReleaseSeconds);
    checkLength(end);

    Sampler sampler(preset);
    Signal signal;
    auto next = notes.begin();
    while (secondsIn(signal.size()) < end) {
        // With a lead of 0.1 s, a note written at 1 s starts at 0.9 s. One written at 0 has no
        // room to come earlier and starts with the first block.
        const double now = secondsIn(signal.size()) + preset.lead;
        sampler.follow(now);
        for (; next != notes.end() && next->start <= now; ++next) sampler.start(*next);
        sampler.renderBlock(signal);
    }
    return signal;
}

}  // namespace bake::sound
