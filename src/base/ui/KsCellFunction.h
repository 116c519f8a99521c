#pragma once

#include "base/foundation/QxObject.h"
#include "base/foundation/QxTree.h"

#include <QColor>
#include <QIcon>
#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

// One row of a settings-like screen, described before it is shown: its kind (`cellKey`, one of the fifteen
// kinds below), what it shows and the blocks that run when the user acts on it. KsBaseDetailViewController
// shows a list of groups of these; KsFunctionTableViewCell shows one. Descriptors are shared: the screen
// owns them through its groups, a shown row only looks back at its descriptor, and no row ever writes into
// one. To change a row, the screen changes the descriptor's fields (or builds new ones) and reloads.
class KsCellFunction : public QxObject
{
public:
    using Block = std::function<void()>;

    // The row kinds.
    static inline const QString imageTitleValueCell = QStringLiteral("KsImageTitleValueCell");
    static inline const QString imageTitleValueEditCell = QStringLiteral("KsImageTitleValueEditCell");
    static inline const QString titleValueCell = QStringLiteral("KsTitleValueCell");
    static inline const QString titleValueEditCell = QStringLiteral("KsTitleValueEditCell");
    static inline const QString titleValueEditScanCell = QStringLiteral("KsTitleValueEditScanCell");
    static inline const QString titleSwitchCell = QStringLiteral("KsTitleSwitchCell");
    static inline const QString titleValueSwitchCell = QStringLiteral("KsTitleValueSwitchCell");
    static inline const QString titleStepperCell = QStringLiteral("KsTitleStepperCell");
    static inline const QString titleStepperButtonCell = QStringLiteral("KsTitleStepperButtonCell");
    static inline const QString titleSegmentCell = QStringLiteral("KsTitleSegmentCell");
    static inline const QString segmentCell = QStringLiteral("KsSegmentCell");
    static inline const QString oneButtonCell = QStringLiteral("Ks1ButtonCell");
    static inline const QString twoButtonCell = QStringLiteral("Ks2ButtonCell");
    static inline const QString threeButtonCell = QStringLiteral("Ks3ButtonCell");
    static inline const QString frameCell = QStringLiteral("KsFrameCell");

    // The background of a button that cannot be pressed, whatever colour was asked for.
    static QColor disabledButtonColor();

    // The row itself is clicked (or Enter or Space pressed on it).
    Block editCellBlock;
    std::function<void(bool isOn)> editSwitchBlock;
    std::function<void(double value)> editSteppeBlock;
    std::function<void(int index)> editSegmenBlock;
    // The scan button of a value-edit-scan row, and the button of a stepper-button row.
    Block editButtonBlock;
    Block editButton1Block;
    Block editButton2Block;
    Block editButton3Block;
    // The arrows of a frame row.
    Block editButtonLeftBlock;
    Block editButtonTopBlock;
    Block editButtonRightBlock;
    Block editButtonBottomBlock;

    QString cellKey;
    QString title;
    QString value;
    bool isOn = false;
    // The switch can be changed; a switch that cannot is grey.
    bool switchEnable = false;
    double stepperValue = 0;
    double stepperStep = 0;
    double stepperMinValue = 0;
    double stepperMaxValue = 0;
    // The title of the stepper row's button.
    QString button;
    // Each a text (a titled segment) or a picture (QIcon, QImage or QPixmap); anything else is left out.
    QVariantList segments;
    // Per segment, whether it can be chosen; segments past its end can.
    QList<bool> segmentsEnable;
    // No segment is selected when it is not below the number of segments.
    int selectedSegmentIndex = 0;
    QString button1;
    // Invalid colours leave the theme's.
    QColor button1TitleColor;
    QColor button1BackColor;
    bool button1Enable = false;
    QString button2;
    QColor button2TitleColor;
    QColor button2BackColor;
    bool button2Enable = false;
    QString button3;
    QColor button3TitleColor;
    QColor button3BackColor;
    bool button3Enable = false;
    // A frame row, which is taller.
    bool isFrame = false;
    QString leftTop;
    QString rightBottom;
    QIcon image;

