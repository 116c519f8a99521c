#pragma once

#include <QWidget>

// A layer over the whole of a window: presentations, the sheet host, the picture preview, the HUD and the
// toast. It follows the window's size and keeps its place in the stacking order by its level, so a toast
// stays above a HUD and both above an alert whatever was shown first. Owned by the window (a Qt child).
class QxOverlay : public QWidget
{
    Q_OBJECT

public:
    enum class Level { Presentation = 10, Sheet = 20, Preview = 25, Hud = 30, Toast = 40 };

    QxOverlay(Level level, QWidget *window);

    Level level() const;
    // Raises this layer, then every layer of a higher level above it.
    void bringToFront();

protected:
    bool event(QEvent *event) override;
    // Moves the focus to the next (or previous) control of this layer, round and round, never to the screen
    // beneath; for a layer's focusNextPrevChild().
    bool cycleFocusWithin(bool next);
    // The same over the given controls, in their order; the focus stays where it is when there are none.
    static bool cycleFocus(const QList<QWidget *> &controls, bool next);
    // The enabled controls inside the widget that Tab reaches, in its focus chain's order.
    static QList<QWidget *> tabStopsWithin(const QWidget *root);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Level layerLevel;
};
