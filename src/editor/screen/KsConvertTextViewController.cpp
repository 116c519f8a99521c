/*
 * Runs a page whose text is typed or filled in by speech recognition. The setters only store what
 * the opener passes, and `viewDidLoad` applies the text and the button choice to the widgets. A
 * recording starts after two permission checks that answer through callbacks, and each recording
 * gets a number from `currentTake`, so that `showText` can drop results that belong to an older
 * one. `showRecordLook` is the one place that changes `recording`, together with the look that
 * goes with it. `finish` closes the page and passes the text on.
 */
#include "editor/screen/KsConvertTextViewController.h"

#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/platform/QxDeviceHelper.h"
#include "base/platform/QxSpeech.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxTheme.h"
#include "services/KsBaseHelper.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int recordButtonSize = 72;

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

} // namespace

// Sets up what does not depend on the language or on the opener's choices. The titles, the hint
// and the record button's icon are still missing after this and come with `viewDidLoad`.
KsConvertTextViewController::KsConvertTextViewController(QWidget *parent)
    : KsBaseViewController(parent)
    , textView(new QPlainTextEdit(this))
    , recordButton(new QPushButton(this))
    , cancelButton(new QPushButton(this))
    , note(new QLabel(this))
{
    setObjectName(u"convertTextScreen"_s);
    textView->setObjectName(u"convertTextView"_s);
    textView->setStyleSheet(
        u"QPlainTextEdit { border: 1px solid palette(mid); border-radius: 5px; background: palette(base); padding: 4px; }"_s);
    recordButton->setObjectName(u"convertRecordButton"_s);
    recordButton->setFixedSize(recordButtonSize, recordButtonSize);
    recordButton->setIconSize(QSize(32, 32));
    recordButton->setCursor(Qt::PointingHandCursor);
    cancelButton->setObjectName(u"convertCancelButton"_s);
    cancelButton->setProperty("qxRole", u"plain"_s);
    cancelButton->setCursor(Qt::PointingHandCursor);
    note->setObjectName(u"convertNote"_s);
    note->setProperty("qxRole", u"secondary"_s);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    // The choice is made at the moment of the click, so the one button both starts and stops.
    connect(recordButton, &QPushButton::clicked, this, [this] { recording ? stopRecordVoice() : startRecordVoice(); });
    connect(cancelButton, &QPushButton::clicked, this, &KsConvertTextViewController::cancelRecordVoice);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(recordButton);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(textView, 1);
    layout->addLayout(buttons);
    layout->addWidget(note);
    layout->addWidget(cancelButton, 0, Qt::AlignHCenter);
}

KsConvertTextViewController::~KsConvertTextViewController() = default;

// Has an effect only before `viewDidLoad`, which copies the text into the view once.
void KsConvertTextViewController::setEditText(const QString &text)
{
    editText = text;
}

void KsConvertTextViewController::setIsShowRecordButton(bool show)
{
    showsRecordButton = show;
}

void KsConvertTextViewController::didConvertVoiceHandler(ConvertHandler handler)
{
    didConvert = std::move(handler);
}

void KsConvertTextViewController::viewDidLoad()
{
    KsBaseViewController::viewDidLoad();
    QxSpeech::initSpeech();
    // Gives the record button its first style, icon and hint and hides the cancel button; the
    // constructor does none of this.
    showRecordLook(false);
    navigationItem()->setTitle(text(showsRecordButton ? u"识别语音"_s : u"编辑"_s));
    textView->setAccessibleName(navigationItem()->title());
    textView->setPlainText(editText);
    recordButton->setVisible(showsRecordButton);
    note->setVisible(showsRecordButton);
    cancelButton->setText(text(u"取消"_s));
    cancelButton->setAccessibleName(cancelButton->text());
    auto *done = new QAction(text(u"完成"_s), navigationItem());
    done->setObjectName(u"convertDoneButton"_s);
    connect(done, &QAction::triggered, this, &KsConvertTextViewController::finish);
    navigationItem()->setRightBarButtonItem(done);
}

void KsConvertTextViewController::viewWillDisappear()
{
    KsBaseViewController::viewWillDisappear();
    hideKeyboard();
    // Leaving the page must not leave the recogniser running. The take number stays as it is,
    // unlike in `cancelRecordVoice`.
    if (recording) {
        showRecordLook(false);
        QxSpeech::stopRecordVoice();
    }
}

