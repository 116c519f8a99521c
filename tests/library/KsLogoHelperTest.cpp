/*
 * Exercises the logo folder together with its stored catalogue and version, first from the bundled
 * default set and then by syncing with a simulated server. A sync compares versions, fetches what
 * is new or changed, removes files that are not listed and stores the new catalogue, and the tests
 * check the folder, the store and the toasts after each run. The stored version acts as the gate:
 * it advances only when every picture arrived, so a partial failure leads to another attempt. File
 * names on disk come from the logo's address through logoFile(), never from the address itself.
 */
#include "library/services/KsLogoHelper.h"

#include "CloudAssets.h"
#include "base/foundation/FolderList.h"
#include "services/KsConfigHelper.h"

#include <QDir>
#include <QImage>
#include <QSet>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace CloudAssets;
using KsCloudTest::text;
using ::testing::ElementsAre;

namespace {

QString logoPath(const QString &name)
{
    return Qx::fullDocumentPath(u"Logo/"_s + name);
}

void writeLogo(const QString &name, const QByteArray &bytes)
{
    ASSERT_TRUE(Qx::writeToFilePath(bytes, logoPath(name)));
}

QStringList logoFolder()
{
    // When no list comes back, the result is an empty list. Sorting makes it comparable with the
    // expected lists, which are sorted too.
    QStringList names = Qx::arrayWithDirePath(u"Logo"_s).value_or(QStringList());
    names.sort();
    return names;
}

QVariantMap entry(const QString &group, const QString &url, const QString &version)
{
    // Group A/B with address a.png and version 1 gives the key A/B*****a.png*****0 with the value
    // 1.
    return { { group + u"*****"_s + url + u"*****0"_s, version } };
}

// The default logos, as the app's start-up finds them.
class DefaultLogos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LibraryFiles::forgetFontsAndLogos();
        ASSERT_TRUE(Qx::createDire(u"Logo"_s));
        ASSERT_TRUE(Qx::createDire(u"TempUnzip"_s));
    }
};

TEST_F(DefaultLogos, FillAFolderWithoutPicturesAndStoreTheirCatalogue)
{
    // The folder is not empty, but it holds no picture, and that is what counts for filling it.
    writeLogo(u"notes.txt"_s, "not a picture");
    // An earlier version and catalogue are in the store, so the test shows that both are replaced
    // along with the files.
    KsConfigHelper::setLogoVersion(u"old"_s, { entry(u"A/B"_s, u"a.png"_s, u"1"_s) });

    KsLogoHelper::createDefaultLogos();

    const QVariantList catalogue = KsConfigHelper::logoArray();
    // A lower bound only, so the bundled set can grow without a change here.
    ASSERT_GE(catalogue.size(), 100);
    EXPECT_NE(KsConfigHelper::logoVersion(), u"old"_s);
    QSet<QString> groups;
    QSet<QString> files;
    for (const QVariant &item : catalogue) {
        const QVariantMap map = item.toMap();
        ASSERT_EQ(map.size(), 1);
        // The key has to split into exactly group, address and a last part, so neither group nor
        // address may contain the five asterisks.
        const QStringList parts = map.firstKey().split(u"*****"_s);
        ASSERT_EQ(parts.size(), 3) << map.firstKey().toStdString();
        groups.insert(parts[0]);
        EXPECT_EQ(parts[2], u"0"_s);
        // Each listed logo's picture is where the logo screens look for it, and it is drawn.
        const QImage image(logoPath(logoFile(parts[1])));
        ASSERT_FALSE(image.isNull()) << parts[1].toStdString();
        EXPECT_TRUE(image.hasAlphaChannel());
        // An alpha channel alone could still be fully opaque, so the corner pixel is required to
        // be transparent.
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
        files.insert(logoFile(parts[1]));
    }
    // Equal sizes mean that no two entries share a picture file, since the set would have merged
    // them.
    EXPECT_EQ(files.size(), catalogue.size());
    // Groups and subgroups, as the logo screens show them.
    EXPECT_EQ(groups,
        QSet<QString>({ u"护理标识/水洗"_s, u"护理标识/漂白"_s, u"护理标识/干燥"_s, u"护理标识/熨烫"_s,
            u"护理标识/干洗"_s, u"搬运标识/包装搬运"_s, u"搬运标识/储存条件"_s, u"警示标识/危险警告"_s,
            u"警示标识/禁止"_s, u"警示标识/个人防护"_s, u"警示标识/安全信息"_s, u"回收标识/回收"_s,
            u"回收标识/废弃处理"_s, u"食品标识/过敏原"_s, u"食品标识/加热储存"_s }));
    // The folder must hold exactly the listed pictures and the text file that was there before:
    // nothing extra is unpacked and nothing is removed.
    QStringList expected(files.cbegin(), files.cend());
    expected.append(u"notes.txt"_s);
    expected.sort();
    EXPECT_EQ(logoFolder(), expected);
    EXPECT_TRUE(QDir(Qx::fullDocumentPath(u"TempUnzip"_s)).isEmpty());
}

