#pragma once

#include <QImage>
#include <QString>
#include <QVariantMap>

#include <functional>

// Reads the printed text of a picture, in Chinese and English, with Tesseract. Process-wide: asked on the GUI
// thread and answered there. Detections run on a worker one at a time, in the order asked; the engine is
// loaded by the first of them, never before. Every detection ends in exactly one of its two handlers.
class QxTextRecognizer
{
public:
    // The result: "words_result" holds a list of {"words": line} maps, top to bottom; "words_result_num" their
    // count; "direction" the quarter turns clockwise the picture was given to be read.
    using SuccessHandler = std::function<void(const QVariantMap &result)>;
    using FailureHandler = std::function<void(const QString &error)>;

    // Whether the data of both languages is installed; nothing is loaded to answer.
    [[nodiscard]] static bool isAvailable();
    // The folder that holds the data of both languages: $TESSDATA_PREFIX when set, else the system's; empty
    // when that folder lacks either.
    [[nodiscard]] static QString dataFolder();

    // Options, all texts: "language_type" "CHN_ENG" (the default), "CHN" or "ENG"; "detect_direction" "true"
    // also tries the picture in the other three quarter turns when it reads poorly upright, and keeps the
    // turn that reads best. A picture without text succeeds with no lines.
    static void detectText(
        const QImage &image, const QVariantMap &options, SuccessHandler success, FailureHandler failure);
};
