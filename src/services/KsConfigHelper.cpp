/*
 * Keeps the app's lasting settings, such as the login, the account's users and templates, fonts,
 * recent labels and printers, in one property list under Documents. Getters and setters go through
 * value() and setValue(), which pair a key with its default and work on one shared QxCache. Users
 * and templates are stored under keys that begin with the current account, so the login must be
 * stored before they are read or written. Recent printers are also held in memory as records, and
 * each change to them is written back as a whole list. The Wi-Fi password stays out of the file:
 * it goes to the keychain and is remembered for the life of the process.
 */
#include "services/KsConfigHelper.h"

#include "base/foundation/FilePath.h"
#include "base/foundation/QxCache.h"
#include "base/foundation/StringFormat.h"
#include "document/file/FileValues.h"
#include "services/KsBaseHelper.h"

#include <QCoreApplication>
#include <QSet>
#include <QThread>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A key of the file and the value that its first read stores when it is missing; a null default leaves
// the key absent.
struct Key
{
    QString name;
    QVariant fallback;
};

// Must stand above the keys: constants of one source file are initialised in the order of their
// definitions, and the keys copy this one.
const QString emptyText = u""_s;

const Key loginIdKey { u"loginId"_s, emptyText };
// Held as text, although the getter and the setter deal in numbers.
const Key loginTypeKey { u"loginType"_s, {} };
const Key factoryIdKey { u"factoryId"_s, emptyText };
const Key factoryNameKey { u"factoryName"_s, emptyText };
const Key factoryPhoneKey { u"factoryPhone"_s, emptyText };
const Key factoryFlagKey { u"factoryFlag"_s, qint64(0) };
const Key defaultUserIdKey { u"defaultUserId"_s, emptyText };
const Key userIdKey { u"userId"_s, emptyText };
const Key usernameKey { u"username"_s, emptyText };
const Key userPhoneKey { u"userPhone"_s, emptyText };
const Key userFlagKey { u"userFlag"_s, qint64(0) };
const Key hasManagePasswordKey { u"hasManagePassword"_s, {} };
const Key lastLoginNameKey { u"lastLoginName"_s, {} };
const Key lastKeyinNameKey { u"lastKeyinName"_s, {} };
const Key isShowLabelGroupsKey { u"isShowLabelGroups"_s, true };

// The account's own keys are the account followed by these.
const Key userVersionSuffix { u"_userVersion"_s, {} };
// An account seen for the first time reads as having no users, while its version stays absent
// until one is set.
const Key userArraySuffix { u"_userArray"_s, QVariantList {} };
const Key templateVersionSuffix { u"_templateVersion"_s, {} };
const Key templateArraySuffix { u"_templateArray"_s, QVariantList {} };

// The default holds until shipAlertVersion overwrites it.
const Key needAlertVersionKey { u"needAlertVersion"_s, u"yes"_s };
const Key logoVersionKey { u"logoVersion"_s, emptyText };
const Key logoArrayKey { u"logoArray"_s, QVariantList {} };
const Key fontArrayKey { u"fontArray"_s, QVariantList {} };
const Key fontDictionaryKey { u"fontDictionary"_s, QVariantMap {} };
const Key nearLabelPathArrayKey { u"nearLabelPathArray"_s, QVariantList {} };
const Key printLabelMarkArrayKey { u"printLabelMarkArray"_s, QVariantList {} };
const Key favorPrinterModelArrayKey { u"favorPrinterModelArray"_s, QVariantList {} };
const Key printerConFactoryDictionaryKey { u"printerConFactoryDictionary"_s, QVariantMap {} };
const Key lastConnectedPrinterUUIDKey { u"lastConnectedPrinterUUID"_s, emptyText };
const Key lastConnectedPrinterNameKey { u"lastConnectedPrinterName"_s, emptyText };

// Joins a font's version and group into one text: version "2" and group "Latin" are stored as
// "2*****Latin". Stored entries contain it, so changing it would make them unreadable to code that
// splits at the new one.
const QString fieldSeparator = u"*****"_s;

