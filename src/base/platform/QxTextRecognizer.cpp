#include "base/platform/QxTextRecognizer.h"

#include "base/platform/QxTesseractEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQueue>
#include <QTransform>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Where Debian's packages put the data, newest first.
const char16_t *const systemDataFolders[] = {
    u"/usr/share/tesseract-ocr/5/tessdata",
    u"/usr/share/tesseract-ocr/4.00/tessdata",
    u"/usr/share/tessdata",
};

const QStringList neededLanguages { u"chi_sim"_s, u"eng"_s };

// The options' language names and Tesseract's.
struct Language
{
    const char16_t *option;
    const char16_t *languages;
};
const Language languageTable[] = {
    { u"CHN_ENG", u"chi_sim+eng" },
    { u"CHN", u"chi_sim" },
    { u"ENG", u"eng" },
};

// Below this mean confidence an upright reading counts as poor, and the other turns are tried.
constexpr int goodConfidence = 60;

bool holdsLanguages(const QString &folder)
{
    return std::all_of(neededLanguages.begin(), neededLanguages.end(), [&folder](const QString &language) {
        return QFileInfo::exists(QDir(folder).filePath(language + u".traineddata"_s));
    });
}

// What a worker is given: values only.
struct Job
{
    QImage image;
    QString languages;
    bool detectDirection = false;
};

// The handlers stay on the GUI thread with the job's place in the queue.
struct Request
{
    Job job;
    QxTextRecognizer::SuccessHandler success;
    QxTextRecognizer::FailureHandler failure;
};

// What a worker hands back: the engine, for the next request, and the result or the failure.
struct Outcome
{
    std::shared_ptr<QxTesseractEngine> engine;
    QVariantMap result;
    QString error;
};

// GUI thread only. The engine is here while no worker holds it.
struct State
{
    std::shared_ptr<QxTesseractEngine> engine;
    std::optional<Request> current;
    QQueue<Request> pending;
};

State &state()
{
    static State shared;
    return shared;
}

// Tesseract's own caches end with the program, so the engine has to end before them: with the application.
void dropEngine()
{
    state().engine.reset();
}

QVariantMap resultOf(const QxTesseractEngine::Reading &reading, int direction)
{
    QVariantList words;
    for (const QString &line : reading.lines)
        words.append(QVariantMap { { u"words"_s, line } });
    return {
        { u"words_result"_s, words },
        { u"words_result_num"_s, int(words.size()) },
        { u"direction"_s, direction },
    };
}

// On the worker: opens the engine when it has none for these languages, then reads the picture.
Outcome recognise(std::shared_ptr<QxTesseractEngine> engine, const QString &folder, const Job &request)
{
    Outcome outcome;
    if (!engine || engine->languages() != request.languages) {
        engine.reset();
        QString error;
        engine = QxTesseractEngine::open(folder, request.languages, &error);
        if (!engine) {
            outcome.error = error;
            return outcome;
        }
    }
    QxTesseractEngine::Reading best = engine->read(request.image);
    int bestTurn = 0;
    for (int turn = 1; request.detectDirection && best.confidence < goodConfidence && turn < 4; ++turn) {
        QxTesseractEngine::Reading turned = engine->read(request.image.transformed(QTransform().rotate(90 * turn)));
        if (turned.confidence > best.confidence) {
            best = std::move(turned);
            bestTurn = turn;
        }
    }
    outcome.result = resultOf(best, bestTurn);
    outcome.engine = std::move(engine);
    return outcome;
}

void runNext();

void finish(Outcome outcome)
{
    State &shared = state();
    const Request request = *std::exchange(shared.current, std::nullopt);
    shared.engine = std::move(outcome.engine);
    if (outcome.error.isEmpty())
        request.success(outcome.result);
    else
        request.failure(outcome.error);
    runNext();
}

void runNext()
{
    State &shared = state();
    if (shared.current || shared.pending.isEmpty())
        return;
    shared.current = shared.pending.dequeue();
    // The worker is the engine's only user until it hands it back.
    (void)QtConcurrent::run([engine = std::exchange(shared.engine, nullptr), folder = QxTextRecognizer::dataFolder(),
                                job = shared.current->job] {
        Outcome outcome = recognise(engine, folder, job);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [outcome = std::move(outcome)]() mutable { finish(std::move(outcome)); },
            Qt::QueuedConnection);
    });
}

// A request refused before any work still answers in a later turn, as a detection does.
void failLater(QxTextRecognizer::FailureHandler failure, const QString &error)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [failure = std::move(failure), error] { failure(error); }, Qt::QueuedConnection);
}

} // namespace

bool QxTextRecognizer::isAvailable()
{
    return !dataFolder().isEmpty();
}

QString QxTextRecognizer::dataFolder()
{
    if (qEnvironmentVariableIsSet("TESSDATA_PREFIX")) {
        const QString folder = qEnvironmentVariable("TESSDATA_PREFIX");
        return holdsLanguages(folder) ? folder : QString();
    }
    for (const char16_t *folder : systemDataFolders) {
        if (holdsLanguages(QString::fromUtf16(folder)))
            return QString::fromUtf16(folder);
    }
    return {};
}

void QxTextRecognizer::detectText(
    const QImage &image, const QVariantMap &options, SuccessHandler success, FailureHandler failure)
{
    const QString option = options.value(u"language_type"_s, u"CHN_ENG"_s).toString();
    const auto language = std::find_if(std::begin(languageTable), std::end(languageTable),
        [&option](const Language &entry) { return option == QString::fromUtf16(entry.option); });
    if (language == std::end(languageTable)) {
        failLater(std::move(failure), u"unknown language_type %1"_s.arg(option));
        return;
    }
    if (image.isNull()) {
        failLater(std::move(failure), u"no picture"_s);
        return;
    }
    if (!isAvailable()) {
        failLater(std::move(failure), u"no Tesseract data for Chinese and English"_s);
        return;
    }
    static const bool dropsEngine = [] {
        qAddPostRoutine(dropEngine);
        return true;
    }();
    Q_UNUSED(dropsEngine);
    const Job job { image, QString::fromUtf16(language->languages),
        options.value(u"detect_direction"_s).toString() == u"true"_s };
    state().pending.enqueue({ job, std::move(success), std::move(failure) });
    runNext();
}
