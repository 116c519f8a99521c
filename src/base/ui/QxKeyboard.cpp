/*
 * Turns the application's focus changes into willShow() and willHide() for editable text fields.
 * The state is set before each signal, so a listener may ask isShown() and field() at once. The
 * first call of shared() must come after the QApplication exists, because the constructor connects
 * to it.
 */
#include "base/ui/QxKeyboard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

QxKeyboard::QxKeyboard()
{
    connect(qApp, &QApplication::focusChanged, this, &QxKeyboard::focusChanged);
}

QxKeyboard &QxKeyboard::shared()
{
    static auto *keyboard = new QxKeyboard;
    return *keyboard;
}

bool QxKeyboard::isShown() const
{
    return shown;
}

QWidget *QxKeyboard::field() const
{
    return shown ? current.data() : nullptr;
}

bool QxKeyboard::isTextField(const QWidget *widget)
{
    // qobject_cast gives null for null, so having no focus widget falls through to false.
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return !spin->isReadOnly();
    return false;
}

void QxKeyboard::focusChanged(QWidget *, QWidget *now)
{
    if (isTextField(now)) {
        // The same field getting the focus back, as after a visit to another program, sends no
        // second signal.
        if (shown && now == current)
            return;
        current = now;
        shown = true;
        Q_EMIT willShow();
        return;
    }
    // The focus leaves the app's windows: the field keeps it for when the user comes back.
    if (!now && QGuiApplication::applicationState() != Qt::ApplicationActive)
        return;
    if (!shown)
        return;
    shown = false;
    current = nullptr;
    Q_EMIT willHide();
}