struct Store
{
    Store()
    {
        // The path is given before any key can be read, since the store is reachable only once
        // this constructor has finished.
        cache.initWithDocumentPath(Qx::fullDocumentPath(u"config.plist"_s));
        // The file holds ids, names and phone numbers, so access is limited to the owner.
        cache.setFilePermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    QxCache cache;
    // The keys read or written in this process: only their first read may store a default.
    QSet<QString> knownKeys;
    // The recent printers as records, so that what a scan found survives beside the stored form.
    std::optional<QList<QxPrinter>> blePrinters;
    std::optional<QList<QxPrinter>> wifiPrinters;
};

// The store has no lock and relies on being used from the application's thread. The assertion
// checks this in debug builds only. The store is built at the first call, so nothing may call this
// before the application object exists.
Store &store()
{
    Q_ASSERT(QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread());
    static Store instance;
    return instance;
}

// The first read of a key in this process goes through the cache's document lookup with the
// default. Later reads take what the cache holds in memory, so a key that has been cleared reads
// as a null value and not as its default.
QVariant value(const Key &key)
{
    Store &state = store();
    if (state.knownKeys.contains(key.name))
        return state.cache.cacheDt().value(key.name);
    state.knownKeys.insert(key.name);
    return state.cache.documentValueForKey(key.name, key.fallback);
}

void setValue(const Key &key, const QVariant &newValue)
{
    Store &state = store();
    // Marks the key even if it was never read. Otherwise the first read after clearing a value
    // would store the default in its place.
    state.knownKeys.insert(key.name);
    state.cache.setDocumentValue(newValue, key.name);
}

QString orEmpty(const QString &text)
{
    // A null text is replaced before it is stored, so setting a null text keeps the key instead of
    // storing a null value.
    return text.isNull() ? emptyText : text;
}

QString text(const Key &key)
{
    return value(key).toString();
}

void setText(const Key &key, const QString &newText)
{
    setValue(key, orEmpty(newText));
}

// Puts the current account before the suffix: account "17" gives "17_userVersion". The id is read
// at each call, so a new login switches to the other account's entries and leaves the former ones
// in the file. With neither a user nor a factory id the key is the bare suffix.
Key accountKey(const Key &suffix)
{
    return { KsConfigHelper::userId() + suffix.name, suffix.fallback };
}

// Entries that are not dictionaries are skipped, and a value that is no list gives an empty
// result, so a damaged file costs entries but does not stop the reading.
QList<QVariantMap> dictionaries(const QVariant &list)
{
    QList<QVariantMap> found;
    for (const QVariant &entry : list.toList())
        if (entry.typeId() == QMetaType::QVariantMap)
            found.append(entry.toMap());
    return found;
}

// A missing field becomes an empty text, 0 or false. The keys must match those written by
// dictionaryFromUser.
KsUser userFromDictionary(const QVariantMap &dictionary)
{
    return KsUser::userWithUserId(dictionary.value(u"userId"_s).toString(), dictionary.value(u"username"_s).toString(),
        dictionary.value(u"userPhone"_s).toString(), dictionary.value(u"userFlag"_s).toInt(),
        dictionary.value(u"hasManagePassword"_s).toBool());
}

QVariantMap dictionaryFromUser(const KsUser &user)
{
    return {
        { u"userId"_s, user.userId() },
        { u"username"_s, user.username() },
        { u"userPhone"_s, user.userPhone() },
        { u"userFlag"_s, qint64(user.userFlag()) },
        { u"hasManagePassword"_s, user.hasManagePassword() },
    };
}

// All four fields are texts, the flag included, unlike the user's flag, which is a number.
KsTemplate templateFromDictionary(const QVariantMap &dictionary)
{
    return KsTemplate::templateWithTemplateId(dictionary.value(u"templateId"_s).toString(),
        dictionary.value(u"templateName"_s).toString(), dictionary.value(u"templateVersion"_s).toString(),
        dictionary.value(u"templateFlag"_s).toString());
}

// Writes the keys that templateFromDictionary reads; a renamed key must change in both, and
// entries already stored would lose that field.
QVariantMap dictionaryFromTemplate(const KsTemplate &record)
{
    return {
        { u"templateId"_s, record.templateId() },
        { u"templateName"_s, record.templateName() },
        { u"templateVersion"_s, record.templateVersion() },
        { u"templateFlag"_s, record.templateFlag() },
    };
}

// A list of recent printers: its key, where its records are held, and what makes two of them the same printer.
struct PrinterList
{
    Key key;
    // Names a member of Store without touching the store, so the constants below can be built at
    // start-up, before there is an application object.
    std::optional<QList<QxPrinter>> Store::*records;
    // The getter whose result is compared when a printer is added or removed; other differences
    // between two records do not matter.
    QString (QxPrinter::*identity)() const;
};

// Bluetooth printers are told apart by UUID, so two of the same name are kept as two entries.
const PrinterList blePrinterList { { u"connectedPrinterArray"_s, QVariantList {} }, &Store::blePrinters,
    &QxPrinter::UUID };
// Wi-Fi printers are told apart by name, so a second printer with the same name takes the place of
// the first.
const PrinterList wifiPrinterList { { u"connectedWiFiPrinterArray"_s, QVariantList {} }, &Store::wifiPrinters,
    &QxPrinter::name };

// The printers kept by a clean.
constexpr qsizetype keptPrinters = 3;

// Gives the live records, read from the file at the first use. An empty list counts as loaded and
// is not read again. Whoever changes the records must call writePrinters, or the change is lost
// when the process ends.
QList<QxPrinter> &printers(const PrinterList &list)
{
    std::optional<QList<QxPrinter>> &records = store().*list.records;
    if (!records) {
        records.emplace();
        for (const QVariantMap &dictionary : dictionaries(value(list.key)))
            records->append(QxPrinter::printerWithDictionary(dictionary));
    }
    return *records;
}

// Rewrites the whole stored list from the records, in their order, which is newest first.
void writePrinters(const PrinterList &list)
{
    QVariantList stored;
    for (const QxPrinter &printer : printers(list))
        stored.append(printer.dictValue());
    setValue(list.key, stored);
}

// Changes the records in memory only; the caller writes them. Every entry with the same identity
// goes.
void removePrinter(const PrinterList &list, const QxPrinter &printer)
{
    const QString identity = (printer.*list.identity)();
    printers(list).removeIf([&](const QxPrinter &entry) { return (entry.*list.identity)() == identity; });
}

// Moves a known printer to the front instead of listing it twice: with A, B, C stored, adding B
// gives B, A, C. The new record replaces the old one, so fresh details win. The length is not
// limited here; cleanPrinters does that.
void addPrinter(const PrinterList &list, const QxPrinter &printer)
{
    removePrinter(list, printer);
    printers(list).prepend(printer);
    writePrinters(list);
}

void cleanPrinters(const PrinterList &list)
{
    QList<QxPrinter> &records = printers(list);
    // Stops here for three or fewer, as resize would otherwise have to fill the list up and the
    // file would be written for nothing.
    if (records.size() <= keptPrinters)
        return;
    // Cuts from the end, where the oldest are: D, C, B, A becomes D, C, B.
    records.resize(keptPrinters);
    writePrinters(list);
}

} // namespace

