#pragma once

#include <QAbstractScrollArea>
#include <QPointF>
#include <QPointer>
#include <QRectF>

#include <functional>

class KsLabel;

// The canvas on which a label draws itself: fitted to the label's aspect ratio inside its parent, less the
// margin, and redrawn at the screen's own resolution, so it is sharp at any scale. It turns the pointer into
// millimetre positions for the label's touch handling: a press is a touch down, a click a single tap, a
// double click a double tap, and a drag past the start distance a pan. Zoomed in, it scrolls instead of
// panning. Its parent places nothing: the canvas keeps its own frame in the parent. It only looks back at
// its label, which the container that shows both owns.
class KsLabelView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    static constexpr double maxScaleTimes = 10;
    static constexpr double scaleStep = 0.2;
    static constexpr double pinchStep = 0.05;

    explicit KsLabelView(QWidget *parent = nullptr);
    ~KsLabelView() override;

    KsLabel *label() const;
    void setLabel(KsLabel *label);
    double margin() const { return m_margin; }
    void setMargin(double margin) { m_margin = margin; }
    // Points (logical pixels) per millimetre at the last layout.
    double scale() const { return m_scale; }

    // Lays out and redraws in a later turn; the block, which replaces a pending one, runs once after that
    // drawing (at once after the layout when the canvas is not on screen, where nothing draws).
    void reload(std::function<void()> didFinishedDraw = {});

    double scaleTimes() const { return m_scaleTimes; }
    bool canAddScaleTimes() const { return m_scaleTimes < maxScaleTimes; }
    bool canMinusScaleTimes() const { return m_scaleTimes > 1; }
    void addScaleTimes() { stepScaleTimes(scaleStep); }
    void minusScaleTimes() { stepScaleTimes(-scaleStep); }
    // A pinch: above 1 zooms in one small step, else out.
    void handlePinchGesture(double pinchScale) { stepScaleTimes(pinchScale > 1 ? pinchStep : -pinchStep); }
    bool isPanning() const { return m_panEnabled; }

    // The frame in the parent and the scale for a parent of that size, a margin and a label size in mm.
    struct Fit
    {
        QRectF frame;
        double scale = 0;
    };
    static Fit fitLabel(QSizeF parentSize, double margin, double labelWidth, double labelHeight, double scaleTimes);

    // The canvas's point (in its own coordinates, scrolled content included) in millimetres on the label.
    QPointF labelPoint(QPointF viewportPoint) const;

    void layoutSubviews();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    // Ctrl and the wheel zoom, the desktop's pinch.
    void wheelEvent(QWheelEvent *event) override;

private:
    enum class Press { None, Pressed, Dragging, Double };

    void stepScaleTimes(double step);
    void updateScrollRange();
    void updateCursor();
    void watchParent();

    QPointer<KsLabel> m_label;
    QPointer<QWidget> m_watchedParent;
    double m_margin = 0;
    double m_scale = 0;
    double m_scaleTimes = 1;
    bool m_panEnabled = true;
    Press m_press = Press::None;
    QPointF m_pressPoint;
    std::function<void()> m_didFinishedDrawLabelBlock;
};
