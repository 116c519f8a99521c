/*
 * Checks how a page becomes an image for the print head: its size in dots, the cut to the head's
 * width, the two offsets and the turn. Each page is opened by startDrawLabelWithWidth, painted,
 * and then read by previewImage or by printedImage, which closes it, so one canvas can serve
 * several pages in a row. The later tests draw a whole sample label and compare digests of its
 * bytes, to show that neither other threads nor the scale of the monitor change a dot. The scale
 * test does this by running the same executable again as a child process.
 */
#include "printer/drawing/PtBitmapHelper.h"
#include "printer/support/PrintedDots.h"
#include "support/KsTest.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>

#include <gtest/gtest.h>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Millimetres that make exactly this many dots at 203 dpi.
double mmFor(int dots)
{
    // The page size drops fractions of a dot, so half a dot is added to keep rounding errors from
    // losing one: mmFor(384) measures 384.5 dots and becomes 384.
    return (dots + 0.5) / double(203.0f / 25.4f);
}

// A page with one black dot at each corner and one at (1, 0), so that every turn and cut shows.
PtBitmapHelper &pageWithMarks(
    PtBitmapHelper &canvas, int width, int height, double horOffsetMm = 0, double verOffsetMm = 0, int orientation = 0)
{
    // Opens a new page on the caller's canvas, dropping no setting silently: size, offsets and
    // orientation are all given anew here.
    canvas.startDrawLabelWithWidth(mmFor(width), mmFor(height), horOffsetMm, verOffsetMm, orientation, 203);
    for (const QPoint corner :
        { QPoint(0, 0), QPoint(1, 0), QPoint(width - 1, 0), QPoint(0, height - 1), QPoint(width - 1, height - 1) })
        canvas.context()->fillRect(QRect(corner, QSize(1, 1)), Qt::black);
    return canvas;
}

bool isBlack(const QImage &image, int x, int y)
{
    // A transparent pixel can have zero in all its colours, as black has, so the colour alone does
    // not decide; the tests below expect transparent dots to count as not black.
    return KsTest::isPrintedDot(image.pixel(x, y));
}

} // namespace

TEST(PageGeometry, MeasuresThePageInDots)
{
    const struct
    {
        double widthMm;
        double heightMm;
        int dpi;
        // Fractions are cut, not rounded: 40 mm at 203 dpi is 319.69 dots and gives 319, and 0.2
        // mm is 1.6 dots and gives 1.
        QSize dots;
    } pages[] = {
        { 40, 30, 203, { 319, 239 } },
        { 50, 30, 300, { 590, 354 } },
        { 48, 0.2, 203, { 383, 1 } },
    };
    // The variable is set in the child process that MonitorScale.ChangesNoDot starts; there the
    // same sizes must come out under a scale of 2.
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        EXPECT_GE(qGuiApp->devicePixelRatio(), 2.0) << "the monitor scale is in force";
    }
    for (const auto &page : pages) {
        PtBitmapHelper canvas;
        canvas.startDrawLabelWithWidth(page.widthMm, page.heightMm, 0, 0, 0, page.dpi);
        EXPECT_EQ(QSize(canvas.labelWidth(), canvas.labelHeight()), page.dots);
        const QImage preview = canvas.previewImage();
        EXPECT_EQ(preview.size(), page.dots);
        EXPECT_EQ(preview.devicePixelRatio(), 1.0);
    }
    PtBitmapHelper canvas;
    canvas.startDrawLabelWithWidth(40, 30, 0, 0, 0, 203);
    EXPECT_FLOAT_EQ(float(canvas.dpiScale()), 7.992126f);
}