// Gives direct access to the cache. A printer list changed this way is not noticed once its
// records are loaded, and the next change to the records overwrites it.
QxCache &KsConfigHelper::cache()
{
    return store().cache;
}

QString KsConfigHelper::loginId()
{
    return text(loginIdKey);
}

void KsConfigHelper::setLoginId(const QString &loginId)
{
    setText(loginIdKey, loginId);
}

qint64 KsConfigHelper::loginType()
{
    return Ks::longValue(text(loginTypeKey));
}

void KsConfigHelper::setLoginType(quint64 loginType)
{
    // Written as decimal text, so 2 is stored as "2", which loginType() parses again.
    setValue(loginTypeKey, QString::number(loginType));
}

QString KsConfigHelper::factoryId()
{
    return text(factoryIdKey);
}

QString KsConfigHelper::factoryName()
{
    return text(factoryNameKey);
}

QString KsConfigHelper::factoryPhone()
{
    return text(factoryPhoneKey);
}

qint64 KsConfigHelper::factoryFlag()
{
    return value(factoryFlagKey).toLongLong();
}

QString KsConfigHelper::defaultUserId()
{
    return text(defaultUserIdKey);
}

// An account without a user id of its own goes by the factory's: an empty user id with factory
// "F1" gives "F1". The account keys here and the cloud label folder both build on this result, so
// changing the fallback would move them.
QString KsConfigHelper::userId()
{
    const QString stored = text(userIdKey);
    return stored.isEmpty() ? factoryId() : stored;
}

