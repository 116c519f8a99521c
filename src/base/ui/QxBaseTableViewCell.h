#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>

class QHBoxLayout;
class QLabel;

// A row of a grouped list: a content area, an optional selection mark at its left and an optional
// disclosure chevron at its right, and, while tappable, a hover and pressed look, the focus and tapped() on
// a click, Enter or Space. The app's rows (KsBaseTableViewCell) derive from it; the list that shows a row
// owns it. Lists of unbounded length draw their rows with delegates and use the mark images from here.
class QxBaseTableViewCell : public QWidget
{
    Q_OBJECT

public:
    // What the row shows at its edges, applied by refresh().
    enum class CellStyle { Custom = 0, None = 1, DisclosureIndicator = 2, Unselect = 3, Select = 4 };
    // The pressed look: left as it is, none, or the default.
    enum class CellSelectMode { Custom = 0, None = 1, Default = 2 };

    // A row that shows a title and, for the value style, a value at its right; a custom row only what its
    // subclass puts into the content layout.
    enum class Layout { Default, Value, Custom };
    explicit QxBaseTableViewCell(Layout layout = Layout::Default, QWidget *parent = nullptr);

    // The tint of every row's selection mark; none until the app sets it.
    static void setPublicTintColor(const QColor &color);
    static QColor publicTintColor();
    // The mark of a chosen row (in the mark's tint) and of one not chosen.
    static QIcon selectImage(const QColor &tint = {});
    static QIcon unselectImage();

    // Named apart from QWidget::style(), which they would hide.
    CellStyle cellStyle() const;
    void setCellStyle(CellStyle style);
    CellSelectMode selectMode() const;
    void setSelectMode(CellSelectMode mode);
    // Colours this row's mark only.
    void setTintColor(const QColor &color);

    // Whether a click, Enter or Space taps the row.
    bool isTappable() const;
    void setTappable(bool tappable);

    // Present in the default and value layouts.
    QLabel *textLabel() const;
    // Present in the value layout only.
    QLabel *detailTextLabel() const;
    // The row's own controls go here, between the mark and the chevron.
    QHBoxLayout *contentLayout() const;

    // Applies the style and the select mode; subclasses add what they show.
    virtual void refresh();

Q_SIGNALS:
    void tapped();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setPressed(bool pressed);
    // The next or previous control that Tab would reach, if it is a row.
    QxBaseTableViewCell *neighbourRow(bool next) const;
    void setLook(const char *name, bool on);

    QHBoxLayout *outer;
    QHBoxLayout *content;
    QLabel *title = nullptr;
    QLabel *detail = nullptr;
    QLabel *mark = nullptr;
    QLabel *chevron = nullptr;
    QColor markTint;
    CellStyle shownStyle = CellStyle::Custom;
    CellSelectMode cellSelectMode = CellSelectMode::Custom;
    bool tappable = false;
    bool pressedLook = true;
    bool pressing = false;
};
