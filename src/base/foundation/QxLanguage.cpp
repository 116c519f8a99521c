#include "base/foundation/QxLanguage.h"

#include "base/foundation/QxAppHome.h"
#include "base/foundation/QxCache.h"
#include "base/foundation/QxNotificationCenter.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcLanguage, "kesto.language")

const auto appLanguageKey = "appLanguage"_L1;

// The codes that have a translation, in the order in which a system language is matched against them.
const QLatin1StringView translatedCodes[] = { "zh-Hans"_L1, "zh-Hant"_L1, "en"_L1 };

struct PreferredLanguages
{
    QStringList fromTests;
    // Counts the changes, so that the shared instance knows when to look for the system's translation again.
    int generation = 0;
};

PreferredLanguages &preferred()
{
    static PreferredLanguages languages;
    return languages;
}

// The compiled translation of exactly that code, or nullptr when the app has none.
std::shared_ptr<const QTranslator> translationOf(const QString &code)
{
    if (code.isEmpty() || code.contains(u'/'))
        return nullptr;
    const QString path = u":/translations/kesto_"_s + QString(code).replace(u'-', u'_') + u".qm"_s;
    if (!QFile::exists(path))
        return nullptr;
    auto translation = std::make_shared<QTranslator>();
    if (!translation->load(path)) {
        qCWarning(lcLanguage).noquote() << u"读取语言文件失败："_s << path;
        return nullptr;
    }
    return translation;
}

// A language name with its script spelt out. Desktops report "zh-CN" and "zh-TW" where the language tests
// look for "zh-Hans" and "zh-Hant".
QString fullForm(const QString &name)
{
    const QLocale locale(name);
    if (locale.language() == QLocale::C)
        return name;
    return QLocale::languageToCode(locale.language()) + u'-' + QLocale::scriptToCode(locale.script()) + u'-'
        + QLocale::territoryToCode(locale.territory());
}

bool hasPrefixCode(const QString &language, QLatin1StringView code)
{
    return language == code || language.startsWith(code + u'-');
}

// The first of the system's languages that Kesto has texts in, in full form, with the code of its texts.
std::optional<std::pair<QString, QLatin1StringView>> translatedSystemLanguage()
{
    for (const QString &language : QxLanguage::preferredLanguages()) {
        const QString full = fullForm(language);
        for (QLatin1StringView code : translatedCodes) {
            if (hasPrefixCode(full, code))
                return std::pair { full, code };
        }
    }
    return std::nullopt;
}

// The translation of the first of the system's languages that has one.
std::shared_ptr<const QTranslator> systemTranslation()
{
    if (const auto language = translatedSystemLanguage())
        return translationOf(language->second);
    // A system whose languages Kesto has no texts in (such as the C locale) gets the English ones.
    return translationOf(u"en"_s);
}

} // namespace

struct QxLanguage::Private
{
    QString language;
    std::shared_ptr<const QTranslator> bundle;
    std::shared_ptr<const QTranslator> systemBundle;
    int systemBundleGeneration = -1;

    const QTranslator *systemBundleNow()
    {
        if (systemBundleGeneration != preferred().generation) {
            systemBundle = systemTranslation();
            systemBundleGeneration = preferred().generation;
        }
        return systemBundle.get();
    }

    // The language in force: the chosen one, else the system's first preferred one that the texts come
    // from, so that the printer's own messages speak the language of the rest of the interface; the first
    // preferred one when Kesto has texts in none.
    QString testedLanguage() const
    {
        if (!language.isEmpty())
            return language;
        if (const auto system = translatedSystemLanguage())
            return system->first;
        return fullForm(QxLanguage::preferredLanguages().value(0));
    }
};

QxLanguage::QxLanguage()
    : d(std::make_unique<Private>())
{
    const QString stored = QxCache::libraryValueForKey(appLanguageKey).toString();
    if (!stored.isEmpty()) {
        d->language = stored;
        d->bundle = translationOf(stored);
    }
}

QxLanguage::~QxLanguage() = default;

QxLanguage &QxLanguage::shared()
{
    static QxLanguage *instance = new QxLanguage;
    return *instance;
}

void QxLanguage::setLanguage(const QString &code)
{
    QxLanguage &state = shared();
    if (code == state.d->language)
        return;
    state.storeLanguage(code);
    state.setBundle(translationOf(code));
    QxCache::setLibraryValue(code, appLanguageKey);
    QxNotificationCenter::defaultCenter().post(kChangedLanguageNotification);
}

QString QxLanguage::stringForKey(const QString &key, const QString &table)
{
    return stringForKey(key, table, nullptr);
}

QString QxLanguage::stringForKey(const QString &key, const QString &table, const char *disambiguation)
{
    Private &state = *shared().d;
    const QTranslator *translation = state.bundle ? state.bundle.get() : state.systemBundleNow();
    if (translation) {
        // The translator falls back to the message without disambiguation by itself.
        QString text = translation->translate(table.toUtf8().constData(), key.toUtf8().constData(), disambiguation);
        if (!text.isEmpty())
            return text;
    }
    return key;
}

bool QxLanguage::isCNSLanguage()
{
    return shared().d->testedLanguage().startsWith("zh-Hans"_L1);
}

bool QxLanguage::isCNTLanguage()
{
    return shared().d->testedLanguage().startsWith("zh-Hant"_L1);
}

bool QxLanguage::isENGLanguage()
{
    return shared().d->testedLanguage().startsWith("en"_L1);
}

bool QxLanguage::isChineseLanguage()
{
    return isCNSLanguage() || isCNTLanguage();
}

const QTranslator *QxLanguage::bundle() const
{
    return d->bundle.get();
}

void QxLanguage::setBundle(std::shared_ptr<const QTranslator> bundle)
{
    d->bundle = std::move(bundle);
}

QString QxLanguage::language() const
{
    return d->language;
}

void QxLanguage::storeLanguage(const QString &code)
{
    d->language = code;
}

QStringList QxLanguage::preferredLanguages()
{
    const auto &languages = preferred();
    return languages.fromTests.isEmpty() ? QLocale::system().uiLanguages() : languages.fromTests;
}

void QxLanguage::setPreferredLanguages(const QStringList &languages)
{
    auto &state = preferred();
    state.fromTests = languages;
    ++state.generation;
}
