#pragma once

#include <QList>
#include <QScrollArea>
#include <QString>

class QVBoxLayout;

// A grouped list of bounded length: sections one below the other, each an optional header (a text or a
// view), a rounded card of rows with hairlines between them, and an optional footer text. Rows are widgets
// that their owner makes; the list lays them out, keeps them as wide as the card and scrolls. Owned by its
// screen (QxBaseTableViewController in the grouped style).
class QxGroupedListView : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr int maximumContentWidth = 760;

    explicit QxGroupedListView(QWidget *parent = nullptr);

    // Removes and deletes every section, header and row.
    void clear();
    // Appends a section and answers its index.
    int addSection(const QString &headerTitle = {}, const QString &footerTitle = {});
    int addSection(QWidget *headerView, const QString &footerTitle = {});
    // Appends the row to the section. The list takes headers and rows.
    void addRow(int section, QWidget *row);
    int sectionCount() const;
    QList<QWidget *> rows(int section) const;
    QWidget *header(int section) const;

    int scrollPosition() const;
    void setScrollPosition(int position);

private:
    struct Section
    {
        QWidget *header = nullptr;
        QWidget *card = nullptr;
        QVBoxLayout *rows = nullptr;
        QList<QWidget *> rowWidgets;
        QWidget *footer = nullptr;
    };

    int appendSection(QWidget *header, const QString &footerTitle);
    void showNow(const QList<QWidget *> &parts);

    QWidget *body;
    QWidget *content = nullptr;
    QVBoxLayout *column;
    QList<Section> sections;
};
