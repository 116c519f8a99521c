/*
 * Draws lines, frames, circles and pictures on small canvases and checks where their ink lies.
 * inkBounds gives the outer edge of a shape, and blackIn counts the dots in an area, which tells a
 * filled shape from a hollow one.
 */
#include "printer/support/CanvasPage.h"
#include "printer/support/PrintedDots.h"
#include "support/KsTest.h"

#include <QPainter>

#include <gtest/gtest.h>

using KsTest::drawnDots;
using KsTest::inkBounds;

namespace {

// The bottom and right of a QRect are its last row and column, hence the inclusive loops.
int blackIn(const QImage &dots, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += KsTest::isInk(dots, x, y);
    }
    return count;
}

} // namespace

TEST(CanvasShapes, FillsTheBandOfALine)
{
    const QImage across = drawnDots(200, 100, [](PtBitmapHelper &canvas) { canvas.drawLineWithX(10, 20, 100, 3); });
    EXPECT_EQ(inkBounds(across), QRect(10, 20, 100, 3));
    EXPECT_EQ(blackIn(across, QRect(10, 20, 100, 3)), 300);
    // The band runs from 30.6 to 36.3, which covers columns 31 to 35, and from 10.2 to 70.2, which
    // covers rows 10 to 69.
    const QImage down = drawnDots(200, 100, [](PtBitmapHelper &canvas) { canvas.drawLineWithX(30.6, 10.2, 5.7, 60); });
    EXPECT_EQ(inkBounds(down), QRect(31, 10, 5, 60));
}

TEST(CanvasShapes, DashesAlongTheBandOrDrawsItSolidAndBlack)
{
    const QImage dashed
        = drawnDots(200, 40, [](PtBitmapHelper &canvas) { canvas.drawDashLineWithX(10, 10, 120, 2, 6); });
    const QString row = KsTest::dotRow(dashed, 10, 10, 120);
    // The pattern starts with half a gap: 3 white dots, then 6 black and 6 white in turn.
    EXPECT_TRUE(row.startsWith(QStringLiteral("000111111000000111111"))) << row.toStdString();
    // A dash length of 0 gives a solid band, 120 x 2 = 240 dots.
    const QImage solid
        = drawnDots(200, 40, [](PtBitmapHelper &canvas) { canvas.drawDashLineWithX(10, 10, 120, 2, 0, Qt::red); });
    EXPECT_EQ(inkBounds(solid), QRect(10, 10, 120, 2));
    EXPECT_EQ(blackIn(solid, QRect(10, 10, 120, 2)), 240);
}

TEST(CanvasShapes, KeepsStrokesInsideTheBox)
{
    const QImage circle
        = drawnDots(200, 100, [](PtBitmapHelper &canvas) { canvas.drawCircleWithX(0, 0, 100, 60, 4, false); });
    // The circle takes the shorter side, 60, as its diameter and is centred, so it starts at (100
    // - 60) / 2 = 20.
    const QRect ring = inkBounds(circle);
    EXPECT_NEAR(ring.left(), 20, 1);
    EXPECT_NEAR(ring.width(), 60, 1);
    EXPECT_NEAR(ring.top(), 0, 1);
    EXPECT_NEAR(ring.height(), 60, 1);
    EXPECT_EQ(blackIn(circle, QRect(45, 25, 10, 10)), 0) << "not filled";

    const QImage box = drawnDots(200, 100, [](PtBitmapHelper &canvas) {
        canvas.drawRectangleWithX(10, 10, 50, 30, 3, false, Qt::black);
        canvas.drawRoundRectangleWithX(100, 10, 50, 30, 2, 8, true);
    });
    const QRect frame = inkBounds(box.copy(0, 0, 90, 100));
    // The frame may differ from its box by one dot on each side.
    EXPECT_TRUE(QRect(9, 9, 52, 32).contains(frame)) << frame.x() << ',' << frame.y() << ' ' << frame.width();
    EXPECT_TRUE(frame.contains(QRect(11, 11, 48, 28)));
    // The stroke of 3 ends at 13; the area starts one dot further in.
    EXPECT_EQ(blackIn(box, QRect(14, 14, 42, 22)), 0);
    EXPECT_EQ(blackIn(box, QRect(110, 15, 30, 20)), 600) << "filled";
    EXPECT_EQ(blackIn(box, QRect(100, 10, 2, 2)), 0) << "round corner";
}

TEST(CanvasShapes, FitsAPictureOrStretchesIt)
{
    QImage picture(40, 20, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    // The painter is a temporary, so it has finished before the picture is drawn.
    QPainter(&picture).fillRect(QRect(0, 0, 20, 20), Qt::black);
    const QImage fitted
        = drawnDots(200, 200, [&](PtBitmapHelper &canvas) { canvas.drawImage(picture, 10, 10, 100, 100, false); });
    // Fitted, 40 x 20 grows 2.5 times to 100 x 50 and is centred at row 10 + 25 = 35. Its black
    // left half is 50 x 50.
    EXPECT_EQ(inkBounds(fitted), QRect(10, 35, 50, 50));
    const QImage tiled
        = drawnDots(200, 200, [&](PtBitmapHelper &canvas) { canvas.drawImage(picture, 10, 10, 100, 100, true); });
    EXPECT_EQ(inkBounds(tiled), QRect(10, 10, 50, 100));
}
