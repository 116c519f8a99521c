#pragma once

#include "base/ui/KsBaseViewController.h"

#include <QImage>
#include <QList>
#include <QStringList>

#include <functional>

class QListView;
class QStandardItemModel;
class QTreeView;

// The logo library: the tree of logo groups and subgroups beside the pictures of the chosen subgroup. Opened
// from the settings to browse, or by the editor to choose a logo (choosing mode: a choice block is
// installed; the screen closes after the choice). The chosen subgroup is one for the whole process, so the
// next library opens where the last one was left. Made by its opener, owned by the stack.
class KsLogoViewController : public KsBaseViewController
{
    Q_OBJECT

public:
    // The picture (null when unreadable), the logo file name, bit 0 of the logo's flag, the file's size.
    using LogoBlock
        = std::function<void(const QImage &image, const QString &fileName, bool placeFirst, double fileSize)>;

    // A group, or a subgroup whose logos are the texts downloadURL "*****" flag.
    struct Node
    {
        QString root;
        QList<Node> children;
        QStringList logos;
        bool isExpend = false;
    };

    explicit KsLogoViewController(QWidget *parent = nullptr);
    ~KsLogoViewController() override;

    void didSelectedLogoHandler(LogoBlock block) { didSelectedLogoBlock = std::move(block); }

    // The process's chosen subgroup: group name, "/", subgroup name.
    static QString selectedPath();

    void viewDidLoad() override;
    void clean() override;

    void loadData();
    void loadLogo();
    static void loadChildrenFromGroupArray(const QStringList &groups, const QString &parent, QList<Node> &target);

    const QList<Node> &logoGroups() const { return groups; }
    const QStringList &logos() const { return shownLogos; }
    QTreeView *tableViewGroup() const { return groupView; }
    QListView *tableViewLogo() const { return logoView; }

    void didSelectSubgroup(int section, int row);
    void didSelectLogo(int row);

private:
    void showGroups();
    void showLogos();

    LogoBlock didSelectedLogoBlock;
    QList<Node> groups;
    QStringList shownLogos;
    QTreeView *groupView;
    QListView *logoView;
    QStandardItemModel *groupModel;
    QStandardItemModel *logoModel;
};
