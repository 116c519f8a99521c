#pragma once

#include <QAbstractListModel>
#include <QCache>
#include <QImage>
#include <QSet>
#include <QStringList>

// The print history as one list: for each day, newest first, a header row and then one row per printed
// page, newest first. The preview pictures are read on a worker when a row is first shown and kept in a
// bounded cache. Owned by the history screen.
class KsPrintHistoryModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        IsHeaderRole = Qt::UserRole + 1,
        HistoryDateRole,
        HistoryFileNameRole,
        InfoTextRole,
        PreviewRole,
    };

    struct Day
    {
        QString date;
        QStringList fileNames;
    };

    explicit KsPrintHistoryModel(QObject *parent = nullptr);
    ~KsPrintHistoryModel() override;

    // Reads Documents/HistoryPerview: the day folders newest first, each one's files newest first.
    static QList<Day> readDays();
    void setDays(QList<Day> days);
    const QList<Day> &days() const { return m_days; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The section title of a day: "今天" for today's date.
    static QString dayTitle(const QString &day);

private:
    struct Row
    {
        int day = 0;
        // -1 for the day's header.
        int file = -1;
    };

    void loadPreview(const QString &date, const QString &fileName, int row) const;

    QList<Day> m_days;
    QList<Row> m_rows;
    mutable QCache<QString, QImage> m_previews;
    mutable QSet<QString> m_loading;
};
