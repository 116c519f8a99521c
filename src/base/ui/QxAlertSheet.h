#pragma once

#include "base/ui/QxAlert.h"
#include "base/ui/QxSheet.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Shows one QxAlert: an alert in the middle of the window, or an action sheet at its bottom. Its buttons
// are named "alertButton0", "alertButton1" ... in the order of the alert's actions and its fields
// "alertField0" ...; a button closes the sheet and then runs its handler with the fields' texts. Esc presses
// the cancel button, Enter the focused button or else the default one.
class QxAlertSheet : public QxSheet
{
    Q_OBJECT

public:
    explicit QxAlertSheet(QxAlert alert, QWidget *parent = nullptr);

    const QxAlert &alert() const;
    QList<QPushButton *> buttons() const;
    QList<QLineEdit *> fields() const;
    QStringList texts() const;

    // Closes the sheet and runs the handler of the action at that index.
    void press(int index);
    void cancel() override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

private:
    void build();
    QLabel *addText(const QString &text, const QString &name);
    QLineEdit *addField(const QxAlertTextField &field, int index);
    QPushButton *addButton(const QxAlertAction &action, int index);

    QxAlert shown;
    QList<QPushButton *> buttonList;
    QList<QLineEdit *> fieldList;
};