TEST_F(DefaultLogos, LeaveAFolderWithAPictureAlone)
{
    // The upper-case extension checks that a picture is recognised whatever its case. Otherwise
    // this folder would count as having none and be filled.
    writeLogo(u"MINE.PNG"_s, picture(1));
    KsConfigHelper::setLogoVersion(u"7"_s, { entry(u"A/B"_s, u"mine.png"_s, u"1"_s) });

    KsLogoHelper::createDefaultLogos();

    EXPECT_THAT(logoFolder(), ElementsAre(u"MINE.PNG"_s));
    EXPECT_EQ(KsConfigHelper::logoVersion(), u"7"_s);
}

TEST(LogoFileName, IsTheDigestOfTheAddressWithoutItsExtension)
{
    // Digests worked out with md5sum.
    EXPECT_EQ(KsLogoHelper::logoFileName(u"logo/a/b.PNG"_s), u"F6A51534492D83AB374C07B68589648F.PNG"_s);
    // The dot belongs to the folder part, so this address has no extension and the name ends with
    // the digest.
    EXPECT_EQ(KsLogoHelper::logoFileName(u"logo.d/b"_s), u"1E507DD3475CA3325BE3C0117CA6AB5F"_s);
}

class LogoSync : public Server
{
protected:
    KsCloudSimAssets &assets() { return sim.assets(); }

    void addLogo(const QString &url, const QString &version, const std::optional<QByteArray> &bytes)
    {
        // Passing std::nullopt as bytes lists the logo without giving the server a picture for it,
        // so a test can leave it missing or add the file separately.
        assets().addLogo({ u"G/S"_s, url, version, 0 }, bytes);
    }

    // One sync; false when its completion did not run exactly once.
    bool sync()
    {
        int completions = 0;
        bool done = false;
        KsLogoHelper::loadLogos([&] {
            ++completions;
            done = true;
        });
        // The count is compared after settling, so a second completion during that time is caught
        // as well.
        return settle([&] { return done; }) && completions == 1;
    }
};

TEST_F(LogoSync, FetchesNewAndChangedPicturesAndDeletesUnlistedFiles)
{
    // The store and the folder agree at version 1 before the sync. Each picture number differs, so
    // the contents checked later tell which copy is on disk.
    KsConfigHelper::setLogoVersion(u"1"_s,
        { entry(u"G/S"_s, u"logo/same.png"_s, u"1"_s), entry(u"G/S"_s, u"logo/changed.png"_s, u"1"_s),
            entry(u"G/S"_s, u"logo/dropped.png"_s, u"1"_s) });
    writeLogo(logoFile(u"logo/same.png"_s), picture(10));
    writeLogo(logoFile(u"logo/changed.png"_s), picture(20));
    writeLogo(logoFile(u"logo/dropped.png"_s), picture(30));
    writeLogo(u"notes.txt"_s, "x");
    assets().setLogoVersion(u"2"_s);
    // The server's bytes differ from the local ones although the version is still 1. Keeping
    // picture(10) proves that the version decides, not the content.
    addLogo(u"logo/same.png"_s, u"1"_s, picture(11));
    addLogo(u"logo/changed.png"_s, u"2"_s, picture(21));
    // An address that climbs still names a file inside the logo folder; the request goes where the URL leads.
    addLogo(u"../up/new.png"_s, u"1"_s, std::nullopt);
    sim.addFile(u"up/new.png"_s, picture(40));
    // An entry without an address has nothing to fetch. It is left out of the stored catalogue and
    // is not counted as a failure.
    addLogo(QString(), u"1"_s, std::nullopt);

    ASSERT_TRUE(sync());

    EXPECT_THAT(assets().lastLogoLoginWords(), ElementsAre(u"Label"_s, u"KaTong"_s, u"DongHua"_s));
    QStringList expected { logoFile(u"logo/same.png"_s), logoFile(u"logo/changed.png"_s),
        logoFile(u"../up/new.png"_s) };
    expected.sort();
    // Both dropped.png and notes.txt are gone: unlike the default set, a sync clears out whatever
    // the server does not list.
    EXPECT_EQ(logoFolder(), expected);
    EXPECT_EQ(contents(logoPath(logoFile(u"logo/same.png"_s))), picture(10));
    EXPECT_EQ(contents(logoPath(logoFile(u"logo/changed.png"_s))), picture(21));
    EXPECT_EQ(contents(logoPath(logoFile(u"../up/new.png"_s))), picture(40));
    EXPECT_EQ(requestsTo(u"logo/same.png"_s), 0);
    // Two pictures count, the changed one and the new one; the unchanged one was not requested.
    EXPECT_THAT(toasts(), ElementsAre(counted(u"成功同步到 %d 张新Logo"_s, 2)));
    EXPECT_EQ(KsConfigHelper::logoVersion(), u"2"_s);
    // The stored catalogue follows the server's order, and the changed logo now carries version 2.
    EXPECT_EQ(KsConfigHelper::logoArray(),
        QVariantList({ entry(u"G/S"_s, u"logo/same.png"_s, u"1"_s), entry(u"G/S"_s, u"logo/changed.png"_s, u"2"_s),
            entry(u"G/S"_s, u"../up/new.png"_s, u"1"_s) }));
}

