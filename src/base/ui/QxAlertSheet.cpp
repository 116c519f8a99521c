/*
 * Lays out an alert or action sheet from a QxAlert and runs the handler of the button that was
 * pressed. The constructor takes the alert over and calls build() once, which fills the lists of
 * fields and buttons in the order of the alert's own lists. An index therefore means the same
 * action in shown.actions, in buttonList and in press(). press() reads the fields, closes the
 * sheet and then calls the handler; cancel() goes the same way when there is a cancel action.
 */
#include "base/ui/QxAlertSheet.h"

#include "base/ui/QxTheme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The room for a button's title in the smallest window (400 wide): the alert's card is the window less four
// margins and its own insets, an action sheet's the window less two margins; both less the button's padding.
constexpr int narrowestAlertText = 400 - 4 * QxTheme::margin - 40 - 32;
// The 40 taken off for an alert above matches the 20 that build() sets as the card's left and
// right margins. An action sheet's card has no side margins, so nothing is taken off for them
// here. Change these together with build().
constexpr int narrowestSheetText = 400 - 2 * QxTheme::margin - 32;

// Lets QTextLayout find the breaks for a width in pixels and joins the lines with newlines.
// "Delete all labels", where "Delete all" just fits, becomes "Delete all" and "labels"; a word
// wider than the line is broken inside.
QString wrapped(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A line has no extent until its width is set, so its start and length can be read only
        // after this.
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines.join(u'\n');
}

// What each keyboard lets through; the keyboards without an entry take any text.
const struct
{
    // Matched against the field's type in addField(); the pattern must fit the whole text, not a
    // part of it.
    QxKeyboardType type;
    QLatin1StringView pattern;
} keyboardPatterns[] = {
    { QxKeyboardType::NumberPad, "[0-9]*"_L1 },
    { QxKeyboardType::ASCIICapableNumberPad, "[0-9]*"_L1 },
    { QxKeyboardType::DecimalPad, "[0-9]*([.,][0-9]*)?"_L1 },
    { QxKeyboardType::PhonePad, "[0-9+*#]*"_L1 },
    { QxKeyboardType::NamePhonePad, "[\\p{L}0-9+*# ]*"_L1 },
    { QxKeyboardType::ASCIICapable, "[\\x20-\\x7e]*"_L1 },
};

QString roleOf(const QxAlertAction &action, bool isDefault, bool sheet)
{
    // In a sheet the default plays no part in the look. In an alert, red goes before primary, and
    // a cancel action that Enter presses gets no role at all.
    if (sheet)
        return action.style == QxAlertAction::Style::Destructive ? u"sheetDestructive"_s : u"sheetAction"_s;
    if (action.style == QxAlertAction::Style::Destructive)
        return u"destructive"_s;
    return isDefault && action.style == QxAlertAction::Style::Default ? u"primary"_s : QString();
}

// The action that Enter presses: the first default one, else the first destructive one, else cancel.
int defaultIndex(const QList<QxAlertAction> &actions)
{
    // Style counts before position: for cancel, destructive, default the result is 2, and without
    // the default one it is 1. An empty list gives -1, which matches no button in build().
    for (auto style :
        { QxAlertAction::Style::Default, QxAlertAction::Style::Destructive, QxAlertAction::Style::Cancel }) {
        for (int i = 0; i < actions.size(); ++i) {
            if (actions[i].style == style)
                return i;
        }
    }
    return -1;
}

QFrame *card(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(u"qxAlertCard"_s);
    return frame;
}

} // namespace

// The base reads the style before the member takes the alert over, because bases are initialised
// first. From then on the code has to use shown, since alert has been moved from.
QxAlertSheet::QxAlertSheet(QxAlert alert, QWidget *parent)
    : QxSheet(alert.style == QxAlert::Style::Alert ? Placement::Center : Placement::Bottom, parent)
    , shown(std::move(alert))
{
    setObjectName(shown.style == QxAlert::Style::Alert ? u"alert"_s : u"actionSheet"_s);
    setAccessibleName(shown.title.isEmpty() ? objectName() : shown.title);
    build();
}

