/*
 * Builds the controls for one kind of row from a table of bit flags, fills them from a weakly held
 * KsCellFunction and passes user actions to that descriptor's blocks. The constructor runs
 * build(), setRowName() and refresh() in that order, since the last two work on the controls that
 * build() made. Controls a kind lacks stay null, and the null checks in setRowName() and refresh()
 * let one class serve the different kinds. An action goes from a control's signal to its slot and
 * on to run(), which calls the block and queues a refresh().
 */
#include "base/ui/KsFunctionTableViewCell.h"

#include "base/foundation/QxLanguage.h"
#include "base/ui/KsCellFunction.h"
#include "base/ui/QxElidedLabel.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxSegmentedControl.h"
#include "base/ui/QxStepper.h"
#include "base/ui/QxSwitch.h"
#include "base/ui/QxTheme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcRows, "kesto.rows")

enum Part : unsigned {
    // One bit per control or group of controls, so a kind is a union of bits: Title | Value |
    // Switch is 2 + 4 + 32 = 38. build() can then test several at once, as in Switch | Stepper.
    Image = 1 << 0,
    Title = 1 << 1,
    Value = 1 << 2,
    Disclosure = 1 << 3,
    Scan = 1 << 4,
    Switch = 1 << 5,
    Stepper = 1 << 6,
    ValueButton = 1 << 7,
    Segment = 1 << 8,
    // The three button bits exclude each other: Buttons2 means a row of two buttons, not the
    // second button, and each button kind in the table sets exactly one of them.
    Buttons1 = 1 << 9,
    Buttons2 = 1 << 10,
    Buttons3 = 1 << 11,
    Frame = 1 << 12,
};

// The controls of each row kind, left to right.
const struct
{
    // A reference, not a copy: the string an entry names has to live as long as the table.
    const QString &kind;
    unsigned parts;
} kinds[] = {
    { KsCellFunction::imageTitleValueCell, Image | Title | Value },
    { KsCellFunction::imageTitleValueEditCell, Image | Title | Value | Disclosure },
    { KsCellFunction::titleValueCell, Title | Value },
    { KsCellFunction::titleValueEditCell, Title | Value | Disclosure },
    { KsCellFunction::titleValueEditScanCell, Title | Value | Scan },
    { KsCellFunction::titleSwitchCell, Title | Switch },
    { KsCellFunction::titleValueSwitchCell, Title | Value | Switch },
    { KsCellFunction::titleStepperCell, Title | Value | Stepper },
    { KsCellFunction::titleStepperButtonCell, Title | Stepper | ValueButton },
    { KsCellFunction::titleSegmentCell, Title | Segment },
    { KsCellFunction::segmentCell, Segment },
    { KsCellFunction::oneButtonCell, Buttons1 },
    { KsCellFunction::twoButtonCell, Buttons2 },
    { KsCellFunction::threeButtonCell, Buttons3 },
    { KsCellFunction::frameCell, Frame },
};

// Looks the kind up by comparing strings in table order. A new kind needs an entry here, and a new
// control needs a bit as well as a branch in build().
unsigned partsOf(const QString &kind)
{
    for (const auto &entry : kinds) {
        if (entry.kind == kind)
            return entry.parts;
    }
    // An unknown kind is logged and still gets a usable row, with a title and a value (2 | 4 = 6)
    // and no control to act on.
    qCWarning(lcRows).noquote() << u"未知的行类型："_s << kind;
    return Title | Value;
}

QString text(const QString &key)
{
    // The Chinese text is itself the key into the KsCommon strings.
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// Sets the name of the control after the row's, so that a test or an assistive tool finds it.
template<typename Control> void name(const QPointer<Control> &control, const QString &row, const QString &field)
{
    // Null when the row's kind has no such control. With row "row0_2" and field "labelTitle" the
    // control is called "row0_2_labelTitle".
    if (control)
        control->setObjectName(row + u'_' + field);
}

} // namespace

