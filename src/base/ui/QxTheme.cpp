/*
 * Derives the app's colours, fonts and style sheet from a palette and installs them on the
 * application. apply runs once at start: it settles the font, the style and the palette, then
 * hands over to applyPalette, which tints the palette and fills the sheet template from it.
 * PaletteFollower, an event filter on the application, calls applyPalette again when the
 * application palette changes. The file-wide applying flag keeps the changes that applyPalette
 * makes itself from starting another round. The colour methods hold no state and work out their
 * result from the palette passed in or from fixed values.
 */
#include "base/ui/QxTheme.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

namespace {

// Writes a colour the way a style sheet reads it. An opaque colour becomes #rrggbb; that form has
// no alpha, so a translucent one is written as rgba with its alpha from 0 to 254.
QString css(const QColor &color)
{
    return color.alpha() == 255
        ? color.name(QColor::HexRgb)
        : u"rgba(%1,%2,%3,%4)"_s.arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

// Linear blend per channel: share 0 gives a, share 1 gives b. White mixed with black at 0.12 gives
// 255 * 0.88, a grey of about 224. The alpha of both inputs is dropped and the result is opaque.
QColor mixed(const QColor &a, const QColor &b, double share)
{
    return QColor::fromRgbF(a.redF() * (1 - share) + b.redF() * share, a.greenF() * (1 - share) + b.greenF() * share,
        a.blueF() * (1 - share) + b.blueF() * share);
}

// True while applyPalette is at work. The event filter reads it to ignore palette events that
// applyPalette causes; without it, setPalette could lead back into applyPalette again and again.
bool applying = false;

// Re-applies the theme when the desktop changes its palette, so the style sheet follows light and dark.
class PaletteFollower : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter on the application object sees the events of its other objects too, so the
        // receiver is checked as well as the type.
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && !applying)
            QxTheme::applyPalette(*qApp, QApplication::palette());
        // The event is only observed; returning true would keep it from reaching its receiver.
        return false;
    }
};

// The rules, with %-names filled from the palette in force.
const QString sheetTemplate = uR"(
QWidget#qxWindowContent, QxBaseViewController { background: @window; }
QLabel { background: transparent; }
QLabel[qxRole="secondary"] { color: @secondary; }
QLabel[qxRole="caption"] { color: @secondary; font-size: @smallpt; }

QxNavigationBar { background: @bar; border-bottom: 1px solid @separator; }
QxNavigationBar QLabel#navigationTitle { font-weight: 600; font-size: @titlept; color: @text; }

QPushButton { min-height: 30px; padding: 4px 14px; border-radius: 8px; border: 1px solid @border;
    background: @card; color: @text; }
