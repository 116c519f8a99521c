#include "base/platform/QxSpeechDecoder.h"

#include <QLoggingCategory>

#include <csetjmp>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <pocketsphinx.h>
#include <sphinxbase/err.h>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcDecoder, "kesto.speech")

struct ConfigFree
{
    void operator()(cmd_ln_t *config) const { cmd_ln_free_r(config); }
};
struct DecoderFree
{
    void operator()(ps_decoder_t *decoder) const { ps_free(decoder); }
};

// The decoder library ends the process on some faults of a model file (an mdef without its tables, for one).
// Its log handler sees those first: it jumps back out of the load, which then fails. Only C frames lie
// between, so no destructor is skipped; what the library had allocated stays allocated.
thread_local std::jmp_buf *fatalJump = nullptr;

void onLibraryLog(void *, err_lvl_t level, const char *, ...)
{
    if (level == ERR_FATAL && fatalJump)
        std::longjmp(*fatalJump, 1);
}

ps_decoder_t *guardedInit(cmd_ln_t *config)
{
    static const bool installed = [] {
        err_set_callback(onLibraryLog, nullptr);
        return true;
    }();
    Q_UNUSED(installed);
    std::jmp_buf jump;
    ps_decoder_t *volatile decoder = nullptr;
#if defined(__SANITIZE_ADDRESS__)
    // What a jump leaves allocated is known and bounded by the loads that fail; the leak checker is told so.
    __lsan_disable();
#endif
    fatalJump = &jump;
    if (setjmp(jump) == 0)
        decoder = ps_init(config);
    fatalJump = nullptr;
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    return decoder;
}

QString hypothesis(ps_decoder_t *decoder)
{
    int32 score = 0;
    const char *text = ps_get_hyp(decoder, &score);
    return text ? QString::fromUtf8(text).simplified() : QString();
}

} // namespace

struct QxSpeechDecoder::State
{
    QxSpeechModel model;
    std::unique_ptr<cmd_ln_t, ConfigFree> config;
    std::unique_ptr<ps_decoder_t, DecoderFree> decoder;
    QByteArray carry;
    bool inUtterance = false;
};

QxSpeechDecoder::QxSpeechDecoder()
    : d(std::make_unique<State>())
{ }

QxSpeechDecoder::~QxSpeechDecoder() = default;

bool QxSpeechDecoder::load(const QxSpeechModel &model)
{
    if (d->decoder && d->model == model)
        return true;
    d->decoder.reset();
    d->config.reset();
    d->inUtterance = false;
    const QByteArray hmm = model.acousticModel.toLocal8Bit();
    const QByteArray lm = model.languageModel.toLocal8Bit();
    const QByteArray dict = model.dictionary.toLocal8Bit();
    // The decoder's own log goes nowhere; a failure is reported here.
    d->config.reset(cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-lm", lm.constData(), "-dict",
        dict.constData(), "-logfn", "/dev/null", static_cast<const char *>(nullptr)));
    if (d->config)
        d->decoder.reset(guardedInit(d->config.get()));
    if (!d->decoder) {
        qCWarning(lcDecoder).noquote() << u"语音模型无法读取："_s << model.acousticModel;
        d->config.reset();
        return false;
    }
    d->model = model;
    return true;
}

bool QxSpeechDecoder::isLoaded() const
{
    return d->decoder != nullptr;
}

bool QxSpeechDecoder::begin()
{
    if (!d->decoder)
        return false;
    if (d->inUtterance)
        ps_end_utt(d->decoder.get());
    d->carry.clear();
    d->inUtterance = ps_start_utt(d->decoder.get()) >= 0;
    return d->inUtterance;
}

QString QxSpeechDecoder::feed(const QByteArray &samples)
{
    if (!d->inUtterance)
        return {};
    d->carry += samples;
    const qsizetype count = d->carry.size() / qsizetype(sizeof(int16));
    if (count > 0) {
        ps_process_raw(
            d->decoder.get(), reinterpret_cast<const int16 *>(d->carry.constData()), size_t(count), FALSE, FALSE);
        d->carry.remove(0, count * qsizetype(sizeof(int16)));
    }
    return hypothesis(d->decoder.get());
}

QString QxSpeechDecoder::finish()
{
    if (!d->inUtterance)
        return {};
    d->inUtterance = false;
    d->carry.clear();
    ps_end_utt(d->decoder.get());
    return hypothesis(d->decoder.get());
}
