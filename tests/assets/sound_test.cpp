// Nobody can listen to every build, so the compiled sounds are measured instead.

#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <set>

#include <gmock/gmock.h>

#include "assets/sound/recipe_reader.h"
#include "assets/source.h"
#include "state/text_data_manager.h"
#include "support/settings.h"
#include "text/sounds.h"

namespace vorthane::assets {
namespace {

using Spectrum = std::vector<double>;

// Splits the samples into even and odd places, transforms each half and joins the results. The
// length has to be a power of two: with 3 samples the halves would hold 2 and 1, and the loop
// would read past the end of the shorter. An empty input would never stop recursing.
std::vector<std::complex<double>> fourier(const std::vector<double>& samples) {
    if (samples.size() == 1) return {samples[0]};
    std::array<std::vector<double>, 2> halves;
    for (std::size_t i = 0; i < samples.size(); ++i) halves[i % 2].push_back(samples[i]);
    const auto even = fourier(halves[0]);
    const auto odd = fourier(halves[1]);
    std::vector<std::complex<double>> bins(samples.size());
    for (std::size_t k = 0; k < even.size(); ++k) {
        // The angle is -2 pi k / n, written with half of n: for 4 samples and k = 1 it is a
        // quarter turn back. The same product serves bin k and, with its sign changed, bin k + n /
        // 2.
        const auto turned = odd[k] * std::polar(1.0, -std::numbers::pi * k / even.size());
        bins[k] = even[k] + turned;
        bins[k + even.size()] = even[k] - turned;
    }
    return bins;
}

/// The first channel of a compiled sound.
struct Recording {
    explicit Recording(TextId name) {
        // The skips fit a WAV header of 44 bytes: channels at 22, rate at 24, samples from 44 up
        // to the end of the file.
        const Bytes file = vorthane::readFile(settings().assetPath(getText(name))).value_or(Bytes());
        ByteReader in(file);
        in.skip(22);
        const int channels = in.u16();
        rate = in.i32();
        in.skip(16);
        // After each sample the other channels are skipped, at 2 bytes each: 2 bytes for stereo,
        // none for mono. Dividing by 32768 brings the values into the range from -1 to just below
        // 1.
        for (; in.remaining() > 0; in.skip(2 * (channels - 1))) samples.push_back(in.i16() / 32768.0);
    }

    double seconds() const { return samples.size() / rate; }
    double rms() const {
        return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
    }
    double peak() const {
        // The maximum is chosen by absolute value but returned with its sign, so the sign has to
        // be dropped once more. There must be at least one sample.
        return std::abs(std::ranges::max(samples, {}, [](double s) { return std::abs(s); }));
    }

    /// How the energy of the first two seconds is shared among bands of one 2048th of the sample rate.
    Spectrum spectrum() const {
        constexpr std::size_t window = 2048;
        // For real samples the upper half of the bins mirrors the lower, so half of them is
        // enough.
        Spectrum energy(window / 2);
        for (std::size_t start = 0; start < std::min<double>(samples.size(), 2 * rate); start += window) {
            std::vector<double> piece(samples.begin() + start,
                                      samples.begin() + std::min(start + window, samples.size()));
            // Fills a short last piece with zeros, because fourier needs a power of two.
            piece.resize(window);
            const auto bins = fourier(piece);
            for (std::size_t k = 0; k < energy.size(); ++k) energy[k] += std::norm(bins[k]);
        }
        const double total = std::accumulate(energy.begin(), energy.end(), 0.0);
        // Shares add up to 1, so loud and quiet sounds can be compared.
        for (double& band : energy) band /= total;
        return energy;
    }

    double meanFrequency() const {
        const Spectrum shares = spectrum();
        double mean = 0;
        // Band k stands for k * rate / 2048. At a rate of 44100, band 100 lies near 2153 Hz.
        for (std::size_t k = 0; k < shares.size(); ++k) mean += shares[k] * k * rate / 2 / shares.size();
        return mean;
    }

    double rate = 0;
    std::vector<double> samples;
};

class Sounds : public testing::Test {
protected:
    Sounds() { TextDataManager::loadTextData("textdata_en.dat", ""); }
};

TEST_F(Sounds, NoneIsSilentClippedClickingABareBeepOrACopy) {
    std::set<std::size_t> lengths;
    // Relies on the ids being consecutive, with the music first, up to EndingMusic.
    for (TextId id = Text::UndercroftMusic; id <= Text::GateSound; id = id + 1) {
        SCOPED_TRACE(getText(id));
        const Recording sound(id);
        // An ASSERT, because the checks below need samples to work on.
        ASSERT_GT(sound.seconds(), id <= Text::EndingMusic ? 30 : 0.04);
        EXPECT_GT(sound.peak(), 0.05);
        EXPECT_LT(sound.peak(), 0.85);
        // Levelled against each other: between 40 and 14 dB below full scale over its whole length.
        EXPECT_GT(sound.rms(), 0.01);
        EXPECT_LT(sound.rms(), 0.2);
        EXPECT_LT(std::abs(sound.samples.back() - sound.samples.front()), 0.04) << "it clicks when it ends or repeats";
        // A pure tone would gather nearly all its energy in one band or two.
        EXPECT_LT(std::ranges::max(sound.spectrum()), 0.7);
        // Mixes the length with the peak, so that a copied recording yields the same value and the
        // set stays smaller.
        lengths.insert(sound.samples.size() ^ std::hash<double>()(sound.peak()));
    }
    // One value for each id in the range, so a sound added to the range changes this number.
    EXPECT_EQ(lengths.size(), 129);
}

TEST_F(Sounds, MaterialsLieInTheirOwnRegisters) {
    const double flesh = Recording(Text::PunchHitSound).meanFrequency();
    const double water = Recording(Text::WaterStepSound).meanFrequency();
    const double glass = Recording(Text::PotionShatterSound).meanFrequency();
    // A factor of 2 is an octave.
    EXPECT_LT(2 * flesh, water);
    EXPECT_LT(1.5 * water, glass);
    const Recording steel(Text::ParrySound);
    EXPECT_LT(2 * flesh, steel.meanFrequency());
    EXPECT_LT(3 * Recording(Text::ExplosionSound).meanFrequency(), steel.meanFrequency());
    // Fire roars over a broad band, where a blow to flesh thumps and steel rings on a few.
    EXPECT_LT(std::ranges::max(Recording(Text::FireSound).spectrum()), 0.1);
    EXPECT_GT(std::ranges::max(Recording(Text::PunchHitSound).spectrum()), 0.2);
    EXPECT_GT(std::ranges::max(steel.spectrum()), 0.2);
}

TEST(SoundRecipes, AFaultIsReportedWithItsLine) {
    // A bad setting or bar is reported on its own line, a fault of a whole sound or part on the
    // line where that begins.
    const std::map<std::string, std::string> faults{
        {"sound a\n  sine for=1 pich=3", "x.sound:2: unknown setting 'pich'"},
        {"sound a\n  use b", "x.sound:2: unknown part 'b'"},
        {"sound a\n  sine pitch=440", "x.sound:1: it needs layers, and each of them a length"},
        {"part b\n  use b\nsound a\n  use b", "x.sound:1: this part uses itself"},
        {"part b\n  sine\nmusic a\n  play b | c4/3 | d4/1", "x.sound:4: a bar ends after beat 3"},
    };
    const TemporaryFolder folder;
    for (const auto& [source, message] : faults) {
        // Each case overwrites the same file, so the folder holds one recipe file at a time.
        writeFile(folder.pathOf("x.sound"), source);
        EXPECT_THAT([&] { readRecipes(folder.path()); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace vorthane::assets
