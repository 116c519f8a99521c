/*
 * Exercises how KsOpenURLHelper takes in files and URLs that reach the app from outside: what is
 * stored in the app's folders, what is announced and what the user is told. The fixture writes the
 * incoming files to a temporary folder, notes each observed announcement in heard and reads
 * messages from presenter. An arrival before handle() is held until then, while a later one needs
 * only a turn of the event loop. The tests therefore differ in where they call handle(), and they
 * process events before looking at results.
 */
#include "LibraryFiles.h"
#include "base/foundation/AppNotifications.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxNotificationCenter.h"
#include "library/services/KsOpenURLHelper.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"
#include "support/KsTest.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LibraryFiles;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Files arrive from a folder of the user's, outside the app's; each test is a process of its own.
class ReceivedFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests compare messages with Chinese literals, so the language is fixed here and does
        // not follow the machine.
        QxLanguage::setPreferredLanguages({ u"zh-Hans"_s });
        KsBaseHelper::setLaunchValues();
        for (const QLatin1StringView name : { kDidRevicedExcelNotification, kDidRevicedFontNotification,
                 kDidRevicedLabelNotification, kDidRevicedImageNotification }) {
            // Name and object are joined by a space, so an announcement with an empty object ends
            // in that space: "kDidRevicedFontNotification ".
            QxNotificationCenter::defaultCenter().observe(QString(name), &context,
                [this, name](const QVariant &object) { heard.append(name + u' ' + object.toString()); });
        }
    }

    // The QFile closes as the method returns, so the bytes are on disk before a caller hands the
    // path on.
    QString userFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(user.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // A missing file reads as empty bytes; comparing with non-empty contents therefore also proves
    // that the file is still there.
    QByteArray userBytes(const QString &name)
    {
        QFile file(user.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void handle()
    {
        KsOpenURLHelper::beginHandleRecivedURL();
        QCoreApplication::processEvents();
    }

    QTemporaryDir user;
    RecordingPresenter presenter;
    QStringList heard;
    QObject context;
};

// Puts two pictures into a plain label, red in the Image and blue in the Logo, as base64 text
// after "png*****". The replacement needs the exact Page line with its indent and CRLF; if label()
// wrote it differently, the result would hold no pictures.
QString embeddedLabel()
{
    return label(u"Shop"_s, QString(), QString())
        .replace(u"    <Page>\r\n"_s,
            u"    <Page>\r\n        <Image>\r\n            <content>png*****%1</content>\r\n        </Image>\r\n"
            "        <Logo>\r\n            <content>png*****%2</content>\r\n        </Logo>\r\n"_s.arg(
                QString::fromLatin1(png(qRgb(255, 0, 0)).toBase64()),
                QString::fromLatin1(png(qRgb(0, 0, 255)).toBase64())));
}

} // namespace

// Stored under the lower-case extension and announced under the stored name; the user's own file stays.
TEST_F(ReceivedFiles, ASpreadsheetWaitsForTheMainScreenAndIsStoredInDataUnderItsLowerCaseName)
{
    const QString path = userFile(u"Book.XLSX"_s, "sheet bytes");

    KsOpenURLHelper::recivedFile(path);
    QCoreApplication::processEvents();
    // Events have been processed already, so an empty folder shows that the file waits for
    // handle() and not merely for the event loop.
    EXPECT_THAT(names(u"Data"_s), IsEmpty());
    handle();

    EXPECT_THAT(heard, ElementsAre(u"kDidRevicedExcelNotification Book.xlsx"_s));
    EXPECT_EQ(read(u"Data/Book.xlsx"_s), QByteArray("sheet bytes"));
    EXPECT_EQ(userBytes(u"Book.XLSX"_s), QByteArray("sheet bytes"));
    EXPECT_THAT(names(u"Inbox"_s), IsEmpty());
}

TEST_F(ReceivedFiles, OnlyTheLastArrivalBeforeTheMainScreenIsHandled)
{
    KsOpenURLHelper::recivedFile(userFile(u"first.csv"_s, "1"));
    KsOpenURLHelper::recivedFile(userFile(u"second.ttf"_s, "2"));
    handle();

    // The second arrival takes the place of the first: first.csv is neither stored nor announced.
    EXPECT_THAT(heard, ElementsAre(u"kDidRevicedFontNotification "_s));
    EXPECT_THAT(names(u"Font"_s), ElementsAre(u"second.ttf"_s));
    EXPECT_THAT(names(u"Data"_s), IsEmpty());
}

// "Shop.KSLB" opens as Local/Shop.kslb with its two pictures beside it, and heads the recent labels.
TEST_F(ReceivedFiles, ALabelFileIsUnpackedIntoLocalAndHeadsTheRecentLabels)
{
    handle();
    KsOpenURLHelper::recivedFile(userFile(u"Shop.KSLB"_s, embeddedLabel().toUtf8()));
    QCoreApplication::processEvents();

    EXPECT_THAT(heard, ElementsAre(u"kDidRevicedLabelNotification "_s));
    EXPECT_THAT(names(u"Local"_s), ElementsAre(u"Shop.1.png"_s, u"Shop.2.png"_s, u"Shop.kslb"_s));
    EXPECT_EQ(read(u"Local/Shop.1.png"_s), png(qRgb(255, 0, 0)));
    EXPECT_EQ(read(u"Local/Shop.2.png"_s), png(qRgb(0, 0, 255)));
    EXPECT_EQ(KsConfigHelper::nearLabelPathArray().first(), u"Local/Shop.kslb"_s);
    // The embedded bytes give way to the bare name of the picture file, without a folder.
    EXPECT_TRUE(QString::fromUtf8(read(u"Local/Shop.kslb"_s)).contains(u"<content>Shop.2.png</content>"_s));
}

// A label that does not open, or a spreadsheet that cannot be stored, leaves its namesake as it was.
TEST_F(ReceivedFiles, AFailureShowsAnErrorKeepsTheNamesakeAndAnnouncesNothing)
{
    const QByteArray kept = label(u"Kept"_s, {}, u"Shop.1.png"_s).toUtf8();
    write(u"Local/Shop.kslb"_s, kept);
    // This is the name that unpacking gives the first picture, so a failed arrival that wrote its
    // pictures early would be noticed.
    write(u"Local/Shop.1.png"_s, png(qRgb(7, 7, 7)));
    // A folder occupies the name Book.csv, which makes storing a file there fail.
    ASSERT_TRUE(QDir().mkpath(Qx::fullDocumentPath(u"Data/Book.csv"_s)));
    handle();

    KsOpenURLHelper::recivedFile(userFile(u"Shop.kslb"_s, embeddedLabel().left(300).toUtf8()));
    KsOpenURLHelper::recivedFile(userFile(u"Book.csv"_s, "a,b"));
    QCoreApplication::processEvents();

    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(presenter.shown, ElementsAre(u"error: 标签文件无法打开！"_s, u"error: 文件保存失败！"_s));
    EXPECT_EQ(read(u"Local/Shop.kslb"_s), kept);
    EXPECT_EQ(read(u"Local/Shop.1.png"_s), png(qRgb(7, 7, 7)));
    EXPECT_THAT(names(u"Local"_s), ElementsAre(u"Shop.1.png"_s, u"Shop.kslb"_s));
}

TEST_F(ReceivedFiles, TheAppsOwnURLIsAMessageAndUnknownKindsAreRefused)
{
    handle();
    KsOpenURLHelper::recivedArgument(u"com.quorvex.kesto.label://Hello%20there"_s, user.path());
    KsOpenURLHelper::recivedArgument(u"COM.QUORVEX.KESTO.LABEL://x"_s, user.path());
    // The comma operator creates the file first and then passes only the folder, against which the
    // relative name is resolved.
    KsOpenURLHelper::recivedArgument(u"anim.gif"_s, (userFile(u"anim.gif"_s, "GIF89a"), user.path()));
    KsOpenURLHelper::recivedFile(userFile(u"README"_s, "text"));
    KsOpenURLHelper::recivedFile(userFile(u"update.vopa"_s, "firmware"));
    KsOpenURLHelper::recivedArgument(u"pic.png"_s, (userFile(u"pic.png"_s, png(qRgb(0, 0, 0), 6)), user.path()));
    // A picture that this computer cannot read (a damaged file, or a kind without a reader here) says so.
    KsOpenURLHelper::recivedFile(userFile(u"photo.jpg"_s, "not a picture"));
    QCoreApplication::processEvents();

    // Seven arrivals give six messages; pic.png is the silent one and accounts for the single
    // announcement below.
    EXPECT_THAT(presenter.shown,
        ElementsAre(u"success: Hello there"_s, u"success: x"_s, u"error: 不支持的文件格式！"_s,
            u"error: 不支持的文件格式！"_s, u"error: 不支持的文件格式！"_s, u"error: 无法读取该文件！"_s));
    ASSERT_EQ(heard.size(), 1);
    EXPECT_TRUE(heard[0].startsWith(u"kDidRevicedImageNotification"_s));
}
