#include "library/screens/KsFontViewController.h"

#include "base/foundation/FilePath.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/ui/QxNavigationItem.h"
#include "library/screens/KsFontTableViewCell.h"
#include "library/services/KsFontHelper.h"
#include "services/KsConfigHelper.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

QString fontPath(const QString &fontName)
{
    return Qx::fullDocumentPath(u"Font/"_s + fontName + u".ttf"_s);
}

bool listsFont(const QVariantList &fonts, const QString &fontName)
{
    for (const QVariant &group : fonts) {
        const QVariantMap map = group.toMap();
        for (const QVariant &font : map.isEmpty() ? QVariantList() : map.first().toList()) {
            if (font.toMap().contains(fontName))
                return true;
        }
    }
    return false;
}

} // namespace

KsFontViewController::KsFontViewController(QWidget *parent)
    : KsBaseDetailViewController(parent)
{
    setObjectName(u"fontScreen"_s);
}

KsFontViewController::~KsFontViewController() = default;

void KsFontViewController::viewDidLoad()
{
    KsBaseDetailViewController::viewDidLoad();
    navigationItem()->setTitle(text(u"字体管理"_s));
    emptyNote = new QLabel(text(u"还没有字体。把 ttf 字体文件拖到窗口上，或按 Ctrl+O 打开。"_s), this);
    emptyNote->setObjectName(u"fontEmptyNote"_s);
    emptyNote->setAccessibleName(emptyNote->text());
    emptyNote->setWordWrap(true);
    emptyNote->setAlignment(Qt::AlignCenter);
    emptyNote->setMargin(24);
    emptyNote->hide();
    contentLayout()->addWidget(emptyNote, 1);
    loadData();
}

void KsFontViewController::viewWillDisappear()
{
    KsBaseDetailViewController::viewWillDisappear();
    stopRefreshFonts();
}

void KsFontViewController::clean()
{
    KsBaseDetailViewController::clean();
    didSelectedFontBlock = nullptr;
    fonts.clear();
}

void KsFontViewController::handleDidRevicedFontNotification(const QVariant &object)
{
    KsBaseDetailViewController::handleDidRevicedFontNotification(object);
    loadData();
}

void KsFontViewController::loadData()
{
    loadFont();
    showFonts();
    KsFontHelper::loadFonts([self = QPointer(this)] {
        if (!self || KsConfigHelper::fontArray().isEmpty())
            return;
        self->loadFont();
        self->startRefreshFonts();
        self->showFonts();
    });
}

void KsFontViewController::loadFont()
{
    fonts = KsConfigHelper::fontArray();
    // Only <name>.ttf counts: that is the file labels load a font from, so a file with the extension in other
    // letters would be listed as usable and then not draw.
    const QDir folder(Qx::fullDocumentPath(u"Font"_s));
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files, QDir::Name)) {
        if (file.suffix() != u"ttf"_s || listsFont(fonts, file.completeBaseName()))
            continue;
        KsFontHelper::addFontName(file.completeBaseName(), QString(), text(u"其它字体"_s), fonts);
    }
}

void KsFontViewController::showFonts()
{
    treeFunctions.clear();
    for (int section = 0; section < fonts.size(); ++section)
        treeFunctions.append(KsFunctionTree::treeWithRoot(text(groupName(section)), {}));
    reloadData();
    if (emptyNote) {
        emptyNote->setVisible(fonts.isEmpty());
        listView()->setVisible(!fonts.isEmpty());
    }
}

QString KsFontViewController::groupName(int section) const
{
    const QVariantMap group = fonts.value(section).toMap();
    return group.isEmpty() ? QString() : group.firstKey();
}

QVariantList KsFontViewController::fontsOfGroup(int section) const
{
    const QVariantMap group = fonts.value(section).toMap();
    return group.isEmpty() ? QVariantList() : group.first().toList();
}

int KsFontViewController::numberOfRowsInSection(int section)
{
    return int(fontsOfGroup(section).size());
}

QxBaseTableViewCell *KsFontViewController::cellForRowAtIndexPath(int section, int row)
{
    const QVariantMap font = fontsOfGroup(section).value(row).toMap();
    auto *cell = new KsFontTableViewCell;
    cell->setSelectMode(didSelectedFontBlock ? QxBaseTableViewCell::CellSelectMode::Default
                                             : QxBaseTableViewCell::CellSelectMode::None);
    cell->setTappable(bool(didSelectedFontBlock));
    cell->setFont(font.isEmpty() ? QString() : font.firstKey(), font.isEmpty() ? QString() : font.first().toString(),
        groupName(section));
    return cell;
}

void KsFontViewController::didSelectRowAtIndexPath(int section, int row)
{
    if (!didSelectedFontBlock)
        return;
    const QVariantMap font = fontsOfGroup(section).value(row).toMap();
    const QString name = font.isEmpty() ? QString() : font.firstKey();
    if (name.isEmpty() || !QFileInfo(fontPath(name)).isFile()) {
        QxProgress::showMarkWithDismiss(text(u"该字体尚未下载！"_s));
        return;
    }
    const FontBlock block = std::exchange(didSelectedFontBlock, nullptr);
    block(name);
    pop();
}

void KsFontViewController::startRefreshFonts()
{
    stopRefreshFonts();
    refreshTimer = new QxTimer(this);
    refreshTimer->setInterval(refreshMsecs);
    connect(refreshTimer, &QxTimer::timeout, this, &KsFontViewController::refreshFonts);
    refreshTimer->start();
}

void KsFontViewController::stopRefreshFonts()
{
    delete std::exchange(refreshTimer, nullptr);
}

void KsFontViewController::refreshFonts()
{
    // The rows follow the download table in place; the list is built anew only when the fonts change.
    for (int section = 0; section < fonts.size(); ++section) {
        for (int row = 0; row < numberOfRowsInSection(section); ++row) {
            if (QxBaseTableViewCell *cell = cellAt(section, row))
                cell->refresh();
        }
    }
}
