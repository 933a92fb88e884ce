/*
 * Renders a layer of XML into samples: a source makes the raw signal, which then passes through
 * speed, filters and envelope. Groups, scatters and named sounds recurse into the same path, so a
 * nested layer is finished before its parent shapes the sum. Random draws come from one generator
 * shared by the whole object, so the order of rendering affects the result. Work is charged along
 * the way to stop recipes that ask for too much.
 */
#include "tools/bake/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include "tools/bake/core/Error.h"
#include "tools/bake/core/Text.h"
#include "tools/bake/core/Work.h"

namespace bake::sound {

namespace {

constexpr double kHighestPartial = 16000;
constexpr double kSixtyDecibels = 6.908;  // As a natural logarithm.
constexpr int kDeepestNesting = 16;
// Far more than a sound needs; each costs a pass over the whole signal.
constexpr int kMostHarmonics = 256;
constexpr int kMostScattered = 10'000;

struct Partial {
    double ratio = 1;
    double level = 1;
};

// A layer with a decay but no length lasts for its decay time, by the end of which it has fallen
// by sixty decibels.
double lengthOf(pugi::xml_node layer) {
    return numberOf(layer, "length", numberOf(layer, "decay"));
}

// Without a decay the division by infinity gives a rate of 0, and the layer holds its level. A
// decay of 2 seconds gives 3.454 per second.
double decayRateOf(pugi::xml_node layer) {
    return kSixtyDecibels / numberOf(layer, "decay", INFINITY);
}

std::vector<Partial> partialsOf(pugi::xml_node tone) {
    std::vector<Partial> partials;
    for (const std::string& word : split(tone.attribute("partials").value())) {
        const std::size_t colon = word.find(':');
        partials.push_back({toNumber(word.substr(0, colon)), toNumber(word.substr(colon + 1))});
    }
    // A tone that lists no partials gets one harmonic, a plain sine. Listed partials and harmonics
    // can be combined, but the harmonics must then be asked for. With a tilt of 1 the second
    // harmonic has level 0.5, with a tilt of 2 it has 0.25.
    const int harmonics = countOf(tone, "harmonics", partials.empty() ? 1 : 0, 0, kMostHarmonics);
    const double tilt = numberOf(tone, "tilt", 1);
    for (int n = 1; n <= harmonics; ++n) partials.push_back({static_cast<double>(n), std::pow(n, -tilt)});
    return partials;
}

/// The angle that the tone's fundamental has turned through at each frame.
std::vector<double> phasesOf(pugi::xml_node tone, const std::vector<double>& hertz) {
    const double glide = numberOf(tone, "glide", lengthOf(tone));
    std::vector<double> phases(framesIn(lengthOf(tone)));
    // The angle is summed frame by frame because the frequency may change on the way: multiplying
    // the time by the current frequency would make the phase jump during a glide.
    for (std::size_t i = 1; i < phases.size(); ++i) {
        phases[i] = phases[i - 1] + kTau * curveAt(hertz, secondsIn(i) / glide) / kSampleRate;
    }
    return phases;
}

/// Keeps the power even where one such ramp crosses its mirror image.
double ramp(double seconds, double length) {
    // A quarter of a sine: halfway it is 0.707, whose square is one half, so two crossing ramps
    // add up to full power. A length of 0 takes the other branch, which also avoids dividing by
    // it.
    return seconds < length ? std::sin(kTau / 4 * seconds / length) : 1;
}

// The shape spans the whole signal, whatever its length, while attack, fade and decay are in
// seconds. The attack defaults to the fade, so giving a fade alone softens both ends. The first
// tremolo number is its rate in hertz, the last its depth; the default depth of 0 leaves the level
// alone.
void applyEnvelope(Signal& signal, pugi::xml_node layer) {
    const std::vector<double> shape = numbersOf(layer, "shape", "1");
    const std::vector<double> tremolo = numbersOf(layer, "tremolo", "0 0");
    const double fade = numberOf(layer, "fade");
    const double attack = numberOf(layer, "attack", fade);
    const double decayRate = decayRateOf(layer);
    const double length = secondsIn(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double time = secondsIn(i);
        signal[i] *= curveAt(shape, time / length) * ramp(time, attack) * ramp(length - time, fade) *
                     std::exp(-decayRate * time) *
                     (1 + tremolo.back() * std::sin(kTau * tremolo.front() * time));
    }
}

/// Counts the work of the copies still to come as that of the first, so that far too many fail at once.
void spendOnCopies(const Signal& first, std::size_t copies) {
    // Callers come here while handling their first copy, so `copies` is at least 1 and the
    // unsigned subtraction cannot wrap.
    spend(Work::Samples, first.size() * (copies - 1));
}

}  // namespace

pugi::xml_node childNamed(pugi::xml_node parent, const char* element, const std::string& name) {
    if (const pugi::xml_node child = parent.find_child_by_attribute(element, "name", name.c_str()))
        return child;
    fail("there is no {} \"{}\"", element, name);
}

// The filters run one after another on the same signal, so a layer with both a lowpass and a
// highpass keeps what passes both.
void applyFilters(Signal& signal, pugi::xml_node layer) {
    if (layer.attribute("band"))
        filter(signal, Pass::Band, numbersOf(layer, "band", "1000"), numberOf(layer, "q", 1));
    if (layer.attribute("lowpass")) filter(signal, Pass::Low, numbersOf(layer, "lowpass", "1000"));
    if (layer.attribute("highpass")) filter(signal, Pass::High, numbersOf(layer, "highpass", "1000"));
}

Signal Synth::render(pugi::xml_node layer, double note) {
    Signal signal = sourceOf(layer, note);
    spend(Work::Samples, signal.size());
    // The speed comes first, so that filter frequencies and envelope times describe the sound as
    // it is heard and are not shifted with it.
    if (layer.attribute("speed")) signal = atSpeed(signal, numberOf(layer, "speed"));
    applyFilters(signal, layer);
    applyEnvelope(signal, layer);
    return signal;
}

Signal Synth::renderNamed(const std::string& name, double note) {
    // Sounds refer to each other by name, so a cycle would recurse without end. Sixteen nested
    // names are allowed and the seventeenth fails.
    if (++depth_ > kDeepestNesting) fail("sound \"{}\" plays itself", name);
    Signal signal = render(childNamed(library_, "sound", name), note);
    --depth_;
    return signal;
}

Signal Synth::sourceOf(pugi::xml_node layer, double note) {
    const std::string_view kind = layer.name();
    if (kind == "tone") return tone(layer, note);
    if (kind == "noise") return noise(layer);
    if (kind == "scatter") return scatter(layer, note);
    if (kind == "play") return renderNamed(layer.attribute("sound").value(), note);
    if (kind == "group" || kind == "sound" || kind == "effect") return group(layer, note);
    fail("<{}> is not a layer of a sound", kind);
}

Signal Synth::group(pugi::xml_node layer, double note) {
    Signal mix;
    for (const pugi::xml_node child : layer.children()) {
        if (child.type() != pugi::node_element) continue;
        const double gain = gainOf(numberOf(child, "gain"));
        const std::vector<double> starts = numbersOf(child, "at", "0");
        for (std::size_t i = 0; i < starts.size(); ++i) {
            // Rendered anew for every start, not copied, so repeats of a layer with noise or
            // random phases differ from one another.
            const Signal played = render(child, note);
            if (i == 0) spendOnCopies(played, starts.size());
            mixInto(mix, played, starts[i], gain);
        }
    }
    return mix;
}

Signal Synth::tone(pugi::xml_node layer, double note) {
    const bool fixed = layer.attribute("hz");
    std::vector<double> hertz = numbersOf(layer, fixed ? "hz" : "ratio", "1");
    // Frequencies in "hz" stay put whatever the note, while a "ratio" follows it: 2 at a note of
    // 440 is 880 hertz.
    for (double& value : hertz) value *= fixed ? 1 : note;
    const std::vector<double> phases = phasesOf(layer, hertz);
    const double damping = numberOf(layer, "damping");

    const std::vector<Partial> partials = partialsOf(layer);
    spend(Work::Samples, phases.size() * partials.size());
    Signal signal(phases.size());
    for (auto [ratio, level] : partials) {
        // Judged by the highest point of the curve, so a partial is kept or dropped for the whole
        // tone and never cuts out midway. If the curve peaks at 1000 hertz, ratio 16 stays and
        // ratio 17 goes.
        if (ratio * std::ranges::max(hertz) > kHighestPartial) continue;
        // The layer's own decay comes later; this is how much sooner a higher partial dies.
        const double fall = std::exp(-decayRateOf(layer) * (std::pow(ratio, damping) - 1) / kSampleRate);
        const double start = ratio > 1 ? dice_.around(kTau / 2) : 0;
        // `level` belongs to a copy of the partial, so it can shrink with every frame.
        for (std::size_t i = 0; i < signal.size(); ++i, level *= fall) {
            signal[i] += level * std::sin(start + ratio * phases[i]);
        }
    }
    return signal;
}

Signal Synth::noise(pugi::xml_node layer) {
    Signal signal(framesIn(lengthOf(layer)));
    std::ranges::generate(signal, [this] { return dice_.around(1); });
    return signal;
}

// The copies are made from the layer's children; the layer's own filters and envelope are applied
// by `render` to the finished mix. Four copies over 2 seconds have slots of 0.5, so with a stray
// of 1 the third lands between 1.0 and 1.5. A stray of 0 spaces them evenly. With a count of 0 the
// loop is skipped and the spacing goes unused.
Signal Synth::scatter(pugi::xml_node layer, double note) {
    const int count = countOf(layer, "count", 0, 0, kMostScattered);
    const double spacing = numberOf(layer, "over") / count;
    const double stray = numberOf(layer, "stray", 1);
    const double softest = -numberOf(layer, "soften");
    const std::vector<double> speeds = numbersOf(layer, "speeds", "1");
    Signal mix;
    for (int i = 0; i < count; ++i) {
        const double at = spacing * (i + dice_.between(0, stray));
        const double speed = dice_.between(speeds.front(), speeds.back());
        const double gain = gainOf(dice_.between(softest, 0));
        const Signal copy = atSpeed(group(layer, note), speed);
        if (i == 0) spendOnCopies(copy, count);
        mixInto(mix, copy, at, gain);
    }
    return mix;
}

}  // namespace bake::sound
