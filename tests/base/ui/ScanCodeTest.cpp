/*
 * Tests the scanner screen on two levels: the layout computed from a view size and a bar height,
 * and the live screen fed by a test camera. The fixture presents a scanner from a home screen, and
 * what its handler gets lands in one shared list, which the tests then inspect. The camera is
 * given its frames, or is unplugged, before the scanner is presented. Two clocks matter: the
 * driver's own, which a test moves by hand, and real time, which passes while the tests wait on
 * events.
 */
#include "base/foundation/QxLanguage.h"
#include "base/ui/QxCamera.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxScanCodeViewController.h"
#include "base/ui/ScanCodeLayout.h"
#include "support/ui/KsDriver.h"
#include "support/ui/KsTestCamera.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;
using ZXing::BarcodeFormat;

namespace {

// The expected messages come from the same table as other texts, so the comparisons hold in
// whichever language is loaded.
QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

class ScanCode : public ::testing::Test
{
protected:
    // Settles before the test body runs, so a scanner is presented from a home screen that is
    // already in place.
    ScanCode()
    {
        home = new QxBaseViewController;
        home->setObjectName(u"home"_s);
        driver.window().setRootViewController(home);
        driver.settle();
    }

    // Presents a scanner that records what its handler gets.
    QxScanCodeViewController *presentScanner()
    {
        auto *scanner = new QxScanCodeViewController;
        // A null text is appended like any other, so the size of the list counts calls of the
        // handler, not codes found.
        scanner->didReadCodeHandler([this](const QString &code) { read.append(code); });
        home->presentViewController(scanner);
        driver.settle();
        return scanner;
    }

    // Looks for any presentation rather than for a scanner by type, which is enough as long as the
    // tests present nothing else.
    bool scannerShown() const { return !driver.window().presentations().isEmpty(); }

    // Lets the camera show frames until the handler has heard something, or five seconds of real time.
    bool waitForRead(qsizetype count = 1)
    {
        // The count is the total length of the list, not the number of new reads, so a list left
        // over from an earlier case would end the wait at once. Each poll moves the driver's clock
        // by 40, while qWaitFor handles events and bounds the wait in real time; it returns false
        // when the time runs out.
        return QTest::qWaitFor(
            [&] {
                driver.advance(40);
                return read.size() >= count;
            },
            5000);
    }

    // Picks the file in the photo dialog that the photo button opened.
    void pickPhoto(const QString &path)
    {
        driver.click(u"buttonPicture"_s);
        driver.settle();
        QFileDialog *dialog = QxCamera::currentDialog();
        // A failed ASSERT leaves this helper but not the test that called it; the caller goes on
        // and fails at its own wait.
        ASSERT_TRUE(dialog);
        // The signal is sent by hand in place of a user's choice, and the dialog is closed
        // separately because the signal alone does not close it.
        Q_EMIT dialog->fileSelected(path);
        dialog->close();
        driver.settle();
    }