QString KsConfigHelper::username()
{
    return text(usernameKey);
}

QString KsConfigHelper::userPhone()
{
    return text(userPhoneKey);
}

qint64 KsConfigHelper::userFlag()
{
    return value(userFlagKey).toLongLong();
}

bool KsConfigHelper::hasManagePassword()
{
    return Ks::boolValue(text(hasManagePasswordKey));
}

QString KsConfigHelper::lastLoginName()
{
    return text(lastLoginNameKey);
}

void KsConfigHelper::setLastLoginName(const QString &lastLoginName)
{
    setText(lastLoginNameKey, lastLoginName);
}

QString KsConfigHelper::lastKeyinName()
{
    return text(lastKeyinNameKey);
}

void KsConfigHelper::setLastKeyinName(const QString &lastKeyinName)
{
    setText(lastKeyinNameKey, lastKeyinName);
}

bool KsConfigHelper::isShowLabelGroups()
{
    return value(isShowLabelGroupsKey).toBool();
}

void KsConfigHelper::setIsShowLabelGroups(bool isShowLabelGroups)
{
    setValue(isShowLabelGroupsKey, isShowLabelGroups);
}

void KsConfigHelper::setFactoryId(const QString &factoryId)
{
    setText(factoryIdKey, factoryId);
}

void KsConfigHelper::setFactoryName(const QString &factoryName)
{
    setText(factoryNameKey, factoryName);
}

void KsConfigHelper::setFactoryPhone(const QString &factoryPhone)
{
    setText(factoryPhoneKey, factoryPhone);
}

void KsConfigHelper::setFactoryFlag(qint64 factoryFlag)
{
    setValue(factoryFlagKey, factoryFlag);
}

void KsConfigHelper::setDefaultUserId(const QString &defaultUserId)
{
    setText(defaultUserIdKey, defaultUserId);
}

void KsConfigHelper::setUserId(const QString &userId)
{
    setText(userIdKey, userId);
}

void KsConfigHelper::setUsername(const QString &username)
{
    setText(usernameKey, username);
}

void KsConfigHelper::setUserPhone(const QString &userPhone)
{
    setText(userPhoneKey, userPhone);
}

void KsConfigHelper::setUserFlag(qint64 userFlag)
{
    setValue(userFlagKey, userFlag);
}

void KsConfigHelper::setHasManagePassword(bool hasManagePassword)
{
    // Stored as text and parsed by Ks::boolValue on reading, unlike isShowLabelGroups, which is
    // stored as a boolean.
    setValue(hasManagePasswordKey, Qx::stringWithBool(hasManagePassword));
}

// Overwrites all ten fields, so a field missing from the answer clears the stored one and nothing
// of the previous account remains in them. The login id, the login type and the last login name
// are not touched. The answer's keys differ from the file's in places: "factoryID", "userID" and
// "defaultUser" here are "factoryId", "userId" and "defaultUserId" there. Afterwards the account
// keys follow the new ids.
void KsConfigHelper::setLoginInfo(const QVariantMap &info)
{
    // A JSON null reads as an empty text, 0 and false, as an absent field does.
    setFactoryId(info.value(u"factoryID"_s).toString());
    setFactoryName(info.value(u"factoryName"_s).toString());
    setFactoryPhone(info.value(u"factoryPhone"_s).toString());
    setFactoryFlag(info.value(u"factoryFlag"_s).toLongLong());
    setDefaultUserId(info.value(u"defaultUser"_s).toString());
    setUserId(info.value(u"userID"_s).toString());
    setUsername(info.value(u"username"_s).toString());
    setUserPhone(info.value(u"userPhone"_s).toString());
    setUserFlag(info.value(u"userFlag"_s).toLongLong());
    setHasManagePassword(info.value(u"hasManagePassword"_s).toBool());
}

QString KsConfigHelper::userVersion()
{
    return text(accountKey(userVersionSuffix));
}

