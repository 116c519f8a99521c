#include "printing/firmware/KsPrinterUpdateTableViewCell.h"

#include "base/foundation/DateFormat.h"
#include "base/foundation/QxLanguage.h"
#include "printing/firmware/KsPrinterUpdateHelper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

} // namespace

KsPrinterUpdateTableViewCell::KsPrinterUpdateTableViewCell(QWidget *parent)
    : KsBaseTableViewCell(Layout::Custom, parent)
    , labelReleaseTime(new QLabel(this))
    , labelMessage(new QLabel(this))
    , buttonUpdate(new QPushButton(text(u"更新"_s), this))
{
    labelReleaseTime->setObjectName(u"labelReleaseTime"_s);
    labelMessage->setObjectName(u"labelMessage"_s);
    labelMessage->setWordWrap(true);
    labelMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    buttonUpdate->setObjectName(u"buttonUpdate"_s);
    buttonUpdate->setAccessibleName(text(u"更新"_s));
    auto *top = new QHBoxLayout;
    top->addWidget(labelReleaseTime, 1);
    top->addWidget(buttonUpdate, 0, Qt::AlignRight);
    auto *column = new QVBoxLayout;
    column->setSpacing(6);
    column->addLayout(top);
    column->addWidget(labelMessage);
    contentLayout()->addLayout(column, 1);
    setTappable(false);
    connect(buttonUpdate, &QPushButton::clicked, this, &KsPrinterUpdateTableViewCell::update);
}

KsPrinterUpdateTableViewCell::~KsPrinterUpdateTableViewCell() = default;

const KsVopa &KsPrinterUpdateTableViewCell::vopa() const
{
    return shown;
}

void KsPrinterUpdateTableViewCell::setVopa(const KsVopa &vopa)
{
    shown = vopa;
    labelReleaseTime->setText(vopa.releaseTime.isValid()
            ? Qx::stringValueWithFormat(vopa.releaseTime, Qx::DateFormatIndex::Day)
            : text(u"未明"_s));
    labelMessage->setText(vopa.upgradeMessage);
    labelMessage->setAccessibleName(vopa.upgradeMessage);
}

void KsPrinterUpdateTableViewCell::update()
{
    KsPrinterUpdateHelper::upgradeDeviceWithVopa(shown);
}
