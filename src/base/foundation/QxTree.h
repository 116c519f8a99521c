#pragma once

#include "base/foundation/QxObject.h"

#include <QList>
#include <QVariant>

// One group of a grouped list: its head (`root`: a section title or header view in property tables, else the
// group's key such as a day folder or a printer model), an extra object (`property`: the section footer, or
// a record of the group), its rows in display order (`children`) and whether it is open (`isExpend`). A
// value; a screen keeps its groups in a list and may append rows to a group after making it.
template<typename Child> class QxTree : public QxObject
{
public:
    QxTree() = default;

    // NOLINTNEXTLINE(performance-unnecessary-value-param): both are moved; in a template the check sees no move
    static QxTree treeWithRoot(QVariant root, QVariant property, QList<Child> children, bool isExpend)
    {
        QxTree tree;
        tree.treeRoot = std::move(root);
        tree.treeProperty = std::move(property);
        tree.rows = std::move(children);
        tree.expanded = isExpend;
        return tree;
    }
    static QxTree treeWithRoot(QVariant root, QList<Child> children)
    {
        return treeWithRoot(std::move(root), QVariant(), std::move(children), true);
    }
    static QxTree treeWithRoot(QVariant root, QVariant property, QList<Child> children)
    {
        return treeWithRoot(std::move(root), std::move(property), std::move(children), true);
    }
    static QxTree treeWithRoot(QVariant root, QList<Child> children, bool isExpend)
    {
        return treeWithRoot(std::move(root), QVariant(), std::move(children), isExpend);
    }

    const QVariant &root() const { return treeRoot; }
    void setRoot(QVariant root) { treeRoot = std::move(root); }
    const QVariant &property() const { return treeProperty; }
    void setProperty(QVariant property) { treeProperty = std::move(property); }
    const QList<Child> &children() const { return rows; }
    // The rows themselves, to append to or change in place.
    QList<Child> &children() { return rows; }
    void setChildren(QList<Child> children) { rows = std::move(children); }
    bool isExpend() const { return expanded; }
    void setIsExpend(bool isExpend) { expanded = isExpend; }

private:
    QVariant treeRoot;
    QVariant treeProperty;
    QList<Child> rows;
    bool expanded = false;
};
