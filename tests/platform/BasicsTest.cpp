/*
 * Checks the small building blocks of the platform layer at their edges: number conversion,
 * decimal text, byte buffers and notices.
 */
#include "platform/Int32.h"
#include "platform/Notice.h"
#include "support/Checks.h"
#include "support/Workshop.h"

namespace platform {
using namespace support;

TEST(ToInt32, CutsTowardZeroWrapsAndGivesZeroWhenNotFinite) {
    // Wrapping is modulo 2^32: 4294967301.5 is cut to 2^32 + 5 and gives 5, and 1e300 is a
    // multiple of 2^32, so it gives 0.
    const std::vector<std::pair<double, int>> cases{
        {1.9, 1},          {-1.9, -1}, {2147483648.0, INT_MIN}, {-2147483649.0, INT_MAX},
        {4294967301.5, 5}, {1e300, 0}, {INFINITY, 0},           {NAN, 0},
    };
    for (const auto& [real, whole] : cases) EXPECT_EQ(toInt32(real), whole) << real;
}

TEST(Decimal, RoundsHalvesUpwardAndWritesNoNeedlessDigits) {
    EXPECT_EQ(fixedDecimal(0.125, 2), "0.13");
    EXPECT_EQ(fixedDecimal(1, 2), "1.00");
    EXPECT_EQ(shortestDecimal(16.35 * 256), "4185.6");
    EXPECT_EQ(shortestDecimal(49), "49");
}

TEST(ByteBuffer, FollowsItsByteOrderAndRefusesToReadPastTheEnd) {
    ByteBuffer bytes;
    bytes.write<std::int16_t>(-2);
    bytes.setEndian(std::endian::little);
    bytes.write<float>(1);
    bytes.writeUtf8("é");
    EXPECT_EQ(hexOf(bytes), "ff fe 00 00 80 3f c3 a9");

    // Two bytes are left here. A refused read must not move the position, or the "é" below could
    // not be read.
    bytes.setPosition(6);
    EXPECT_THROW(bytes.read<std::uint32_t>(), EndOfFileError);
    EXPECT_THROW(bytes.readBytes(SIZE_MAX), EndOfFileError);
    EXPECT_EQ(bytes.readUtf8(2), "é");
    bytes.setPosition(100);
    EXPECT_THROW(bytes.read<std::uint8_t>(), EndOfFileError);
}

TEST(Notice, SurvivesHandlersThatAddEndOrDestroy) {
    auto notice = std::make_unique<Notice<>>();
    std::string heard;
    Subscription ended, late;
    const Subscription first = notice->listen([&] {
        heard += "first ";
        // Ended before its turn, so it is never heard. The listener added next has to wait for a
        // later send, and the last one is still reached although the notice itself is destroyed.
        ended.end();
        late = notice->listen([&] { heard += "late "; });
        notice.reset();
    });
    ended = notice->listen([&] { heard += "ended "; });
    const Subscription last = notice->listen([&] { heard += "last"; });

    notice->send();
    EXPECT_EQ(heard, "first last");
}

}  // namespace platform
