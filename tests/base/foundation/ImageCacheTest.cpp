#include "base/foundation/ImageCache.h"

#include "base/foundation/FilePath.h"
#include "support/KsTest.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString folder()
{
    QString path = Qx::fullDocumentPath(u"Local"_s);
    QDir().mkpath(path);
    return path;
}

void writePicture(const QString &name, QColor colour)
{
    QImage image(20, 10, QImage::Format_RGB888);
    image.fill(colour);
    ASSERT_TRUE(image.save(folder() + u'/' + name));
}

} // namespace

TEST(ImageCache, AReplacedPictureIsReadAgain)
{
    Qx::cleanImageCache();
    writePicture(u"p.1.png"_s, Qt::black);
    EXPECT_EQ(qGray(Qx::imageWithName(u"p.1.png"_s, folder(), 2, 128).pixel(5, 5)), 0);
    // A later change time, as a picture stored again under its name has.
    QFile::remove(folder() + u"/p.1.png"_s);
    writePicture(u"p.1.png"_s, Qt::white);
    QFile file(folder() + u"/p.1.png"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime);
    file.close();
    EXPECT_EQ(qGray(Qx::imageWithName(u"p.1.png"_s, folder(), 2, 128).pixel(5, 5)), 255);
}

TEST(ImageCache, NothingIsKeptForWhatCannotBeShown)
{
    Qx::cleanImageCache();
    writePicture(u"q.1.png"_s, Qt::gray);
    const QString missing = u"none.png"_s;
    for (const QString &name : { missing, u"../Local/q.1.png"_s, u""_s })
        EXPECT_TRUE(Qx::imageWithName(name, folder(), 0, 0).isNull()) << name.toStdString();
    EXPECT_TRUE(Qx::imageWithName(u"q.1.png"_s, folder(), 4, 0).isNull());
    EXPECT_EQ(Qx::cachedImageCount(), 0);
    // Two thresholds of one picture are two pictures.
    EXPECT_FALSE(Qx::imageWithName(u"q.1.png"_s, folder(), 2, 100).isNull());
    EXPECT_FALSE(Qx::imageWithName(u"q.1.png"_s, folder(), 2, 200).isNull());
    EXPECT_EQ(Qx::cachedImageCount(), 2);
}

// Pictures read into 32-bit pixels (colour PNG and JPEG) keep their size; others (grey, indexed) are first
// made at most 800 a side, as an inserted picture would be stored.
TEST(ImageCache, OnlyPicturesBelow32BitsAreShrunkBeforeTheyAreConverted)
{
    Qx::cleanImageCache();
    QImage grey(2000, 1000, QImage::Format_Grayscale8);
    grey.fill(Qt::black);
    ASSERT_TRUE(grey.save(folder() + u"/g.1.png"_s));
    QImage colour(2000, 1000, QImage::Format_RGB32);
    colour.fill(Qt::black);
    ASSERT_TRUE(colour.save(folder() + u"/c.1.png"_s));

    EXPECT_EQ(Qx::imageWithName(u"g.1.png"_s, folder(), 2, 128).size(), QSize(800, 400));
    EXPECT_EQ(Qx::imageWithName(u"c.1.png"_s, folder(), 2, 128).size(), QSize(2000, 1000));
    // Shown in its own colours a picture is taken as it is.
    EXPECT_EQ(Qx::imageWithName(u"g.1.png"_s, folder(), 0, 0).size(), QSize(2000, 1000));
}
