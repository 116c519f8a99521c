/*
 * Turns the flat logo catalogue into a two-level tree and a list of pictures, and hands a clicked
 * logo to the installed block. Data flows one way: loadLogo builds groups and shownLogos from the
 * catalogue and the chosen path, then showGroups and showLogos rebuild the two item models from
 * them. Clicks come back as row numbers into those lists, so lists and models have to be refreshed
 * together. The chosen path is process-wide state, while the open or closed state of the groups
 * lives in this screen's nodes.
 */
#include "library/screens/KsLogoViewController.h"

#include "base/foundation/FilePath.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxTheme.h"
#include "library/screens/KsLogoTableViewCell.h"
#include "library/services/KsLogoHelper.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// Divides a catalogue key into path, download address and flag: "A/x*****address*****1" is a logo
// of subgroup x in group A with flag 1.
const QString separator = u"*****"_s;

// The groups' rows as high as the app's other rows, their names clear of the row's coloured edge.
class GroupRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The style draws the row without its text, so that the name can be drawn here with its own
    // margins, colour and elision.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const QString name = row.text;
        row.text.clear();
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);
        // The chosen subgroup's row sets a white foreground in showGroups; rows without one take
        // the palette's text colour.
        const QVariant foreground = index.data(Qt::ForegroundRole);
        const QColor color
            = foreground.isValid() ? foreground.value<QBrush>().color() : option.palette.color(QPalette::Text);
        const QRect area = option.rect.adjusted(QxTheme::spacing, 0, -QxTheme::spacing, 0);
        painter->save();
        painter->setPen(color);
        painter->drawText(
            area, Qt::AlignLeft | Qt::AlignVCenter, option.fontMetrics.elidedText(name, Qt::ElideRight, area.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), QxTheme::rowHeight));
        return size;
    }
};

// Empty until loadLogo finds a name or a subgroup is clicked. Returned by reference, so that
// callers assign through it.
QString &chosenPath()
{
    static QString path;
    return path;
}

// Each entry counts as a map of which only the first key matters. firstKey must not be called on
// an empty map, so empty entries and those that are not maps are passed over.
QStringList catalogueKeys()
{
    QStringList keys;
    for (const QVariant &entry : KsConfigHelper::logoArray()) {
        const QVariantMap map = entry.toMap();
        if (!map.isEmpty())
            keys.append(map.firstKey());
    }
    return keys;
}

// Never split with a pattern: names may hold "*****" only as the separator, and it is taken as a text.
QStringList parts(const QString &key)
{
    return key.split(separator);
}

} // namespace

KsLogoViewController::KsLogoViewController(QWidget *parent)
    : KsBaseViewController(parent)
    , groupView(new QTreeView(this))
    , logoView(new QListView(this))
    , groupModel(new QStandardItemModel(this))
    , logoModel(new QStandardItemModel(this))
{
    setObjectName(u"logoScreen"_s);
    groupView->setObjectName(u"tableViewGroup"_s);
    groupView->setAccessibleName(text(u"Logo列表"_s));
    groupView->setHeaderHidden(true);
    groupView->setModel(groupModel);
    groupView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Unframed, as the app's other lists.
    groupView->setFrameShape(QFrame::NoFrame);
    groupView->setItemDelegate(new GroupRowDelegate(groupView));
    // The tree measures one row and uses its height for the rest, so the delegate has to keep all
    // rows equally high.
    groupView->setUniformRowHeights(true);
    groupView->setIndentation(QxTheme::margin + QxTheme::spacing);
    logoView->setObjectName(u"tableViewLogo"_s);
    logoView->setAccessibleName(text(u"Logo列表"_s));
    logoView->setModel(logoModel);
    logoView->setItemDelegate(new KsLogoTableViewCell(logoView));
    logoView->setUniformItemSizes(true);
    // The rows follow the list's width.
    logoView->setResizeMode(QListView::Adjust);
    logoView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    logoView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    logoView->setFrameShape(QFrame::NoFrame);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // One line of the screen's background between the groups and the pictures.
    layout->setSpacing(1);
    layout->addWidget(groupView, 2);
    layout->addWidget(logoView, 3);
    // Only subgroups have a valid parent, so this tells a subgroup click from a group click.
    connect(groupView, &QTreeView::clicked, this, [this](const QModelIndex &index) {
        if (index.parent().isValid())
            didSelectSubgroup(index.parent().row(), index.row());
        else
            // A click on a group opens or closes it, as its arrow does.
            groupView->setExpanded(index, !groupView->isExpanded(index));
    });
    // The open state is copied into the node because showGroups clears the model, and the view's
    // own record of open rows goes with it.
    connect(groupView, &QTreeView::expanded, this, [this](const QModelIndex &index) {
        if (!index.parent().isValid() && index.row() < groups.size())
            groups[index.row()].isExpend = true;
    });
    connect(groupView, &QTreeView::collapsed, this, [this](const QModelIndex &index) {
        if (!index.parent().isValid() && index.row() < groups.size())
            groups[index.row()].isExpend = false;
    });
    connect(logoView, &QListView::clicked, this, [this](const QModelIndex &index) { didSelectLogo(index.row()); });
}

