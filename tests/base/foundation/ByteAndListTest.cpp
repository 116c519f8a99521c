/*
 * Pins the edge cases of the byte and list helpers: reads outside the packet give 0, writes and
 * removals there change nothing, and an insertion at an invalid index appends.
 */
#include "base/foundation/ByteAccess.h"
#include "base/foundation/ListChildren.h"
#include "support/KsTest.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PacketBytes, ReadZeroOutsideAndPatchOnlyInside)
{
    // The length is given because the 0x00 inside the literal would otherwise end the packet after
    // two bytes.
    QByteArray packet("\x1f\x81\x00\x02", 4);
    // 0x81 is 129, so the byte must come back unsigned; as a signed char it would compare as -127.
    EXPECT_EQ(Qx::byteOnIndex(packet, 1), 0x81);
    EXPECT_EQ(Qx::byteOnIndex(packet, 4), 0);
    EXPECT_EQ(Qx::byteOnIndex(packet, -1), 0);
    EXPECT_EQ(Qx::byteOnIndex(QByteArray(), 0), 0);

    Qx::replaceByte(packet, 0xfe, 3);
    Qx::replaceByte(packet, 0xaa, 4);
    Qx::replaceByte(packet, 0xaa, -1);
    EXPECT_EQ(packet, QByteArray("\x1f\x81\x00\xfe", 4));
}

TEST(GuardedList, FindsInsertsAndRemovesWithinBounds)
{
    const QStringList letters { u"a"_s, u"b"_s, u"c"_s };
    EXPECT_EQ(Qx::indexOnObject(letters, u"c"_s), 2);
    EXPECT_EQ(Qx::indexOnObject(letters, u"z"_s), 0); // the same as for the first element

    // Index 3 equals the list's size and is still a proper position; 9 and -1 are out of range and
    // also end up at the back.
    const std::pair<qsizetype, QStringList> inserts[] = {
        { 0, { u"x"_s, u"a"_s, u"b"_s, u"c"_s } },
        { 2, { u"a"_s, u"b"_s, u"x"_s, u"c"_s } },
        { 3, { u"a"_s, u"b"_s, u"c"_s, u"x"_s } },
        { 9, { u"a"_s, u"b"_s, u"c"_s, u"x"_s } },
        { -1, { u"a"_s, u"b"_s, u"c"_s, u"x"_s } },
    };
    for (const auto &[index, expected] : inserts) {
        QStringList list = letters;
        Qx::insertObject(list, u"x"_s, index);
        EXPECT_EQ(list, expected) << index;
    }

    QStringList list = letters;
    Qx::removeObjectOnIndex(list, 3);
    Qx::removeObjectOnIndex(list, -1);
    EXPECT_EQ(list, letters);
    Qx::removeObjectOnIndex(list, 1);
    EXPECT_EQ(list, (QStringList { u"a"_s, u"c"_s }));
    QStringList empty;
    Qx::removeObjectOnIndex(empty, 0);
    EXPECT_TRUE(empty.isEmpty());

    QVariantList records { 1, u"two"_s };
    Qx::insertObject(records, u"one"_s, 1);
    EXPECT_EQ(records, (QVariantList { 1, u"one"_s, u"two"_s }));
}
