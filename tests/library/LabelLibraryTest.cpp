/*
 * Covers the label library: listing local and cloud label files, opening, deleting and sharing
 * labels, and turning cloud text with embedded Base64 files into a label with files beside it. The
 * fixture stands in for the user by pressing the alert button whose title is in answer, and it
 * gathers alerts and selected paths for the tests to read. Label lists are kept between calls, so
 * files written after a list was loaded need a reload before they appear. Selections are announced
 * through notifications, so the tests process events before checking them. The import tests use no
 * fixture and work directly on text and folders.
 */
#include "LibraryFiles.h"
#include "base/foundation/AppNotifications.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxNotificationCenter.h"
#include "document/label/KsLabel.h"
#include "library/services/KsLabelHelper.h"
#include "services/KsAlertHelper.h"
#include "services/KsConfigHelper.h"
#include "support/KsTest.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LibraryFiles;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

QStringList fileNames(const QList<KsLabelHelper::Label> &labels)
{
    QStringList names;
    for (const KsLabelHelper::Label &label : labels)
        names.append(label->fileName());
    return names;
}

KsLabelHelper::Label byFileName(const QList<KsLabelHelper::Label> &labels, const QString &fileName)
{
    for (const KsLabelHelper::Label &label : labels) {
        if (label->fileName() == fileName)
            return label;
    }
    // A label that is not listed gives null, so a result has to be checked unless the test has
    // just written that file.
    return nullptr;
}

// Each test is a process of its own; the alerts it raises are answered by the button it names.
class LabelLibrary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests compare button titles and messages in Chinese, so the language has to be fixed
        // before an alert is built.
        QxLanguage::setPreferredLanguages({ u"zh-Hans"_s });
        KsAlertHelper::setPresenter([this](QxBaseViewController *, const QxAlert &alert) {
            // The alert is stored before its handler runs. If the handler raises a further alert,
            // that one is stored after it, and the indexes in alerts follow the order of
            // appearance.
            alerts.append(alert);
            for (const QxAlertAction &action : alert.actions) {
                // The title is compared when the alert appears, so a test must set answer before
                // the call that asks. A button without a handler does nothing.
                if (action.title == answer && action.handler)
                    action.handler({});
            }
        });
        QxNotificationCenter::defaultCenter().observe(QString(kSelectLabelPathNotification), &context,
            [this](const QVariant &path) { selected.append(path.toString()); });
    }

    // The presenter holds a pointer to this fixture, so it has to be taken out before the fixture
    // is destroyed.
    void TearDown() override { KsAlertHelper::setPresenter({}); }

    QString answer;
    QList<QxAlert> alerts;
    QStringList selected;
    QObject context;
};

// The templates whose use the usage report has counted.
QStringList countedTemplates()
{
    QStringList ids;
    for (const QVariant &mark : KsConfigHelper::printLabelMarkArray())
        ids.append(mark.toMap().value(u"templateId"_s).toString());
    return ids;
}

} // namespace

TEST_F(LabelLibrary, ListsLabelFilesOfAnyCaseWithTheMostRecentlyOpenedFirst)
{
    write(u"Local/A.kslb"_s, label(u"A"_s, {}, {}));
    write(u"Local/B.kslb"_s, label(u"B"_s, {}, {}));
    write(u"Local/Label.KSLB"_s, label(u"Upper"_s, {}, {}));
    write(u"Local/label.txt"_s, label(u"Text"_s, {}, {}));
    // The extension is right but the XML breaks off, so the file must be left out without stopping
    // the listing.
    write(u"Local/Broken.kslb"_s, u"<Ovrin><labelName>"_s);
    // Marking B as recently opened puts it first, although it was neither the first nor the last
    // file written.
    KsConfigHelper::addNearLabelPath(u"Local/B.kslb"_s);

    EXPECT_EQ(fileNames(KsLabelHelper::localLabels()).first(), u"B"_s);
    EXPECT_THAT(fileNames(KsLabelHelper::localLabels()), UnorderedElementsAre(u"A"_s, u"B"_s, u"Label"_s));
    // Opened by its path, which has the lower-case extension.
    EXPECT_TRUE(Qx::isExistFile(byFileName(KsLabelHelper::localLabels(), u"Label"_s)->labelPath()));

    // B is first, so the last label is one not opened yet. Passing true asks for editing, which
    // needEditLabel() reports below.
    KsLabelHelper::selectLabel(KsLabelHelper::localLabels().last(), true, {});
    // The list is read again after the selection, so this works only while selectLabel leaves the
    // order alone. The opened label moves to the front at the reload.
    const QString opened = KsLabelHelper::localLabels().last()->fileName();
    KsLabelHelper::reloadLocalLabelFiles();
    EXPECT_EQ(fileNames(KsLabelHelper::localLabels()).first(), opened);
    EXPECT_TRUE(KsLabelHelper::needEditLabel());
    // Asking clears the request: the first call returns true and the second returns false.
    EXPECT_FALSE(KsLabelHelper::needEditLabel());
}