QPushButton:hover { border-color: @tint; }
QPushButton:pressed { background: @pressed; }
QPushButton:focus { border: 2px solid @tint; padding: 3px 13px; }
QPushButton:disabled { color: @disabledText; border-color: @separator; }
QPushButton[qxRole="primary"] { background: @primary; color: #ffffff; border: 1px solid @primary; font-weight: 600; }
QPushButton[qxRole="primary"]:hover { background: @primaryHover; }
QPushButton[qxRole="primary"]:pressed { background: @deep; }
QPushButton[qxRole="primary"]:focus { border: 2px solid @focusRing; }
QPushButton[qxRole="primary"]:disabled { background: @separator; border-color: @separator; color: @disabledText; }
QPushButton[qxRole="destructive"] { color: @red; font-weight: 600; }
QPushButton[qxRole="plain"] { border: 1px solid transparent; background: transparent; color: @tint;
    padding: 4px 8px; font-size: @bodypt; }
QPushButton[qxRole="plain"]:hover { background: @hover; }
QPushButton[qxRole="plain"]:focus { border: 2px solid @tint; padding: 3px 7px; }
QPushButton[qxRole="plain"]:disabled { color: @disabledText; }
QPushButton[qxRole="sheetAction"], QPushButton[qxRole="sheetDestructive"], QPushButton[qxRole="sheetCancel"] {
    border: 2px solid transparent; border-radius: 10px; background: transparent; color: @tint;
    min-height: 40px; font-size: @titlept; margin: 0 6px; }
QPushButton[qxRole="sheetDestructive"] { color: @red; }
QPushButton[qxRole="sheetCancel"] { font-weight: 600; }
QPushButton[qxRole="sheetAction"]:hover, QPushButton[qxRole="sheetDestructive"]:hover,
QPushButton[qxRole="sheetCancel"]:hover { background: @hover; }
QPushButton[qxRole="sheetAction"]:focus, QPushButton[qxRole="sheetDestructive"]:focus,
QPushButton[qxRole="sheetCancel"]:focus { border: 2px solid @tint; padding: 4px 14px; }

QLineEdit, QPlainTextEdit, QTextEdit, QAbstractSpinBox { border: 1px solid @border; border-radius: 8px;
    background: @base; color: @text; padding: 5px 8px; selection-background-color: @primary;
    selection-color: #ffffff; }
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QAbstractSpinBox:focus { border: 2px solid @tint;
    padding: 4px 7px; }
QLineEdit#searchField { border-radius: 17px; padding-left: 6px; background: @searchField; }
QLineEdit#searchField:focus { padding-left: 5px; }

QFrame#qxAlertCard, QFrame#qxSheetCard { background: @card; border: 1px solid @border; border-radius: 14px; }
QLabel#alertTitle { font-weight: 600; font-size: @titlept; color: @text; }
QLabel#alertMessage { color: @text; }

QFrame#qxGroupCard { background: @card; border: 1px solid @separator; border-radius: 12px; }
QFrame#qxRowSeparator { background: @separator; border: none; min-height: 1px; max-height: 1px; }
QLabel#qxGroupHeader { color: @secondary; font-size: @smallpt; font-weight: 600; padding: 0 4px; }
QLabel#qxGroupFooter { color: @secondary; font-size: @smallpt; padding: 0 4px; }
QScrollArea#qxGroupedList, QWidget#qxGroupedListBody { background: @window; border: none; }

QTreeView#tableView, QListView#tableView { background: @base; border: none; outline: none;
    alternate-background-color: @base; }
QTreeView#tableView::item, QListView#tableView::item { min-height: 44px; padding: 0 8px; }
QTreeView#tableView[qxSeparator="true"]::item, QListView#tableView[qxSeparator="true"]::item {
    border-bottom: 1px solid @separator; }
QTreeView#tableView::item:selected, QListView#tableView::item:selected { background: @selection; color: @text; }
QTreeView#tableView::item:hover, QListView#tableView::item:hover { background: @hover; }

QxBaseTableViewCell { background: transparent; border: 2px solid transparent; border-radius: 10px; }
QxBaseTableViewCell[qxHover="true"] { background: @hover; }
QxBaseTableViewCell[qxPressed="true"] { background: @pressed; }
QxBaseTableViewCell:focus { border: 2px solid @tint; }
QLabel#qxFramePaper { border: 2px dashed @border; border-radius: 6px; background: @window; }

QPushButton[qxRole="segment"] { border: 1px solid @border; border-radius: 0; background: @card; color: @text;
    padding: 4px 10px; min-height: 24px; margin: 0; }
QPushButton[qxRole="segment"][qxEdge="first"] { border-top-left-radius: 8px; border-bottom-left-radius: 8px; }
QPushButton[qxRole="segment"][qxEdge="middle"] { border-left: none; }
QPushButton[qxRole="segment"][qxEdge="last"] { border-left: none; border-top-right-radius: 8px;
    border-bottom-right-radius: 8px; }