KsFunctionTableViewCell::KsFunctionTableViewCell(const QString &cellKey, QWidget *parent)
    : KsBaseTableViewCell(Layout::Custom, parent)
    , kind(cellKey)
{
    build();
    // Until the owner gives the row a name of its own, the row and its controls are named after
    // the kind.
    setRowName(cellKey);
    // No descriptor is set yet, so this call does the base's refresh, sets the scan and disclosure
    // icons and returns. The texts come with setFunction().
    refresh();
}

QString KsFunctionTableViewCell::cellKey() const
{
    return kind;
}

std::shared_ptr<KsCellFunction> KsFunctionTableViewCell::function() const
{
    // Null once the owner has let go of the descriptor, so the caller has to check it.
    return shownFunction.lock();
}

// Keeps a weak pointer, so the caller has to hold the descriptor for as long as the row should
// show it. A null function detaches the row but does not clear it: refresh() returns early and the
// last texts stay.
void KsFunctionTableViewCell::setFunction(const std::shared_ptr<KsCellFunction> &function)
{
    shownFunction = function;
    refresh();
}

// Can be called again when the row moves to another place; the old names are replaced. The paper
// label of a frame row is not reached from here and keeps its fixed name.
void KsFunctionTableViewCell::setRowName(const QString &row)
{
    setObjectName(row);
    name(imageViewTitle, row, u"imageViewTitle"_s);
    name(labelTitle, row, u"labelTitle"_s);
    name(textFieldValue, row, u"textFieldValue"_s);
    name(buttonScan, row, u"buttonScan"_s);
    name(switchValue, row, u"switchValue"_s);
    name(buttonValue, row, u"buttonValue"_s);
    name(button1, row, u"button1"_s);
    name(button2, row, u"button2"_s);
    name(button3, row, u"button3"_s);
    name(labelLeftTop, row, u"labelLeftTop"_s);
    name(labelRightBottom, row, u"labelRightBottom"_s);
    name(buttonLeft, row, u"buttonLeft"_s);
    name(buttonTop, row, u"buttonTop"_s);
    name(buttonRight, row, u"buttonRight"_s);
    name(buttonBottom, row, u"buttonBottom"_s);
    // setNames() takes the object name and the spoken name together, so the present spoken name is
    // handed back to keep it. refresh() does the reverse and hands back the object name.
    if (stepperValue)
        stepperValue->setNames(row + u"_stepperValue"_s, stepperValue->accessibleName());
    if (segmentValue)
        segmentValue->setNames(row + u"_segmentValue"_s, segmentValue->accessibleName());
}