void KsConfigHelper::setUserVersion(const QString &userVersion)
{
    setText(accountKey(userVersionSuffix), userVersion);
}

// Builds new records from the file at each call; changing the returned list has no effect until it
// is passed to setUserArray.
QList<KsUser> KsConfigHelper::userArray()
{
    QList<KsUser> users;
    for (const QVariantMap &dictionary : dictionaries(value(accountKey(userArraySuffix))))
        users.append(userFromDictionary(dictionary));
    return users;
}

// Replaces the account's whole list; an empty list removes all its users.
void KsConfigHelper::setUserArray(const QList<KsUser> &userArray)
{
    QVariantList stored;
    for (const KsUser &user : userArray)
        stored.append(dictionaryFromUser(user));
    setValue(accountKey(userArraySuffix), stored);
}

// Stores a version together with the users it describes, both under the current account, so the
// login must not change between fetching them and this call.
void KsConfigHelper::setUserVersion(const QString &userVersion, const QList<KsUser> &userArray)
{
    setUserVersion(userVersion);
    setUserArray(userArray);
}

QString KsConfigHelper::templateVersion()
{
    return text(accountKey(templateVersionSuffix));
}

void KsConfigHelper::setTemplateVersion(const QString &templateVersion)
{
    setText(accountKey(templateVersionSuffix), templateVersion);
}

QList<KsTemplate> KsConfigHelper::templateArray()
{
    QList<KsTemplate> templates;
    for (const QVariantMap &dictionary : dictionaries(value(accountKey(templateArraySuffix))))
        templates.append(templateFromDictionary(dictionary));
    return templates;
}

void KsConfigHelper::setTemplateArray(const QList<KsTemplate> &templateArray)
{
    QVariantList stored;
    for (const KsTemplate &record : templateArray)
        stored.append(dictionaryFromTemplate(record));
    setValue(accountKey(templateArraySuffix), stored);
}

// The counterpart for templates, with the same need for an unchanged account.
void KsConfigHelper::setTemplateVersion(const QString &templateVersion, const QList<KsTemplate> &templateArray)
{
    setTemplateVersion(templateVersion);
    setTemplateArray(templateArray);
}

bool KsConfigHelper::needAlertVersion()
{
    return Ks::boolValue(text(needAlertVersionKey));
}

void KsConfigHelper::shipAlertVersion()
{
    // Nothing in this class turns the alert on again.
    setValue(needAlertVersionKey, Qx::stringWithBool(false));
}

// The logo version and list are not tied to an account; every login on this computer shares them.
QString KsConfigHelper::logoVersion()
{
    return text(logoVersionKey);
}

void KsConfigHelper::setLogoVersion(const QString &logoVersion)
{
    setText(logoVersionKey, logoVersion);
}

QVariantList KsConfigHelper::logoArray()
{
    return value(logoArrayKey).toList();
}

void KsConfigHelper::setLogoArray(const QVariantList &logoArray)
{
    setValue(logoArrayKey, logoArray);
}

void KsConfigHelper::setLogoVersion(const QString &logoVersion, const QVariantList &logoArray)
{
    setLogoVersion(logoVersion);
    setLogoArray(logoArray);
}

QVariantList KsConfigHelper::fontArray()
{
    return value(fontArrayKey).toList();
}

void KsConfigHelper::setFontArray(const QVariantList &fontArray)
{
    setValue(fontArrayKey, fontArray);
}

QVariantMap KsConfigHelper::fontDictionary()
{
    return value(fontDictionaryKey).toMap();
}

// A font with a version is added or replaced; without one it is removed. An empty version is still
// a version and is stored.
void KsConfigHelper::addFontName(
    const QString &fontName, const std::optional<QString> &fontVersion, const QString &fontGroup)
{
    if (fontName.isEmpty())
        return;
    QVariantMap fonts = fontDictionary();
    if (fontVersion)
        fonts.insert(fontName, QString(*fontVersion + fieldSeparator + fontGroup));
    else
        fonts.remove(fontName);
    setValue(fontDictionaryKey, fonts);
}

QStringList KsConfigHelper::nearLabelPathArray()
{
    return value(nearLabelPathArrayKey).toStringList();
}