// Template 12 and template 123 share a prefix: opening and deleting 12 leave every file of 123 alone.
TEST_F(LabelLibrary, OpeningACloudLabelCopiesAndDeletingRemovesOnlyThatLabelsFiles)
{
    // The user id picks the folder Cloud/u1, so it is set before the cloud list is loaded.
    KsConfigHelper::setUserId(u"u1"_s);
    write(u"Cloud/u1/12.kslb"_s, label(u"Twelve"_s, u"12.png"_s, u"12.1.png"_s));
    write(u"Cloud/u1/12.png"_s, png(qRgb(255, 0, 0)));
    write(u"Cloud/u1/12.1.png"_s, png(qRgb(0, 255, 0)));
    write(u"Cloud/u1/123.kslb"_s, label(u"Other"_s, {}, u"123.1.png"_s));
    write(u"Cloud/u1/123.1.png"_s, png(qRgb(0, 0, 255)));
    write(u"Local/123.kslb"_s, label(u"Mine"_s, {}, u"123.1.png"_s));
    // The local label 123 has a picture unlike the cloud's. If opening 12 copied by prefix, this
    // file would be overwritten with the blue one.
    write(u"Local/123.1.png"_s, png(qRgb(9, 9, 9)));
    KsLabelHelper::reloadCloudLabelFiles();
    ASSERT_THAT(fileNames(KsLabelHelper::cloudLabels()), ElementsAre(u"123"_s, u"12"_s));
    int completions = 0;

    // There is no local 12.kslb yet, so the copy is made and the completion runs without an answer
    // from the user.
    KsLabelHelper::selectLabel(byFileName(KsLabelHelper::cloudLabels(), u"12"_s), false, [&] { ++completions; });
    QCoreApplication::processEvents();

    EXPECT_EQ(completions, 1);
    EXPECT_THAT(selected, ElementsAre(u"Local/12.kslb"_s));
    EXPECT_THAT(countedTemplates(), ElementsAre(u"12"_s));
    // The label arrives with both of its pictures, 12.png and 12.1.png, and the two files of 123
    // are still there.
    EXPECT_THAT(
        names(u"Local"_s), ElementsAre(u"12.1.png"_s, u"12.kslb"_s, u"12.png"_s, u"123.1.png"_s, u"123.kslb"_s));
    EXPECT_EQ(read(u"Local/123.1.png"_s), png(qRgb(9, 9, 9)));

    // The copy was made after start, so the local list has to be read again before label 12 can be
    // found in it.
    KsLabelHelper::reloadLocalLabelFiles();
    const KsLabelHelper::Label twelve = byFileName(KsLabelHelper::localLabels(), u"12"_s);
    ASSERT_TRUE(twelve);
    answer = u"确定"_s;
    // Deleting asks first, and the answer set above confirms it. The shared counter goes from 1 to
    // 2.
    KsLabelHelper::removeLabel(twelve, [&] { ++completions; });

    EXPECT_EQ(completions, 2);
    EXPECT_THAT(names(u"Local"_s), ElementsAre(u"123.1.png"_s, u"123.kslb"_s));
    EXPECT_THAT(fileNames(KsLabelHelper::localLabels()), ElementsAre(u"123"_s));
    // The path also leaves the list of recently opened labels, which would otherwise point to a
    // deleted file.
    EXPECT_FALSE(KsConfigHelper::nearLabelPathArray().contains(u"Local/12.kslb"_s));
}

