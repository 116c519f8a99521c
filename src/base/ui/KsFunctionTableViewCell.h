#pragma once

#include "base/ui/KsBaseTableViewCell.h"

#include <QPointer>
#include <QStringList>

#include <memory>

class KsCellFunction;
class QLabel;
class QPushButton;
class QToolButton;
class QxElidedLabel;
class QxSegmentedControl;
class QxStepper;
class QxSwitch;

// The one row for every kind of row descriptor (KsCellFunction): made for a kind (its cellKey), it holds
// that kind's controls, shows the descriptor's texts and settings in them at each refresh and runs the
// descriptor's blocks when the user acts on them. It never writes into the descriptor: after a block has
// run, the row shows the descriptor again, so a change that its owner does not keep goes back. The
// descriptor belongs to the screen; the row only looks at it. The detail screen's list owns the row.
class KsFunctionTableViewCell final : public KsBaseTableViewCell
{
    Q_OBJECT

public:
    static constexpr int frameRowHeight = 160;

    explicit KsFunctionTableViewCell(const QString &cellKey, QWidget *parent = nullptr);

    QString cellKey() const;
    std::shared_ptr<KsCellFunction> function() const;
    // Shows the descriptor at once.
    void setFunction(const std::shared_ptr<KsCellFunction> &function);
    // Names the row and its controls "<name>_<control>" (for instance "row0_2_switchValue").
    void setRowName(const QString &name);

    void refresh() override;

    // What the controls do.
    void tapButton();
    void changeSwitchValue(bool isOn);
    void changeStepperValue(double value);
    void changeSegmentValue(int index);
    void tapButton1();
    void tapButton2();
    void tapButton3();
    void tapButtonLeft();
    void tapButtonTop();
    void tapButtonRight();
    void tapButtonBottom();

private:
    void build();
    void buildButtons(int count);
    void buildFrame();
    void showButton(
        QPushButton *button, const QString &title, const QColor &titleColor, const QColor &backColor, bool enabled);
    void showSegments(const KsCellFunction &shown);
    template<typename Block, typename... Arguments> void run(Block KsCellFunction::*block, Arguments... arguments);
    QToolButton *arrow(const QIcon &icon, const QString &name);

    QString kind;
    std::weak_ptr<KsCellFunction> shownFunction;
    QPointer<QLabel> imageViewTitle;
    QPointer<QxElidedLabel> labelTitle;
    // Read-only: edit rows ask for a new value in their block.
    QPointer<QxElidedLabel> textFieldValue;
    QPointer<QToolButton> buttonScan;
    QPointer<QxSwitch> switchValue;
    QPointer<QxStepper> stepperValue;
    QPointer<QPushButton> buttonValue;
    QPointer<QxSegmentedControl> segmentValue;
    QPointer<QPushButton> button1;
    QPointer<QPushButton> button2;
    QPointer<QPushButton> button3;
    QPointer<QLabel> labelLeftTop;
    QPointer<QLabel> labelRightBottom;
    QPointer<QToolButton> buttonLeft;
    QPointer<QToolButton> buttonTop;
    QPointer<QToolButton> buttonRight;
    QPointer<QToolButton> buttonBottom;
    QPointer<QLabel> disclosure;
    QStringList shownSegments;
};
