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
    constexpr std::string_view header{
        "RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0"
        "data\x08\0\0\0\0\0\0\0\0\0\0\0",
        52};
    return {header.begin(), header.end()};
}

TEST(AudioTest, BehavesTheSameWithAndWithoutADevice) {
    const TemporaryFolder folder;
    ASSERT_TRUE(replaceFile(folder.pathOf("hush.wav"), silence()));
    director().assets().setFolder(folder.path());

    for (const auto& [driver, opens] : {std::pair{"absent", false}, std::pair{"dummy", true}}) {
        ProblemRecorder problems;
        setenv("SDL_AUDIODRIVER", driver, 1);
        EXPECT_EQ(audio().openDevice(), opens);

        const int first = audio().playEffect("hush.wav", true);
        EXPECT_NE(first, Audio::noSound);
        EXPECT_NE(audio().playEffect("hush.wav"), first);
        audio().playMusic("hush.wav");
        audio().pause();
        audio().resume();
        EXPECT_TRUE(audio().isMusicPlaying());
        audio().stopMusic();
        EXPECT_FALSE(audio().isMusicPlaying());
        EXPECT_THAT(problems.take(), testing::IsEmpty());

        EXPECT_EQ(audio().playEffect("roar.wav"), Audio::noSound);
        EXPECT_THAT(problems.take(), testing::SizeIs(1));
        Audio::destroyInstance();
    }
    Director::destroyInstance();
}

}  // namespace
}  // namespace vorthane::engine