QPushButton[qxRole="segment"][qxEdge="only"] { border-radius: 8px; }
QPushButton[qxRole="segment"]:hover { background: @hover; }
QPushButton[qxRole="segment"]:checked { background: @primary; color: #ffffff; border-color: @primary; }
QPushButton[qxRole="segment"]:focus { border: 2px solid @focusRing; padding: 3px 9px; }
QPushButton[qxRole="segment"]:disabled { color: @disabledText; background: @window; }

QToolButton[qxRole="stepper"] { border: 1px solid @border; background: @card; min-width: 34px; min-height: 28px;
    padding: 0; }
QToolButton[qxRole="stepper"][qxEdge="first"] { border-top-left-radius: 8px; border-bottom-left-radius: 8px; }
QToolButton[qxRole="stepper"][qxEdge="last"] { border-left: none; border-top-right-radius: 8px;
    border-bottom-right-radius: 8px; }
QToolButton[qxRole="stepper"]:hover, QToolButton[qxRole="arrow"]:hover, QToolButton[qxRole="rowIcon"]:hover {
    background: @hover; }
QToolButton[qxRole="stepper"]:pressed, QToolButton[qxRole="arrow"]:pressed { background: @pressed; }
QToolButton[qxRole="stepper"]:focus, QToolButton[qxRole="arrow"]:focus, QToolButton[qxRole="rowIcon"]:focus {
    border: 2px solid @tint; }
QToolButton[qxRole="stepper"]:disabled { background: @window; }
QToolButton[qxRole="rowIcon"] { border: 2px solid transparent; border-radius: 8px; background: transparent;
    padding: 3px; }
QToolButton[qxRole="arrow"] { border: 1px solid @border; border-radius: 8px; background: @card; min-width: 30px;
    min-height: 30px; padding: 0; }

QListView[qxRole="picker"] { background: @card; border: none; outline: none; }
QListView[qxRole="picker"]::item { padding: 0 10px; border-radius: 6px; color: @text; }
QListView[qxRole="picker"]::item:hover { background: @hover; }
QListView[qxRole="picker"]::item:selected { background: @primary; color: #ffffff; }
QWidget#pickerTitleView { background: transparent; }

QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }
QScrollBar::handle:vertical { background: @scroll; border-radius: 3px; min-height: 32px; }
QScrollBar::add-line, QScrollBar::sub-line { height: 0; width: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
)"_s;

} // namespace

QColor QxTheme::tint()
{
    return QColor(0x3b, 0xb3, 0xc3);
}

QColor QxTheme::deepTint()
{
    return QColor(0x26, 0x58, 0x7d);
}

QColor QxTheme::accent()
{
    return QColor(0x20, 0xd8, 0x1f);
}

QColor QxTheme::destructive()
{
    return QColor(0xe5, 0x48, 0x4d);
}

// Judges by the window colour alone. Lightness runs from 0 to 255 as the mean of the strongest and
// weakest channel: darkPalette's window (30, 33, 36) has 33 and counts as dark, while 128 already
// counts as light.
bool QxTheme::isDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

QColor QxTheme::hudBackground(const QPalette &palette)
{
    // On a dark window a black box would not stand out; it is lifted there.
    return isDark(palette) ? QColor(0x44, 0x4a, 0x51, 245) : QColor(20, 24, 28, 220);
}

// Black in both cases, only the alpha differs: 120 of 255 covers about 47 percent, 70 about 27
// percent.
QColor QxTheme::dimColor(const QPalette &palette)
{
    return isDark(palette) ? QColor(0, 0, 0, 120) : QColor(0, 0, 0, 70);
}

// A light palette uses its Base colour. A dark one brightens the window by 35 percent instead,
// because Base there can be darker than the window and would look sunken: darkPalette's window
// peaks at 36 and its Base at 27, while the card comes to about 48.
QColor QxTheme::cardColor(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    return isDark(palette) ? window.lighter(135) : palette.color(QPalette::Base);
}

// Moves from the window colour towards the text colour, so the line contrasts on light and dark
// alike; a dark palette takes the larger step, 0.2 against 0.12.
QColor QxTheme::separatorColor(const QPalette &palette)
{
    return mixed(palette.color(QPalette::Window), palette.color(QPalette::WindowText), isDark(palette) ? 0.2 : 0.12);
}

