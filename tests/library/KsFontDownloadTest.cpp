/*
 * Drives the font catalogue and single font downloads against a simulated cloud server, then
 * checks the stored configuration, the files on disk and the toasts. Each fixture starts one
 * operation and pumps events through settle() until it ends. Ending is separate from succeeding,
 * so a failed request must also complete, and the tests read the outcome afterwards. Assets,
 * routes and faults have to be set on sim before the operation starts. The plain FontGroups test
 * needs no server, because it works on a local list.
 */
#include "CloudAssets.h"
#include "library/services/KsFontHelper.h"
#include "services/KsConfigHelper.h"

#include <QDir>
#include <QFileInfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace CloudAssets;
using KsCloudTest::text;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

QVariantMap font(const QString &name, const QString &version)
{
    return { { name, version } };
}

QVariantMap group(const QString &name, const QVariantList &fonts)
{
    // With font() this builds the stored shape: a list of one-pair maps from group name to fonts,
    // where each font is again a one-pair map from name to version.
    return { { name, fonts } };
}

QString installed(const QString &fontName)
{
    return Qx::fullDocumentPath(u"Font/"_s + fontName + u".ttf"_s);
}

class FontCatalogue : public Server
{
protected:
    // True only when the callback ran exactly once by the time things settled. A second call
    // raises completions to 2 and fails the test just as a missing call does.
    bool load()
    {
        int completions = 0;
        bool done = false;
        KsFontHelper::loadFonts([&] {
            ++completions;
            done = true;
        });
        return settle([&] { return done; }) && completions == 1;
    }
};

TEST_F(FontCatalogue, GroupsTheFontsInTheServersOrderLeavingOutNamesThatAreNoFileNames)
{
    KsCloudSimAssets &assets = sim.assets();
    assets.addFont({ u"中文字体"_s, u"宋体"_s, u"1"_s });
    assets.addFont({ u"英文字体"_s, u"Serif"_s, u"2"_s });
    assets.addFont({ u"中文字体"_s, u"楷体"_s, u"3"_s });
    // These two names contain path separators. They must drop out of the catalogue without a toast
    // and without disturbing the valid fonts beside them.
    assets.addFont({ u"中文字体"_s, u"../x"_s, u"1"_s });
    assets.addFont({ u"英文字体"_s, u"a/b"_s, u"1"_s });

    ASSERT_TRUE(load());

    // Groups stand in the order in which they were first met. 楷体 arrives after the other group has
    // started, yet it joins 宋体 in the first group.
    EXPECT_EQ(KsConfigHelper::fontArray(),
        QVariantList({ group(u"中文字体"_s, { font(u"宋体"_s, u"1"_s), font(u"楷体"_s, u"3"_s) }),
            group(u"英文字体"_s, { font(u"Serif"_s, u"2"_s) }) }));
    ASSERT_EQ(requestsTo(u"font"_s), 1);
    EXPECT_EQ(sim.requests().first().query.queryItemValue(u"loginID"_s), u"Label"_s);
    EXPECT_TRUE(toasts().isEmpty());
}

TEST_F(FontCatalogue, AReplyWithoutItemsEmptiesIt)
{
    // The store starts with one group, so an empty array afterwards proves that the reply replaced
    // it.
    KsConfigHelper::setFontArray({ group(u"G"_s, { font(u"a"_s, u"1"_s) }) });
    sim.addRoute(u"GET"_s, u"font"_s, [](const KsCloudRequest &) { return KsCloudReply::envelope(0, QJsonObject()); });

    ASSERT_TRUE(load());

    EXPECT_TRUE(KsConfigHelper::fontArray().isEmpty());
}