TEST_F(LabelLibrary, ACloudLabelWithALocalCopyAsksFirstAndCancellingDoesNothing)
{
    KsConfigHelper::setUserId(u"u1"_s);
    // Label 7 is identical in both places and label 8 differs, because the question put to the
    // user depends on whether the contents match.
    const QString same = label(u"Same"_s, {}, {});
    write(u"Cloud/u1/7.kslb"_s, same);
    write(u"Local/7.kslb"_s, same);
    write(u"Cloud/u1/8.kslb"_s, label(u"Cloud"_s, {}, {}));
    write(u"Local/8.kslb"_s, label(u"Changed here"_s, {}, {}));
    int completions = 0;

    answer = u"取消"_s;
    KsLabelHelper::selectLabel(byFileName(KsLabelHelper::cloudLabels(), u"7"_s), true, [&] { ++completions; });
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].message,
        u"该标签在本地目录下有一份拷贝。\n由于两张标签的内容相同，所以您可以直接打开本地目录下的标签。"_s);
    // Cancelling does not run the completion, so a caller cannot count on being called back after
    // every selection.
    EXPECT_EQ(completions, 0);
    answer = u"直接打开本地标签"_s;
    KsLabelHelper::selectLabel(byFileName(KsLabelHelper::cloudLabels(), u"8"_s), true, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    // Opening the local copy is not a use of the cloud template, so nothing is counted yet.
    EXPECT_THAT(countedTemplates(), IsEmpty());

    answer = u"覆盖本地标签并打开"_s;
    KsLabelHelper::selectLabel(byFileName(KsLabelHelper::cloudLabels(), u"8"_s), true, [&] { ++completions; });
    // Three selections have asked one question each. The last one, for differing contents, offers
    // three buttons.
    ASSERT_EQ(alerts.size(), 3);
    EXPECT_EQ(alerts[2].actions.size(), 3);
    EXPECT_EQ(completions, 2);
    // Overwriting replaces the local text with the cloud's, and only this choice counts template 8
    // as used.
    EXPECT_EQ(read(u"Local/8.kslb"_s), read(u"Cloud/u1/8.kslb"_s));
    EXPECT_THAT(countedTemplates(), ElementsAre(u"8"_s));
    QCoreApplication::processEvents();
    // The path appears twice, once for opening the local label and once for overwriting it. The
    // cancelled selection of label 7 announced nothing.
    EXPECT_THAT(selected, ElementsAre(u"Local/8.kslb"_s, u"Local/8.kslb"_s));
}

TEST_F(LabelLibrary, WithoutAnAccountTheCloudListIsEmptyAndStillAnnounced)
{
    KsConfigHelper::setUserId(QString());
    // This file lies directly in Cloud, outside any user's folder. It would be listed if a missing
    // user id led to reading Cloud itself.
    write(u"Cloud/5.kslb"_s, label(u"Loose"_s, {}, {}));
    int refreshed = 0;
    // The observer is added before the first call to cloudLabels(), since that call is what sets
    // off the announcement.
    QxNotificationCenter::defaultCenter().observe(
        QString(kRefreshCloudLabelNotification), &context, [&](const QVariant &) { ++refreshed; });

    EXPECT_THAT(KsLabelHelper::cloudLabels(), IsEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshed, 1);
}

