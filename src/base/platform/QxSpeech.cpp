/*
 * Runs one recognition at a time on the GUI thread as a state machine, Idle to Recording to
 * Finishing and back, while a worker object on a second thread decodes. Sound goes to the worker
 * and texts come back as queued calls, so neither side touches the other's state. A session number
 * travels with them both ways, and what carries an old number is ignored. A start that comes
 * during another waits in a single slot, which complete() empties when the earlier one is done.
 */
#include "base/platform/QxSpeech.h"

#include "base/platform/QxDeviceHelper.h"
#include "base/platform/QxSampleSource.h"
#include "base/platform/QxSpeechDecoder.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QThread>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcSpeech, "kesto.speech")

// Lives on the speech thread and owns the decoder there. Each recognition is a session; the results it
// posts carry the session, so the GUI side drops those of a recognition it has given up.
class SpeechWorker : public QObject
{
public:
    void begin(quint64 id, const QxSpeechModel &model)
    {
        session = id;
        lastPartial.clear();
        failed = !decoder.load(model) || !decoder.begin();
        // The only final result of a failed session: with the flag set, feed() and end() return
        // early, so the completion is not reached twice.
        if (failed)
            post([id](QxSpeech *speech) { speech->handleFinal(id, QString(), true); });
    }

    void feed(quint64 id, const QByteArray &samples)
    {
        if (id != session || failed)
            return;
        const QString text = decoder.feed(samples);
        // The decoder answers with the whole text so far after each block, often unchanged. Blocks
        // that give "", "a", "a", "a b" post two partials.
        if (text.isEmpty() || text == lastPartial)
            return;
        lastPartial = text;
        post([id, text](QxSpeech *speech) { speech->handlePartial(id, text); });
    }

    void end(quint64 id)
    {
        if (id != session || failed)
            return;
        const QString text = decoder.finish();
        post([id, text](QxSpeech *speech) { speech->handleFinal(id, text, false); });
    }

private:
    template<typename Call> static void post(Call call)
    {
        QxSpeech *speech = QxSpeech::shared();
        QMetaObject::invokeMethod(
            speech, [speech, call] { call(speech); }, Qt::QueuedConnection);
    }

    QxSpeechDecoder decoder;
    quint64 session = 0;
    QString lastPartial;
    bool failed = false;
};

enum class Phase { Idle, Recording, Finishing };

QxSpeech *sharedSpeech = nullptr;

} // namespace

struct QxSpeech::Request
{
    QString locale;
    TextBlock partial;
    TextBlock completion;
};

// GUI-thread state. A request sits in running from begin() to complete(); pending is filled only
// while the phase is not Idle, and the source is held only while Recording.
struct QxSpeech::State
{
    bool speech = false;
    bool microphone = false;
    QString locale;
    Phase phase = Phase::Idle;
    quint64 session = 0;
    std::optional<Request> running;
    std::optional<Request> pending;
    QString lastText;
    std::unique_ptr<QxSampleSource> source;
    QThread *thread = nullptr;
    SpeechWorker *worker = nullptr;

    SpeechWorker *startedWorker()
    {
        if (!worker) {
            thread = new QThread;
            thread->setObjectName(u"kesto-speech"_s);
            worker = new SpeechWorker;
            // Queued calls run on the thread the object belongs to, so without the move the
            // decoding would block the GUI thread.
            worker->moveToThread(thread);
            thread->start();
        }
        return worker;
    }

    template<typename Call> void toWorker(Call call)
    {
        SpeechWorker *target = startedWorker();
        QMetaObject::invokeMethod(
            target, [target, call] { call(target); }, Qt::QueuedConnection);
    }

    // The source may be the sender of the signal being handled: it goes in a later turn.
    void dropSource()
    {
        if (!source)
            return;
        // Disconnected first, so nothing that stop() emits can re-enter the recognition. Releasing
        // leaves the pointer null, which makes the second call, from complete() after
        // endRecording(), do nothing.
        source->disconnect();
        source->stop();
        source.release()->deleteLater();
    }
};

QxSpeech::QxSpeech(QObject *parent)
    : QObject(parent)
    , d(new State)
{ }

QxSpeech::~QxSpeech()
{
    if (d->thread) {
        d->thread->quit();
        // A decoding call in progress is finished first. The worker may be deleted from this
        // thread only because its own has ended by then.
        d->thread->wait();
        delete d->worker;
        delete d->thread;
    }
    delete d;
}

QxSpeech *QxSpeech::shared()
{
    if (!sharedSpeech) {
        sharedSpeech = new QxSpeech;
        // The decoder's thread ends with the application.
        qAddPostRoutine([] {
            delete sharedSpeech;
            sharedSpeech = nullptr;
        });
    }
    return sharedSpeech;
}

void QxSpeech::initSpeech()
{
    State *d = shared()->d;
    QxDeviceHelper::checkSpeechWithBlock([d](bool granted) {
        d->speech = granted;
        qCInfo(lcSpeech).noquote() << (granted ? u"可以语音识别"_s : u"不能在该设备上进行语音识别"_s);
    });
    QxDeviceHelper::checkVoiceWithBlock([d](bool granted) { d->microphone = granted; });
}

