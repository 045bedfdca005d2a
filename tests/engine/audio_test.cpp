/*
 * Takes the audio through the same calls with a driver that opens and one that does not, opened up
 * front or in the background, and expects the same answers each time. A caller can thus play,
 * pause and stop sounds without asking whether there is a device.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "support/files.h"
#include "support/log.h"

namespace vorthane::engine {
namespace {

/// A WAV file with a moment of silence.
Bytes silence() {
    // The length is given because the bytes hold nulls, at the first of which a plain literal
    // would end. It is 44 bytes of header and 8 of samples; the size field after RIFF holds 0x2c,
    // or 44, which is 52 less the first 8 bytes.
    constexpr std::string_view header{
        "RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0"
        "data\x08\0\0\0\0\0\0\0\0\0\0\0",
        52};
    return {header.begin(), header.end()};
}

/// Whether the device is opened before the sound is first used, or while the first uses come.
enum class Opening { Before, InBackground };

TEST(AudioTest, BehavesTheSameWithAndWithoutADeviceHoweverItIsOpened) {
    const TemporaryFolder folder;
    ASSERT_TRUE(replaceFile(folder.pathOf("hush.wav"), silence()));
    director().assets().setFolder(folder.path());

    struct Case {
        const char* driver;
        bool opens;
        Opening opening;
    };
    for (const auto& [driver, opens, opening] :
         {Case{"absent", false, Opening::Before}, Case{"dummy", true, Opening::Before},
          Case{"absent", false, Opening::InBackground}, Case{"dummy", true, Opening::InBackground}}) {
        SCOPED_TRACE(driver);
        ProblemRecorder problems;
        // Must be set before the device is opened, as SDL reads it then.
        setenv("SDL_AUDIODRIVER", driver, 1);
        if (opening == Opening::Before) {
            EXPECT_EQ(audio().openDevice(), opens);
        } else {
            audio().openDeviceInBackground();
        }

        const int first = audio().playEffect("hush.wav", true);
        EXPECT_NE(first, Audio::noSound);
        // The same file played again is a new sound with a handle of its own.
        EXPECT_NE(audio().playEffect("hush.wav"), first);
        audio().playMusic("hush.wav");
        audio().pause();
        audio().resume();
        EXPECT_TRUE(audio().isMusicPlaying());
        audio().stopMusic();
        EXPECT_FALSE(audio().isMusicPlaying());
        EXPECT_THAT(problems.take(), testing::IsEmpty());

        // A missing file is a problem with or without a device, and is told exactly once.
        EXPECT_EQ(audio().playEffect("roar.wav"), Audio::noSound);
        EXPECT_THAT(problems.take(), testing::SizeIs(1));
        // The next case needs an audio that has not yet opened a device, so that its own driver is
        // used.
        Audio::destroyInstance();
    }
    Director::destroyInstance();
}

}  // namespace
}  // namespace vorthane::engine
