#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

// One Tesseract reader with its languages loaded. The library is opened when the first engine is made, so a
// run that never recognises text never loads it. An engine is used by one thread at a time: the text
// recognizer hands it to its worker and takes it back with the result.
class QxTesseractEngine
{
public:
    // What one picture gave: its lines of text, top to bottom, and Tesseract's mean confidence (0 to 100).
    struct Reading
    {
        QStringList lines;
        int confidence = 0;
    };

    ~QxTesseractEngine();
    QxTesseractEngine(const QxTesseractEngine &) = delete;
    QxTesseractEngine &operator=(const QxTesseractEngine &) = delete;

    // The engine for the languages ("chi_sim+eng") from the folder of their data; nullptr, with the reason in
    // error, when the library or the data cannot be loaded.
    [[nodiscard]] static std::unique_ptr<QxTesseractEngine> open(
        const QString &dataFolder, const QString &languages, QString *error);

    // Keeps Tesseract to the thread that reads: its own parallel loops spin on every core and make one picture
    // cost seconds instead of a fraction of one on a busy computer. Call before the process starts any thread;
    // a limit that the environment sets already is kept.
    static void limitThreadsOfProcess();

    [[nodiscard]] const QString &languages() const { return m_languages; }
    [[nodiscard]] Reading read(const QImage &image);

private:
    struct Api;
    static const Api *openLibrary(QString *error);
    QxTesseractEngine(const Api &api, void *handle, QString languages);

    const Api &m_api;
    void *m_handle;
    QString m_languages;
};
