#pragma once

#include "library/screens/KsLabelListModel.h"

#include <QListView>

#include <functional>

class KsLabelTableViewCell;

// A list of label rows as the labels screens show it: opens a row's label when it is clicked or activated,
// runs the row buttons through the library services, offers delete from the context menu and the Delete key
// where the screen allows it, and keeps its scroll position in a value that outlives it. Owned by its screen.
class KsLabelListView : public QListView
{
    Q_OBJECT

public:
    // The remembered scroll position lives in the caller, so that it can outlive the screen.
    KsLabelListView(int *rememberedOffset, QWidget *parent = nullptr);

    KsLabelListModel *labelModel() const { return m_model; }
    KsLabelTableViewCell *cell() const { return m_cell; }

    // Whether a row may be deleted from the list (the screen's mode and the login).
    void setCanDelete(std::function<bool()> canDelete) { m_canDelete = std::move(canDelete); }
    // What the list says while it has no rows: how to fill it.
    void setEmptyText(const QString &text);
    // Runs after a label was chosen and opened.
    void setDidOpenLabel(std::function<void()> didOpen) { m_didOpen = std::move(didOpen); }

    // Shows the labels, keeping the scroll position remembered (as far as the content reaches).
    void resetLabel(QList<KsLabelListModel::Label> labels);
    void openLabelAt(const QModelIndex &index);
    void deleteLabelAt(const QModelIndex &index);
    void runButton(const QModelIndex &index, int button);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showContextMenu(const QPoint &at);
    void showMenuFor(const QModelIndex &index, const QPoint &globalAt);

    KsLabelListModel *m_model;
    KsLabelTableViewCell *m_cell;
    int *m_remembered;
    std::function<bool()> m_canDelete;
    std::function<void()> m_didOpen;
    QString m_emptyText;
    bool m_restoring = false;
    // Set by a row button's click: the view reports the same click for the row, which then does not open.
    bool m_buttonTookClick = false;
};
