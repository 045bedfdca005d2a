/*
 * Checks the helpers that the rest of the game builds on: byte and record layout, random numbers,
 * files, the data folder, settings and fatal errors. Records rest on ByteWriter and ByteReader,
 * with one list of fields driving both directions. The tests pin exact bytes where a stored layout
 * depends on them, and otherwise look at the edges, such as short input, empty ranges and a folder
 * already in use.
 */
#include <array>
#include <bitset>
#include <cstdlib>

#include <gmock/gmock.h>

#include "support/bytes.h"
#include "support/data_folder.h"
#include "support/log.h"
#include "support/random.h"
#include "support/record_io.h"
#include "support/settings.h"

namespace vorthane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Bytes, FieldsAreLaidOutInTheChosenOrder) {
    ByteWriter little;
    ByteWriter big(ByteOrder::Big);
    for (ByteWriter* out : {&little, &big}) {
        out->i16(-2);
        out->i32(0x01020304);
        // Text fills a fixed width: "abc" is cut to two bytes with no closing zero, and "d" is
        // padded with one. Byte order does not affect it.
        out->text("abc", 2);
        out->text("d", 2);
    }
    EXPECT_THAT(little.data(), ElementsAre(0xFE, 0xFF, 4, 3, 2, 1, 'a', 'b', 'd', 0));
    EXPECT_THAT(big.data(), ElementsAre(0xFF, 0xFE, 1, 2, 3, 4, 'a', 'b', 'd', 0));

    ByteReader in(big.data(), ByteOrder::Big);
    EXPECT_EQ(in.i16(), -2);
    EXPECT_EQ(in.i32(), 0x01020304);
    // The four bytes span both texts, and reading stops at the padding zero.
    EXPECT_EQ(in.text(4), "abd");
    EXPECT_TRUE(in.ok());
}

TEST(Bytes, ReadingPastTheEndYieldsZeroAndFailsForGood) {
    const Bytes bytes{1, 2, 3};
    ByteReader in(bytes);
    EXPECT_EQ(in.i32(), 0);
    // Three bytes are still there, but the failed read before this one makes every later read give
    // zero as well.
    EXPECT_EQ(in.u8(), 0);
    EXPECT_FALSE(in.ok());
}

enum class Shade : std::int32_t { None = -1, Dark = 3 };

/// A record with a field of every width, listed once for both directions.
struct Sample {
    struct Pair {
        std::int16_t low = 0;
        std::int16_t high = 0;
        void fields(auto& io) { io.i16(low, high); }
        bool operator==(const Pair&) const = default;
    };

    Shade shade = Shade::None;
    int cellX = 0;
    int level = 0;
    bool flag = false;
    float rate = 0;
    std::array<Pair, 2> pairs{};
    std::bitset<64> bits;

    // The writer and the reader are both passed in as `io`, so the order here is the layout. The
    // integers shrink to one byte each: cellX must fit -128 to 127, and level 0 to 255.
    void fields(auto& io) {
        io(shade);
        io.i8(cellX);
        io.u8(level, flag);
        // This spare byte brings the record to 8 bytes before the rate.
        io.pad(1);
        io(rate, pairs);
        io.words(bits);
    }
    bool operator==(const Sample&) const = default;
};

