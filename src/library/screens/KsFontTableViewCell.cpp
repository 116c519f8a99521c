#include "library/screens/KsFontTableViewCell.h"

#include "base/foundation/FilePath.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxWeb.h"
#include "base/ui/QxTheme.h"
#include "library/services/KsFontHelper.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

bool fontFileExists(const QString &fontName)
{
    return QFileInfo(Qx::fullDocumentPath(u"Font/"_s + fontName + u".ttf"_s)).isFile();
}

bool canDownload()
{
    return QxWeb::isEnableWIFI() || QxWeb::isEnableGPRS();
}

// A font that is not there yet is named in the secondary text colour, one that is there in the text colour:
// fixed greys vanished on a dark card.
void setGrey(QLabel *label, bool light)
{
    label->setProperty("qxRole", light ? u"secondary"_s : QString());
    label->style()->unpolish(label);
    label->style()->polish(label);
}

} // namespace

KsFontTableViewCell::KsFontTableViewCell(QWidget *parent)
    : KsBaseTableViewCell(Layout::Custom, parent)
{
    setObjectName(u"fontCell"_s);
    labelName = new QLabel(this);
    labelName->setObjectName(u"labelName"_s);
    labelProgress = new QLabel(this);
    labelProgress->setObjectName(u"labelProgress"_s);
    labelProgress->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buttonDownload = new QPushButton(this);
    buttonDownload->setObjectName(u"buttonDownload"_s);
    buttonDownload->setStyleSheet(
        u"QPushButton { background: %1; color: white; border-radius: 5px; padding: 4px 12px; }"_s.arg(
            KsBaseHelper::myBaseColor().name()));
    connect(buttonDownload, &QPushButton::clicked, this, &KsFontTableViewCell::download);
    progressView = new QProgressBar(this);
    progressView->setObjectName(u"progressView"_s);
    progressView->setTextVisible(false);
    progressView->setMaximumHeight(4);
    auto *left = new QVBoxLayout;
    left->addWidget(labelName);
    left->addWidget(progressView);
    contentLayout()->addLayout(left, 1);
    contentLayout()->addWidget(labelProgress);
    contentLayout()->addWidget(buttonDownload);
}

void KsFontTableViewCell::setFont(const QString &fontName, const QString &fontVersion, const QString &fontGroup)
{
    name = fontName;
    version = fontVersion;
    group = fontGroup;
    setObjectName(u"font_"_s + fontName);
    setAccessibleName(fontName);
    buttonDownload->setObjectName(u"font_"_s + fontName + u"_buttonDownload"_s);
    labelProgress->setObjectName(u"font_"_s + fontName + u"_labelProgress"_s);
    refresh();
}

QString KsFontTableViewCell::progressText(qint64 received, qint64 expected)
{
    const double kb = double(received) / 1024.0;
    QString size = kb > 1024 ? QString::asprintf("%.2fMB", kb / 1024.0) : QString::asprintf("%.fKB", kb);
    if (expected <= 0)
        return size;
    return size + QString::asprintf("\n%.f", double(received) / double(expected) * 100.0) + u"％"_s;
}

void KsFontTableViewCell::refresh()
{
    KsBaseTableViewCell::refresh();
    labelName->setText(name);
    const QVariantList download = KsFontHelper::downloadFontDt().value(name).toList();
    if (download.size() >= 2)
        return showDownloading(download.at(0).toLongLong(), download.at(1).toLongLong());
    if (!download.isEmpty())
        return showDownloading(download.at(0).toLongLong(), 0);
    progressView->hide();
    showInstalledState();
}

void KsFontTableViewCell::showDownloading(qint64 received, qint64 expected)
{
    setGrey(labelName, true);
    buttonDownload->hide();
    progressView->show();
    labelProgress->show();
    labelProgress->setText(progressText(received, expected));
    // Without a known length the bar runs without an end rather than dividing by it.
    if (expected <= 0) {
        progressView->setRange(0, 0);
        return;
    }
    progressView->setRange(0, 1000);
    progressView->setValue(int(std::clamp(double(received) / double(expected), 0.0, 1.0) * 1000));
}

void KsFontTableViewCell::showInstalledState()
{
    labelProgress->show();
    if (!fontFileExists(name)) {
        setGrey(labelName, true);
        labelProgress->setText(text(u"不可用"_s));
        buttonDownload->setText(text(u"下载"_s));
        buttonDownload->setVisible(canDownload());
        return;
    }
    setGrey(labelName, false);
    labelProgress->setText(text(u"可以使用"_s));
    const bool update = offersUpdate();
    buttonDownload->setText(text(u"更新"_s));
    buttonDownload->setVisible(update && canDownload());
}

bool KsFontTableViewCell::offersUpdate() const
{
    const QString installed = KsConfigHelper::fontDictionary().value(name).toString();
    if (installed.isEmpty() || group == text(u"其它字体"_s))
        return false;
    return installed.section(u"*****"_s, 0, 0) != version;
}

void KsFontTableViewCell::download()
{
    progressView->setRange(0, 1000);
    progressView->setValue(0);
    labelProgress->setText(text(u"下载中"_s));
    buttonDownload->hide();
    labelProgress->show();
    progressView->show();
    KsFontHelper::downloadFontWithName(name, version, group);
}