// Runs once, from the constructor; a second run would add a second set of controls. The order of
// the branches is the order on screen, left to right, because each one appends to the same line.
void KsFunctionTableViewCell::build()
{
    const unsigned parts = partsOf(kind);
    QHBoxLayout *line = contentLayout();
    if (parts & Image) {
        imageViewTitle = new QLabel(this);
        imageViewTitle->setFixedSize(QxTheme::iconSize + 4, QxTheme::iconSize + 4);
        imageViewTitle->setAlignment(Qt::AlignCenter);
        line->addWidget(imageViewTitle);
    }
    if (parts & Title) {
        labelTitle = new QxElidedLabel(this);
        labelTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The title keeps its room; the value gives way and ends in "…", and so do the segments' titles.
        labelTitle->setSizePolicy(
            parts & Segment ? QSizePolicy::Minimum : QSizePolicy::Preferred, QSizePolicy::Preferred);
        line->addWidget(labelTitle, 0);
    }
    if (parts & Value) {
        textFieldValue = new QxElidedLabel(this);
        textFieldValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        textFieldValue->setProperty("qxRole", u"secondary"_s);
        // Ignored drops the text's own width from the layout's reckoning, and the stretch of 1
        // below gives the label whatever the other controls leave. A long value therefore cannot
        // push them out of the row.
        textFieldValue->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        line->addWidget(textFieldValue, 1);
    } else if (parts & (Switch | Stepper)) {
        // Without a value label nothing else would take the free space, so this stretch holds the
        // switch or stepper at the right edge.
        line->addStretch(1);
    }
    if (parts & Disclosure) {
        // Gets its size here and its picture in refresh(), since the picture depends on the
        // palette and the screen's pixel ratio.
        disclosure = new QLabel(this);
        disclosure->setFixedSize(16, 16);
        line->addWidget(disclosure);
    }
    if (parts & Scan) {
        buttonScan = new QToolButton(this);
        buttonScan->setProperty("qxRole", u"rowIcon"_s);
        buttonScan->setIconSize(QSize(QxTheme::iconSize, QxTheme::iconSize));
        buttonScan->setCursor(Qt::PointingHandCursor);
        buttonScan->setToolTip(text(u"扫描"_s));
        // The scan button and the value button share tapButton() and so the same block. No kind
        // has both, so the block need not ask which one was pressed.
        connect(buttonScan, &QToolButton::clicked, this, &KsFunctionTableViewCell::tapButton);
        line->addWidget(buttonScan);
    }
    if (parts & Switch) {
        switchValue = new QxSwitch(this);
        connect(switchValue, &QxSwitch::clicked, this, &KsFunctionTableViewCell::changeSwitchValue);
        line->addWidget(switchValue);
    }
    if (parts & Stepper) {
        stepperValue = new QxStepper(this);
        connect(stepperValue, &QxStepper::valueChanged, this, &KsFunctionTableViewCell::changeStepperValue);
        line->addWidget(stepperValue);
    }
    if (parts & ValueButton) {
        buttonValue = new QPushButton(this);
        buttonValue->setAutoDefault(false);
        buttonValue->setCursor(Qt::PointingHandCursor);
        // Wide enough for a four-digit length, so the steppers of neighbouring rows line up.
        buttonValue->setMinimumWidth(buttonValue->fontMetrics().horizontalAdvance(u"-1000.00 mm"_s) + 16);
        connect(buttonValue, &QPushButton::clicked, this, &KsFunctionTableViewCell::tapButton);
        line->addWidget(buttonValue);
    }
    if (parts & Segment) {
        segmentValue = new QxSegmentedControl(this);
        segmentValue->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(segmentValue, &QxSegmentedControl::valueChanged, this, &KsFunctionTableViewCell::changeSegmentValue);
        line->addWidget(segmentValue, parts & Title ? 2 : 1);
    }
    if (parts & (Buttons1 | Buttons2 | Buttons3))
        buildButtons(parts & Buttons3 ? 3 : parts & Buttons2 ? 2 : 1);
    if (parts & Frame)
        buildFrame();
}

void KsFunctionTableViewCell::buildButtons(int count)
{
    // The two arrays run in parallel: button i is stored in member i and wired to slot i. They
    // hold three entries, so count must be 1 to 3. Members past count stay null, and refresh()
    // skips them.
    QPointer<QPushButton> *buttons[] = { &button1, &button2, &button3 };
    void (KsFunctionTableViewCell::*actions[])() = { &KsFunctionTableViewCell::tapButton1,
        &KsFunctionTableViewCell::tapButton2, &KsFunctionTableViewCell::tapButton3 };
    for (int i = 0; i < count; ++i) {
        auto *button = new QPushButton(this);
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedHeight(QxTheme::controlHeight + 2);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, actions[i]);
        // Equal stretch shares the row's width evenly among the buttons.
        contentLayout()->addWidget(button, 1);
        *buttons[i] = button;
    }
}

QToolButton *KsFunctionTableViewCell::arrow(const QIcon &icon, const QString &name)
{
    auto *button = new QToolButton(this);
    button->setIcon(icon);
    button->setIconSize(QSize(QxTheme::iconSize, QxTheme::iconSize));
    button->setProperty("qxRole", u"arrow"_s);
    button->setCursor(Qt::PointingHandCursor);
    // Holding an arrow down sends clicked again and again, so the block of that direction runs
    // once per repeat, not once per press.
    button->setAutoRepeat(true);
    button->setAccessibleName(name);
    button->setToolTip(name);
    return button;
}

