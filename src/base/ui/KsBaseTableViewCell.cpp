#include "base/ui/KsBaseTableViewCell.h"

#include "base/foundation/QxLanguage.h"

#include <QLabel>

using namespace Qt::StringLiterals;

KsBaseTableViewCell *KsBaseTableViewCell::nullCell(QWidget *parent)
{
    auto *cell = new KsBaseTableViewCell(Layout::Default, parent);
    cell->setObjectName(u"KsNullTableViewCell"_s);
    const QString none = QxLanguage::stringForKey(u"无"_s, u"KsCommon"_s);
    cell->textLabel()->setText(none);
    cell->textLabel()->setProperty("qxRole", u"secondary"_s);
    cell->setAccessibleName(none);
    return cell;
}
