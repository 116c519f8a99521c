/*
 * Drives the camera screen and the photo library dialog as a user would, and checks what reaches
 * the image and movie callbacks. The fixture swaps in a frame source that plays a still picture
 * and points the pictures and videos folders at a scratch home, so no real camera or user folder
 * is touched. A test opens the screen or dialog, acts through the driver, lets queued work settle,
 * then reads the lists that the callbacks filled. The frame source factory and the environment
 * variable are shared by the whole process, which is why the fixture's destructor puts them back.
 */
#include "base/platform/QxFrameSource.h"
#include "base/platform/QxImageFrameSource.h"
#include "base/ui/QxCamera.h"
#include "base/ui/QxCameraViewController.h"
#include "base/ui/QxMainWindow.h"
#include "support/KsTest.h"
#include "support/ui/KsDriver.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// One call of the image callback, kept exactly as it came. The list of these lets a test count the
// calls as well as check their values.
struct Pick
{
    QImage image;
    QString fileName;
    double fileSize = -1;
};

// A camera that shows a red picture, and the user's pictures and videos folders
// in the test's scratch home. The texts are the English ones of the tests'
// language.
class CameraScreen : public ::testing::Test
{
protected:
    // Runs after the member initialisers, so the picture and the flag that the factory reads are
    // already set. The folders must be redirected before a test opens the camera, because a saved
    // photo looks up its folder then.
    CameraScreen()
    {
        // The flag is read at each call, so a test can unplug the camera after the fixture is
        // built. A null source stands for no camera at all, which differs from a source without
        // pictures.
        QxFrameSource::setFactory([this]() -> std::unique_ptr<QxFrameSource> {
            if (!cameraConnected)
                return nullptr;
            return std::make_unique<QxImageFrameSource>(QList<QImage> { red });
        });
        const QDir home(KsTest::appHome());
        home.mkpath(u"config"_s);
        // On Linux QStandardPaths reads the user's folders from user-dirs.dirs below
        // XDG_CONFIG_HOME. The file has to be written and closed before the lookup, or the text
        // could still sit in the buffer.
        QFile dirs(home.filePath(u"config/user-dirs.dirs"_s));
        EXPECT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_PICTURES_DIR=\"" + home.filePath(u"Pictures"_s).toUtf8() + "\"\n");
        dirs.write("XDG_VIDEOS_DIR=\"" + home.filePath(u"Videos"_s).toUtf8() + "\"\n");
        dirs.close();
        // Kept for the destructor, as the variable outlives the fixture.
        previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", home.filePath(u"config"_s).toUtf8());
        pictures = QDir(home.filePath(u"Pictures"_s));
        // Starts each test without the folder, so that its mere existence later proves that this
        // test saved something.
        pictures.removeRecursively();
    }
    ~CameraScreen() override
    {
        // The factory's lambda holds a pointer to this fixture, so it must be dropped before the
        // fixture is gone.
        QxFrameSource::setFactory({});
        qputenv("XDG_CONFIG_HOME", previousConfig);
    }

    // Opens the camera and returns once it has had time to show frames. The first settle runs the
    // queued opening, the advance moves the driver's clock by 100 ms so that frames fall due, and
    // the second settle delivers what they caused. Both callbacks write to the fixture's lists, so
    // a test can also check that the wrong one stayed silent.
    void show(QxCamera::MediaType media, bool needSaved = false)
    {
        QxCamera::showCameraInViewController(
            &driver.window(), QxCamera::CameraType::Camera, media, QxCamera::QualityType::Medium, false, needSaved,
            [this](const QImage &image, const QString &name, double size) {
                picks.append({ image, name, size });
            },
            [this](const QUrl &url) { movies.append(url); });
        driver.settle();
        driver.advance(100); // a few frames
        driver.settle();
    }
    // Also false when the driver has no screen, which keeps the object name from being read
    // through a null pointer.
    bool cameraShown() const { return driver.screen() && driver.screen()->objectName() == u"cameraScreen"_s; }

    KsDriver driver;
    // One flat colour makes a wrong frame easy to tell, and 64 by 48 puts the centre at (32, 24),
    // where the test of saved photos samples.
    QImage red = [] {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }();
    bool cameraConnected = true;
    QByteArray previousConfig;
    QDir pictures;
    QList<Pick> picks;
    QList<QUrl> movies;
};

} // namespace