// Lies 62 percent of the way from window to text. Black text on white gives a grey of about 97,
// weaker than the body text but still nearer to it than to the background.
QColor QxTheme::secondaryTextColor(const QPalette &palette)
{
    return mixed(palette.color(QPalette::Window), palette.color(QPalette::WindowText), 0.62);
}

// Shifts the tint away from the background. Its strongest channel, 195, rises to about 224 on a
// dark palette and falls to 130 on a light one.
QColor QxTheme::tintTextColor(const QPalette &palette)
{
    return isDark(palette) ? tint().lighter(115) : tint().darker(150);
}

// Takes no palette: the text on it is white in light and dark alike, so one darkened tint serves
// both. The strongest channel goes from 195 to about 144.
QColor QxTheme::primaryColor()
{
    return tint().darker(135);
}

QFont QxTheme::titleFont()
{
    return boldFont(2);
}

// Starts from the application font, so a size set by apply carries through: at 10 points,
// titleFont's delta of 2 gives 12.
QFont QxTheme::boldFont(int pointSizeDelta)
{
    QFont font = QApplication::font();
    font.setWeight(QFont::DemiBold);
    // A font sized in pixels reports -1 here. It keeps its size and the delta has no effect.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + pointSizeDelta);
    return font;
}

// Works on its own copy, so the caller's palette is unchanged. Only the Active and Inactive groups
// get the tint; disabled widgets keep the colours they came with.
QPalette QxTheme::tinted(QPalette palette)
{
    for (const auto group : { QPalette::Active, QPalette::Inactive }) {
        palette.setColor(group, QPalette::Highlight, tint());
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        // The loop leaves the Window colour alone, so isDark gives the same answer in both rounds.
        palette.setColor(group, QPalette::Link, isDark(palette) ? tint().lighter(120) : deepTint());
    }
    return palette;
}

// Sets each role without a group, which fills Active, Inactive and Disabled at once.
QPalette QxTheme::darkPalette()
{
    QPalette dark;
    const QColor window(0x1e, 0x21, 0x24);
    const QColor base(0x16, 0x18, 0x1b);
    const QColor text(0xe8, 0xea, 0xed);
    const QColor disabled(0x7a, 0x80, 0x86);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, QColor(0x2a, 0x2e, 0x32));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, disabled);
    dark.setColor(QPalette::BrightText, Qt::white);
    dark.setColor(QPalette::Light, QColor(0x3a, 0x3f, 0x44));
    dark.setColor(QPalette::Midlight, QColor(0x33, 0x37, 0x3c));
    dark.setColor(QPalette::Mid, QColor(0x2a, 0x2e, 0x32));
    dark.setColor(QPalette::Dark, QColor(0x10, 0x12, 0x14));
    dark.setColor(QPalette::Shadow, Qt::black);
    // Must come after the calls above, which also wrote the Disabled group. The disabled
    // WindowText set here is what styleSheet reads for @disabledText.
    for (const auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        dark.setColor(QPalette::Disabled, role, disabled);
    return tinted(dark);
}

