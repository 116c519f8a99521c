#include "base/ui/KsCellFunction.h"

namespace {

std::shared_ptr<KsCellFunction> made(const QString &cellKey)
{
    auto function = std::make_shared<KsCellFunction>();
    function->cellKey = cellKey;
    return function;
}

// A button that cannot be pressed is grey, whatever background was asked for; its title colour stays.
QColor backgroundOf(const QColor &asked, bool enabled)
{
    return enabled ? asked : KsCellFunction::disabledButtonColor();
}

} // namespace

QColor KsCellFunction::disabledButtonColor()
{
    return QColor(0xaa, 0xaa, 0xaa);
}

std::shared_ptr<KsCellFunction> KsCellFunction::functionWithTitleValueCell(
    const QString &title, const QString &value, const QIcon &image)
{
    auto function = made(imageTitleValueCell);
    function->title = title;
    function->value = value;
    function->image = image;
    return function;
}

std::shared_ptr<KsCellFunction> KsCellFunction::functionWithTitleValueEditCell(
    const QString &title, const QString &value, const QIcon &image, Block didEditCellHandler)
{
    auto function = made(imageTitleValueEditCell);
    function->title = title;
    function->value = value;
    function->image = image;
    function->editCellBlock = std::move(didEditCellHandler);
    return function;
}

std::shared_ptr<KsCellFunction> KsCellFunction::functionWithTitleValueCell(const QString &title, const QString &value)
{
    auto function = made(titleValueCell);
    function->title = title;
    function->value = value;
    return function;
}

std::shared_ptr<KsCellFunction> KsCellFunction::functionWithTitleValueCheckCell(
    const QString &title, const QString &value, Block didEditCellHandler)
{
    auto function = functionWithTitleValueCell(title, value);
    function->editCellBlock = std::move(didEditCellHandler);
    return function;
}

std::shared_ptr<KsCellFunction> KsCellFunction::functionWithTitleValueEditCell(
    const QString &title, const QString &value, Block didEditCellHandler)
{
    auto function = made(titleValueEditCell);
    function->title = title;
    function->value = value;
    function->editCellBlock = std::move(didEditCellHandler);
    return function;
}

std::shared_ptr<KsCellFunction> KsCellFunction::functionWithTitleValueEditScanCell(
    const QString &title, const QString &value, Block didEditCellHandler, Block didScanTextHandler)
{
    auto function = made(titleValueEditScanCell);
    function->title = title;
    function->value = value;
    function->editCellBlock = std::move(didEditCellHandler);
    function->editButtonBlock = std::move(didScanTextHandler);
    return function;
}

std::shared_ptr<KsCellFunction> KsCellFunction::functionWithTitleSwitchCell(
    const QString &title, bool isOn, std::function<void(bool)> didEditSwitchHandler)
{
    auto function = made(titleSwitchCell);
    function->title = title;
    function->isOn = isOn;
    function->switchEnable = true;
    function->editSwitchBlock = std::move(didEditSwitchHandler);
    return function;
}

std::shared_ptr<KsCellFunction> KsCellFunction::functionWithTitleValueSwitchCell(const QString &title,
    const QString &value, bool isOn, bool switchEnable, std::function<void(bool)> didEditSwitchHandler)
{
    auto function = made(titleValueSwitchCell);
    function->title = title;
    function->value = value;
    function->isOn = isOn;
    function->switchEnable = switchEnable;
    function->editSwitchBlock = std::move(didEditSwitchHandler);
    return function;
}

std::shared_ptr<KsCellFunction> KsCellFunction::functionWithTitleStepperCell(const QString &title, const QString &value,
    double stepperValue, double stepperStep, double stepperMinValue, double stepperMaxValue,
    std::function<void(double)> didEditStepperHandler)
{
    auto function = made(titleStepperCell);
    function->title = title;
    function->value = value;
    function->stepperValue = stepperValue;
    function->stepperStep = stepperStep;
    function->stepperMinValue = stepperMinValue;
    function->stepperMaxValue = stepperMaxValue;
    function->editSteppeBlock = std::move(didEditStepperHandler);
    return function;
}

std::shared_ptr<KsCellFunction> KsCellFunction::functionWithTitleStepperButtonCell(const QString &title,
    double stepperValue, double stepperStep, double stepperMinValue, double stepperMaxValue, const QString &button,
    std::function<void(double)> didEditStepperHandler, Block didEditButtonHandler)
{
    auto function = made(titleStepperButtonCell);
    function->title = title;
    function->stepperValue = stepperValue;
    function->stepperStep = stepperStep;
    function->stepperMinValue = stepperMinValue;
    function->stepperMaxValue = stepperMaxValue;
    function->button = button;
    function->editSteppeBlock = std::move(didEditStepperHandler);
    function->editButtonBlock = std::move(didEditButtonHandler);
    return function;
}

