/*
 * Keeps at most one Qt translator installed in the application, chosen by the app's language;
 * apply() takes the old one out before it looks for the next.
 */
#include "app/KsQtTranslation.h"

#include "base/foundation/QxLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcQtTexts, "kesto.language")

// Qt names its translations by territory where the app names the script.
QString qtLanguageName()
{
    if (QxLanguage::isCNSLanguage())
        return u"zh_CN"_s;
    if (QxLanguage::isCNTLanguage())
        return u"zh_TW"_s;
    return {};
}

} // namespace

KsQtTranslation::KsQtTranslation() = default;

KsQtTranslation::~KsQtTranslation()
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
}

void KsQtTranslation::apply()
{
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
    const QString name = qtLanguageName();
    if (name.isEmpty())
        return;
    auto loaded = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // For simplified Chinese this loads qtbase_zh_CN. When it fails, no translator is left
    // installed and Qt's texts show in their source English.
    if (!loaded->load(u"qtbase_"_s + name, folder)) {
        qCWarning(lcQtTexts).noquote() << u"读取语言文件失败："_s << folder + u"/qtbase_"_s + name;
        return;
    }
    QCoreApplication::installTranslator(loaded.get());
    // Moving the pointer leaves the translator at the address just installed, so a later removal
    // finds it.
    translator = std::move(loaded);
}