// Keeps the newest path first and each path once: with a, b, c stored, adding c gives c, a, b.
// Removing a single match is enough, because every addition clears the earlier one. The list has
// no upper length here.
void KsConfigHelper::addNearLabelPath(const QString &path)
{
    if (path.isNull())
        return;
    QStringList paths = nearLabelPathArray();
    paths.removeOne(path);
    paths.prepend(path);
    setValue(nearLabelPathArrayKey, paths);
}

void KsConfigHelper::removeNearLabelPath(const QString &path)
{
    if (path.isNull())
        return;
    QStringList paths = nearLabelPathArray();
    paths.removeOne(path);
    // Written even when the path was not in the list, which leaves the content as it was.
    setValue(nearLabelPathArrayKey, paths);
}

QVariantList KsConfigHelper::printLabelMarkArray()
{
    return value(printLabelMarkArrayKey).toList();
}

// Counts prints for each template: the total since the first one and those since the last zeroing.
// A first count of 5 gives 5 and 5; after zeroPrintLabelMark they are 0 and 5, and 3 more give 3
// and 8. The factory and user are those of the latest call.
void KsConfigHelper::addPrintLabelMark(
    const QString &templateId, const QString &factoryId, const QString &userId, qint32 count)
{
    if (templateId.isEmpty())
        return;
    QVariantList marks = printLabelMarkArray();
    // There is one mark for a template, because a new one is appended only when this search fails.
    const auto found = std::find_if(marks.begin(), marks.end(),
        [&](const QVariant &mark) { return mark.toMap().value(u"templateId"_s).toString() == templateId; });
    if (found == marks.end()) {
        marks.append(QVariantMap {
            { u"templateId"_s, templateId },
            { u"factoryId"_s, orEmpty(factoryId) },
            { u"userId"_s, orEmpty(userId) },
            { u"unmarkCount"_s, qint64(count) },
            { u"totalCount"_s, qint64(count) },
        });
    } else {
        // toMap() gives a copy, so the changed mark has to be assigned back into the list before
        // the list is stored.
        QVariantMap mark = found->toMap();
        mark.insert(u"factoryId"_s, orEmpty(factoryId));
        mark.insert(u"userId"_s, orEmpty(userId));
        // A mark without this field counts from 0.
        mark.insert(u"unmarkCount"_s, mark.value(u"unmarkCount"_s).toLongLong() + count);
        mark.insert(u"totalCount"_s, mark.value(u"totalCount"_s).toLongLong() + count);
        *found = mark;
    }
    setValue(printLabelMarkArrayKey, marks);
}

void KsConfigHelper::zeroPrintLabelMark(const QString &templateId)
{
    if (templateId.isEmpty())
        return;
    QVariantList marks = printLabelMarkArray();
    const auto found = std::find_if(marks.begin(), marks.end(),
        [&](const QVariant &mark) { return mark.toMap().value(u"templateId"_s).toString() == templateId; });
    if (found != marks.end()) {
        QVariantMap mark = found->toMap();
        // Only the open count restarts; the total, the factory and the user stay.
        mark.insert(u"unmarkCount"_s, qint64(0));
        *found = mark;
    }
    setValue(printLabelMarkArrayKey, marks);
}

QStringList KsConfigHelper::favorPrinterModelArray()
{
    return value(favorPrinterModelArrayKey).toStringList();
}

// Puts the newest model first and removes its earlier entry, as addNearLabelPath does for paths.
void KsConfigHelper::addFavorPrinterModel(const QString &printerModel)
{
    if (printerModel.isNull())
        return;
    QStringList models = favorPrinterModelArray();
    models.removeOne(printerModel);
    models.prepend(printerModel);
    setValue(favorPrinterModelArrayKey, models);
}

QVariantMap KsConfigHelper::printerConFactoryDictionary()
{
    return value(printerConFactoryDictionaryKey).toMap();
}

void KsConfigHelper::addPrinterConFactoryWithPrinterModel(const QString &printerModel, const QString &factoryName)
{
    if (printerModel.isEmpty() || factoryName.isEmpty())
        return;
    QVariantMap companies = printerConFactoryDictionary();
    // One factory name is kept for a model; a later one replaces it.
    companies.insert(printerModel, factoryName);
    setValue(printerConFactoryDictionaryKey, companies);
}

