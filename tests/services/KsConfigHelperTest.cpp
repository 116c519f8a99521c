/*
 * Checks the configuration store against the property list it keeps on disk. Tests call the
 * helper's static functions and then read config.plist on their own, so that a value held in
 * memory cannot pass for a stored one. Some lay down a file first, which must happen before the
 * first call because the store reads it once per process. Permissions and the inode show how and
 * whether the file was written.
 */
#include "services/KsConfigHelper.h"

#include "base/foundation/FilePath.h"
#include "base/foundation/PropertyList.h"
#include "support/KsTest.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

// The store reads its file once per process, so each test starts from a file it lays down itself before the
// first call; ctest runs every test in a process of its own.
class ConfigStore : public ::testing::Test
{
protected:
    static QString configPath() { return Qx::fullDocumentPath(u"config.plist"_s); }

    void SetUp() override
    {
        ASSERT_FALSE(QFile::exists(configPath())) << "each test needs a process of its own, as ctest gives it";
    }

    // What another program reading config.plist would find.
    static QVariantMap stored()
    {
        // A file that is missing or is not a property list gives an empty map, so a comparison
        // with expected values fails instead of the helper crashing.
        QFile file(configPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return Qx::propertyListValue(file.readAll()).value_or(QVariant()).toMap();
    }

    // The file's text without the white space between its tags.
    static std::string storedText()
    {
        QFile file(configPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Removing line breaks and tabs puts each key directly beside its value, so a test can
        // look for the pair as one piece of text.
        return QString::fromUtf8(file.readAll()).remove(u'\n').remove(u'\t').toStdString();
    }

    // The file as an earlier run left it, world-readable as files used to be.
    static void layDown(const QVariantMap &values)
    {
        // The documents folder may not exist yet, as no call to the store has been made at this
        // point.
        ASSERT_TRUE(QDir().mkpath(Qx::documentPath()));
        QFile file(configPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Qx::propertyListData(values).value());
        file.close();
        // The mode is set explicitly because the umask could otherwise leave a narrower one, and
        // then the tests could not tell that the store tightened it.
        ASSERT_EQ(::chmod(QFile::encodeName(configPath()).constData(), 0644), 0);
    }

    static struct stat fileStatus()
    {
        // Zeroed first, so that a failed call reads as mode 0 and inode 0 and not as random
        // memory.
        struct stat status = {};
        ::stat(QFile::encodeName(configPath()).constData(), &status);
        return status;
    }

    static unsigned mode() { return fileStatus().st_mode & 0777; }
    // Every write replaces the file, so an unchanged inode means it was not written.
    static ino_t inode() { return fileStatus().st_ino; }

    static QxPrinter printer(const QString &name, const QString &UUID)
    {
        // All printers carry the same moment, so a test that expects an order gets nothing from
        // this date to sort by.
        return QxPrinter::printerWithName(name, UUID, QDateTime(QDate(2024, 3, 1), QTime(9, 30), Qt::UTC));
    }

    static QStringList names(const QList<QxPrinter> &printers)
    {
        QStringList found;
        for (const QxPrinter &entry : printers)
            found.append(entry.name());
        return found;
    }
};

TEST_F(ConfigStore, FirstReadsStoreTheDefaultsOfTheirKeysOnly)
{
    EXPECT_EQ(KsConfigHelper::loginId(), u""_s);
    EXPECT_TRUE(KsConfigHelper::lastLoginName().isNull());
    EXPECT_EQ(KsConfigHelper::loginType(), 0);
    EXPECT_FALSE(KsConfigHelper::hasManagePassword());
    EXPECT_TRUE(KsConfigHelper::isShowLabelGroups());
    EXPECT_TRUE(KsConfigHelper::needAlertVersion());
    EXPECT_EQ(KsConfigHelper::factoryFlag(), 0);
    EXPECT_TRUE(KsConfigHelper::nearLabelPathArray().isEmpty());

    // The whole map is compared, so an extra key would fail too. Reading lastLoginName, loginType
    // and hasManagePassword returns a default without storing it, whereas the five keys here are
    // written by their first read.
    const QVariantMap expected {
        { u"loginId"_s, u""_s },
        { u"isShowLabelGroups"_s, true },
        { u"needAlertVersion"_s, u"yes"_s },
        { u"factoryFlag"_s, qlonglong(0) },
        { u"nearLabelPathArray"_s, QVariantList {} },
    };
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(mode(), 0600u);
}

TEST_F(ConfigStore, TheFileIsReadableByItsOwnerOnly)
{
    layDown({ { u"loginId"_s, u"L-7f3a"_s }, { u"userId"_s, u"U1"_s } });

    EXPECT_EQ(KsConfigHelper::loginId(), u"L-7f3a"_s);
    // Reading alone narrows the file from 0644 to 0600; no setter has been called yet.
    EXPECT_EQ(mode(), 0600u);

    KsConfigHelper::setLoginId(u"L-9c1d"_s);
    EXPECT_EQ(mode(), 0600u);
    EXPECT_EQ(stored().value(u"loginId"_s), u"L-9c1d"_s);
    // A write replaces the whole file, so keys that the setter does not touch must be carried
    // over.
    EXPECT_EQ(stored().value(u"userId"_s), u"U1"_s);
}

TEST_F(ConfigStore, ValuesAreStoredInTheirFileForms)
{
    KsConfigHelper::setLoginType(2);
    KsConfigHelper::setHasManagePassword(true);
    KsConfigHelper::setIsShowLabelGroups(false);
    KsConfigHelper::setUserFlag(5);
    KsConfigHelper::shipAlertVersion();
    KsConfigHelper::setLastLoginName(QString());

    // The raw text is checked because the forms differ from key to key: loginType is a number kept
    // as a string, userFlag a real integer, and one switch is yes or no while another is a
    // boolean.
    const std::string text = storedText();
    EXPECT_THAT(text, ::testing::HasSubstr("<key>loginType</key><string>2</string>"));
    EXPECT_THAT(text, ::testing::HasSubstr("<key>hasManagePassword</key><string>yes</string>"));
    EXPECT_THAT(text, ::testing::HasSubstr("<key>isShowLabelGroups</key><false/>"));
    EXPECT_THAT(text, ::testing::HasSubstr("<key>userFlag</key><integer>5</integer>"));
    EXPECT_THAT(text, ::testing::HasSubstr("<key>needAlertVersion</key><string>no</string>"));
    EXPECT_EQ(KsConfigHelper::loginType(), 2);
    EXPECT_TRUE(KsConfigHelper::hasManagePassword());
    EXPECT_FALSE(KsConfigHelper::needAlertVersion());
    // A null text is stored as the empty text.
    EXPECT_EQ(stored().value(u"lastLoginName"_s), u""_s);
    // Before anything is stored this name reads as null, so null and empty stay distinguishable.
    EXPECT_FALSE(KsConfigHelper::lastLoginName().isNull());
}

TEST_F(ConfigStore, TextsWrittenByOtherVersionsAreReadLeniently)
{
    // These forms differ from those the store writes itself: spaces around a number, a signed
    // number with leading zeros where yes is usual, and a capital letter in No.
    layDown(
        { { u"loginType"_s, u" 6 "_s }, { u"hasManagePassword"_s, u"+001"_s }, { u"needAlertVersion"_s, u"No"_s } });

    EXPECT_EQ(KsConfigHelper::loginType(), 6);
    EXPECT_TRUE(KsConfigHelper::hasManagePassword());
    EXPECT_FALSE(KsConfigHelper::needAlertVersion());
}

TEST_F(ConfigStore, AccountKeysBeginWithTheUserElseTheCompany)
{
    struct Case
    {
        QString userId;
        QString factoryId;
        QString prefix;
    };
    const Case cases[] = {
        { u"U1"_s, u"C1"_s, u"U1"_s },
        { u""_s, u"C1"_s, u"C1"_s },
        { u""_s, u""_s, u""_s },
    };
    for (const Case &c : cases) {
        // The sign-in data spells its keys userID and factoryID, while the file uses userId and
        // factoryId.
        KsConfigHelper::setLoginInfo({ { u"userID"_s, c.userId }, { u"factoryID"_s, c.factoryId } });
        const QString userVersion = u"v-"_s + c.prefix;
        const QString templateVersion = u"t-"_s + c.prefix;
        KsConfigHelper::setUserVersion(userVersion, { KsUser::userWithUserId(u"u"_s, u"n"_s, {}, 0, false) });
        // An empty list still has to create its key, which the check on the template array relies
        // on.
        KsConfigHelper::setTemplateVersion(templateVersion, {});

        const QVariantMap file = stored();
        EXPECT_EQ(file.value(c.prefix + u"_userVersion"_s), userVersion);
        EXPECT_EQ(file.value(c.prefix + u"_userArray"_s).toList().size(), 1);
        EXPECT_EQ(file.value(c.prefix + u"_templateVersion"_s), templateVersion);
        EXPECT_TRUE(file.contains(c.prefix + u"_templateArray"_s));
        // With no user, the company's id is returned as the user id: for an empty user and C1 this
        // gives C1. With neither, the prefix is empty and the keys begin with the underscore.
        EXPECT_EQ(KsConfigHelper::userId(), c.prefix);
    }
}

TEST_F(ConfigStore, CataloguesFollowTheSignedInAccount)
{
    const QList<KsTemplate> first { KsTemplate::templateWithTemplateId(u"T1"_s, u"Box"_s, u"3"_s, u"0"_s) };
    const QList<KsTemplate> second { KsTemplate::templateWithTemplateId(u"T9"_s, u"Crate"_s, u"1"_s, u"2"_s) };

    KsConfigHelper::setLoginInfo({ { u"factoryID"_s, u"C1"_s }, { u"userID"_s, u"U1"_s } });
    KsConfigHelper::setTemplateVersion(u"7"_s, first);
    ASSERT_EQ(KsConfigHelper::templateArray(), first);

    KsConfigHelper::setLoginInfo({ { u"factoryID"_s, u"C2"_s }, { u"userID"_s, u"U2"_s } });
    // The second account has stored nothing, so the first one's templates must not show through.
    // The list set next goes under U2, which is why U1 finds its own list and version 7 again
    // below.
    EXPECT_TRUE(KsConfigHelper::templateArray().isEmpty());
    EXPECT_TRUE(KsConfigHelper::templateVersion().isNull());
    KsConfigHelper::setTemplateArray(second);

    KsConfigHelper::setLoginInfo({ { u"factoryID"_s, u"C1"_s }, { u"userID"_s, u"U1"_s } });
    EXPECT_EQ(KsConfigHelper::templateArray(), first);
    EXPECT_EQ(KsConfigHelper::templateVersion(), u"7"_s);
}

TEST_F(ConfigStore, CataloguesAreStoredAsDictionaries)
{
    const QVariantMap user {
        { u"userId"_s, u"U7"_s },
        { u"username"_s, u"王芳"_s },
        { u"userPhone"_s, u""_s },
        { u"userFlag"_s, qlonglong(1) },
        { u"hasManagePassword"_s, true },
    };
    const QVariantMap record {
        { u"templateId"_s, u"T1"_s },
        { u"templateName"_s, u"Box"_s },
        { u"templateVersion"_s, u"3"_s },
        { u"templateFlag"_s, u"0"_s },
    };
    // The user id has to be in the file as well, since it forms the prefix of both array keys. The
    // text among the users is no dictionary and is left out when the list is read.
    layDown({ { u"userId"_s, u"U1"_s }, { u"U1_userArray"_s, QVariantList { user, u"junk"_s } },
        { u"U1_templateArray"_s, QVariantList { record } } });

    EXPECT_THAT(KsConfigHelper::userArray(), ElementsAre(KsUser::userWithUserId(u"U7"_s, u"王芳"_s, u""_s, 1, true)));
    EXPECT_THAT(KsConfigHelper::templateArray(),
        ElementsAre(KsTemplate::templateWithTemplateId(u"T1"_s, u"Box"_s, u"3"_s, u"0"_s)));

    // Writing back what was read must give the same dictionary, field for field, now without the
    // stray text.
    KsConfigHelper::setUserArray(KsConfigHelper::userArray());
    EXPECT_EQ(stored().value(u"U1_userArray"_s), QVariantList { user });
}

TEST_F(ConfigStore, SigningOutClearsTheAccount)
{
    // The sign-in data may hold numbers or nulls: the company id 1234 becomes a text, and the null
    // userFlag reads as 0.
    KsConfigHelper::setLoginInfo({
        { u"factoryID"_s, 1234 },
        { u"factoryName"_s, u"Acme"_s },
        { u"factoryFlag"_s, 3 },
        { u"userID"_s, u"U1"_s },
        { u"userFlag"_s, QVariant::fromValue(nullptr) },
        { u"hasManagePassword"_s, true },
    });
    EXPECT_EQ(KsConfigHelper::factoryId(), u"1234"_s);
    EXPECT_EQ(KsConfigHelper::factoryFlag(), 3);
    EXPECT_EQ(KsConfigHelper::userFlag(), 0);
    EXPECT_TRUE(KsConfigHelper::hasManagePassword());

    // Empty sign-in data overwrites the account's keys with empty texts, zero and no; it does not
    // remove them.
    KsConfigHelper::setLoginInfo({});
    const QVariantMap file = stored();
    EXPECT_EQ(file.value(u"factoryId"_s), u""_s);
    EXPECT_EQ(file.value(u"factoryName"_s), u""_s);
    EXPECT_EQ(file.value(u"factoryFlag"_s), qlonglong(0));
    EXPECT_EQ(file.value(u"userId"_s), u""_s);
    EXPECT_EQ(file.value(u"hasManagePassword"_s), u"no"_s);
    EXPECT_EQ(KsConfigHelper::userId(), u""_s);
}

TEST_F(ConfigStore, RecentLabelsPutTheLatestFirstAndDropNone)
{
    // The list grows as a, then b a, then c b a. Adding a again moves it to the front and gives a
    // c b, without a second entry. The null path added afterwards is ignored.
    for (const QString &path : { u"Local/a.kslb"_s, u"Local/b.kslb"_s, u"Local/c.kslb"_s, u"Local/a.kslb"_s })
        KsConfigHelper::addNearLabelPath(path);
    KsConfigHelper::addNearLabelPath(QString());
    EXPECT_THAT(
        KsConfigHelper::nearLabelPathArray(), ElementsAre(u"Local/a.kslb"_s, u"Local/c.kslb"_s, u"Local/b.kslb"_s));

    KsConfigHelper::removeNearLabelPath(u"Local/c.kslb"_s);
    // Removing a path that is not in the list changes nothing.
    KsConfigHelper::removeNearLabelPath(u"Local/none.kslb"_s);
    EXPECT_EQ(stored().value(u"nearLabelPathArray"_s), QVariantList({ u"Local/a.kslb"_s, u"Local/b.kslb"_s }));
}

TEST_F(ConfigStore, PrintMarksCountPagesForEachTemplate)
{
    KsConfigHelper::addPrintLabelMark(u"T1"_s, u"C1"_s, u"U1"_s, 3);
    KsConfigHelper::addPrintLabelMark(u"T2"_s, QString(), QString(), 1);
    // The second mark for T1 updates its entry in place: the total becomes 3 + 4 = 7, and company
    // and user are replaced by the latest. The entry stays ahead of T2.
    KsConfigHelper::addPrintLabelMark(u"T1"_s, u"C2"_s, u"U2"_s, 4);
    // Without a template id nothing is recorded, so these 9 pages appear nowhere.
    KsConfigHelper::addPrintLabelMark(u""_s, u"C1"_s, u"U1"_s, 9);
    // This resets the unmarked count alone; the total of 7 remains.
    KsConfigHelper::zeroPrintLabelMark(u"T1"_s);

    const QVariantList expected {
        QVariantMap { { u"templateId"_s, u"T1"_s }, { u"factoryId"_s, u"C2"_s }, { u"userId"_s, u"U2"_s },
            { u"unmarkCount"_s, qlonglong(0) }, { u"totalCount"_s, qlonglong(7) } },
        QVariantMap { { u"templateId"_s, u"T2"_s }, { u"factoryId"_s, u""_s }, { u"userId"_s, u""_s },
            { u"unmarkCount"_s, qlonglong(1) }, { u"totalCount"_s, qlonglong(1) } },
    };
    EXPECT_EQ(stored().value(u"printLabelMarkArray"_s), expected);
}

TEST_F(ConfigStore, RecentPrintersKeepOneEntryForEachPrinter)
{
    KsConfigHelper::addConnectedBLEPrinter(printer(u"P1"_s, u"AA"_s));
    KsConfigHelper::addConnectedBLEPrinter(printer(u"P2"_s, u"BB"_s));
    // Bluetooth printers are told apart by UUID, so a new name with the same UUID replaces the old
    // entry and moves to the front.
    KsConfigHelper::addConnectedBLEPrinter(printer(u"P1 renamed"_s, u"AA"_s));
    EXPECT_THAT(names(KsConfigHelper::connectedBLEPrinterArray()), ElementsAre(u"P1 renamed"_s, u"P2"_s));

    QxPrinter office = printer(u"Office"_s, {});
    office.setSocketAddress(u"127.0.0.1"_s);
    QxPrinter moved = office;
    moved.setSocketAddress(u"127.0.0.2"_s);
    KsConfigHelper::addConnectedWiFiPrinter(office);
    KsConfigHelper::addConnectedWiFiPrinter(printer(u"Store"_s, {}));
    // These Wi-Fi printers have no UUID. The same name with another address counts as the same
    // printer, and the new address wins.
    KsConfigHelper::addConnectedWiFiPrinter(moved);
    const QList<QxPrinter> wifi = KsConfigHelper::connectedWiFiPrinterArray();
    EXPECT_THAT(names(wifi), ElementsAre(u"Office"_s, u"Store"_s));
    EXPECT_EQ(wifi.first().socketAddress(), u"127.0.0.2"_s);

    // The UUID is enough to find the entry to remove; the name is left null here.
    KsConfigHelper::removeConnectedBLEPrinter(printer({}, u"BB"_s));
    const QVariantList file = stored().value(u"connectedPrinterArray"_s).toList();
    ASSERT_EQ(file.size(), 1);
    EXPECT_EQ(file.first().toMap().value(u"connectedPrinterUUID"_s), u"AA"_s);
    EXPECT_EQ(file.first().toMap().value(u"connectedPrinterName"_s), u"P1 renamed"_s);
}

TEST_F(ConfigStore, StoredPrintersAreReadInStoredOrder)
{
    layDown({ { u"connectedPrinterArray"_s,
        QVariantList { printer(u"P1"_s, u"AA"_s).dictValue(), printer(u"P2"_s, u"BB"_s).dictValue() } } });

    const QList<QxPrinter> read = KsConfigHelper::connectedBLEPrinterArray();
    EXPECT_THAT(names(read), ElementsAre(u"P1"_s, u"P2"_s));
    EXPECT_EQ(read.last().UUID(), u"BB"_s);
}

TEST_F(ConfigStore, CleaningKeepsTheThreeNewestPrinters)
{
    // The name doubles as the UUID, so the five stay separate entries. The latest is put first,
    // which makes the list P5 to P1, and cleaning cuts it after the third.
    for (const QString &name : { u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s })
        KsConfigHelper::addConnectedBLEPrinter(printer(name, name));
    KsConfigHelper::cleanConnectedBLEPrinters();
    EXPECT_THAT(names(KsConfigHelper::connectedBLEPrinterArray()), ElementsAre(u"P5"_s, u"P4"_s, u"P3"_s));
    EXPECT_EQ(stored().value(u"connectedPrinterArray"_s).toList().size(), 3);

    const ino_t before = inode();
    // With three entries left there is nothing to cut, and the file must not be rewritten.
    KsConfigHelper::cleanConnectedBLEPrinters();
    EXPECT_EQ(inode(), before);
}

TEST_F(ConfigStore, PrinterModelsAndTheirCompanies)
{
    for (const QString &model : { u"K1"_s, u"K2"_s, u"K1"_s })
        KsConfigHelper::addFavorPrinterModel(model);
    EXPECT_THAT(KsConfigHelper::favorPrinterModelArray(), ElementsAre(u"K1"_s, u"K2"_s));

    KsConfigHelper::addPrinterConFactoryWithPrinterModel(u"K1"_s, u"Acme"_s);
    const ino_t before = inode();
    // A pair with an empty model or company is dropped before anything is written, as the
    // unchanged inode shows.
    KsConfigHelper::addPrinterConFactoryWithPrinterModel(u"K2"_s, u""_s);
    KsConfigHelper::addPrinterConFactoryWithPrinterModel(u""_s, u"Acme"_s);
    EXPECT_EQ(inode(), before);
    EXPECT_EQ(stored().value(u"printerConFactoryDictionary"_s), QVariantMap({ { u"K1"_s, u"Acme"_s } }));
}

TEST_F(ConfigStore, InstalledFontsRecordVersionAndGroup)
{
    KsConfigHelper::addFontName(u"黑体"_s, u"2"_s, u""_s);
    KsConfigHelper::addFontName(u"Arial"_s, u"1.0"_s, u"西文"_s);
    KsConfigHelper::addFontName(u"Gone"_s, u"1"_s, u"G"_s);
    // No version means that the font is gone, so its entry is removed.
    KsConfigHelper::addFontName(u"Gone"_s, std::nullopt, u"G"_s);

    // Version and group are joined by five asterisks. The separator stays when the group is empty,
    // as in 2***** for the first font.
    const QVariantMap expected { { u"黑体"_s, u"2*****"_s }, { u"Arial"_s, u"1.0*****西文"_s } };
    EXPECT_EQ(stored().value(u"fontDictionary"_s), expected);
    EXPECT_EQ(KsConfigHelper::fontDictionary(), expected);
}

TEST_F(ConfigStore, ForgettingTheLastPrinterRemovesItsKey)
{
    KsConfigHelper::setLastConnectedPrinterUUID(u"AA"_s);
    KsConfigHelper::setLastConnectedPrinterName(u"Office"_s);
    EXPECT_EQ(stored().value(u"lastConnectedPrinterUUID"_s), u"AA"_s);

    KsConfigHelper::setLastConnectedPrinterUUID(std::nullopt);
    EXPECT_FALSE(stored().contains(u"lastConnectedPrinterUUID"_s));
    EXPECT_TRUE(KsConfigHelper::lastConnectedPrinterUUID().isEmpty());
    // Checked again after the read, because a getter that stores its default, as loginId does,
    // would bring the key back. The printer's name is a key of its own and stays.
    EXPECT_FALSE(stored().contains(u"lastConnectedPrinterUUID"_s));
    EXPECT_EQ(KsConfigHelper::lastConnectedPrinterName(), u"Office"_s);
}

} // namespace
