#pragma once

#include "base/ui/KsBaseTableViewController.h"
#include "base/ui/KsCellFunction.h"

#include <QList>

class QxBaseTableViewCell;

// The grouped screen that settings-like screens derive from: it shows treeFunctions, one section per group
// and one row per descriptor, and runs a row's editCellBlock when the row is tapped. A group's root is its
// header (a text, or a widget that stays the screen's), its property text the footer. A group without rows
// asks the hooks below, which by default show one row "无" that does nothing. Subclasses fill
// treeFunctions and call reloadData(); the screen never reloads by itself.
class KsBaseDetailViewController : public KsBaseTableViewController
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 48;

    explicit KsBaseDetailViewController(QWidget *parent = nullptr);
    ~KsBaseDetailViewController() override;

    bool enableGrouped() const override;

    // Shows treeFunctions anew in a later turn, so that a block may rebuild the rows from inside the row's
    // own signal. Several calls in one turn make one rebuild. When only the descriptors' values changed, the
    // rows stay and show the new descriptors; otherwise they are made anew, and the scroll position and the
    // focused control (by section, row and control) are kept.
    void reloadData();

    // Hooks for groups without rows.
    virtual int numberOfRowsInSection(int section);
    // The list takes the row; a row that emits tapped() calls didSelectRowAtIndexPath().
    virtual QxBaseTableViewCell *cellForRowAtIndexPath(int section, int row);
    virtual int heightForRowAtIndexPath(int section, int row);
    virtual void didSelectRowAtIndexPath(int section, int row);

    // The row shown at the position, or nullptr.
    QxBaseTableViewCell *cellAt(int section, int row) const;

protected:
    QList<KsFunctionTree> treeFunctions;

private:
    struct Focus
    {
        int section = -1;
        int row = -1;
        // The focused control's name after the row's name, empty for the row itself.
        QString control;
    };

    bool showsSameRows() const;
    void rebuild();
    QxBaseTableViewCell *functionCell(int section, int row, const std::shared_ptr<KsCellFunction> &function);
    QxBaseTableViewCell *hookCell(int section, int row);
    void addSection(const KsFunctionTree &tree);
    Focus focusedRow() const;
    void restoreFocus(const Focus &focus);
    void releaseHeaderViews();

    QList<QList<QxBaseTableViewCell *>> shownRows;
    // What the rows show, to tell whether a reload changes more than the values.
    QList<KsFunctionTree> shownTrees;
    QList<QPointer<QWidget>> headerViews;
    bool reloadPending = false;
};