// Two pictures and a background become <id>.1, .2, .3 in document order; a background without an
// extension is PNG; the data file goes to Data under the template's prefix.
TEST(LabelImport, WritesEmbeddedFilesNumberedInDocumentOrder)
{
    const QByteArray red = png(qRgb(255, 0, 0));
    const QByteArray green = png(qRgb(0, 255, 0), 5);
    // The parts cover several forms: a background without an extension, a data file with a full
    // path, a picture marked jpg, plain text, and a logo whose Base64 has line breaks around and
    // inside it.
    const QString content
        = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Ovrin version=\"1.2\">\n"
          "<background>%1</background>\n<dataFile>/x/prices.csv*****%2</dataFile>\n<Page>\n"
          "<Image><content>jpg*****%3</content></Image>\n<Text><content>hi</content></Text>\n"
          "<Logo><content>png*****\n%4\n</content></Logo>\n</Page>\n</Ovrin>\n"_s.arg(
              QString::fromLatin1(red.toBase64()), QString::fromLatin1(QByteArray("a;b\n1;2\n").toBase64()),
              QString::fromLatin1(green.toBase64()), QString::fromLatin1(red.toBase64().insert(8, "\r\n")));
    const QString folder = Qx::fullDocumentDirePath(u"Local"_s);

    const QString imported = KsLabelHelper::contentFromCloudContent(content, u"T9"_s, folder);

    // The background takes 1, the image 2 and the logo 3. The text "hi" has no asterisks and uses
    // up no number.
    EXPECT_THAT(names(u"Local"_s), ElementsAre(u"T9.1.png"_s, u"T9.2.jpg"_s, u"T9.3.png"_s));
    EXPECT_EQ(read(u"Local/T9.1.png"_s), red);
    // The extension comes from the text in front of the asterisks and not from the bytes: this PNG
    // data is stored as .jpg, unconverted.
    EXPECT_EQ(read(u"Local/T9.2.jpg"_s), green);
    EXPECT_EQ(read(u"Local/T9.3.png"_s), red);
    // Only the last part of /x/prices.csv is kept. With the prefix T9 the file becomes
    // T9*****prices.csv, and the label's dataFile element gets the same name.
    EXPECT_EQ(read(u"Data/T9*****prices.csv"_s), QByteArray("a;b\n1;2\n"));
    EXPECT_TRUE(imported.contains(u"<background>T9.1.png</background>"_s));
    EXPECT_TRUE(imported.contains(u"<dataFile>T9*****prices.csv</dataFile>"_s));
    EXPECT_TRUE(imported.contains(u"<content>T9.2.jpg</content>"_s));
    EXPECT_TRUE(imported.contains(u"<content>T9.3.png</content>"_s));
}

// The label's own upload form, whose Base64 lines end in CR LF, comes back as the same picture.
TEST(LabelImport, TakesBackTheUploadFormThatALabelWrites)
{
    write(u"Local/Src.kslb"_s, label(u"Src"_s, {}, u"Src.1.png"_s));
    write(u"Local/Src.1.png"_s, png(qRgb(1, 2, 3), 40));
    const std::unique_ptr<KsLabel> source = KsLabel::initWithPath(u"Local/Src.kslb"_s);
    ASSERT_TRUE(source);

    const QString imported = KsLabelHelper::contentFromCloudContent(
        source->uploadInfo(), u"Copy"_s, Qx::fullDocumentDirePath(u"Cloud/u2"_s));

    // The source label has no background, so its single picture gets number 1 under the new
    // prefix.
    EXPECT_EQ(read(u"Cloud/u2/Copy.1.png"_s), png(qRgb(1, 2, 3), 40));
    EXPECT_TRUE(imported.contains(u"<content>Copy.1.png</content>"_s));
}

// A label bound to an empty data file travels with it, and comes back bound to an empty file of its own.
TEST(LabelImport, AnEmptyDataFileArrivesAsAnEmptyFile)
{
    write(u"Local/Src.kslb"_s, label(u"Src"_s, {}, {}, u"empty.csv"_s));
    write(u"Data/empty.csv"_s, QByteArray());
    const std::unique_ptr<KsLabel> source = KsLabel::initWithPath(u"Local/Src.kslb"_s);
    ASSERT_TRUE(source);

    const QString imported = KsLabelHelper::contentFromCloudContent(
        source->uploadInfo(), u"Copy"_s, Qx::fullDocumentDirePath(u"Cloud/u2"_s));

    // Existence is checked separately, so that the empty content below is known to belong to a
    // real file.
    EXPECT_TRUE(QFileInfo(Qx::fullDocumentPath(u"Data/Copy*****empty.csv"_s)).isFile());
    EXPECT_EQ(read(u"Data/Copy*****empty.csv"_s), QByteArray());
    EXPECT_TRUE(imported.contains(u"<dataFile>Copy*****empty.csv</dataFile>"_s));
}