void KsFunctionTableViewCell::buildFrame()
{
    // The label's frame in the middle, an arrow at each edge and the two offsets at two corners.
    setMinimumHeight(frameRowHeight);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 6, 0, 6);
    grid->setSpacing(4);
    labelLeftTop = new QLabel(this);
    labelRightBottom = new QLabel(this);
    // The offsets are descriptor text; plain text format shows characters such as "<" as they are
    // instead of reading them as markup.
    for (QLabel *corner : { labelLeftTop.data(), labelRightBottom.data() }) {
        corner->setTextFormat(Qt::PlainText);
        corner->setProperty("qxRole", u"secondary"_s);
    }
    // Made in the order top, left, right, bottom, which Tab would follow by default; the
    // setTabOrder() calls further down put another order in its place.
    buttonTop = arrow(QxIcon::tintedIcon(u"arrowUp"_s), text(u"上移"_s));
    buttonLeft = arrow(QxIcon::tintedIcon(u"arrowLeft"_s), text(u"左移"_s));
    buttonRight = arrow(QxIcon::tintedIcon(u"arrowRight"_s), text(u"右移"_s));
    buttonBottom = arrow(QxIcon::tintedIcon(u"arrowDown"_s), text(u"下移"_s));
    connect(buttonLeft, &QToolButton::clicked, this, &KsFunctionTableViewCell::tapButtonLeft);
    connect(buttonTop, &QToolButton::clicked, this, &KsFunctionTableViewCell::tapButtonTop);
    connect(buttonRight, &QToolButton::clicked, this, &KsFunctionTableViewCell::tapButtonRight);
    connect(buttonBottom, &QToolButton::clicked, this, &KsFunctionTableViewCell::tapButtonBottom);
    auto *paper = new QLabel(this);
    paper->setObjectName(u"qxFramePaper"_s);
    paper->setMinimumSize(96, 56);
    paper->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(labelLeftTop, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(buttonTop, 0, 1, Qt::AlignHCenter);
    grid->addWidget(buttonLeft, 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(paper, 1, 1);
    grid->addWidget(buttonRight, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(buttonBottom, 2, 1, Qt::AlignHCenter);
    grid->addWidget(labelRightBottom, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    // Equal stretch in the three columns keeps the paper centred, although the corner texts beside
    // it differ in length.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    // Tab goes round the arrows clockwise from the top.
    setTabOrder(buttonTop, buttonRight);
    setTabOrder(buttonRight, buttonBottom);
    setTabOrder(buttonBottom, buttonLeft);
    contentLayout()->addLayout(grid, 1);
}

// Copies the descriptor into the controls and can run at any time, as often as needed. The icons
// come first because they follow the theme and not the descriptor, so they are renewed even when
// there is no descriptor to show.
void KsFunctionTableViewCell::refresh()
{
    KsBaseTableViewCell::refresh();
    if (buttonScan)
        buttonScan->setIcon(QxIcon::tintedIcon(u"insert_Scan"_s));
    if (disclosure)
        disclosure->setPixmap(QxIcon::icon(u"disclosure"_s, QxTheme::secondaryTextColor(palette()))
                                  .pixmap(QSize(16, 16), devicePixelRatioF()));
    const std::shared_ptr<KsCellFunction> shown = shownFunction.lock();
    // With no descriptor, or one that is gone, the controls keep what they last showed.
    if (!shown)
        return;
    // The row answers to a tap on itself just when the descriptor has a block for it.
    setTappable(bool(shown->editCellBlock));
    // Title "Width" and value "40 mm" are read out as "Width, 40 mm"; an empty value leaves the
    // title without a trailing comma.
    setAccessibleName(shown->value.isEmpty() ? shown->title : shown->title + u", "_s + shown->value);
    if (imageViewTitle)
        imageViewTitle->setPixmap(
            shown->image.pixmap(QSize(QxTheme::iconSize, QxTheme::iconSize), devicePixelRatioF()));
    if (labelTitle)
        labelTitle->setText(shown->title);
    if (textFieldValue) {
        textFieldValue->setText(shown->value);
        textFieldValue->setAccessibleName(shown->value);
    }
    // The title goes in front so that the scan buttons of several rows can be told apart by their
    // spoken names.
    if (buttonScan)
        buttonScan->setAccessibleName(shown->title + u' ' + text(u"扫描"_s));
    if (switchValue) {
        switchValue->setChecked(shown->isOn);
        switchValue->setTintColor(shown->switchEnable ? QxTheme::tint() : KsCellFunction::disabledButtonColor());
        switchValue->setEnabled(shown->switchEnable);
        switchValue->setAccessibleName(shown->title);
    }
    // Step and limits go in before the value, so that the new value meets this descriptor's range
    // and not the one shown before.
    if (stepperValue) {
        stepperValue->setStepValue(shown->stepperStep);
        stepperValue->setMinimumValue(shown->stepperMinValue);
        stepperValue->setMaximumValue(shown->stepperMaxValue);
        stepperValue->setValue(shown->stepperValue);
        stepperValue->setNames(stepperValue->objectName(), shown->title);
        stepperValue->setAccessibleName(shown->title);
    }
    if (buttonValue) {
        buttonValue->setText(shown->button);
        buttonValue->setAccessibleName(shown->button);
    }
    if (segmentValue)
        showSegments(*shown);
    if (button1)
        showButton(button1, shown->button1, shown->button1TitleColor, shown->button1BackColor, shown->button1Enable);
    if (button2)
        showButton(button2, shown->button2, shown->button2TitleColor, shown->button2BackColor, shown->button2Enable);
    if (button3)
        showButton(button3, shown->button3, shown->button3TitleColor, shown->button3BackColor, shown->button3Enable);
    if (labelLeftTop)
        labelLeftTop->setText(shown->leftTop);
    if (labelRightBottom)
        labelRightBottom->setText(shown->rightBottom);
}

// Rebuilds the segments if needed, then sets selection, enabled state and names on each call.
// Those settings refer to segments by index, so they have to come after the rebuild.
void KsFunctionTableViewCell::showSegments(const KsCellFunction &shown)
{
    // The segments are made anew only when they changed, so that a focused segment keeps the focus.
    QStringList signature;
    // The leading letter keeps the types apart: a title "12" becomes "t12" and an icon with cache
    // key 12 becomes "i12". Pictures are compared by cache key, not by pixels, so an equal picture
    // loaded anew counts as a change. An entry of another type is left out here and in the rebuild
    // below.
    for (const QVariant &entry : shown.segments) {
        if (entry.typeId() == QMetaType::QString)
            signature.append(u"t"_s + entry.toString());
        else if (entry.typeId() == QMetaType::QIcon)
            signature.append(u"i"_s + QString::number(entry.value<QIcon>().cacheKey()));
        else if (entry.typeId() == QMetaType::QImage)
            signature.append(u"m"_s + QString::number(entry.value<QImage>().cacheKey()));
        else if (entry.typeId() == QMetaType::QPixmap)
            signature.append(u"p"_s + QString::number(entry.value<QPixmap>().cacheKey()));
    }
    if (signature != shownSegments) {
        shownSegments = signature;
        segmentValue->removeAllSegments();
        int index = 0;
        for (const QVariant &entry : shown.segments) {
            if (entry.typeId() == QMetaType::QString)
                segmentValue->insertSegmentWithTitle(entry.toString(), index++);
            else if (entry.typeId() == QMetaType::QIcon)
                segmentValue->insertSegmentWithImage(entry.value<QIcon>(), index++);
            else if (entry.typeId() == QMetaType::QImage)
                segmentValue->insertSegmentWithImage(QIcon(QPixmap::fromImage(entry.value<QImage>())), index++);
            else if (entry.typeId() == QMetaType::QPixmap)
                segmentValue->insertSegmentWithImage(QIcon(entry.value<QPixmap>()), index++);
        }
    }
    segmentValue->setSelectedSegmentIndex(shown.selectedSegmentIndex);
    // A short or empty segmentsEnable leaves the rest enabled: with three segments and the list {
    // true, false }, segment 1 is disabled and segment 2 is enabled.
    for (int i = 0; i < segmentValue->numberOfSegments(); ++i)
        segmentValue->setEnabledForSegment(i >= shown.segmentsEnable.size() || shown.segmentsEnable[i], i);
    // A row without a title, such as a segment on its own, still needs a spoken name and falls
    // back to the row's object name.
    segmentValue->setNames(segmentValue->objectName(), shown.title.isEmpty() ? objectName() : shown.title);
}

void KsFunctionTableViewCell::showButton(
    QPushButton *button, const QString &title, const QColor &titleColor, const QColor &backColor, bool enabled)
{
    button->setText(title);
    button->setAccessibleName(title);
    button->setEnabled(enabled);
    // The sheet is put together afresh on each call, so a colour from an earlier descriptor does
    // not linger. The selector names no state, so the colours given hold for a disabled button
    // too.
    QString sheet = u"QPushButton { border-radius: 5px; min-height: 26px; "_s;
    // An invalid colour adds no rule and leaves the inherited style in force. Opaque red is
    // written with its alpha first, as "color: #ffff0000; ".
    if (titleColor.isValid())
        sheet += u"color: %1; "_s.arg(titleColor.name(QColor::HexArgb));
    if (backColor.isValid())
        sheet += u"background: %1; border-color: %1; "_s.arg(backColor.name(QColor::HexArgb));
    sheet += u"}"_s;
    button->setStyleSheet(sheet);
}

// The one way from a control to the descriptor. Taking a pointer to member lets blocks with
// different arguments share it. The locked pointer keeps the descriptor alive until the block
// returns, even if the block makes the owner drop it.
template<typename Block, typename... Arguments>
void KsFunctionTableViewCell::run(Block KsCellFunction::*block, Arguments... arguments)
{
    // The block may rebuild the screen's rows; the row shows its descriptor again in a later turn, so that
    // a change which the owner did not keep goes back.
    // The block runs from a copy, so that it may replace itself in the descriptor.
    if (const std::shared_ptr<KsCellFunction> shown = shownFunction.lock()) {
        const Block call = (*shown).*block;
        // A descriptor may leave a block empty; the action then does nothing but bring the old
        // state back through the refresh below.
        if (call)
            call(arguments...);
    }
    // Queued even when there was no descriptor or block, because the control has already changed
    // on screen. If the row is deleted before the call is due, Qt drops it.
    QMetaObject::invokeMethod(this, &KsFunctionTableViewCell::refresh, Qt::QueuedConnection);
}

void KsFunctionTableViewCell::tapButton()
{
    run(&KsCellFunction::editButtonBlock);
}

// With isOn false in the descriptor, a user who turns the switch on sends true to the block. If
// the block leaves isOn false, the queued refresh() turns the switch off again.
void KsFunctionTableViewCell::changeSwitchValue(bool isOn)
{
    run(&KsCellFunction::editSwitchBlock, isOn);
}

// The value goes to the block alone; a stepper moved from 5 to 6 shows 5 again if the descriptor
// still says 5.
void KsFunctionTableViewCell::changeStepperValue(double value)
{
    run(&KsCellFunction::editSteppeBlock, value);
}

// The index counts from 0 in the order in which showSegments() inserted the segments.
void KsFunctionTableViewCell::changeSegmentValue(int index)
{
    run(&KsCellFunction::editSegmenBlock, index);
}

// The numbered buttons have a slot and a block each, so a block knows its button without an
// argument.
void KsFunctionTableViewCell::tapButton1()
{
    run(&KsCellFunction::editButton1Block);
}

void KsFunctionTableViewCell::tapButton2()
{
    run(&KsCellFunction::editButton2Block);
}

void KsFunctionTableViewCell::tapButton3()
{
    run(&KsCellFunction::editButton3Block);
}

// An arrow passes no distance: how far to move is up to the block. The corner texts change when
// the block writes new leftTop and rightBottom texts into the descriptor.
void KsFunctionTableViewCell::tapButtonLeft()
{
    run(&KsCellFunction::editButtonLeftBlock);
}

void KsFunctionTableViewCell::tapButtonTop()
{
    run(&KsCellFunction::editButtonTopBlock);
}

void KsFunctionTableViewCell::tapButtonRight()
{
    run(&KsCellFunction::editButtonRightBlock);
}

void KsFunctionTableViewCell::tapButtonBottom()
{
    run(&KsCellFunction::editButtonBottomBlock);
}
