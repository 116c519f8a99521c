#pragma once

#include "document/label/LabelEditMode.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class KsLabel;
class KsLabelView;
class QLabel;
class QToolButton;
class QPushButton;
class QxBaseViewController;
class QxTween;

// The frame around a label's canvas: a background, the canvas, an empty state while there is no label, a page
// bar (previous, page title that jumps to a page, next) for labels of several pages, and a line with the
// paper. It tells the label how it is shown (edit mode, multiple selection) and takes the label's redraw
// requests, as the label's host. The main screen, the editor, the label list and the label detail show one
// each; the container shares the label with the screen that shows it.
class KsLabelEditor : public QWidget
{
    Q_OBJECT

public:
    // Makes the screen that picks one data row of the label by a filter; the picked row's page goes to the
    // block. The printing layer installs it at start-up; without it the page bar offers only the number.
    using SelectDataScreenFactory
        = std::function<QxBaseViewController *(KsLabel *label, std::function<void(int page)> didSelectPage)>;
    static void setSelectDataScreenFactory(SelectDataScreenFactory factory);

    // The page bar's least height; it grows to what its page button needs in the app's style.
    static constexpr int pageBarHeight = 30;
    static constexpr int pageBarGap = 6;

    explicit KsLabelEditor(QWidget *parent = nullptr);
    ~KsLabelEditor() override;

    // Shows the label (or none) with the outer margin, and rebuilds in a later turn.
    void setLabel(std::shared_ptr<KsLabel> label, double margin);
    KsLabel *label() const { return m_label.get(); }
    double margin() const { return m_margin; }
    // Rebuilds; the block runs once after the canvas's next drawing.
    void reload(std::function<void()> completion = {});

    LabelEditMode editMode() const { return m_editMode; }
    void setEditMode(LabelEditMode mode) { m_editMode = mode; }
    bool isMultiple() const { return m_isMultiple; }
    void setIsMultiple(bool multiple) { m_isMultiple = multiple; }
    void openMultiple();
    void closeMultiple();

    // Runs when the container is clicked while it holds no label; replaces the block before.
    void didEditedNoneHandler(std::function<void()> block) { m_didEditedNoneBlock = std::move(block); }

    void prevPage();
    void nextPage();
    void changePage();
    void handleTapSelfGesture();

    KsLabelView *labelView() const { return m_labelView; }
    // The title shown on the page bar, and the paper line.
    QString pageTitle() const;
    static QString paperInfo(const KsLabel &label);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Enter or Space is a click on the container; Page Up and Page Down turn the pages.
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    class Host;

    void initView(std::function<void()> completion);
    void initTitleButton();
    void rebuild(const std::function<void()> &completion);
    void placeViews();
    void tintArrows();
    void slidePage(bool forward);
    void showPageNumberAlert(QxBaseViewController *screen);
    int barHeight() const;

    std::unique_ptr<Host> m_host;
    std::shared_ptr<KsLabel> m_label;
    double m_margin = 0;
    bool m_isMultiple = false;
    LabelEditMode m_editMode = LabelEditMode::StaticPreview;
    std::function<void()> m_didEditedNoneBlock;

    QWidget *m_imageViewBack;
    QWidget *m_viewTop;
    QWidget *m_imageViewFont;
    KsLabelView *m_labelView;
    QWidget *m_viewBottom;
    QToolButton *m_buttonPrev;
    QToolButton *m_buttonNext;
    QPushButton *m_buttonCurr;
    QLabel *m_labelInfo;
    QxTween *m_slide;
};