TEST(PageGeometry, CutsAndShiftsForTheHead)
{
    PtBitmapHelper canvas;
    // 8 dots of horizontal offset.
    const double eightDots = mmFor(8);
    // A page wider than the head moves right by the offset and is then cut at 384, so the mark
    // from column 0 lands in column 8.
    const QImage wide = pageWithMarks(canvas, 400, 20, eightDots).printedImage(384);
    ASSERT_EQ(wide.size(), QSize(384, 20));
    EXPECT_TRUE(isBlack(wide, 8, 0)) << "shifted right by the offset";
    EXPECT_FALSE(isBlack(wide, 0, 0));
    EXPECT_EQ(qAlpha(wide.pixel(0, 0)), 0) << "transparent where the page does not reach";

    // A page narrower than the head is not moved. It loses the offset from its width instead, 300
    // - 8 = 292, and the marks at columns 0 and 1 stay where they are.
    const QImage narrow = pageWithMarks(canvas, 300, 20, eightDots).printedImage(384);
    ASSERT_EQ(narrow.size(), QSize(292, 20));
    EXPECT_TRUE(isBlack(narrow, 0, 0)) << "kept where it stands";
    EXPECT_TRUE(isBlack(narrow, 1, 0));

    const QImage fits = pageWithMarks(canvas, 384, 240, 0, 0, 90).printedImage(384);
    EXPECT_EQ(fits.size(), QSize(240, 384));
}

TEST(PageGeometry, AddsOrRemovesRowsForTheVerticalOffset)
{
    PtBitmapHelper canvas;
    // A positive offset adds empty rows on top: 50 + 16 = 66, and the first row of the page
    // becomes row 16.
    const QImage lower = pageWithMarks(canvas, 100, 50, 0, mmFor(16)).printedImage(384);
    ASSERT_EQ(lower.size(), QSize(100, 66));
    EXPECT_TRUE(isBlack(lower, 0, 16));
    EXPECT_EQ(qAlpha(lower.pixel(0, 15)), 0);
    // A negative offset takes the rows away from the top: 50 - 16 = 34, so the old bottom row 49
    // becomes row 33.
    const QImage higher = pageWithMarks(canvas, 100, 50, 0, -mmFor(16)).printedImage(384);
    ASSERT_EQ(higher.size(), QSize(100, 34));
    EXPECT_TRUE(isBlack(higher, 0, 33)) << "the bottom row stays";
    EXPECT_FALSE(isBlack(higher, 1, 0)) << "the top rows are gone";
}

// The mark at column 1 of the top row shows where the top left corner went.
TEST(PageGeometry, TurnsByThePrintOrientation)
{
    const struct
    {
        int orientation;
        QSize size;
        // Where (1, 0) lands on a page of 30 x 20. A clockwise quarter turn sends (x, y) to (19 -
        // y, x), here (19, 1); a half turn gives (28, 19). An angle such as 45 leaves the page
        // unturned.
        QPoint mark;
    } turns[] = {
        { 0, { 30, 20 }, { 1, 0 } },
        { 90, { 20, 30 }, { 19, 1 } },
        { 180, { 30, 20 }, { 28, 19 } },
        { 270, { 20, 30 }, { 0, 28 } },
        { 45, { 30, 20 }, { 1, 0 } },
    };
    for (const auto &turn : turns) {
        PtBitmapHelper canvas;
        const QImage printed = pageWithMarks(canvas, 30, 20, 0, 0, turn.orientation).printedImage(384);
        ASSERT_EQ(printed.size(), turn.size) << turn.orientation;
        EXPECT_TRUE(isBlack(printed, turn.mark.x(), turn.mark.y())) << turn.orientation;
        // The corner marks must still span the whole turned page, so nothing was cut or padded.
        EXPECT_EQ(KsTest::inkBounds(KsTest::printedDots(printed)), QRect(QPoint(0, 0), turn.size)) << turn.orientation;
    }
}

TEST(PageGeometry, GivesNoImageWithoutAPageOrAPrinter)
{
    PtBitmapHelper canvas;
    EXPECT_TRUE(canvas.previewImage().isNull());
    EXPECT_TRUE(canvas.printedImage(384).isNull());
    canvas.startDrawLabelWithWidth(40, 30, 0, 0, 0, 203);
    // Even a call that yields no image closes the page, which is why the next call gets none with
    // a valid width.
    EXPECT_TRUE(canvas.printedImage().isNull()) << "no current printer: the head is 0 dots wide";
    EXPECT_TRUE(canvas.printedImage(384).isNull()) << "the page was closed";

    // The provider is shared by all canvases, so it is cleared again at the end, or later tests
    // would find a printer. A page of 60 mm is 479 dots wide and is cut to the 384 given here.
    PtBitmapHelper::setPrinterWidthProvider([] { return 384; });
    canvas.startDrawLabelWithWidth(60, 30, 0, 0, 0, 203);
    EXPECT_EQ(canvas.printedImage().width(), 384);
    PtBitmapHelper::setPrinterWidthProvider({});
}