bool QxSpeech::speechPermission()
{
    return shared()->d->speech;
}

bool QxSpeech::microphonePermission()
{
    return shared()->d->microphone;
}

bool QxSpeech::isRecognising()
{
    return shared()->d->phase != Phase::Idle;
}

QString QxSpeech::locale()
{
    return shared()->d->locale;
}

void QxSpeech::startRecordVoice(TextBlock didParseVoiceHandler, TextBlock completion)
{
    startRecordVoice(QString::fromLatin1(defaultLocale), std::move(didParseVoiceHandler), std::move(completion));
}

void QxSpeech::startRecordVoice(const QString &locale, TextBlock didParseVoiceHandler, TextBlock completion)
{
    QxSpeech *speech = shared();
    State *d = speech->d;
    if (!d->speech || !d->microphone)
        return;
    Request request { locale.isEmpty() ? QString::fromLatin1(defaultLocale) : locale, std::move(didParseVoiceHandler),
        std::move(completion) };
    if (d->phase == Phase::Idle) {
        speech->begin(std::move(request));
        return;
    }
    // This only asks the running recognition to finish; its complete() begins the waiting request
    // later. Of three quick starts the third replaces the second, whose completion gets an empty
    // text.
    speech->endRecording();
    if (std::optional<Request> dropped = std::exchange(d->pending, std::move(request)); dropped && dropped->completion)
        dropped->completion(QString());
}

void QxSpeech::stopRecordVoice()
{
    QxSpeech *speech = shared();
    State *d = speech->d;
    // The recording was already ended when this start was queued, so dropping the start is all
    // that is left to stop.
    if (std::optional<Request> dropped = std::exchange(d->pending, std::nullopt)) {
        if (dropped->completion)
            dropped->completion(QString());
        return;
    }
    speech->endRecording();
}

void QxSpeech::begin(Request request)
{
    d->locale = request.locale;
    // Set before the checks below, because complete() takes the completion from here when one of
    // them fails.
    d->running = std::move(request);
    d->lastText = QString();
    d->phase = Phase::Recording;
    // From here on, results still queued for earlier sessions no longer match.
    const quint64 session = ++d->session;
    const std::optional<QxSpeechModel> model = QxSpeechModel::fromSettings();
    d->source = QxSampleSource::create();
    if (!model || !d->source) {
        qCWarning(lcSpeech).noquote() << (model ? u"没有可用的麦克风"_s
                                                : u"语音模型不可用："_s + QxSpeechModel::folder());
        complete();
        return;
    }
    // Queued before the first samples, so the worker starts the utterance before it hears them.
    d->toWorker([session, model = *model](SpeechWorker *worker) { worker->begin(session, model); });
    connect(d->source.get(), &QxSampleSource::samplesAvailable, this, [this, session](const QByteArray &samples) {
        d->toWorker([session, samples](SpeechWorker *worker) { worker->feed(session, samples); });
    });
    connect(d->source.get(), &QxSampleSource::finished, this, &QxSpeech::endRecording);
    // The worker may already have begun this session. Whatever it posts finds the phase idle or a
    // newer session and is dropped.
    if (!d->source->start()) {
        qCWarning(lcSpeech) << "录音无法开始";
        complete();
    }
}

void QxSpeech::endRecording()
{
    if (d->phase != Phase::Recording)
        return;
    // Changed first, so a second stop, or a finished() after a stop, queues no second end(). The
    // source goes before end() is queued, so the blocks already handed on are decoded ahead of the
    // final text.
    d->phase = Phase::Finishing;
    d->dropSource();
    d->toWorker([session = d->session](SpeechWorker *worker) { worker->end(session); });
}

void QxSpeech::handlePartial(quint64 session, const QString &text)
{
    // Finishing still lets partials through: blocks queued before the end may yet produce some.
    if (session != d->session || d->phase == Phase::Idle)
        return;
    d->lastText = text;
    if (d->running && d->running->partial)
        d->running->partial(text);
}

void QxSpeech::handleFinal(quint64 session, const QString &text, bool failed)
{
    if (session != d->session || d->phase == Phase::Idle)
        return;
    if (failed)
        qCWarning(lcSpeech).noquote() << u"语音识别失败："_s << QxSpeechModel::folder();
    // An empty final text keeps the last partial: after a partial "a b" and a final "", the
    // completion gets "a b".
    if (!text.isEmpty())
        d->lastText = text;
    complete();
}

// Back to idle before the completion runs, so that it may start again; a start that waited begins after.
void QxSpeech::complete()
{
    d->phase = Phase::Idle;
    d->dropSource();
    // Both requests are moved out before the completion runs, since it may call startRecordVoice()
    // and fill these fields anew.
    const std::optional<Request> finished = std::exchange(d->running, std::nullopt);
    std::optional<Request> next = std::exchange(d->pending, std::nullopt);
    if (finished && finished->completion)
        finished->completion(d->lastText);
    if (!next)
        return;
    // A recognition started by the completion itself goes first; the request that waited then ends
    // with an empty text.
    if (d->phase == Phase::Idle)
        begin(std::move(*next));
    else if (next->completion)
        next->completion(QString());
}
