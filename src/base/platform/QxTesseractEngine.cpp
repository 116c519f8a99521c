/*
 * Reads lines of text from an image with the Tesseract library, opened at run time and called
 * through a table of its C functions. Opening an engine first fetches that table, which all
 * engines share, then creates and initialises a handle that the engine owns until its destructor.
 * A reading sets the image, takes text and confidence, and clears the handle for the next one. The
 * handle has no lock, so one engine must not read on two threads at once.
 */
#include "base/platform/QxTesseractEngine.h"

#include <QLibrary>
#include <QMutex>

#include <optional>
#include <tesseract/capi.h>
#include <type_traits>

using namespace Qt::StringLiterals;

// The few calls of the library's C interface, found in the library once it is open.
struct QxTesseractEngine::Api
{
    decltype(&::TessBaseAPICreate) create = nullptr;
    decltype(&::TessBaseAPIDelete) destroy = nullptr;
    decltype(&::TessBaseAPIInit2) init = nullptr;
    decltype(&::TessBaseAPIEnd) end = nullptr;
    decltype(&::TessBaseAPISetPageSegMode) setPageSegMode = nullptr;
    decltype(&::TessBaseAPISetImage) setImage = nullptr;
    decltype(&::TessBaseAPISetSourceResolution) setSourceResolution = nullptr;
    decltype(&::TessBaseAPIGetUTF8Text) text = nullptr;
    decltype(&::TessBaseAPIMeanTextConf) meanConfidence = nullptr;
    decltype(&::TessBaseAPIClear) clear = nullptr;
    decltype(&::TessDeleteText) deleteText = nullptr;

    bool resolve(QLibrary &library)
    {
        // The cast cannot check that the library's function has the type the header declares, so
        // each name must stay paired with its own member.
        const auto find = [&library](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            return function != nullptr;
        };
        // Stops at the first function that is missing; the caller then discards the whole table,
        // so no engine works with a partly filled one.
        return find(create, "TessBaseAPICreate") && find(destroy, "TessBaseAPIDelete") && find(init, "TessBaseAPIInit2")
            && find(end, "TessBaseAPIEnd") && find(setPageSegMode, "TessBaseAPISetPageSegMode")
            && find(setImage, "TessBaseAPISetImage") && find(setSourceResolution, "TessBaseAPISetSourceResolution")
            && find(text, "TessBaseAPIGetUTF8Text") && find(meanConfidence, "TessBaseAPIMeanTextConf")
            && find(clear, "TessBaseAPIClear") && find(deleteText, "TessDeleteText");
    }
};

namespace {

QStringList linesOf(const QString &text)
{
    QStringList lines;
    // Blank lines between blocks vanish: "A\n\n B \n" gives "A" and "B".
    for (const QString &line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    return lines;
}

} // namespace

void QxTesseractEngine::limitThreadsOfProcess()
{
    // A value set by the user wins. The OpenMP runtime reads the variable when it starts, so this
    // has to run before the library is opened.
    if (!qEnvironmentVariableIsSet("OMP_THREAD_LIMIT"))
        qputenv("OMP_THREAD_LIMIT", "1");
}

// The library stays open for the rest of the run once it has been opened; nullptr when it cannot be.
// Engines may be opened from any worker, hence the lock around the one-time opening.
const QxTesseractEngine::Api *QxTesseractEngine::openLibrary(QString *error)
{
    static QMutex mutex;
    static QLibrary library(u"tesseract"_s, 5);
    static std::optional<QxTesseractEngine::Api> api;
    static QString failure;
    const QMutexLocker locker(&mutex);
    // Either outcome is kept: a filled table or a failure text makes later calls skip the attempt.
    if (!api && failure.isEmpty()) {
        QxTesseractEngine::Api found;
        if (library.load() && found.resolve(library))
            api = found;
        else
            failure = library.errorString();
    }
    if (!api && error)
        *error = failure;
    // The table is not changed once filled, so engines may go on using it after the lock is
    // released.
    return api ? &*api : nullptr;
}

QxTesseractEngine::QxTesseractEngine(const Api &api, void *handle, QString languages)
    : m_api(api)
    , m_handle(handle)
    , m_languages(std::move(languages))
{ }

QxTesseractEngine::~QxTesseractEngine()
{
    auto *handle = static_cast<TessBaseAPI *>(m_handle);
    // Needs a live handle, so it comes before the handle is destroyed.
    m_api.end(handle);
    m_api.destroy(handle);
}

std::unique_ptr<QxTesseractEngine> QxTesseractEngine::open(
    const QString &dataFolder, const QString &languages, QString *error)
{
    const Api *api = openLibrary(error);
    if (!api)
        return nullptr;
    TessBaseAPI *handle = api->create();
    if (api->init(
            handle, dataFolder.toLocal8Bit().constData(), languages.toUtf8().constData(), tesseract::OEM_LSTM_ONLY)
        != 0) {
        // No engine owns the handle yet, so it has to be destroyed by hand on this path.
        api->destroy(handle);
        if (error)
            *error = u"cannot load %1 from %2"_s.arg(languages, dataFolder);
        return nullptr;
    }
    // Photos of labels hold blocks of lines anywhere on the picture.
    api->setPageSegMode(handle, tesseract::PSM_AUTO);
    return std::unique_ptr<QxTesseractEngine>(new QxTesseractEngine(*api, handle, languages));
}

QxTesseractEngine::Reading QxTesseractEngine::read(const QImage &image)
{
    auto *handle = static_cast<TessBaseAPI *>(m_handle);
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // One byte per pixel, as the format above ensures. QImage pads its rows to four bytes, so a
    // width of 10 has rows of 12 bytes: passing the width as the row length would skew the
    // picture.
    m_api.setImage(handle, grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
    // A camera frame says nothing of its resolution; this keeps Tesseract from guessing one with a warning.
    m_api.setSourceResolution(handle, 300);
    Reading reading;
    char *text = m_api.text(handle);
    if (text) {
        reading.lines = linesOf(QString::fromUtf8(text));
        // The library allocated the text, so its own function must free it, after the lines have
        // been copied out.
        m_api.deleteText(text);
    }
    // Belongs to the recognition just made, so it is asked for before clear() discards the
    // results.
    reading.confidence = m_api.meanConfidence(handle);
    m_api.clear(handle);
    return reading;
}
