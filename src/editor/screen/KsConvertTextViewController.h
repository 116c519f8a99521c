#pragma once

#include "base/ui/KsBaseViewController.h"

#include <QString>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The page on which the user dictates or edits a text before it becomes a label element. The editor opens it
// empty with the record button for speech, or with a recognised text and without the button; "完成" closes
// it and hands a non-empty text to the finish handler once. Owned by the stack.
class KsConvertTextViewController : public KsBaseViewController
{
    Q_OBJECT

public:
    using ConvertHandler = std::function<void(const QString &text)>;

    explicit KsConvertTextViewController(QWidget *parent = nullptr);
    ~KsConvertTextViewController() override;

    // Set by the opener before the push.
    void setEditText(const QString &text);
    void setIsShowRecordButton(bool show);
    void didConvertVoiceHandler(ConvertHandler handler);

    void viewDidLoad() override;
    void viewWillDisappear() override;
    void hideKeyboard() override;
    void keyboardWillAppear() override { }
    void keyboardWillDisappear() override { }
    void networkDidChanged() override { }

    // The record controls' actions and the "完成" button's.
    void startRecordVoice();
    void stopRecordVoice();
    void cancelRecordVoice();
    void finish();

    bool isRecording() const { return recording; }
    QPlainTextEdit *textViewVoice() const { return textView; }
    QPushButton *buttonRecord() const { return recordButton; }
    QPushButton *buttonCancel() const { return cancelButton; }
    QLabel *labelNote() const { return note; }

private:
    void showRecordLook(bool isRecording);
    void showText(quint64 take, const QString &text);
    [[nodiscard]] bool isSystemTooOld();

    QPlainTextEdit *textView;
    QPushButton *recordButton;
    QPushButton *cancelButton;
    QLabel *note;
    QString editText;
    ConvertHandler didConvert;
    bool showsRecordButton = true;
    bool recording = false;
    // Counts the recordings; results of one that was cancelled or replaced are not shown.
    quint64 currentTake = 0;
};
