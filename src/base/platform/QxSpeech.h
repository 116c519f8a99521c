#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Speech input: turns the microphone's sound (a QxSampleSource) into text with the speech model of the
// settings (QxSpeechModel). While the user speaks, each partial text (the best transcription of the whole
// utterance so far) goes to one block; when the recording has ended, the final text goes to the completion.
// Process-wide; the class operations and both blocks run on the GUI thread. The decoder is loaded on the
// first start and decodes on a worker thread of its own, which the application's end stops.
//
// A start waits for the earlier recognition: one that is still recording has its recording ended, and the
// new one begins once the earlier has completed. A stop while a start waits drops that start, whose
// completion then receives no text. So every start that passes the permissions completes exactly once.
class QxSpeech : public QObject
{
    Q_OBJECT

public:
    using TextBlock = std::function<void(const QString &text)>;
    static constexpr auto defaultLocale = "zh-CN";

    // Sets the two permissions: speech when the model folder holds a usable model, the microphone when
    // QxSampleSource gives a source. Until then both are off.
    static void initSpeech();
    static bool speechPermission();
    static bool microphonePermission();

    // Starts recording and recognition in Simplified Chinese ("zh-CN").
    static void startRecordVoice(TextBlock didParseVoiceHandler, TextBlock completion);
    // The locale (empty: "zh-CN") says which language the app wants; the model of the settings decides
    // what is recognised. Without both permissions it does nothing and calls no block. A source that does not
    // start, or a model that cannot be loaded, completes with the text so far (none).
    static void startRecordVoice(const QString &locale, TextBlock didParseVoiceHandler, TextBlock completion);
    // Ends the recording; the final text then reaches the completion. Idle: nothing happens.
    static void stopRecordVoice();

    // From a start until its completion has run.
    static bool isRecognising();
    // The locale of the latest start.
    static QString locale();

    static QxSpeech *shared();

    // The decoder thread's results, delivered on the GUI thread; those of a given-up session are dropped.
    void handlePartial(quint64 session, const QString &text);
    void handleFinal(quint64 session, const QString &text, bool failed);

private:
    explicit QxSpeech(QObject *parent = nullptr);
    ~QxSpeech() override;

    struct Request;
    struct State;
    void begin(Request request);
    void endRecording();
    void complete();

    State *d;
};
