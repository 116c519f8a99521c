#pragma once

#include "base/platform/QxSpeechModel.h"

#include <QByteArray>
#include <QString>

#include <memory>

// One speech decoder on a model, decoding one utterance at a time from 16-bit mono samples at 16 kHz. Loading
// a model takes about a second, so speech input keeps one decoder and uses it on its worker thread only.
class QxSpeechDecoder
{
public:
    QxSpeechDecoder();
    ~QxSpeechDecoder();
    QxSpeechDecoder(const QxSpeechDecoder &) = delete;
    QxSpeechDecoder &operator=(const QxSpeechDecoder &) = delete;

    // Loads the model unless it is the loaded one. False: the model could not be read; nothing is loaded.
    [[nodiscard]] bool load(const QxSpeechModel &model);
    [[nodiscard]] bool isLoaded() const;

    // Starts an utterance, ending any earlier one unheard.
    [[nodiscard]] bool begin();
    // Decodes the samples (an odd last byte waits for the next block) and answers the best hypothesis of
    // the whole utterance so far, empty while none.
    QString feed(const QByteArray &samples);
    // Ends the utterance and answers its final hypothesis, empty when nothing was recognised.
    QString finish();

private:
    struct State;
    std::unique_ptr<State> d;
};