TEST(Records, AreWrittenAndReadByOneListOfFields) {
    Sample sample{.shade = Shade::Dark, .cellX = -1, .level = 200, .flag = true, .rate = 1.5F};
    sample.pairs = {{{-2, 7}, {0, 1}}};
    // The bits are stored as two 32-bit words. Bit 33 is bit 1 of the second word, and bit 63 its
    // top bit, hence the bytes 2, 0, 0, 0x80.
    sample.bits.set(0).set(33).set(63);

    ByteWriter out;
    RecordWriter writer(out);
    sample.fields(writer);
    EXPECT_THAT(out.data(), ElementsAre(3, 0, 0, 0, 0xFF, 200, 1, 0, 0, 0, 0xC0, 0x3F, 0xFE, 0xFF, 7, 0, 0, 0, 1, 0, 1,
                                        0, 0, 0, 2, 0, 0, 0x80));

    // Narrow fields widen by their own sign; any byte but 0 sets a flag.
    Bytes bytes = out.data();
    // Byte 6 is the flag, after 4 bytes of shade, one of cellX and one of level.
    bytes[6] = 0x40;
    ByteReader in(bytes);
    RecordReader reader(in);
    Sample loaded;
    loaded.fields(reader);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(in.remaining(), 0U);
    EXPECT_EQ(loaded, sample);

    // Losing the last byte leaves the second word of bits incomplete, which must fail the reader.
    ByteReader cut(ByteSpan(bytes).first(bytes.size() - 1));
    RecordReader shortReader(cut);
    Sample partial;
    partial.fields(shortReader);
    EXPECT_FALSE(cut.ok());
}

TEST(Random, ASeedFixesTheSequenceAndAnEmptyRangeIsSafe) {
    // The exact value is pinned, since a changed generator would give other results for the same
    // seed.
    EXPECT_EQ(RandomSource(0).next(), 0xE220A8397B1DCDAF);

    rng::seed(7);
    const int first = rng::index(1000);
    rng::seed(7);
    EXPECT_EQ(rng::index(1000), first);
    EXPECT_EQ(rng::index(0), 0);
    // A range whose end lies before its start gives the start.
    EXPECT_EQ(rng::between(5, 4), 5);
}

TEST(Files, SettingAsideNeverOverwritesAnEarlierCasualty) {
    const TemporaryFolder folder;
    const std::string path = folder.pathOf("save");
    // Both rounds set aside the same path, so the second finds the first one's name taken and has
    // to use another.
    for (const char* content : {"first", "second"}) {
        ASSERT_TRUE(replaceFile(path, asBytes(content)));
        ASSERT_TRUE(setFileAside(path));
    }
    EXPECT_FALSE(fileExists(path));
    EXPECT_EQ(asText(*readFile(path + ".damaged")), "first");
    EXPECT_EQ(asText(*readFile(path + ".damaged2")), "second");
}

TEST(DataFolder, FollowsTheDesktopConvention) {
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(defaultDataFolder(), "/data/vorthane");
    // An empty variable counts as unset, so the path falls back to the one under HOME.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(defaultDataFolder(), "/home/ada/.local/share/vorthane");
}

TEST(DataFolder, HasOneOwnerAtATime) {
    const TemporaryFolder parent;
    // Neither folder level exists yet; taking the lock has to cope with that.
    const std::string folder = parent.pathOf("new/saves");
    {
        const DataFolderLock first(folder);
        EXPECT_EQ(first.refusal(), "");
        // The second lock is tried from the same process, so the lock must conflict even with its
        // own process, which POSIX fcntl record locks do not.
        EXPECT_THAT(DataFolderLock(folder).refusal(), HasSubstr("already running"));
    }
    // Leaving the scope released the first lock, so the folder can be taken again.
    EXPECT_EQ(DataFolderLock(folder).refusal(), "");
}

TEST(Settings, APacketKeyIsExactly32HexDigits) {
    // Digits may be of either case, even mixed in one key.
    EXPECT_EQ(parsePacketKey("5bc2178e64f933a10d76e84fb5299CD3"), defaultPacketKey);
    EXPECT_FALSE(parsePacketKey("5bc2"));
    // The length is right here, and only the last character is not a hex digit.
    EXPECT_FALSE(parsePacketKey("5bc2178e64f933a10d76e84fb5299cdg"));
}

TEST(Log, AFatalErrorEndsWithItsReasonAndAFailureStatus) {
    // The call runs in a child process, so its exit does not end the test program; the message is
    // matched against the child's error output.
    EXPECT_EXIT(fatal("no floor"), testing::ExitedWithCode(1), "vorthane: no floor");
}

}  // namespace
}  // namespace vorthane
