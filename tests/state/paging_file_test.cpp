/*
 * Checks the scrambling of save data, the per-folder user id and the paged file that rests on
 * both. PagingFile cuts its content into pages, scrambles each with a key from UserIdentifier and
 * stores it at a fixed place; a damaged or absent page makes a read fail. The later tests limit
 * the disk or kill the writer halfway, then reopen the file and expect one complete flush, old or
 * new. A PagingFile also flushes when destroyed, so scopes and temporaries decide when data
 * reaches the disk.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fixtures/full_disk.h"
#include "fixtures/save_folder.h"
#include "state/ktr_coder.h"
#include "state/paging_file.h"
#include "state/user_identifier.h"

namespace vorthane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int pageSize = PagingFile::pageSize;

TEST(Coder, ScramblesToKnownBytes) {
    // Every save file in the world depends on these.
    EXPECT_THAT(KTRCoder::encodeWithKey(asBytes("Vorth"), asBytes("Ab"), 0x81),
                ElementsAre(0xCD, 0x5C, 0x9D, 0x2B, 0xD5, 0x81, 0xD6));
    // The output is two bytes longer than the input, so no data still gives two bytes.
    EXPECT_THAT(KTRCoder::encodeWithKey({}, asBytes("A"), 9), ElementsAre(9, 9));
}

TEST(Coder, RoundTripsWithEverySaltAndNoticesAnyFlippedDataBit) {
    const Bytes data{0, 1, 2, 255, 0, 77};
    for (int salt = -127; salt <= 127; ++salt) {
        ASSERT_EQ(KTRCoder::decodeWithKey(KTRCoder::encodeWithKey(data, asBytes("key"), salt), asBytes("key")), data);
    }
    // The loop covers the 48 bits of scrambled data and leaves the two extra bytes alone.
    for (std::size_t bit = 0; bit < 8 * data.size(); ++bit) {
        Bytes block = KTRCoder::encode(data);
        block[bit / 8] ^= 1 << (bit % 8);
        ASSERT_FALSE(KTRCoder::decode(block));
    }
    // One byte is less than the two that even an empty block has.
    EXPECT_FALSE(KTRCoder::decode(Bytes{0}));
}

TEST(UserIdentifier, IsMadeOncePerSaveFolderAndCutToLength) {
    const SaveFolder folder;
    const std::string id = UserIdentifier::getId();
    EXPECT_THAT(id, testing::MatchesRegex("A[0-9a-f]{32}"));
    // This drops the id held in memory, so the same id can only come back from the save folder.
    UserIdentifier::reset();
    EXPECT_EQ(UserIdentifier::getId(), id);

    // The supplied source replaces the stored id. Of its 200 characters 78 are kept, which makes
    // 79 with the leading A.
    UserIdentifier::reset([] { return std::string(200, 'x'); });
    EXPECT_EQ(UserIdentifier::getId(), "A" + std::string(78, 'x'));
}

class Paging : public testing::Test {
protected:
    /// More pages than are held in memory, so that some reach the disk before the flush.
    static constexpr int manyPages = 30;

    // The value is narrowed to a byte, so 256 fills the pages with 0 again.
    static Bytes pages(int count, int value) { return Bytes(std::size_t{pageSize} * count, value); }
    // A new PagingFile has nothing in memory, so this shows what is on disk.
    static std::optional<Bytes> reopened(int count) { return PagingFile("run").read(0, count * pageSize); }

    SaveFolder folder;
};

TEST_F(Paging, StoresEachPageScrambledAtItsOwnOffset) {
    // The write crosses a page border: 46 bytes end the third page and 54 begin the fourth.
    PagingFile("run").write(3 * pageSize - 46, Bytes(100, 7));

    const Bytes stored = *readFile(folder.pathOf("run"));
    ASSERT_EQ(stored.size(), 8192);
    Bytes expected(54, 7);
    expected.resize(pageSize);
    // A page holds 2046 bytes and takes 2048 when stored, so four pages make 8192 and the last
    // 2048 are the fourth. The rest of it is zeros.
    EXPECT_EQ(KTRCoder::decodeWithKey(ByteSpan(stored).last(2048), UserIdentifier::key()), expected);

    PagingFile file("run");
    EXPECT_EQ(file.read(3 * pageSize - 46, 100), Bytes(100, 7));
    EXPECT_FALSE(file.read(0, 4)) << "never written";
    // The first of the two bytes exists and the second does not; the read fails as a whole.
    EXPECT_FALSE(file.read(4 * pageSize - 1, 2)) << "runs past the end";
}

TEST_F(Paging, ADamagedPageIsUnreadableRatherThanZeros) {
    PagingFile("run").write(0, pages(2, 1));
    Bytes stored = *readFile(folder.pathOf("run"));
    // Byte 10 belongs to the first stored page, so the second must stay readable.
    stored[10] ^= 4;
    ASSERT_TRUE(replaceFile(folder.pathOf("run"), stored));

    EXPECT_FALSE(PagingFile("run").read(0, 4));
    EXPECT_TRUE(PagingFile("run").read(pageSize, 4));
}

TEST_F(Paging, ClearingLeavesNoTrace) {
    {
        PagingFile file("run");
        file.write(0, pages(manyPages, 1));
        // The file is destroyed after this, and that flush must not bring back what was cleared.
        file.clearAllPage();
    }
    EXPECT_FALSE(fileExists(folder.pathOf("run")));
    EXPECT_FALSE(fileExists(folder.pathOf("run.undo")));
}

TEST_F(Paging, AFullDiskIsReportedAndLosesNothing) {
    PagingFile("run").write(0, pages(2, 1));
    {
        PagingFile file("run");
        {
            // The limit falls just short of five stored pages, while thirty are to be written.
            const FullDisk full(5 * pageSize);
            file.write(0, pages(manyPages, 2));
            EXPECT_FALSE(file.saveAllPages());
            // The failed flush must not drop pages from memory or from view, or the retry below
            // could not store them.
            EXPECT_EQ(file.read(0, manyPages * pageSize), pages(manyPages, 2));
        }
        EXPECT_THAT(folder.problems.take(), ElementsAre(HasSubstr("cannot write")));
        EXPECT_TRUE(file.saveAllPages());
    }
    EXPECT_EQ(reopened(manyPages), pages(manyPages, 2));
}

TEST_F(Paging, QuittingOnAFullDiskKeepsTheLastFlushWhereverTheRoomEnds) {
    PagingFile("run").write(0, pages(4, 1));
    // Steps of 611 bytes make the room end at varying points within a page. Thirty stored pages
    // need 61,440 bytes, so no step lets the new content fit.
    for (rlim_t room = 0; room < 20'000; room += 611) {
        {
            const FullDisk full(room);
            PagingFile("run").write(0, pages(manyPages, 2));
        }
        ASSERT_EQ(reopened(4), pages(4, 1)) << room;
        ASSERT_EQ(readFile(folder.pathOf("run"))->size(), 4 * 2048);
    }
    folder.problems.take();
}

TEST_F(Paging, AKillAtAnyInstantLeavesOneWholeFlush) {
    PagingFile("run").write(0, pages(manyPages, 0));
    for (int kills = 0; kills < 40; ++kills) {
        const pid_t writer = fork();
        if (writer == 0) {
            PagingFile file("run");
            // The child never leaves this loop, so it cannot return into the test runner; only the
            // kill ends it.
            for (int generation = 1;; ++generation) {
                file.write(0, pages(manyPages, generation));
                file.saveAllPages();
            }
        }
        // The pause grows from 500 to 14,930 microseconds, so the kill hits different moments of a
        // flush.
        usleep(500 + 370 * kills);
        kill(writer, SIGKILL);
        // Waiting makes sure that the writer is gone before its file is opened here.
        waitpid(writer, nullptr, 0);

        const auto content = reopened(manyPages);
        ASSERT_TRUE(content);
        // Any generation will do, provided that all the pages belong to the same one.
        ASSERT_TRUE(content == pages(manyPages, content->front()));
    }
}

}  // namespace
}  // namespace vorthane
