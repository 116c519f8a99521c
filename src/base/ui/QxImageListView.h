#pragma once

#include <QMargins>
#include <QVariantList>
#include <QWidget>

#include <functional>

class QxTimer;

// A carousel of pictures, one page at a time, that turns to the next page every runTimeInterval seconds
// (after the last comes the first), with page dots below when it has more than one. A click runs the tap
// block with the page shown; a drag or Left and Right turn the page by hand and hold the timer meanwhile.
// Its owner calls clean() before letting it go, which stops the timer and drops the block.
class QxImageListView : public QWidget
{
    Q_OBJECT

public:
    explicit QxImageListView(QWidget *parent = nullptr);
    ~QxImageListView() override;

    void didTapImageHandler(std::function<void(int page)> block);
    void clean();

    // Pictures (QImage or QPixmap); any other entry leaves its page empty.
    QVariantList images() const;
    void setImages(const QVariantList &images);
    // Seconds; 3 when not above 0.
    double runTimeInterval() const;
    void setRunTimeInterval(double seconds);
    QMargins marginInsets() const;
    void setMarginInsets(const QMargins &margins);
    // The margins in use: top 8, left 16, bottom 8, right 16 while all four set are 0.
    QMargins marginEdgeInsets() const;

    int currentPage() const;
    void setCurrentPage(int page);
    bool isRunning() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    static constexpr int dotsHeight = 30;

    void restart();
    void next();
    QRect dotRect(int page) const;

    QVariantList pages;
    double interval = 0;
    QMargins margins;
    std::function<void(int)> tap;
    QxTimer *timer;
    int page = 0;
    QPoint pressedAt;
    bool pressing = false;
};