std::shared_ptr<KsCellFunction> KsCellFunction::functionWithTitleSegmentCell(const QString &title,
    const QVariantList &segments, int selectedSegmentIndex, std::function<void(int)> didEditSegmenHandler)
{
    auto function = made(titleSegmentCell);
    function->title = title;
    function->segments = segments;
    function->selectedSegmentIndex = selectedSegmentIndex;
    function->editSegmenBlock = std::move(didEditSegmenHandler);
    return function;
}

std::shared_ptr<KsCellFunction> KsCellFunction::functionWithTitleSegmentCell(const QString &title,
    const QVariantList &segments, const QList<bool> &segmentsEnable, int selectedSegmentIndex,
    std::function<void(int)> didEditSegmenHandler)
{
    auto function
        = functionWithTitleSegmentCell(title, segments, selectedSegmentIndex, std::move(didEditSegmenHandler));
    function->segmentsEnable = segmentsEnable;
    return function;
}

std::shared_ptr<KsCellFunction> KsCellFunction::functionWithSegmentCell(
    const QVariantList &segments, int selectedSegmentIndex, std::function<void(int)> didEditSegmenHandler)
{
    auto function = made(segmentCell);
    function->segments = segments;
    function->selectedSegmentIndex = selectedSegmentIndex;
    function->editSegmenBlock = std::move(didEditSegmenHandler);
    return function;
}

std::shared_ptr<KsCellFunction> KsCellFunction::functionWith1ButtonCell(const QString &button1,
    const QColor &button1TitleColor, const QColor &button1BackColor, bool button1Enable, Block didTapButton1Handler)
{
    auto function = made(oneButtonCell);
    function->button1 = button1;
    function->button1TitleColor = button1TitleColor;
    function->button1BackColor = backgroundOf(button1BackColor, button1Enable);
    function->button1Enable = button1Enable;
    function->editButton1Block = std::move(didTapButton1Handler);
    return function;
}

std::shared_ptr<KsCellFunction> KsCellFunction::functionWith2ButtonCell(const QString &button1,
    const QColor &button1TitleColor, const QColor &button1BackColor, bool button1Enable, Block didTapButton1Handler,
    const QString &button2, const QColor &button2TitleColor, const QColor &button2BackColor, bool button2Enable,
    Block didTapButton2Handler)
{
    auto function = functionWith1ButtonCell(
        button1, button1TitleColor, button1BackColor, button1Enable, std::move(didTapButton1Handler));
    function->cellKey = twoButtonCell;
    function->button2 = button2;
    function->button2TitleColor = button2TitleColor;
    function->button2BackColor = backgroundOf(button2BackColor, button2Enable);
    function->button2Enable = button2Enable;
    function->editButton2Block = std::move(didTapButton2Handler);
    return function;
}

std::shared_ptr<KsCellFunction> KsCellFunction::functionWith3ButtonCell(const QString &button1,
    const QColor &button1TitleColor, const QColor &button1BackColor, bool button1Enable, Block didTapButton1Handler,
    const QString &button2, const QColor &button2TitleColor, const QColor &button2BackColor, bool button2Enable,
    Block didTapButton2Handler, const QString &button3, const QColor &button3TitleColor, const QColor &button3BackColor,
    bool button3Enable, Block didTapButton3Handler)
{
    auto function = functionWith2ButtonCell(button1, button1TitleColor, button1BackColor, button1Enable,
        std::move(didTapButton1Handler), button2, button2TitleColor, button2BackColor, button2Enable,
        std::move(didTapButton2Handler));
    function->cellKey = threeButtonCell;
    function->button3 = button3;
    function->button3TitleColor = button3TitleColor;
    function->button3BackColor = backgroundOf(button3BackColor, button3Enable);
    function->button3Enable = button3Enable;
    function->editButton3Block = std::move(didTapButton3Handler);
    return function;
}

std::shared_ptr<KsCellFunction> KsCellFunction::functionWithFrameCell(const QString &leftTop,
    const QString &rightBottom, Block didTapLeftHandler, Block didTapTopHandler, Block didTapRightHandler,
    Block didTapBottomHandler)
{
    auto function = made(frameCell);
    function->isFrame = true;
    function->leftTop = leftTop;
    function->rightBottom = rightBottom;
    function->editButtonLeftBlock = std::move(didTapLeftHandler);
    function->editButtonTopBlock = std::move(didTapTopHandler);
    function->editButtonRightBlock = std::move(didTapRightHandler);
    function->editButtonBottomBlock = std::move(didTapBottomHandler);
    return function;
}
