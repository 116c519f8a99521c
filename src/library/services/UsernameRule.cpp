#include "library/services/UsernameRule.h"

#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

constexpr qsizetype maxLength = 100;
// The characters that no file name may carry on the server's side.
const QString forbidden = u"\\/:*?\"<>|"_s;

} // namespace

bool Qx::isUsername(const QString &name)
{
    if (name.size() > maxLength) {
        QxProgress::showMarkWithDismiss(text(u"超出最大字符数！"_s));
        return false;
    }
    if (std::any_of(name.cbegin(), name.cend(), [](QChar character) { return forbidden.contains(character); })) {
        QxProgress::showMarkWithDismiss(text(u"不允许出现特殊字符！"_s));
        return false;
    }
    return true;
}