    static std::shared_ptr<KsCellFunction> functionWithTitleValueCell(
        const QString &title, const QString &value, const QIcon &image);
    static std::shared_ptr<KsCellFunction> functionWithTitleValueEditCell(
        const QString &title, const QString &value, const QIcon &image, Block didEditCellHandler);
    static std::shared_ptr<KsCellFunction> functionWithTitleValueCell(const QString &title, const QString &value);
    // The same kind as above, tappable: choice lists put a check mark in the value.
    static std::shared_ptr<KsCellFunction> functionWithTitleValueCheckCell(
        const QString &title, const QString &value, Block didEditCellHandler);
    static std::shared_ptr<KsCellFunction> functionWithTitleValueEditCell(
        const QString &title, const QString &value, Block didEditCellHandler);
    static std::shared_ptr<KsCellFunction> functionWithTitleValueEditScanCell(
        const QString &title, const QString &value, Block didEditCellHandler, Block didScanTextHandler);
    static std::shared_ptr<KsCellFunction> functionWithTitleSwitchCell(
        const QString &title, bool isOn, std::function<void(bool isOn)> didEditSwitchHandler);
    static std::shared_ptr<KsCellFunction> functionWithTitleValueSwitchCell(const QString &title, const QString &value,
        bool isOn, bool switchEnable, std::function<void(bool isOn)> didEditSwitchHandler);
    static std::shared_ptr<KsCellFunction> functionWithTitleStepperCell(const QString &title, const QString &value,
        double stepperValue, double stepperStep, double stepperMinValue, double stepperMaxValue,
        std::function<void(double value)> didEditStepperHandler);
    static std::shared_ptr<KsCellFunction> functionWithTitleStepperButtonCell(const QString &title, double stepperValue,
        double stepperStep, double stepperMinValue, double stepperMaxValue, const QString &button,
        std::function<void(double value)> didEditStepperHandler, Block didEditButtonHandler);
    static std::shared_ptr<KsCellFunction> functionWithTitleSegmentCell(const QString &title,
        const QVariantList &segments, int selectedSegmentIndex, std::function<void(int index)> didEditSegmenHandler);
    static std::shared_ptr<KsCellFunction> functionWithTitleSegmentCell(const QString &title,
        const QVariantList &segments, const QList<bool> &segmentsEnable, int selectedSegmentIndex,
        std::function<void(int index)> didEditSegmenHandler);
    static std::shared_ptr<KsCellFunction> functionWithSegmentCell(
        const QVariantList &segments, int selectedSegmentIndex, std::function<void(int index)> didEditSegmenHandler);
    static std::shared_ptr<KsCellFunction> functionWith1ButtonCell(const QString &button1,
        const QColor &button1TitleColor, const QColor &button1BackColor, bool button1Enable,
        Block didTapButton1Handler);
    static std::shared_ptr<KsCellFunction> functionWith2ButtonCell(const QString &button1,
        const QColor &button1TitleColor, const QColor &button1BackColor, bool button1Enable, Block didTapButton1Handler,
        const QString &button2, const QColor &button2TitleColor, const QColor &button2BackColor, bool button2Enable,
        Block didTapButton2Handler);
    static std::shared_ptr<KsCellFunction> functionWith3ButtonCell(const QString &button1,
        const QColor &button1TitleColor, const QColor &button1BackColor, bool button1Enable, Block didTapButton1Handler,
        const QString &button2, const QColor &button2TitleColor, const QColor &button2BackColor, bool button2Enable,
        Block didTapButton2Handler, const QString &button3, const QColor &button3TitleColor,
        const QColor &button3BackColor, bool button3Enable, Block didTapButton3Handler);
    static std::shared_ptr<KsCellFunction> functionWithFrameCell(const QString &leftTop, const QString &rightBottom,
        Block didTapLeftHandler, Block didTapTopHandler, Block didTapRightHandler, Block didTapBottomHandler);
};

// The rows of one section of a settings-like screen.
using KsFunctionTree = QxTree<std::shared_ptr<KsCellFunction>>;