    QString savedPicture(const QImage &picture, const QString &name)
    {
        QString path = QDir::temp().filePath(name);
        // EXPECT and not ASSERT, which would need a function that returns void. The picture format
        // follows from the suffix of the name.
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    // Declared before the driver, so it is built first and destroyed last: the camera is still
    // there while the driver is torn down.
    KsTestCamera camera;
    KsDriver driver;
    QxBaseViewController *home = nullptr;
    QStringList read;
};

} // namespace

TEST(ScanCodeLayout, APortraitViewFollowsTheSquareWindowAndItsStrips)
{
    // Worked by hand for a view of 400 x 640: the window is 336 square, 32 from the sides and 152 from the top.
    const ScanCodeLayout layout = Qx::scanCodeLayout(QSizeF(400, 640), 0);
    EXPECT_EQ(layout.window, QRectF(32, 152, 336, 336));
    // The strips and the window tile the view without gaps: 152 + 336 + 152 = 640 down and 32 +
    // 336 + 32 = 400 across.
    EXPECT_EQ(layout.up, QRectF(0, 0, 400, 152));
    EXPECT_EQ(layout.left, QRectF(0, 152, 32, 336));
    EXPECT_EQ(layout.right, QRectF(368, 152, 32, 336));
    EXPECT_EQ(layout.down, QRectF(0, 488, 400, 152));
    // The line keeps 5 from the window's sides and 3 from its top: 32 + 5 = 37, 336 - 10 = 326 and
    // 152 + 3 = 155.
    EXPECT_EQ(layout.line, QRectF(37, 155, 326, 2));
    // Buttons are placed relative to their own strip, so the close button has y 46 although its
    // strip starts at 488: (152 - 60) / 2 = 46.
    EXPECT_EQ(layout.closeButton, QRectF(170, 46, 60, 60));
    EXPECT_EQ(layout.torchButton, QRectF(308, 46, 60, 60));
    EXPECT_EQ(layout.pictureButton, QRectF(32, 46, 60, 60));
    EXPECT_EQ(layout.lineTop, 155);
    // The lowest y leaves 3 below the line's own height of 2: 488 - 3 - 2 = 483.
    EXPECT_EQ(layout.lineBottom, 483);

    // Under a bar of 44 the strips keep their height and the window loses it.
    const ScanCodeLayout barred = Qx::scanCodeLayout(QSizeF(400, 640), 44);
    // The overlay starts below the bar, and the other rectangles count from the overlay's top: 596
    // - 2 * 152 = 292 is left for the window.
    EXPECT_EQ(barred.overlay, QRectF(0, 44, 400, 596));
    EXPECT_EQ(barred.window, QRectF(32, 152, 336, 292));
    EXPECT_EQ(barred.down, QRectF(0, 444, 400, 152));
    EXPECT_EQ(barred.lineBottom, 439);
}

TEST(ScanCodeLayout, AWideViewShrinksTheWindowSoTheButtonsFitTheirStrips)
{
    for (const QSizeF view : { QSizeF(820, 720), QSizeF(1600, 400), QSizeF(400, 640) }) {
        const ScanCodeLayout layout = Qx::scanCodeLayout(view, 0);
        // Square holds here because there is no bar; a bar takes its height from the window alone.
        EXPECT_EQ(layout.window.width(), layout.window.height()) << view.width() << "x" << view.height();
        // The strip is moved to the origin before the test, since the button's rectangle is
        // relative to the strip.
        EXPECT_TRUE(QRectF(QPointF(), layout.up.size()).contains(layout.torchButton)) << view.width();
        EXPECT_TRUE(QRectF(QPointF(), layout.up.size()).contains(layout.pictureButton)) << view.width();
        EXPECT_TRUE(QRectF(QPointF(), layout.down.size()).contains(layout.closeButton)) << view.width();
        EXPECT_FALSE(layout.pictureButton.intersects(layout.torchButton)) << view.width();
    }
    // Margins of 32 would give a width of 756, more than the height of 720. Strips of 80 leave 720
    // - 160 = 560, centred at (820 - 560) / 2 = 130.
    EXPECT_EQ(Qx::scanCodeLayout(QSizeF(820, 720), 0).window, QRectF(130, 80, 560, 560));
}

TEST(ScanCodeLayout, TheLineSweepsDownFromTheTopAndBackUpFromTheBottom)
{
    const ScanCodeLayout layout = Qx::scanCodeLayout(QSizeF(400, 640), 0);
    EXPECT_EQ(Qx::nextScanLineY(layout, 155), 483);
    EXPECT_EQ(Qx::nextScanLineY(layout, 483), 155);
    // A line between the two ends gets its own position back, so it is not given a new target
    // there.
    EXPECT_EQ(Qx::nextScanLineY(layout, 300), 300);
}

TEST_F(ScanCode, TheFirstCodeTheCameraSeesGoesToTheHandlerOnceAndTheScannerCloses)
{
    struct Case
    {
        BarcodeFormat format;
        QString text;
    };
    // The EAN-13 text has all thirteen digits, the last being the check digit: 26 + 3 * 34 = 128,
    // and 2 more make 130.
    const Case cases[] = {
        { BarcodeFormat::QRCode, u"Kesto 标签 42"_s },
        { BarcodeFormat::EAN13, u"6901234567892"_s },
        { BarcodeFormat::Code128, u"SKU-0042"_s },
        { BarcodeFormat::DataMatrix, u"LOT 7"_s },
    };
    for (const Case &code : cases) {
        // Without this the previous case's code would satisfy waitForRead before the camera has
        // shown anything.
        read.clear();
        // An empty frame first: the scanner keeps reading until a code shows.
        QImage empty(640, 480, QImage::Format_RGB32);
        empty.fill(Qt::white);
        camera.showFrames({ empty, KsTestCamera::codeFrame(code.format, code.text) });
        presentScanner();
        ASSERT_TRUE(camera.source());
        EXPECT_TRUE(camera.source()->isActive());
        ASSERT_TRUE(waitForRead()) << code.text.toStdString();
        driver.settle();
        EXPECT_EQ(read, QStringList { code.text });
        EXPECT_FALSE(scannerShown());
        // Gives a second read the chance to happen, by ten more steps of the driver's clock and
        // then by real time for pending events; without both, the count below would prove little.
        for (int i = 0; i < 10; ++i)
            driver.advance(40);
        QTest::qWait(50);
        EXPECT_EQ(read.size(), 1) << "no read after the first";
    }
}

TEST_F(ScanCode, APhotoGivesItsQRCodeOrANullTextAndTheScannerStaysOpen)
{
    // The camera sees no code in this test, so what reaches the handler comes from the photos.
    QImage empty(640, 480, QImage::Format_RGB32);
    empty.fill(Qt::white);
    camera.showFrames({ empty });
    presentScanner();

    // The photo holds a Code 128 as well, which a photo is not searched for.
    QImage photo(900, 500, QImage::Format_RGB32);
    photo.fill(Qt::white);
    {
        // The scope ends the painter before the photo is saved.
        QPainter painter(&photo);
        painter.drawImage(
            0, 0, KsTestCamera::codeFrame(BarcodeFormat::Code128, u"NOT-THIS"_s).copy(160, 180, 320, 120));
        // Starts at x 420, clear of the Code 128, which covers 320 from the left edge.
        painter.drawImage(420, 10, KsTestCamera::codeFrame(BarcodeFormat::QRCode, u"照片里的码"_s));
    }
    pickPhoto(savedPicture(photo, u"photo-qr.png"_s));
    // The driver's clock stands still during this wait, so the photo's result must arrive without
    // new camera frames.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !read.isEmpty(); }, 5000));
    EXPECT_EQ(read, QStringList { u"照片里的码"_s });
    EXPECT_TRUE(scannerShown());

    pickPhoto(savedPicture(empty, u"photo-none.png"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return read.size() == 2; }, 5000));
    // Null is stricter than empty: an empty text that is not null would fail here. Index 1,
    // because the first photo's code is still in the list.
    EXPECT_TRUE(read.at(1).isNull());
    EXPECT_TRUE(scannerShown());
    EXPECT_TRUE(camera.source()->isActive()) << "the camera goes on looking";

