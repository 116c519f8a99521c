/*
 * Lists the interface languages as check rows and marks the one stored under appLanguage.
 * viewDidLoad() fills the rows through loadFunctionData(), which rebuilds them from the stored
 * value; a row's action passes its code to QxLanguage::setLanguage(), with an empty code for
 * following the system. The rows sit in two groups, the system row alone and the languages below
 * it.
 */
#include "app/KsLanguageViewController.h"

#include "base/foundation/QxCache.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/QxNavigationItem.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

const QString checkMark = u"✔"_s;

// The languages, named as they are written in every interface language.
struct Language
{
    const char16_t *name;
    const char16_t *code;
};
constexpr Language languages[] = {
    { u"简体中文", u"zh-Hans" },
    { u"繁體中文", u"zh-Hant" },
    { u"English", u"en" },
};

} // namespace

KsLanguageViewController::KsLanguageViewController(QWidget *parent)
    : KsBaseDetailViewController(parent)
{
    setObjectName(u"languageScreen"_s);
}

KsLanguageViewController::~KsLanguageViewController() = default;

void KsLanguageViewController::viewDidLoad()
{
    KsBaseDetailViewController::viewDidLoad();
    navigationItem()->setTitle(text(u"多语言"_s));
    loadFunctionData();
}

void KsLanguageViewController::loadFunctionData()
{
    const QString chosen = QxCache::userDefaults().value(u"appLanguage"_s).toString();
    // Cleared first, so a repeated call does not double the groups.
    treeFunctions.clear();
    treeFunctions.append(KsFunctionTree::treeWithRoot(QVariant(),
        { KsCellFunction::functionWithTitleValueCheckCell(
            text(u"跟随系统语言"_s), chosen.isEmpty() ? checkMark : QString(), [] { QxLanguage::setLanguage({}); }) }));
    QList<std::shared_ptr<KsCellFunction>> rows;
    for (const Language &language : languages) {
        const QString code = QString::fromUtf16(language.code);
        // The stored value may be longer than the code: "zh-Hans-CN" ticks the "zh-Hans" row. With
        // nothing stored, only the system row above is ticked.
        rows.append(KsCellFunction::functionWithTitleValueCheckCell(QString::fromUtf16(language.name),
            !chosen.isEmpty() && chosen.startsWith(code) ? checkMark : QString(),
            [code] { QxLanguage::setLanguage(code); }));
    }
    treeFunctions.append(KsFunctionTree::treeWithRoot(QVariant(), rows));
    reloadData();
}