QString KsConfigHelper::lastConnectedPrinterUUID()
{
    return text(lastConnectedPrinterUUIDKey);
}

void KsConfigHelper::setLastConnectedPrinterUUID(const std::optional<QString> &UUID)
{
    // Without a value the key is cleared, and the getter then gives an empty text, the same as for
    // a stored empty one.
    setValue(lastConnectedPrinterUUIDKey, UUID ? QVariant(*UUID) : QVariant());
}

QString KsConfigHelper::lastConnectedPrinterName()
{
    return text(lastConnectedPrinterNameKey);
}

void KsConfigHelper::setLastConnectedPrinterName(const std::optional<QString> &name)
{
    setValue(lastConnectedPrinterNameKey, name ? QVariant(*name) : QVariant());
}

QList<QxPrinter> KsConfigHelper::connectedBLEPrinterArray()
{
    return printers(blePrinterList);
}

void KsConfigHelper::addConnectedBLEPrinter(const QxPrinter &printer)
{
    addPrinter(blePrinterList, printer);
}

void KsConfigHelper::removeConnectedBLEPrinter(const QxPrinter &printer)
{
    // Matches by UUID alone, so the record passed in may be otherwise out of date. The file is
    // written after the removal, since writePrinters stores whatever the records hold at that
    // moment.
    removePrinter(blePrinterList, printer);
    writePrinters(blePrinterList);
}

void KsConfigHelper::cleanConnectedBLEPrinters()
{
    cleanPrinters(blePrinterList);
}

QList<QxPrinter> KsConfigHelper::connectedWiFiPrinterArray()
{
    return printers(wifiPrinterList);
}

void KsConfigHelper::addConnectedWiFiPrinter(const QxPrinter &printer)
{
    addPrinter(wifiPrinterList, printer);
}

// Matches by name, so any record carrying the printer's name will do.
void KsConfigHelper::removeConnectedWiFiPrinter(const QxPrinter &printer)
{
    removePrinter(wifiPrinterList, printer);
    writePrinters(wifiPrinterList);
}

void KsConfigHelper::cleanConnectedWiFiPrinters()
{
    cleanPrinters(wifiPrinterList);
}

namespace {

// The keychain account of the provisioning password, under the app's keychain service name.
const QString wifiPasswordAccount = u"lastKeyinWiFiPassword"_s;

// The password once read or set, for the rest of the process.
std::optional<QString> &wifiPassword()
{
    // No value means that the password is not known yet; an empty text is a known password, for
    // which the keychain is not asked again.
    static std::optional<QString> password;
    return password;
}

} // namespace

// Delivers the password through the completion, from memory when it is known and from the keychain
// otherwise. Calls made before the first answer arrives each ask the keychain.
void KsConfigHelper::lastKeyinWiFiPassword(QObject *context, std::function<void(const QString &password)> completion)
{
    if (wifiPassword()) {
        // Queued even though the value is at hand, so the completion does not run inside this
        // call. The password is copied now, and Qt drops the call if the context is destroyed
        // first.
        QMetaObject::invokeMethod(
            context, [completion, password = *wifiPassword()] { completion(password); }, Qt::QueuedConnection);
        return;
    }
    QxCache::passwordWithUsername(wifiPasswordAccount, KsBaseHelper::myServerName(), context,
        [completion = std::move(completion)](const QString &password) {
            // A password set while the keychain was asked is the newer one.
            if (!wifiPassword())
                wifiPassword() = password;
            // Passes on the remembered password, not the keychain's answer: if "new" was set while
            // the keychain was still fetching "old", the completion gets "new".
            completion(*wifiPassword());
        });
}

void KsConfigHelper::setLastKeyinWiFiPassword(const QString &password)
{
    const QString stored = password.isNull() ? emptyText : password;
    // Remembered before saving, so a read that is still waiting for the keychain finds this
    // password and keeps it.
    wifiPassword() = stored;
    // Uses the same account and service name as the reading. The service name comes from the
    // launch values, so setLaunchValues must have run before either.
    QxCache::savePassword(stored, wifiPasswordAccount, KsBaseHelper::myServerName());
}