TEST_F(LogoSync, AFailedPictureIsNotRecordedAndIsFetchedAgainNextTime)
{
    KsConfigHelper::setLogoVersion(u"1"_s, { entry(u"G/S"_s, u"logo/changed.png"_s, u"1"_s) });
    writeLogo(logoFile(u"logo/changed.png"_s), picture(20));
    assets().setLogoVersion(u"2"_s);
    addLogo(u"logo/changed.png"_s, u"2"_s, picture(21));
    // This logo is listed but has no picture, so it fails alongside the changed one, for a
    // different reason.
    addLogo(u"logo/new.png"_s, u"1"_s, std::nullopt);
    failNextDownload(u"logo/changed.png"_s, KsCloudSim::Fault::HtmlError);

    ASSERT_TRUE(sync());

    EXPECT_EQ(toasts().last(), counted(u"%d 张Logo同步失败，请稍后再试！"_s, 2));
    // Staying at 1 is what makes the retry work: had version 2 been stored, the next sync would
    // see equal versions and fetch nothing.
    EXPECT_EQ(KsConfigHelper::logoVersion(), u"1"_s);
    // The changed logo keeps its picture and its earlier entry; the new one is not listed without a picture.
    EXPECT_EQ(KsConfigHelper::logoArray(), QVariantList({ entry(u"G/S"_s, u"logo/changed.png"_s, u"1"_s) }));
    EXPECT_THAT(logoFolder(), ElementsAre(logoFile(u"logo/changed.png"_s)));
    EXPECT_EQ(contents(logoPath(logoFile(u"logo/changed.png"_s))), picture(20));

    // The missing picture now exists and the fault on the other one is spent, so the second sync
    // can fetch both.
    sim.addFile(u"logo/new.png"_s, picture(50));
    clearToasts();
    ASSERT_TRUE(sync());

    EXPECT_THAT(toasts(), ElementsAre(counted(u"成功同步到 %d 张新Logo"_s, 2)));
    EXPECT_EQ(KsConfigHelper::logoVersion(), u"2"_s);
    EXPECT_EQ(contents(logoPath(logoFile(u"logo/changed.png"_s))), picture(21));
    EXPECT_EQ(contents(logoPath(logoFile(u"logo/new.png"_s))), picture(50));
}

