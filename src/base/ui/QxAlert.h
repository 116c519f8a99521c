#pragma once

#include <QList>
#include <QString>

#include <functional>

// The keyboard a text field asks for. Number pads are validators here; Password masks what is typed.
enum class QxKeyboardType {
    Default = 0,
    ASCIICapable = 1,
    NumbersAndPunctuation = 2,
    URL = 3,
    NumberPad = 4,
    PhonePad = 5,
    NamePhonePad = 6,
    EmailAddress = 7,
    DecimalPad = 8,
    Twitter = 9,
    WebSearch = 10,
    ASCIICapableNumberPad = 11,
    Password = 100,
};

// One button of an alert or action sheet. Cancel closes without choosing (Esc presses it); Default is the
// choice that Enter presses; Destructive is shown in red.
struct QxAlertAction
{
    enum class Style { Default = 0, Cancel = 1, Destructive = 2 };

    QString title;
    Style style = Style::Default;
    // Runs after the alert has closed; may be empty. Text alerts hand it the fields' texts.
    std::function<void(const QStringList &texts)> handler;
};

struct QxAlertTextField
{
    QString text;
    QString placeholder;
    QxKeyboardType keyboardType = QxKeyboardType::Default;
};

// What an alert or action sheet says and offers, as the screens build it; QxAlertSheet shows it.
struct QxAlert
{
    enum class Style { Alert, ActionSheet };

    QString title;
    QString message;
    Style style = Style::Alert;
    QList<QxAlertAction> actions;
    QList<QxAlertTextField> textFields;
};
