/*
 * Saves small pictures for a label and checks both the name handed to the callback and the file in
 * the label's folder. The answer is waited for by running the event loop, for at most five
 * seconds.
 */
#include "base/foundation/FilePath.h"
#include "document/elements/KsPictureStore.h"
#include "document/label/KsLabel.h"
#include "support/KsTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Stores the picture and waits for the answer.
std::optional<QString> stored(const QImage &image, const KsLabel &label, const QString &extension)
{
    // Stays without a value until the callback runs, so an answer with an empty name can be told
    // from no answer in time.
    std::optional<QString> name;
    KsPictureStore::saveWithLabel(image, label, extension, 100, [&name](const QString &n) { name = n; });
    const QDeadlineTimer deadline(5000);
    while (!name && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return name;
}

QImage picture()
{
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    return image;
}

} // namespace

TEST(PictureStore, InsertedPicturesTakeTheNextFreeNumberAndAKindThatPrints)
{
    KsLabel label(u"P"_s, 40, 30, 2, 0);
    label.setFileName(u"shop.v2"_s);
    const QString folder = Qx::fullDocumentPath(label.fileDire());
    struct Case
    {
        QString extension;
        QString name;
    };
    // The order matters, as the files of earlier cases stay in the folder. HEIC is stored as png
    // and takes 1, jpg finds 1 free under its own extension, and gif, also stored as png, has to
    // take 2.
    const QList<Case> cases {
        { u"HEIC"_s, u"shop.v2.1.png"_s },
        { u"jpg"_s, u"shop.v2.1.jpg"_s },
        { u"gif"_s, u"shop.v2.2.png"_s },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(stored(picture(), label, c.extension), c.name);
        EXPECT_FALSE(QImage(folder + u'/' + c.name).isNull()) << c.name.toStdString();
    }
}

TEST(PictureStore, APictureThatCouldNotBeWrittenGetsNoName)
{
    KsLabel label(u"P"_s, 40, 30, 2, 0);
    label.setFileName(u"empty"_s);
    // Compares with a present but empty name, so a wait that ran out would fail here too.
    EXPECT_EQ(stored(QImage(), label, u"png"_s), QString());
    EXPECT_FALSE(QFileInfo::exists(Qx::fullDocumentPath(label.fileDire()) + u"/empty.1.png"_s));
}