TEST_F(CameraScreen, TakingAPhotoHandsTheLiveFrameOverOnceAndLeaves)
{
    show(QxCamera::MediaType::Image);
    ASSERT_TRUE(cameraShown());
    EXPECT_EQ(driver.find(u"recordButton"_s), nullptr) << "stills only";

    driver.click(u"takePhotoButton"_s);
    driver.settle();

    ASSERT_EQ(picks.size(), 1);
    // QImage's comparison also looks at the format, so the photo is brought to that of the
    // reference picture first.
    EXPECT_EQ(picks[0].image.convertToFormat(QImage::Format_RGB32), red);
    EXPECT_TRUE(picks[0].fileName.isEmpty()) << "a photo just taken has no file";
    // The struct's default is -1, so 0 shows that the callback passed a size itself.
    EXPECT_EQ(picks[0].fileSize, 0);
    EXPECT_THAT(movies, IsEmpty());
    EXPECT_FALSE(cameraShown());
    EXPECT_EQ(QxCamera::currentCameraScreen(), nullptr);
    EXPECT_FALSE(pictures.exists()) << "nothing saved without the flag";
}

TEST_F(CameraScreen, GoingBackPicksNothing)
{
    // Both kinds of media are allowed, so either callback could have fired; leaving must call
    // neither.
    show(QxCamera::MediaType::ImageAndMovie);
    ASSERT_TRUE(cameraShown());
    driver.back();
    driver.settle();

    EXPECT_FALSE(cameraShown());
    EXPECT_THAT(picks, IsEmpty());
    EXPECT_THAT(movies, IsEmpty());
}

TEST_F(CameraScreen, SavedPhotosGoToThePicturesFolderWithoutReplacingOne)
{
    // Each round opens the camera anew, since taking a photo closes the screen.
    for (int shot = 0; shot < 2; ++shot) {
        show(QxCamera::MediaType::Image, true);
        driver.click(u"takePhotoButton"_s);
        driver.settle();
    }

    // The driver's clock stands still, so both photos were taken in the same
    // second.
    ASSERT_EQ(picks.size(), 2);
    const QStringList saved = pictures.entryList(QDir::Files, QDir::Name);
    // The listing is sorted by name, and '-' comes before '.', so the second photo with its -2
    // suffix stands ahead of the first.
    EXPECT_THAT(saved, ElementsAre(u"IMG_20260105_090000-2.jpg"_s, u"IMG_20260105_090000.jpg"_s));
    for (const QString &name : saved) {
        const QImage photo = QImageReader(pictures.filePath(name)).read();
        ASSERT_EQ(photo.size(), red.size()) << name.toStdString();
        // JPEG is lossy, so the pixel is held to a range and not to exact red. Taking it from the
        // middle keeps clear of the edges.
        const QColor middle = photo.pixelColor(32, 24);
        EXPECT_GT(middle.red(), 240);
        EXPECT_LT(middle.green() + middle.blue(), 30);
    }
}

TEST_F(CameraScreen, ACameraWithoutRecordingSaysSoAndTakesPhotos)
{
    // Asks for movies alone, which the still picture source cannot give. The screen is expected to
    // fall back to photos and not to close.
    show(QxCamera::MediaType::Movie);
    ASSERT_TRUE(cameraShown());
    auto *message = driver.find<QLabel>(u"cameraMessage"_s);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), u"This camera cannot record movies; you can take photos"_s);
    EXPECT_EQ(driver.find(u"recordButton"_s), nullptr);

    driver.click(u"takePhotoButton"_s);
    driver.settle();
    EXPECT_EQ(picks.size(), 1);
    EXPECT_THAT(movies, IsEmpty());
}