    // A file that is no picture tells the handler nothing, so no caller takes it for a photo without a code.
    const QString broken = QDir::temp().filePath(u"photo-broken.png"_s);
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    pickPhoto(broken);
    // There is no event to wait for when nothing should happen, so the pool's work is run out and
    // its results are delivered before the count is checked.
    QThreadPool::globalInstance()->waitForDone(5000);
    driver.settle();
    EXPECT_EQ(read.size(), 2);
    EXPECT_TRUE(scannerShown());
}

TEST_F(ScanCode, TheTorchButtonFollowsTheCamerasTorchWhoeverTurnsIt)
{
    QImage empty(64, 48, QImage::Format_RGB32);
    empty.fill(Qt::white);
    camera.showFrames({ empty });
    presentScanner();
    auto *torch = driver.find<QToolButton>(u"buttonFlashlight"_s);
    ASSERT_TRUE(torch);
    EXPECT_FALSE(torch->isChecked());

    // Switched on at the camera, not through the button, to show that the button listens to the
    // camera instead of keeping a state of its own.
    camera.source()->setTorchMode(QxFrameSource::TorchMode::On);
    EXPECT_TRUE(torch->isChecked());

    driver.click(u"buttonFlashlight"_s);
    EXPECT_EQ(camera.source()->torchMode(), QxFrameSource::TorchMode::Off);
    EXPECT_FALSE(torch->isChecked());
    driver.click(u"buttonFlashlight"_s);
    EXPECT_EQ(camera.source()->torchMode(), QxFrameSource::TorchMode::On);
    EXPECT_TRUE(torch->isChecked());
}