TEST_F(FontCatalogue, AFailedReplyKeepsTheStoredOneAndSaysSo)
{
    const std::pair<const char *, KsCloudSim::Fault> cases[] = {
        { "time-out", KsCloudSim::Fault::Silence },
        { "cut body", KsCloudSim::Fault::CutBody },
        { "HTML page", KsCloudSim::Fault::HtmlError },
        { "wrong types", KsCloudSim::Fault::WrongTypes },
        { "not an object", KsCloudSim::Fault::NotAnObject },
    };
    const QVariantList stored { group(u"G"_s, { font(u"a"_s, u"1"_s) }) };
    KsConfigHelper::setFontArray(stored);
    // The server offers a different group from the stored one, so any part of a damaged reply that
    // got through would show in the comparison.
    sim.assets().addFont({ u"H"_s, u"b"_s, u"1"_s });
    for (const auto &[what, fault] : cases) {
        SCOPED_TRACE(what);
        clearToasts();
        sim.setFault(u"GET"_s, u"font"_s, fault);
        // load() must succeed here too: a failed request still owes its caller one completion.
        ASSERT_TRUE(load());
        EXPECT_THAT(toasts(), Contains(text(u"获取字体列表失败！"_s)));
        EXPECT_EQ(KsConfigHelper::fontArray(), stored);
    }
}

TEST(FontGroups, AGroupMetAgainTakesItsFontsAtItsFirstPlace)
{
    QVariantList array;
    KsFontHelper::addFontName(u"a"_s, u"1"_s, u"G"_s, array);
    KsFontHelper::addFontName(u"b"_s, u"1"_s, u"H"_s, array);
    KsFontHelper::addFontName(u"c"_s, u"2"_s, u"G"_s, array);
    // Font a is already in G with version 1. It is appended again with version 3 rather than
    // updated, so G ends up with three entries.
    KsFontHelper::addFontName(u"a"_s, u"3"_s, u"G"_s, array);

    EXPECT_EQ(array,
        QVariantList({ group(u"G"_s, { font(u"a"_s, u"1"_s), font(u"c"_s, u"2"_s), font(u"a"_s, u"3"_s) }),
            group(u"H"_s, { font(u"b"_s, u"1"_s) }) }));
}

class FontDownload : public Server
{
protected:
    const QByteArray face = "a font file's bytes";

    // Downloads the font; false when the download did not end.
    bool download(const QString &fontName)
    {
        KsFontHelper::downloadFontWithName(fontName, u"7"_s, u"中文字体"_s);
        // The progress entry must exist as soon as the call returns, before events are processed.
        // Its later disappearance is the sign that the download ended, so without this check a
        // download that never started would look finished.
        if (KsFontHelper::downloadFontDt().value(fontName) != QVariantList({ 0, 10 }))
            return false;
        // An empty map means ended, whether the font was installed or not. The failure test relies
        // on that and gets true for each of its cases.
        return settle([] { return KsFontHelper::downloadFontDt().isEmpty(); });
    }
};

TEST_F(FontDownload, InstallsTheFontAsAFileAndRecordsIt)
{
    sim.assets().addFont({ u"中文字体"_s, u"思源黑体"_s, u"7"_s }, zipArchive({ { "思源黑体.ttf", face } }));

    ASSERT_TRUE(download(u"思源黑体"_s));

    EXPECT_TRUE(QFileInfo(installed(u"思源黑体"_s)).isFile());
    EXPECT_EQ(contents(installed(u"思源黑体"_s)), face);
    // The record joins version and group with five asterisks, so version 7 in 中文字体 becomes
    // 7*****中文字体.
    EXPECT_EQ(KsConfigHelper::fontDictionary().value(u"思源黑体"_s), u"7*****中文字体"_s);
    EXPECT_TRUE(QDir(Qx::fullDocumentPath(u"TempUnzip"_s)).isEmpty());
    EXPECT_TRUE(toasts().isEmpty());
}

