#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// The desktop's stand-in for the on-screen keyboard: it "comes up" when a text field (a line edit, text
// edit, plain text edit or spin box that can be edited) gains the focus and "goes down" when the focus moves
// elsewhere in the app. Leaving the app's windows for another program changes nothing. One process-wide
// instance on the GUI thread; screens listen while they are visible.
class QxKeyboard : public QObject
{
    Q_OBJECT

public:
    static QxKeyboard &shared();

    bool isShown() const;
    // The text field that holds the focus while the keyboard is up.
    QWidget *field() const;
    static bool isTextField(const QWidget *widget);

Q_SIGNALS:
    // On each text field that gains the focus, also when it follows another one.
    void willShow();
    void willHide();

private:
    QxKeyboard();
    void focusChanged(QWidget *old, QWidget *now);

    QPointer<QWidget> current;
    bool shown = false;
};
