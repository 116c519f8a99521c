/*
 * Exercises Qx::saveToDire with a small generated picture and compares the path it reports with
 * what is on disk. Most tests go through a helper that turns the asynchronous call into a blocking
 * one, which keeps a refusal (an answer holding an empty path) apart from no answer at all
 * (nullopt). The last test calls the function directly, because it has to destroy the receiver
 * before the event loop runs.
 */
#include "base/foundation/ImageFile.h"

#include "base/foundation/FilePath.h"
#include "base/foundation/ImageFormat.h"
#include "support/KsTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Both ramps stay within a byte: red ends at 47 × 5 = 235 and green at 31 × 7 = 217.
QImage gradient()
{
    QImage picture(48, 32, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 5, y * 7, 128));
    }
    return picture;
}

// Saves and spins the event loop until the completion has run on the GUI thread.
std::optional<QString> save(const QImage &picture, const QString &dire, const QString &name, const QString &extension)
{
    std::optional<QString> result;
    bool onGuiThread = false;
    QObject context;
    // The lambda writes to locals by reference. After a timeout, context is destroyed first
    // because it was declared last, so a late completion is dropped before result and onGuiThread
    // go away.
    Qx::saveToDire(picture, dire, name, extension, &context, [&](const QString &path) {
        onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        result = path;
    });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 10000))
        return std::nullopt;
    EXPECT_TRUE(onGuiThread);
    return result;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Averages the absolute difference per channel on the 0 to 255 scale. Both pictures must have the
// same, non-empty size, so the caller asserts the sizes first.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (a.width() * a.height() * 3);
}

} // namespace

TEST(SaveToDire, WithoutNameOrFolderWritesAPngNamedByItsPixelsIntoDocuments)
{
    const QImage picture = gradient();
    const auto path = save(picture, QString(), QString(), QString());
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, Qx::documentPath() + u'/' + Qx::MD5(picture) + u".png"_s);
    // QImage equality also compares the pixel format, so the decoded file is brought back to RGB32
    // first.
    EXPECT_EQ(QImage(*path, "PNG").convertToFormat(QImage::Format_RGB32), picture);

    // A copy with equal pixels gets the same name, and the extension keeps the case it was given
    // in.
    EXPECT_EQ(
        save(picture.copy(), QString(), QString(), u"PNG"_s), u"%1/%2.PNG"_s.arg(Qx::documentPath(), Qx::MD5(picture)));
}

TEST(SaveToDire, JpgIsAUsablePictureInANewFolder)
{
    const QImage picture = gradient();
    const auto path = save(picture, u"Deep/Folder"_s, u"gradient"_s, u"jpg"_s);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, Qx::documentPath() + u"/Deep/Folder/gradient.jpg"_s);
    // These bytes open a JPEG stream, so the extension has chosen the encoding and not just the
    // file name.
    EXPECT_TRUE(contents(*path).startsWith("\xFF\xD8\xFF"));
    const QImage decoded(*path, "JPEG");
    ASSERT_EQ(decoded.size(), picture.size());
    EXPECT_LT(meanDifference(decoded, picture), 4.0);
}

TEST(SaveToDire, KeepsAFileThatIsAlreadyThere)
{
    const QString folder = Qx::documentPath() + u"/Pictures"_s;
    QDir().mkpath(folder);
    QFile old(folder + u"/logo.png"_s);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    // The existing path is reported as if it had been saved, though its three bytes are no
    // picture.
    EXPECT_EQ(save(gradient(), folder, u"logo"_s, u"png"_s), old.fileName());
    EXPECT_EQ(contents(old.fileName()), "old");
}

TEST(SaveToDire, WritesNothingForOtherExtensionsOrPathsOutsideDocuments)
{
    struct Case
    {
        QString dire;
        QString name;
        QString extension;
        QString wouldBe;
    };
    const QString documents = Qx::documentPath();
    const Case cases[] = {
        { QString(), u"picture"_s, u"jpeg"_s, documents + u"/picture.jpeg"_s },
        { QString(), u"../picture"_s, u"png"_s, KsTest::appHome() + u"/picture.png"_s },
        { documents + u"/../Outside"_s, u"picture"_s, u"png"_s, KsTest::appHome() + u"/Outside/picture.png"_s },
        { u"../Outside"_s, u"picture"_s, u"png"_s, KsTest::appHome() + u"/Outside/picture.png"_s },
    };
    for (const Case &c : cases) {
        // A refusal still runs the completion, with an empty path; nullopt from a timeout would
        // not compare equal.
        EXPECT_EQ(save(gradient(), c.dire, c.name, c.extension), QString()) << c.wouldBe.toStdString();
        EXPECT_FALSE(QFile::exists(c.wouldBe)) << c.wouldBe.toStdString();
    }
}

TEST(SaveToDire, DropsTheCompletionWhenItsReceiverIsGone)
{
    bool called = false;
    auto *context = new QObject;
    Qx::saveToDire(gradient(), QString(), u"orphan"_s, u"png"_s, context, [&](const QString &) { called = true; });
    delete context;

    const QString path = Qx::documentPath() + u"/orphan.png"_s;
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); }, 10000));
    // The file can appear before a completion would be delivered, so the event loop runs a little
    // longer to give a wrongly delivered one time to show.
    QTest::qWait(50);
    EXPECT_FALSE(called);
}