const QxAlert &QxAlertSheet::alert() const
{
    return shown;
}

QList<QPushButton *> QxAlertSheet::buttons() const
{
    // In the order of the alert's actions, which can differ from the order on screen, where cancel
    // is moved.
    return buttonList;
}

QList<QLineEdit *> QxAlertSheet::fields() const
{
    return fieldList;
}

// One text per field, in the order of the alert's text fields. A password comes back as typed, not
// as the dots on screen.
QStringList QxAlertSheet::texts() const
{
    QStringList all;
    for (const QLineEdit *field : fieldList)
        all.append(field->text());
    return all;
}

void QxAlertSheet::press(int index)
{
    if (index < 0 || index >= shown.actions.size())
        return;
    // Handler and texts are copied before close(), so nothing after it reads the sheet's members,
    // whatever closing does to them. An index out of range does nothing.
    const auto handler = shown.actions[index].handler;
    const QStringList typed = texts();
    close();
    if (handler)
        handler(typed);
}

// Presses the first cancel action, so its handler runs with the fields' texts. Without such an
// action the sheet closes and no handler runs.
void QxAlertSheet::cancel()
{
    for (int i = 0; i < shown.actions.size(); ++i) {
        if (shown.actions[i].style == QxAlertAction::Style::Cancel) {
            press(i);
            return;
        }
    }
    close();
}

// Title and message wrap, so a narrower sheet needs more height; the layout that build() installed
// works out how much.
bool QxAlertSheet::hasHeightForWidth() const
{
    return true;
}

int QxAlertSheet::heightForWidth(int width) const
{
    return layout()->heightForWidth(width);
}

void QxAlertSheet::build()
{
    const bool sheet = shown.style == QxAlert::Style::ActionSheet;
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(QxTheme::spacing);
    QFrame *main = card(this);
    outer->addWidget(main);
    auto *column = new QVBoxLayout(main);
    // An action sheet's buttons reach the card's side edges, so its side margins are 0; addText()
    // insets the texts by 16 instead.
    column->setContentsMargins(sheet ? 0 : 20, sheet ? 12 : 20, sheet ? 0 : 20, sheet ? 4 : 18);
    column->setSpacing(sheet ? 2 : 10);
    if (!shown.title.isEmpty())
        column->addWidget(addText(shown.title, u"alertTitle"_s));
    if (!shown.message.isEmpty())
        column->addWidget(addText(shown.message, u"alertMessage"_s));
    for (int i = 0; i < shown.textFields.size(); ++i)
        column->addWidget(addField(shown.textFields[i], i));

    const int chosen = defaultIndex(shown.actions);
    QList<QPushButton *> choices;
    QPushButton *cancelButton = nullptr;
    for (int i = 0; i < shown.actions.size(); ++i) {
        QPushButton *button = addButton(shown.actions[i], i);
        // The role has to be in place before the button is polished, since polishing is when the
        // style rules for it are applied. The spoken name, set in addButton(), keeps the title
        // without line breaks.
        button->setProperty("qxRole", roleOf(shown.actions[i], i == chosen, sheet));
        // A button does not wrap its title, so a long one is broken into lines that fit the narrowest window,
        // in the font that its role gives it.
        button->ensurePolished();
        button->setText(
            wrapped(shown.actions[i].title, button->font(), sheet ? narrowestSheetText : narrowestAlertText));
        if (i == chosen && !sheet)
            setDefaultButton(button);
        // The first cancel action is set apart; a further one is treated as an ordinary choice.
        if (shown.actions[i].style == QxAlertAction::Style::Cancel && !cancelButton)
            cancelButton = button;
        else
            choices.append(button);
    }

    if (sheet) {
        // The choices in the card, the cancel button apart below it, as the last thing a thumb would reach.
        if (!shown.title.isEmpty() || !shown.message.isEmpty())
            column->addSpacing(6);
        for (QPushButton *button : std::as_const(choices))
            column->addWidget(button);
        if (cancelButton) {
            QFrame *cancelCard = card(this);
            auto *cancelColumn = new QVBoxLayout(cancelCard);
            cancelColumn->setContentsMargins(0, 4, 0, 4);
            cancelButton->setProperty("qxRole", u"sheetCancel"_s);
            cancelColumn->addWidget(cancelButton);
            outer->addWidget(cancelCard);
        }
        // Tab follows what the eye sees; the keyboard starts at the first choice.
        QList<QWidget *> ordered(choices.begin(), choices.end());
        if (cancelButton)
            ordered.append(cancelButton);
        setFocusOrder(ordered);
        return;
    }

    column->addSpacing(4);
    // Two short buttons stand side by side, cancel at the left; more, or long titles, stand one per line.
    QList<QPushButton *> ordered = choices;
    if (cancelButton)
        ordered.prepend(cancelButton);
    int widest = 0;
    for (QPushButton *button : std::as_const(ordered))
        widest = std::max(widest, button->sizeHint().width());
    // Widths of 80 and 60 share a row; 80 and 190 are stacked, and so are three buttons of 60. The
    // widths are those of the titles after wrapping.
    if (ordered.size() <= 2 && widest <= 150) {
        auto *row = new QHBoxLayout;
        row->setSpacing(QxTheme::spacing);
        for (QPushButton *button : std::as_const(ordered))
            row->addWidget(button, 1);
        column->addLayout(row);
    } else {
        // Cancel was put first for the row, so for the stack it moves from 0 to the end: cancel,
        // A, B becomes A, B, cancel.
        if (cancelButton)
            ordered.move(0, ordered.size() - 1);
        for (QPushButton *button : std::as_const(ordered))
            column->addWidget(button);
    }
    // Tab follows what the eye sees.
    QList<QWidget *> focusable(fieldList.begin(), fieldList.end());
    focusable.append(QList<QWidget *>(ordered.begin(), ordered.end()));
    setFocusOrder(focusable);
}