namespace {

// Text, a barcode, a QR code and shapes, as a label draws them.
QImage samplePage()
{
    // Each call has a canvas of its own, so the threads below share none. The head width is passed
    // in, which keeps the digest independent of the printer width provider.
    PtBitmapHelper canvas;
    canvas.startDrawLabelWithWidth(50, 30, 0, 0, 90, 203);
    canvas.drawText(u"标签 Label 12"_s, u"WenQuanYi Micro Hei"_s, u"ttf"_s, QString(), 18.3, Qx::FontStyle::Bold, 8.4,
        6.7, 200, 30, Qx::HorAlignment::Centre, Qx::VerAlignment::Centre, 0.5, 0, true, false);
    canvas.drawBarcodeWithText(u"Kesto"_s, u"WenQuanYi Micro Hei"_s, u"ttf"_s, QString(), 18.3, {}, 8, 40, 200, 80,
        Qx::EncodeMode::Code128, Qx::HorAlignment::Centre, Qx::BarcodeTextFlag::Below, false, 90, 0);
    canvas.drawQRCodeWithText(u"二维码"_s, 290, 40, 90, 90, 2, 1, 25, 0);
    canvas.drawCircleWithX(300.5, 10, 60, 30, 2.5, false);
    return canvas.printedImage(384);
}

QByteArray digestOf(const QImage &image)
{
    QByteArray bytes(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    // The size goes in front of the hash, so that equal bytes in another shape do not pass as the
    // same image.
    return QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()) + ' '
        + QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

} // namespace

// Print jobs draw on workers while the screens draw on the GUI thread.
TEST(PageGeometry, DrawsTheSamePageOnSeveralThreadsAtOnce)
{
    // Taken before any worker starts, as the reference drawn without competition.
    const QByteArray expected = digestOf(samplePage());
    std::vector<QByteArray> digests(4);
    std::vector<std::thread> workers;
    workers.reserve(digests.size());
    // Each worker writes to its own element and the vector keeps its size, so the references stay
    // valid and need no lock.
    for (QByteArray &digest : digests)
        workers.emplace_back([&digest] {
            for (int i = 0; i < 5; ++i)
                digest = digestOf(samplePage());
        });
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(digestOf(samplePage()), expected);
    // The digests may be read only after the joins; until then the workers still write to them.
    for (std::thread &worker : workers)
        worker.join();
    for (const QByteArray &digest : digests)
        EXPECT_EQ(digest, expected);
}

// Run by the next test in a process of its own, under a monitor scale of 2 and a font resolution of 144 dpi.
TEST(MonitorScale, WritesTheSamplePageDigest)
{
    const QString out = qEnvironmentVariable("KESTO_SAMPLE_DIGEST");
    if (out.isEmpty())
        GTEST_SKIP() << "only in the child process";
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Two lines without a final newline, the scale and the digest; ChangesNoDot splits the file
    // and expects exactly two parts.
    file.write(QByteArray::number(qGuiApp->devicePixelRatio()) + '\n' + digestOf(samplePage()));
}

TEST(MonitorScale, ChangesNoDot)
{
    const QString out = KsTest::appHome() + u"/digest.txt"_s;
    QProcess child;
    // Qt takes these variables in when the application starts, so the scale cannot be changed in
    // the running process and a child is needed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_SCALE_FACTOR"_s, u"2"_s);
    environment.insert(u"QT_FONT_DPI"_s, u"144"_s);
    environment.insert(u"KESTO_SAMPLE_DIGEST"_s, out);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
        { u"--gtest_filter=MonitorScale.WritesTheSamplePageDigest:PageGeometry.MeasuresThePageInDots"_s });
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 2);
    // Without this check equal digests would prove nothing, since the child might have drawn at
    // the usual scale.
    EXPECT_GE(lines[0].toDouble(), 2.0) << "the monitor scale was in force";
    EXPECT_EQ(lines[1], digestOf(samplePage()));
}