TEST(LabelImport, LeavesTextsWithoutUsablePartsAsTheyAre)
{
    const QString plain = label(u"Plain"_s, {}, {});
    const QString picture = u"<Ovrin><Page><Image><content>png*****%1</content></Image></Page></Ovrin>"_s.arg(
        QString::fromLatin1(png(qRgb(0, 0, 0)).toBase64()));
    const QString folder = Qx::fullDocumentDirePath(u"Local"_s);

    // The text comes back character for character, so a label with nothing to unpack is not even
    // reformatted.
    EXPECT_EQ(KsLabelHelper::contentFromCloudContent(plain, u"P"_s, folder), plain);
    EXPECT_EQ(KsLabelHelper::contentFromCloudContent(u"<Ovrin><Page>"_s, u"P"_s, folder), u"<Ovrin><Page>"_s);
    // Names that would leave the folder, and Base64 with a stray character, keep their text.
    for (const QString &templateId : { u"../up"_s, u".."_s, u"a/b"_s })
        EXPECT_TRUE(KsLabelHelper::contentFromCloudContent(picture, templateId, folder).contains(u"png*****"_s));
    // The padding sign stands in the middle of the Base64, where it is not allowed. A lenient
    // decoder would skip it and write a damaged picture.
    const QString bad = u"<Ovrin><background>png*****AA=A</background></Ovrin>"_s;
    EXPECT_TRUE(KsLabelHelper::contentFromCloudContent(bad, u"P"_s, folder).contains(u"AA=A"_s));
    // A label saved by the app names its data file and embeds nothing: the binding stays, and no empty file
    // takes the data file's place.
    const QString bound = u"<Ovrin><dataFile>prices.csv</dataFile><dataSheet>1</dataSheet></Ovrin>"_s;
    EXPECT_TRUE(
        KsLabelHelper::contentFromCloudContent(bound, u"P"_s, folder).contains(u"<dataFile>prices.csv</dataFile>"_s));
    EXPECT_FALSE(QFileInfo::exists(Qx::fullDocumentPath(u"Data/P*****prices.csv"_s)));
    EXPECT_THAT(names(u"Local"_s), IsEmpty());
    // The document folder holds nothing but Local, so the template ids that climb have written
    // nothing next to it either.
    EXPECT_THAT(names(QString()), ElementsAre(u"Local"_s));
}

// The label's name becomes a file name in Send: separators go and a long name is cut to fit, never
// inside a character.
TEST_F(LabelLibrary, SharingWritesTheFileIntoSendUnderANameThatStaysInside)
{
    // Slash, backslash and tab each become an underscore. A name that is empty or only dots falls
    // back to "label", so the result can always be used as a file name.
    const struct
    {
        QString labelName;
        QString fileName;
    } cases[] = {
        { u"Price/Tag\\2"_s, u"Price_Tag_2.png"_s },
        { u".."_s, u"label.png"_s },
        { QString(), u"label.png"_s },
        { u"a\tb"_s, u"a_b.png"_s },
    };
    for (const auto &row : cases)
        EXPECT_EQ(KsLabelHelper::shareFileName(row.labelName, u"png"_s), row.fileName);
    // The 200 characters take 3 bytes each in UTF-8, 600 in all, before the emoji. With 4 bytes
    // needed for .png, at most 83 of them fit into 255 bytes.
    const QString longName = KsLabelHelper::shareFileName(QString(200, QChar(0x6807)) + u"😀"_s, u"png"_s);
    EXPECT_LE(longName.toUtf8().size(), 255);
    EXPECT_TRUE(longName.endsWith(u".png"_s));
    // This replacement character would appear if the cut had split a character's bytes.
    EXPECT_FALSE(longName.contains(QChar(0xFFFD)));

    // The file is called S while the label is called Shelf/Top, so the shared names below show
    // which of the two each form uses.
    write(u"Local/S.kslb"_s, label(u"Shelf/Top"_s, {}, {}));
    answer = u"作为“图片”分享"_s;
    KsLabelHelper::sharedLabel(byFileName(KsLabelHelper::localLabels(), u"S"_s));
    QImage shared;
    // Naming the format makes the load fail unless the file really is a PNG, whatever its
    // extension says.
    ASSERT_TRUE(shared.loadFromData(read(u"Send/Shelf_Top.png"_s), "PNG"));
    EXPECT_FALSE(shared.isNull());
    // Sharing as a picture takes two alerts, and the second one offers two buttons.
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts[1].actions.size(), 2);

    answer = u"作为“标签”分享"_s;
    KsLabelHelper::sharedLabel(byFileName(KsLabelHelper::localLabels(), u"S"_s));
    // Shared as a label, the file keeps its own name S.kslb, and the slash in the label's name
    // stays as it is inside the text.
    EXPECT_TRUE(QString::fromUtf8(read(u"Send/S.kslb"_s)).contains(u"<labelName>Shelf/Top</labelName>"_s));
}