KsLogoViewController::~KsLogoViewController() = default;

QString KsLogoViewController::selectedPath()
{
    return chosenPath();
}

void KsLogoViewController::viewDidLoad()
{
    KsBaseViewController::viewDidLoad();
    navigationItem()->setTitle(text(u"Logo列表"_s));
    loadData();
}

// Dropping the block releases what it captured. The models keep their rows, but with the lists
// empty the bounds checks turn clicks on them into nothing.
void KsLogoViewController::clean()
{
    KsBaseViewController::clean();
    didSelectedLogoBlock = nullptr;
    groups.clear();
    shownLogos.clear();
}

// Shows the catalogue at hand first and again once loadLogos reports back. The screen may be gone
// by then, hence the guarded pointer; an empty catalogue leaves the first display standing.
void KsLogoViewController::loadData()
{
    loadLogo();
    showGroups();
    showLogos();
    KsLogoHelper::loadLogos([self = QPointer(this)] {
        if (!self || KsConfigHelper::logoArray().isEmpty())
            return;
        self->loadLogo();
        self->showGroups();
        self->showLogos();
    });
}

// Gathers the distinct "group/subgroup" paths in catalogue order, settles the chosen path, then
// builds the tree. The choice has to be settled before the tree, since it decides which group
// starts open.
void KsLogoViewController::loadLogo()
{
    QStringList names;
    for (const QString &key : catalogueKeys()) {
        const QStringList split = parts(key);
        if (split.size() >= 2 && !names.contains(split.first()))
            names.append(split.first());
    }
    // A choice that the catalogue no longer lists (the default logos replaced by the server's) would leave
    // every group closed and no pictures shown: the first group is chosen then.
    if (!names.isEmpty() && !names.contains(chosenPath()))
        chosenPath() = names.first();
    groups.clear();
    loadChildrenFromGroupArray(names, QString(), groups);
    // Cleared first, so that an empty catalogue shows no pictures from the load before.
    shownLogos.clear();
    for (const Node &group : groups) {
        for (const Node &subgroup : group.children) {
            if (group.root + u'/' + subgroup.root == chosenPath())
                shownLogos = subgroup.logos;
        }
    }
}

// Calls itself once per group to fill in the subgroups. With "A/x", "A/y" and "B/z", the first
// makes group A and recurses with "x" and parent "A"; the second finds A already there and adds y
// to it; the third makes B. The result is A with x and y, and B with z.
void KsLogoViewController::loadChildrenFromGroupArray(
    const QStringList &names, const QString &parent, QList<Node> &target)
{
    for (const QString &name : names) {
        const QStringList split = name.split(u'/');
        if (split.size() == 1 && !name.isEmpty()) {
            Node subgroup { name, {}, {}, false };
            for (const QString &key : catalogueKeys()) {
                const QStringList keyParts = parts(key);
                // The path is put together again from parent and name, so subgroup x of A takes
                // just the keys that start with "A/x". Keys with fewer than three parts have no
                // address and flag to offer and are left out.
                if (keyParts.size() >= 3 && keyParts.at(0) == parent + u'/' + name)
                    subgroup.logos.append(keyParts.at(1) + separator + keyParts.at(2));
            }
            target.append(subgroup);
            continue;
        }
        if (split.size() < 2)
            continue;
        const QString &head = split.first();
        const QStringList rest = split.mid(1);
        auto existing
            = std::find_if(target.begin(), target.end(), [&head](const Node &node) { return node.root == head; });
        if (existing != target.end()) {
            loadChildrenFromGroupArray(rest, head, existing->children);
            continue;
        }
        // Only the group holding the chosen path starts open: "A/x" opens A.
        Node group { head, {}, {}, chosenPath().section(u'/', 0, 0) == head };
        loadChildrenFromGroupArray(rest, head, group.children);
        target.append(group);
    }
}

