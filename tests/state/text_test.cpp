/*
 * Checks text tables loaded from files, the printf-like formatter and the clock that follows the
 * server. A table is a list of words followed by a pool of zero-terminated strings, and a table
 * that fails its checks is passed over for the second one named. The formatter never fails
 * outright: it reports what is wrong, leaves it out and goes on.
 */
#include <gmock/gmock.h>

#include "fixtures/save_folder.h"
#include "state/server_time.h"
#include "state/text_data_manager.h"
#include "state/text_format.h"
#include "support/settings.h"
#include "text/sounds.h"

namespace vorthane {
namespace {

class Texts : public testing::Test {
protected:
    // The loaded table is shared by the whole program, so it is dropped here to keep it from the
    // next test.
    ~Texts() override { TextDataManager::unloadTextData(); }

    void writeTable(const char* name, std::initializer_list<int> words, std::string_view pool) const {
        settings().assetFolder = folder.path();
        ByteWriter out;
        out.i32s(words);
        out.bytes(asBytes(pool));
        ASSERT_TRUE(replaceFile(folder.pathOf(name), out.data()));
    }

    SaveFolder folder;
};

TEST_F(Texts, AMissingOrMalformedTableFallsBack) {
    // The length is given because the pool contains zero bytes, at which a plain literal would be
    // cut off.
    const std::string_view pool("ab\0c\0", 5);
    // The words are the size of the offset list in bytes, the offsets, and the size of the pool.
    // Eight bytes make two offsets: text 0 starts at 3, "c", and text 1 at 0, "ab".
    writeTable("good", {8, 3, 0, 5}, pool);
    writeTable("offset past the pool", {8, 5, 0, 5}, pool);
    writeTable("pool past the file", {8, 3, 0, 6}, pool);
    writeTable("negative size", {-8, 3, 0, 5}, pool);
    // A pool of 4 bytes ends right after the "c", before its closing zero.
    writeTable("unterminated", {8, 3, 0, 4}, pool);

    for (const char* bad : {"missing", "offset past the pool", "pool past the file", "negative size", "unterminated"}) {
        EXPECT_FALSE(TextDataManager::loadTextData(bad, "missing")) << bad;
        // From the second round on, this also shows that a failed load drops the good table loaded
        // before it.
        EXPECT_EQ(TextDataManager::getText(TextId{0}), nullptr);
        EXPECT_TRUE(TextDataManager::loadTextData(bad, "good"));
    }
    EXPECT_STREQ(TextDataManager::getText(TextId{0}), "c");
    EXPECT_STREQ(TextDataManager::getText(TextId{1}), "ab");
    EXPECT_EQ(TextDataManager::getText(TextId{2}), nullptr);
    EXPECT_EQ(TextDataManager::getText(TextId::None), nullptr);
}

TEST_F(Texts, FormatsEveryConversion) {
    // A minus flag beats a zero flag. Precision counts digits alone, giving -0042, while width
    // counts the sign too, giving -00042.
    EXPECT_EQ(SPRINTF2("%5d|%-5d|%05d|%-05d|%+d|% d|%.4d|%06d", 42, 42, 42, 42, 42, 42, -42, -42),
              "   42|42   |00042|42   |+42| 42|-0042|-00042");
    EXPECT_EQ(SPRINTF2("%#x %#X %#o %u %hd %hu %ld", 255, 255, 8, -1, 0xFFFF, -1, INT32_MIN),
              "0xff 0xFF 010 4294967295 -1 65535 -2147483648");
    // A width of -4 means left-aligned in 4. A precision of -1 prints nothing, unlike in standard
    // printf, where it counts as not given.
    EXPECT_EQ(SPRINTF2("%s|%.3s|%4s|%-2c|%*d|%.*s", static_cast<const char*>(nullptr), "abcdef", std::string("ab"), 'x',
                       -4, 7, -1, "gone"),
              "<NULL>|abc|  ab|x |7   |");
    EXPECT_EQ(SPRINTF2("100%% %q %"), "100% %q %");
    EXPECT_EQ(SPRINTF2("%s", Text::ClickSound), getText(Text::ClickSound));

    const Bytes address{10, 0, 171, 255, 1, 2};
    int count = 0;
    // The plain form shows the first four bytes in decimal, the long one all six in hex. %n stores
    // the 12 characters written so far.
    EXPECT_EQ(SPRINTF2("%a%n %lA %p", ByteSpan(address), &count, ByteSpan(address), static_cast<const void*>(nullptr)),
              "10.0.171.255 0A:00:AB:FF:01:02 00000000");
    EXPECT_EQ(count, 12);
}

TEST_F(Texts, ABadFormatIsReportedAndBounded) {
    // The number does not suit %s, and nothing is left for %d and %n, which makes three reports.
    EXPECT_EQ(SPRINTF2("%s and %d%n", 1), " and ");
    EXPECT_EQ(folder.problems.take().size(), 3);
    // The width does not fit an int; the result stops at 1024 characters and, as the next take()
    // shows, without a report.
    EXPECT_EQ(SPRINTF2("%99999999999d", 1).size(), 1024);

    EXPECT_EQ(getText(TextId{3500}), "");
    EXPECT_THAT(folder.problems.take(), testing::ElementsAre("missing text 3500"));
}

TEST(ServerTime, KeepsItsOffsetFromTheDeviceClock) {
    int now = 1000;
    ServerTime::reset([&] { return now; });
    EXPECT_EQ(ServerTime::getSeconds(), 1000);
    // The device says 1000 here, so the offset becomes 3600, and 1060 on the device later reads as
    // 4660.
    ServerTime::syncTime(4600);
    now += 60;
    EXPECT_EQ(ServerTime::getSeconds(), 4660);
    // The clock refers to the local `now`, so it must be replaced before the test ends.
    ServerTime::reset();

    EXPECT_EQ(ServerTime::convertHHMMSS(14459), "04:00:59");
    // Hours do not wrap at a day and may take three digits: 360,060 seconds are 100 hours and a
    // minute.
    EXPECT_EQ(ServerTime::convertHHMMSS(360'060), "100:01:00");
}

}  // namespace
}  // namespace vorthane