QLabel *QxAlertSheet::addText(const QString &text, const QString &name)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->setAccessibleName(text);
    label->setWordWrap(true);
    // Markup in a title or message is shown as written, not interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (shown.style == QxAlert::Style::ActionSheet) {
        label->setProperty("qxRole", u"secondary"_s);
        label->setContentsMargins(16, 0, 16, 0);
    }
    return label;
}

QLineEdit *QxAlertSheet::addField(const QxAlertTextField &field, int index)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(u"alertField%1"_s.arg(index));
    edit->setAccessibleName(field.placeholder.isEmpty() ? edit->objectName() : field.placeholder);
    edit->setPlaceholderText(field.placeholder);
    edit->setClearButtonEnabled(true);
    if (field.keyboardType == QxKeyboardType::Password)
        edit->setEchoMode(QLineEdit::Password);
    // DecimalPad takes "12,5" and also "12.", but not "1.2.3", as the pattern has room for one
    // separator. A type that is not in the table gets no validator.
    for (const auto &entry : keyboardPatterns) {
        if (entry.type == field.keyboardType)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(entry.pattern), edit));
    }
    // Hints to the input method, not a check: the field still takes text that is no address.
    if (field.keyboardType == QxKeyboardType::EmailAddress || field.keyboardType == QxKeyboardType::URL)
        edit->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    edit->setText(field.text);
    fieldList.append(edit);
    return edit;
}

QPushButton *QxAlertSheet::addButton(const QxAlertAction &action, int index)
{
    auto *button = new QPushButton(action.title, this);
    button->setObjectName(u"alertButton%1"_s.arg(index));
    button->setAccessibleName(action.title);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    // Captures the index, not the action; press() looks the action up in shown, whose actions must
    // keep their order while the sheet lives.
    connect(button, &QPushButton::clicked, this, [this, index] { press(index); });
    buttonList.append(button);
    return button;
}