void KsConvertTextViewController::hideKeyboard()
{
    KsBaseViewController::hideKeyboard();
    textView->clearFocus();
}

// Besides answering, it shows the message when the answer is true. Versions 7 to 9 count as too
// old; 10 gives false, and so does a number below 7.
bool KsConvertTextViewController::isSystemTooOld()
{
    const int version = QxDeviceHelper::deviceSystemVersion();
    if (version < 7 || version > 9)
        return false;
    QxProgress::showMarkWithDismiss(text(u"当前系统版本过低，不支持此功能！"_s));
    return true;
}

void KsConvertTextViewController::startRecordVoice()
{
    if (recording || isSystemTooOld())
        return;
    // The checks and the recogniser answer through callbacks, by which time the page may be closed
    // and deleted. The guarded pointer turns null then, and each callback tests it before use.
    QPointer<KsConvertTextViewController> self(this);
    KsBaseHelper::checkVoiceInViewController(this, [self](bool) {
        if (!self)
            return;
        KsBaseHelper::checkSpeechInViewController(self, [self](bool) {
            if (!self)
                return;
            self->showRecordLook(true);
            // The counter starts at 0, so the first recording is take 1. Once a second one has
            // made it 2, a late result that carries 1 is ignored.
            const quint64 take = ++self->currentTake;
            const auto show = [self, take](const QString &text) {
                if (self)
                    self->showText(take, text);
            };
            // The page's own checks have passed; speech input asks the same of the computer.
            QxSpeech::initSpeech();
            // The second handler shows its text and also ends the recording look. It compares the
            // take again, because an old recording that finishes late would otherwise switch the
            // button back while a newer one is running.
            QxSpeech::startRecordVoice(show, [self, take, show](const QString &text) {
                show(text);
                if (self && take == self->currentTake)
                    self->showRecordLook(false);
            });
        });
    });
}

// Keeps the take number, so a result that arrives after the stop is still shown.
void KsConvertTextViewController::stopRecordVoice()
{
    if (isSystemTooOld())
        return;
    showRecordLook(false);
    QxSpeech::stopRecordVoice();
}

void KsConvertTextViewController::cancelRecordVoice()
{
    // A result of the cancelled recording that comes later must not fill the text again.
    ++currentTake;
    showRecordLook(false);
    // Comes after the counter has moved on, so that even a result delivered during this call is
    // dropped. Clearing the view then also removes text that was there before the recording.
    QxSpeech::stopRecordVoice();
    textView->clear();
}

void KsConvertTextViewController::finish()
{
    // The page has to outlive `pop()`, since the text view is read right after it. An empty text
    // or an absent handler just closes the page.
    pop();
    const QString finished = textView->toPlainText();
    if (finished.isEmpty() || !didConvert)
        return;
    // The member is emptied before the call, so a second `finish` finds no handler and the text is
    // handed over once.
    ConvertHandler handler = std::exchange(didConvert, nullptr);
    handler(finished);
}

void KsConvertTextViewController::showText(quint64 take, const QString &text)
{
    // A matching result replaces the whole content of the view; nothing is appended.
    if (take == currentTake)
        textView->setPlainText(text);
}

// Changes only the state and the look. Starting or stopping the recogniser is left to the callers.
void KsConvertTextViewController::showRecordLook(bool isRecording)
{
    recording = isRecording;
    // Half of 72 is 36, which makes the square button a full circle; 5 gives the rounded square
    // shown while recording.
    const int radius = isRecording ? 5 : recordButtonSize / 2;
    const QColor colour = QxTheme::tint();
    // The size stands in the style sheet too: a sheet's minimum height would otherwise undo the fixed size,
    // and a circle needs a square button.
    recordButton->setStyleSheet(
        u"QPushButton { background: %1; border: none; border-radius: %2px; padding: 0; min-width: %3px; "
        "max-width: %3px; min-height: %3px; max-height: %3px; }"
        "QPushButton:focus { border: 2px solid palette(highlight); }"_s.arg(colour.name())
            .arg(radius)
            .arg(recordButtonSize));
    recordButton->setIcon(QxIcon::icon(isRecording ? u"voice_Stop"_s : u"voice_Record"_s, Qt::white));
    const QString hint = text(isRecording ? u"单击按钮，结束录音"_s : u"单击按钮，开始录音"_s);
    note->setText(hint);
    recordButton->setAccessibleName(hint);
    recordButton->setToolTip(hint);
    cancelButton->setVisible(isRecording);
}
