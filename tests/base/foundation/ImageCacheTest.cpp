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
    const QString path = Qx::fullDocumentPath(u"Local"_s);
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