// Rebuilds the whole tree model, which makes every earlier index of it invalid. Names are
// translated for display only; paths are compared in their untranslated form.
void KsLogoViewController::showGroups()
{
    groupModel->clear();
    for (const Node &group : groups) {
        auto *section = new QStandardItem(text(group.root));
        // The chosen subgroup is marked by colours on its row, not by the view's selection.
        section->setSelectable(false);
        for (const Node &subgroup : group.children) {
            auto *row = new QStandardItem(u"%1 (%2)"_s.arg(text(subgroup.root)).arg(subgroup.logos.size()));
            if (group.root + u'/' + subgroup.root == chosenPath()) {
                row->setBackground(KsBaseHelper::myBaseColor());
                row->setForeground(Qt::white);
            }
            section->appendRow(row);
        }
        groupModel->appendRow(section);
    }
    // Rows can be opened only once they are in the model, so this comes after the loop. The
    // expanded handler then writes the same value back into the node.
    for (int section = 0; section < groups.size(); ++section)
        groupView->setExpanded(groupModel->index(section, 0), groups.at(section).isExpend);
}

void KsLogoViewController::showLogos()
{
    logoModel->clear();
    for (const QString &logo : shownLogos) {
        auto *row = new QStandardItem;
        // KsLogoTableViewCell reads the address from this role to find the picture.
        row->setData(logo.section(separator, 0, 0), Qt::UserRole);
        // The row has no display text, so a screen reader is given the address.
        row->setData(logo.section(separator, 0, 0), Qt::AccessibleTextRole);
        logoModel->appendRow(row);
    }
    logoView->scrollToTop();
}

// Takes row numbers rather than an index, because showGroups replaces the items the index pointed
// to. The groups list is not rebuilt here, so groups the user opened stay open.
void KsLogoViewController::didSelectSubgroup(int section, int row)
{
    if (section >= groups.size() || row >= groups.at(section).children.size())
        return;
    const Node &group = groups.at(section);
    chosenPath() = group.root + u'/' + group.children.at(row).root;
    shownLogos = group.children.at(row).logos;
    showGroups();
    showLogos();
}

// Without a block, as when browsing, a click does no more than clear the selection. With one, the
// block is called and the screen closes, even when the picture cannot be read: the image is then
// null, and the size is 0 if the file is missing.
void KsLogoViewController::didSelectLogo(int row)
{
    logoView->clearSelection();
    if (!didSelectedLogoBlock || row < 0 || row >= shownLogos.size())
        return;
    const QStringList split = parts(shownLogos.at(row));
    const QString fileName = KsLogoHelper::logoFileName(split.value(0));
    const QString path = Qx::fullDocumentPath(u"Logo/"_s + fileName);
    const QImage image = QImageReader(path).read();
    const QFileInfo file(path);
    const double size = file.isFile() ? double(file.size()) : 0.0;
    // Taken out of the member before the call, so that a second click finds no block and the
    // choice is reported once.
    const LogoBlock block = std::exchange(didSelectedLogoBlock, nullptr);
    // Only the lowest bit of the flag counts: 3 gives true, 2 gives false, and a flag that is
    // missing or not a number reads as 0 and gives false.
    block(image, fileName, (split.value(1).toLongLong() & 1) != 0, size);
    pop();
}
