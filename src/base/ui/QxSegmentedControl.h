#pragma once

#include <QIcon>
#include <QList>
#include <QWidget>

class QHBoxLayout;
class QPushButton;

// A row of segments of which at most one is selected, each a title or a picture; segments can be disabled
// one by one. A click, or Left and Right on a focused segment, selects; valueChanged() is the user's change
// only. Owned by the row that shows it.
class QxSegmentedControl : public QWidget
{
    Q_OBJECT

public:
    static constexpr int noSegment = -1;

    explicit QxSegmentedControl(QWidget *parent = nullptr);

    void removeAllSegments();
    void insertSegmentWithTitle(const QString &title, int index);
    void insertSegmentWithImage(const QIcon &image, int index);
    int numberOfSegments() const;
    // noSegment, or an index outside the segments, selects none.
    void setSelectedSegmentIndex(int index);
    int selectedSegmentIndex() const;
    void setEnabledForSegment(bool enabled, int index);
    bool isEnabledForSegment(int index) const;
    QPushButton *segment(int index) const;
    // Names the segments for assistive tools and the test driver: "<name>0", "<name>1" ...
    void setNames(const QString &objectName, const QString &accessibleTitle);

Q_SIGNALS:
    void valueChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void insertSegment(QPushButton *button, int index);
    void choose(int index);
    void refresh();

    QHBoxLayout *row;
    QList<QPushButton *> segments;
    int selected = noSegment;
    QString title;
};