TEST_F(CameraScreen, WithoutACameraAnAlertSaysSo)
{
    // Must be set before the screen is opened, because the factory is asked for a source at that
    // point.
    cameraConnected = false;
    show(QxCamera::MediaType::Image);

    EXPECT_FALSE(cameraShown());
    const KsDriver::Alert alert = driver.alert();
    ASSERT_TRUE(alert.shown);
    EXPECT_EQ(alert.message, u"Connect a camera to this computer and allow this program to use it"_s);
    // Taking the button with value(0) yields an empty default if the alert has no buttons, where
    // an index would assert.
    driver.pressAlertButton(alert.buttons.value(0));
    driver.settle();
    EXPECT_FALSE(driver.alert().shown);
    EXPECT_THAT(picks, IsEmpty());
}

TEST_F(CameraScreen, ACameraThatDoesNotStartSaysSo)
{
    // A source exists here but has no picture to deliver. The screen therefore opens, unlike with
    // a null source, and has to report the trouble itself with the photo button disabled.
    QxFrameSource::setFactory([] { return std::make_unique<QxImageFrameSource>(QList<QImage> {}); });
    show(QxCamera::MediaType::Image);

    ASSERT_TRUE(cameraShown());
    EXPECT_EQ(driver.find<QLabel>(u"cameraMessage"_s)->text(), u"The camera does not start"_s);
    EXPECT_FALSE(driver.find<QPushButton>(u"takePhotoButton"_s)->isEnabled());
}

TEST_F(CameraScreen, AMovieFromTheLibraryGoesToTheMovieHandlerAndIsNotSaved)
{
    const QString movie = QDir(KsTest::appHome()).filePath(u"holiday.webm"_s);
    QFile file(movie);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These bytes are no real movie, so the choice of callback cannot depend on decoding the file.
    file.write("a movie");
    file.close();
    // The last flag asks for saving, yet a file that already lies on disk must not be copied; the
    // two folder checks at the end hold that rule.
    QxCamera::showCameraInViewController(
        &driver.window(), QxCamera::CameraType::PhotoLibrary, QxCamera::MediaType::ImageAndMovie,
        QxCamera::QualityType::Medium, false, true,
        [this](const QImage &image, const QString &name, double size) {
            picks.append({ image, name, size });
        },
        [this](const QUrl &url) { movies.append(url); });
    QFileDialog *dialog = QxCamera::currentDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(movie);
    // QFileDialog declares accept as protected, so it is called by name through the meta-object,
    // as if the user had confirmed the selection.
    QMetaObject::invokeMethod(dialog, "accept");
    driver.settle();

    EXPECT_THAT(movies, ElementsAre(QUrl::fromLocalFile(movie)));
    EXPECT_THAT(picks, IsEmpty());
    EXPECT_FALSE(QDir(KsTest::appHome()).exists(u"Videos"_s));
    EXPECT_FALSE(pictures.exists());
}

TEST_F(CameraScreen, APictureFromTheLibraryComesWithItsNameAndSizeAndAnUnreadableOneWithNothing)
{
    const QDir home(KsTest::appHome());
    ASSERT_TRUE(red.save(home.filePath(u"red.png"_s)));
    QFile broken(home.filePath(u"broken.png"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    // The order of the names fixes the order of the results: the readable picture is the first
    // pick, the broken one the second.
    for (const QString &name : { u"red.png"_s, u"broken.png"_s }) {
        QxCamera::showCameraInViewController(&driver.window(), QxCamera::CameraType::PhotoLibrary,
            QxCamera::MediaType::Image, [this](const QImage &image, const QString &fileName, double size) {
                picks.append({ image, fileName, size });
            });
        QFileDialog *dialog = QxCamera::currentDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(home.filePath(name));
        QMetaObject::invokeMethod(dialog, "accept");
        driver.settle();
    }

    ASSERT_EQ(picks.size(), 2);
    EXPECT_EQ(picks[0].image.size(), QSize(64, 48));
    EXPECT_EQ(picks[0].image.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(picks[0].fileName, u"red.png"_s);
    EXPECT_EQ(picks[0].fileSize, double(QFileInfo(home.filePath(u"red.png"_s)).size()));
    // The callback still runs once for a file that cannot be read, with a null image, an empty
    // name and size 0, so a caller has to check the image before using it.
    EXPECT_TRUE(picks[1].image.isNull());
    EXPECT_TRUE(picks[1].fileName.isEmpty());
    EXPECT_EQ(picks[1].fileSize, 0);
}