// Builds the sheet by plain text replacement of the @-names in the template. Expects a palette
// that is already tinted only in so far as applyPalette passes one; the tint colours in the sheet
// come from the methods above, not from the palette's Highlight.
QString QxTheme::styleSheet(const QPalette &palette)
{
    const bool dark = isDark(palette);
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const QColor card = cardColor(palette);
    // pointSize is -1 for a font sized in pixels, and the sheet then uses 9. A 10 point font gives
    // titles of 12, body text of 10 and small text of 9; small text does not go below 8.
    const int bodyPoints = std::max(9, QApplication::font().pointSize());
    // Each @-name used in the template needs an entry here, since a name without one stays in the
    // sheet as it is and spoils its rule.
    const QList<std::pair<QString, QString>> values {
        { u"@window"_s, css(window) },
        { u"@bar"_s, css(dark ? window.lighter(115) : card) },
        { u"@base"_s, css(palette.color(QPalette::Base)) },
        { u"@card"_s, css(card) },
        { u"@text"_s, css(text) },
        { u"@secondary"_s, css(secondaryTextColor(palette)) },
        { u"@disabledText"_s, css(palette.color(QPalette::Disabled, QPalette::WindowText)) },
        { u"@separator"_s, css(separatorColor(palette)) },
        { u"@border"_s, css(mixed(window, text, dark ? 0.28 : 0.2)) },
        { u"@pressed"_s, css(mixed(card, text, 0.12)) },
        { u"@hover"_s, css(mixed(card, tint(), dark ? 0.18 : 0.1)) },
        { u"@selection"_s, css(mixed(palette.color(QPalette::Base), tint(), dark ? 0.35 : 0.2)) },
        { u"@searchField"_s, css(dark ? palette.color(QPalette::Base) : mixed(window, text, 0.05)) },
        { u"@scroll"_s, css(mixed(window, text, 0.3)) },
        { u"@primaryHover"_s, css(primaryColor().lighter(112)) },
        { u"@primary"_s, css(primaryColor()) },
        { u"@tint"_s, css(tintTextColor(palette)) },
        { u"@deep"_s, css(deepTint()) },
        { u"@focusRing"_s, css(dark ? text : deepTint()) },
        { u"@red"_s, css(destructive()) },
        { u"@titlept"_s, u"%1pt"_s.arg(bodyPoints + 2) },
        { u"@bodypt"_s, u"%1pt"_s.arg(bodyPoints) },
        { u"@smallpt"_s, u"%1pt"_s.arg(std::max(8, bodyPoints - 1)) },
    };
    // When editing the template, keep border and padding in step: the general button has 1 + 4
    // pixels above its text and 2 + 3 when focused, so it does not jump on focus.
    QString sheet = sheetTemplate;
    // Longer names first, so that "@tintHover" is not taken for "@tint".
    auto sorted = values;
    std::sort(
        sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    // The order matters for @primary and @primaryHover: with the short name first, "@primaryHover"
    // would turn into a colour followed by "Hover". The values contain no @, so a later round
    // cannot hit an earlier result.
    for (const auto &[name, value] : std::as_const(sorted))
        sheet.replace(name, value);
    return sheet;
}

// The order counts: the font is settled first because styleSheet derives its point sizes from it,
// and the filter goes in last, after the first applyPalette.
void QxTheme::apply(QApplication &app)
{
    // Desktops that leave the font small (9 points and less) get 10, which reads better with Chinese text.
    QFont font = QApplication::font();
    // A size of -1 means the font is set in pixels, and it is left alone.
    if (font.pointSizeF() > 0 && font.pointSizeF() < 10) {
        font.setPointSizeF(10);
        QApplication::setFont(font);
    }
    // Read before the style is switched, so that the tinting starts from the palette in force
    // until then and not from one the new style may bring.
    const QPalette desktop = QApplication::palette();
    // The factory returns null when it has no such style, and the current one then stays. The
    // application takes ownership of the new style.
    if (QStyle *fusion = QStyleFactory::create(u"Fusion"_s))
        QApplication::setStyle(fusion);
    applyPalette(app, desktop);
    // Created on the first call only and owned by the application. Installing the same filter
    // again does not make it receive events twice.
    static auto *follower = new PaletteFollower(&app);
    app.installEventFilter(follower);
}

// The application palette and the sheet are both made from the same tinted palette, so widgets
// drawn by the style and those drawn by the sheet agree.
void QxTheme::applyPalette(QApplication &app, const QPalette &palette)
{
    // Has to be set before setPalette and cleared after setStyleSheet, so that palette events sent
    // during either call are ignored.
    applying = true;
    const QPalette chosen = tinted(palette);
    QApplication::setPalette(chosen);
    app.setStyleSheet(styleSheet(chosen));
    applying = false;
}