TEST_F(ScanCode, WithoutAWorkingCameraTheScannerSaysSoAndThePhotoButtonStillWorks)
{
    struct Case
    {
        bool plugged;
        QString message;
    };
    const Case cases[] = {
        { false, text(u"本电脑没有连接相机"_s) },
        { true, text(u"相机无法打开"_s) },
    };
    for (const Case &c : cases) {
        read.clear();
        if (c.plugged)
            camera.showFrames({}); // a camera that fails to start
        else
            camera.unplug();
        presentScanner();
        auto *message = driver.find<QLabel>(u"cameraMessage"_s);
        ASSERT_TRUE(message) << c.message.toStdString();
        EXPECT_EQ(message->text(), c.message);
        for (const auto *name : { u"buttonClose", u"buttonFlashlight", u"buttonPicture" })
            EXPECT_TRUE(driver.find(QString::fromUtf16(name))) << QString::fromUtf16(name).toStdString();
        // Has no expectation of its own: the click must merely do no harm when there is no working
        // torch behind it.
        driver.click(u"buttonFlashlight"_s);

        QImage photo = KsTestCamera::codeFrame(BarcodeFormat::QRCode, u"no camera"_s);
        pickPhoto(savedPicture(photo, u"photo-nocamera.png"_s));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !read.isEmpty(); }, 5000));
        EXPECT_EQ(read, QStringList { u"no camera"_s });
        // A code from a photo leaves the scanner open, so it has to be closed before the next case
        // presents another.
        driver.click(u"buttonClose"_s);
        driver.settle();
        EXPECT_FALSE(scannerShown());
    }
}

TEST_F(ScanCode, CloseAndEscEndTheScannerAndStopTheCamera)
{
    QImage empty(64, 48, QImage::Format_RGB32);
    empty.fill(Qt::white);
    camera.showFrames({ empty });
    for (const bool byEsc : { false, true }) {
        presentScanner();
        // A QPointer turns null if the source is deleted along with the scanner, so the check
        // after closing can accept either a deleted or a stopped source.
        QPointer<QxImageFrameSource> source = camera.source();
        ASSERT_TRUE(source && source->isActive());
        if (byEsc)
            driver.press(Qt::Key_Escape);
        else
            driver.click(u"buttonClose"_s);
        driver.settle();
        EXPECT_FALSE(scannerShown()) << byEsc;
        EXPECT_TRUE(!source || !source->isActive()) << byEsc;
        EXPECT_EQ(driver.screen(), home);
    }
}

TEST_F(ScanCode, TheLineSweepsTheWindowOnceATick)
{
    QImage empty(64, 48, QImage::Format_RGB32);
    empty.fill(Qt::white);
    camera.showFrames({ empty });
    presentScanner();
    QWidget *window = driver.find(u"imageScan"_s);
    QWidget *line = driver.find(u"viewLine"_s);
    ASSERT_TRUE(window && line);
    EXPECT_EQ(line->y(), window->y() + 3);
    // Each sweep ends on the first frame of the animation after its second.
    driver.advance(1050 + 1000 + 20);
    // QRect's bottom() is one less than y plus height, hence the + 1; the result matches the
    // layout's lowest y for the line.
    EXPECT_EQ(line->y(), window->geometry().bottom() + 1 - 3 - line->height()) << "at the bottom of the window";
    // Now at 2850, which is 750 into the upward sweep that started at 2100.
    driver.advance(800 - 20);
    EXPECT_LT(line->y(), window->geometry().center().y()) << "on its way up";
    // Now at 3120, 20 past the end of the upward sweep at 3100.
    driver.advance(250 + 20);
    EXPECT_EQ(line->y(), window->y() + 3);
}