TEST_F(FontDownload, AFailureRecordsNothingAndSaysWhy)
{
    enum class Archive { Climbing, WithoutTheFont, NotAZip, Good, None };
    struct Case
    {
        const char *what;
        Archive archive;
        KsCloudSim::Fault fault = KsCloudSim::Fault::None;
        bool folderInTheWay = false;
        QString message; // empty: the request's own
    };
    const Case cases[] = {
        { "entries that climb", Archive::Climbing, KsCloudSim::Fault::None, false, text(u"解压字体文件失败！"_s) },
        { "no font in it", Archive::WithoutTheFont, KsCloudSim::Fault::None, false, text(u"解压字体文件失败！"_s) },
        { "not an archive", Archive::NotAZip, KsCloudSim::Fault::None, false, text(u"解压字体文件失败！"_s) },
        { "a folder where the font goes", Archive::Good, KsCloudSim::Fault::None, true, text(u"安装字体文件失败！"_s) },
        { "no archive", Archive::None, KsCloudSim::Fault::None, false, {} },
        { "time-out", Archive::Good, KsCloudSim::Fault::Silence, false, {} },
        { "cut body", Archive::Good, KsCloudSim::Fault::CutBody, false, {} },
        { "HTML page", Archive::Good, KsCloudSim::Fault::HtmlError, false, {} },
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clearToasts();
        // Each case gets its own font name, 楷体1 to 楷体8, so files, records and faults of one case
        // cannot affect the next.
        const QString name = u"楷体%1"_s.arg(++n);
        const QByteArray member = (name + u".ttf"_s).toUtf8();
        const QString path = u"font/"_s + name + u".zip"_s;
        switch (c.archive) {
        case Archive::Climbing:
            // The wanted font is in this archive as well, next to the climbing entry. The expected
            // failure therefore means that the archive is refused as a whole, not merely stripped
            // of the bad entry.
            sim.addFile(path, zipArchive({ { "../../Escaped.ttf", face }, { member, face } }));
            break;
        case Archive::WithoutTheFont:
            sim.addFile(path, zipArchive({ { "other.ttf", face } }));
            break;
        case Archive::NotAZip:
            sim.addFile(path, "PK but no zip");
            break;
        case Archive::Good:
            sim.addFile(path, zipArchive({ { member, face } }));
            break;
        case Archive::None:
            // No file is added, so the server has nothing to send for this path.
            break;
        }
        sim.setFault(u"GET"_s, path, c.fault);
        if (c.folderInTheWay) {
            // Writing a file below the font's own path turns 楷体4.ttf into a folder. The archive
            // unpacks, but the font cannot take its place, which gives the install message instead
            // of the unpack one.
            ASSERT_TRUE(Qx::writeToFilePath(QByteArray("x"), installed(name) + u"/inside"_s));
        }

        ASSERT_TRUE(download(name));

        EXPECT_FALSE(KsConfigHelper::fontDictionary().contains(name));
        // This asks for a file rather than for mere existence, because the case with the folder in
        // the way leaves that folder at the same path.
        EXPECT_FALSE(QFileInfo(installed(name)).isFile());
        // The climbing entry is looked for at two levels, in the document folder and in the app's
        // home.
        EXPECT_FALSE(QFileInfo::exists(Qx::fullDocumentPath(u"Escaped.ttf"_s)));
        EXPECT_FALSE(QFileInfo::exists(KsTest::appHome() + u"/Escaped.ttf"_s));
        ASSERT_FALSE(toasts().isEmpty());
        // Some kind of toast is required in each case, but its text is compared only where the
        // case names one.
        if (!c.message.isEmpty()) {
            EXPECT_EQ(toasts().last(), c.message);
        }
    }
}

TEST_F(FontDownload, ANameThatIsNoFileNameIsNotFetched)
{
    KsFontHelper::downloadFontWithName(u"../x"_s, u"1"_s, u"G"_s);
    KsFontHelper::downloadFontWithName(u"a/b"_s, u"1"_s, u"G"_s);

    EXPECT_TRUE(KsFontHelper::downloadFontDt().isEmpty());
    // One round of events lets a request that was merely queued reach the simulator, so the empty
    // request list means that none was made.
    QCoreApplication::processEvents();
    EXPECT_TRUE(sim.requests().isEmpty());
}

} // namespace