TEST_F(LogoSync, PictureFaultsAreFailures)
{
    const std::pair<const char *, KsCloudSim::Fault> cases[] = {
        { "time-out", KsCloudSim::Fault::Silence },
        { "cut body", KsCloudSim::Fault::CutBody },
        { "HTML page", KsCloudSim::Fault::HtmlError },
    };
    // The version is set once for all cases. A failed sync does not store it, so each following
    // pass tries the same logo again.
    assets().setLogoVersion(u"2"_s);
    addLogo(u"logo/a.png"_s, u"1"_s, picture(1));
    for (const auto &[what, fault] : cases) {
        SCOPED_TRACE(what);
        clearToasts();
        failNextDownload(u"logo/a.png"_s, fault);
        ASSERT_TRUE(sync());
        ASSERT_FALSE(toasts().isEmpty());
        EXPECT_EQ(toasts().last(), counted(u"%d 张Logo同步失败，请稍后再试！"_s, 1));
        EXPECT_TRUE(logoFolder().isEmpty());
        EXPECT_TRUE(KsConfigHelper::logoArray().isEmpty());
    }
    // A server's page that is no picture is not kept as one.
    sim.addFile(u"logo/a.png"_s, "<html>not found</html>");
    clearToasts();
    ASSERT_TRUE(sync());
    ASSERT_FALSE(toasts().isEmpty());
    EXPECT_EQ(toasts().last(), counted(u"%d 张Logo同步失败，请稍后再试！"_s, 1));
    EXPECT_TRUE(logoFolder().isEmpty());
}

TEST_F(LogoSync, TheStoredVersionTouchesNothing)
{
    // The stored catalogue is empty while the server lists a logo, and an unlisted file lies in
    // the folder. Both would cause work if equal versions did not end the sync first.
    KsConfigHelper::setLogoVersion(u"5"_s, {});
    writeLogo(u"notes.txt"_s, "x");
    assets().setLogoVersion(u"5"_s);
    addLogo(u"logo/a.png"_s, u"1"_s, picture(1));

    ASSERT_TRUE(sync());

    EXPECT_TRUE(toasts().isEmpty());
    EXPECT_THAT(logoFolder(), ElementsAre(u"notes.txt"_s));
    EXPECT_EQ(requestsTo(u"logo/a.png"_s), 0);
}

TEST_F(LogoSync, ANewVersionWithNothingToFetchIsStoredQuietly)
{
    KsConfigHelper::setLogoVersion(u"1"_s, { entry(u"G/S"_s, u"logo/a.png"_s, u"1"_s) });
    writeLogo(logoFile(u"logo/a.png"_s), picture(1));
    assets().setLogoVersion(u"2"_s);
    // The logo's own version is unchanged and its file is present, so there is nothing to download
    // although the catalogue's version moved from 1 to 2.
    addLogo(u"logo/a.png"_s, u"1"_s, picture(2));

    ASSERT_TRUE(sync());

    EXPECT_TRUE(toasts().isEmpty());
    // The version is stored even without a download, so the next sync can stop at the version
    // comparison.
    EXPECT_EQ(KsConfigHelper::logoVersion(), u"2"_s);
}

TEST_F(LogoSync, ACatalogueThatFailsChangesNothingAndSaysSo)
{
    const std::pair<const char *, KsCloudSim::Fault> cases[] = {
        { "time-out", KsCloudSim::Fault::Silence },
        { "cut body", KsCloudSim::Fault::CutBody },
        { "HTML page", KsCloudSim::Fault::HtmlError },
        { "wrong types", KsCloudSim::Fault::WrongTypes },
        { "not an object", KsCloudSim::Fault::NotAnObject },
    };
    KsConfigHelper::setLogoVersion(u"1"_s, { entry(u"G/S"_s, u"logo/kept.png"_s, u"1"_s) });
    writeLogo(logoFile(u"logo/kept.png"_s), picture(1));
    assets().setLogoVersion(u"2"_s);
    // A new logo is on offer in each pass, so the zero requests counted at the end show that no
    // failed catalogue was acted on.
    addLogo(u"logo/a.png"_s, u"1"_s, picture(2));
    for (const auto &[what, fault] : cases) {
        SCOPED_TRACE(what);
        clearToasts();
        failNext(u"GET"_s, u"logo"_s, fault);
        ASSERT_TRUE(sync());
        EXPECT_EQ(toasts().last(), text(u"获取Logo列表失败！"_s));
        EXPECT_EQ(KsConfigHelper::logoVersion(), u"1"_s);
        // The kept logo is not in the server's list. A failed reply treated as an empty catalogue
        // would have deleted its file.
        EXPECT_THAT(logoFolder(), ElementsAre(logoFile(u"logo/kept.png"_s)));
    }
    EXPECT_EQ(requestsTo(u"logo/a.png"_s), 0);
}

} // namespace
