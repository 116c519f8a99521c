#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;

// What the navigation bar shows while its screen is on top: the title, the actions at the left (in place of
// the back button) and at the right, and whether the bar's own back button is hidden. Each screen owns one;
// the actions are its children and the bar makes a button of each, named after the action.
class QxNavigationItem : public QObject
{
    Q_OBJECT

public:
    explicit QxNavigationItem(QObject *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);

    QList<QAction *> leftBarButtonItems() const;
    QList<QAction *> rightBarButtonItems() const;
    // The item takes the actions; the ones they replace are deleted.
    void setLeftBarButtonItem(QAction *action);
    void setLeftBarButtonItems(const QList<QAction *> &actions);
    void setRightBarButtonItem(QAction *action);
    void setRightBarButtonItems(const QList<QAction *> &actions);

    bool hidesBackButton() const;
    void setHidesBackButton(bool hides);

Q_SIGNALS:
    void changed();

private:
    void replace(QList<QAction *> &side, const QList<QAction *> &actions);

    QString itemTitle;
    QList<QAction *> left;
    QList<QAction *> right;
    bool backHidden = false;
};
