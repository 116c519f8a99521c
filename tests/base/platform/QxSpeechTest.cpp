/*
 * Plays recorded samples through QxSpeech in place of a microphone and checks the partial texts,
 * the completions and the recognising state of each start. A sample source factory supplies the
 * sound, a manual clock lets it flow in steps, and playUntil runs the event loop so that the
 * decoder's texts reach the blocks of a Heard. The Speech tests set the factory before they call
 * initSpeech, because the microphone permission depends on it. The SpeechModel test stands apart
 * and checks only which files of a folder are taken as a model.
 */
#include "base/platform/QxSpeech.h"

#include "base/foundation/QxClock.h"
#include "base/foundation/QxSettings.h"
#include "base/platform/QxRawSampleSource.h"
#include "base/platform/QxSpeechModel.h"
#include "support/KsTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString goForward = u"/usr/share/pocketsphinx/test/data/goforward.raw"_s;

// ASSERT_TRUE returns from this helper only, so after a failed open the caller runs on, with the
// test already marked as failed. Without bytes the file is created empty, which is enough where
// only its name matters.
void writeFile(const QString &path, const QByteArray &bytes = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The reload makes the new text take effect. Called with empty text it overwrites the file with
// nothing, which is how TearDown drops a speechModel setting.
void writeSettings(const QByteArray &ini)
{
    writeFile(QDir(KsTest::appHome()).filePath(u"settings.ini"_s), ini);
    QxSettings::reload();
}

// What one start's two blocks received.
struct Heard
{
    QStringList partials;
    QStringList completions;
    // Stays -1 until the first completion, which stores the number of partial texts heard up to
    // then. Later completions leave it alone, so 0 means that a completion came with no partial
    // text before it.
    int partialsBeforeEnd = -1;

    // Both blocks capture this, so a Heard must not move and must outlive any call of the blocks
    // it gave out.
    QxSpeech::TextBlock partial()
    {
        return [this](const QString &text) { partials << text; };
    }
    QxSpeech::TextBlock completion()
    {
        return [this](const QString &text) {
            completions << text;
            if (partialsBeforeEnd < 0)
                partialsBeforeEnd = int(partials.size());
        };
    }
};

// Plays sound files in manual time: each advance hands the decoder thread the next block of samples.
class Speech : public ::testing::Test
{
protected:
    // From here on time moves only through QxClock::advance, so a test decides how much of the
    // sound has been played.
    void SetUp() override { QxClock::setManual(QDateTime(QDate(2026, 1, 5), QTime(9, 0))); }
    void TearDown() override
    {
        QxSampleSource::setFactory({});
        QxClock::setReal();
        writeSettings({});
    }

    static void playing(const QByteArray &samples)
    {
        // The samples are captured by value because the factory outlives this call; each source it
        // makes gets the same samples.
        QxSampleSource::setFactory([samples] { return std::make_unique<QxRawSampleSource>(samples); });
    }

    // Moves time on in steps of one block until the condition holds, letting the decoder thread catch up.
    static bool playUntil(const std::function<bool()> &condition, qint64 maxMsecs = 8000)
    {
        // Two limits end the loop: played counts manual milliseconds, wall counts real ones in
        // case the decoder falls behind. With a condition that never holds and maxMsecs 1000, time
        // advances 11 times, for played 0 to 1000, and the result is false at 1100.
        QElapsedTimer wall;
        wall.start();
        for (qint64 played = 0; !condition(); played += 100) {
            if (played > maxMsecs || wall.elapsed() > 30000)
                return false;
            QxClock::advance(100);
            // Up to 20 turns of 5 ms give the decoder thread about 100 ms of real time for each
            // step. The condition is tested on every turn, so time does not advance further once
            // it holds.
            for (int turn = 0; turn < 20 && !condition(); ++turn) {
                QCoreApplication::processEvents();
                QThread::msleep(5);
            }
        }
        return true;
    }
};

TEST(SpeechModel, AFolderNamesItsThreePartsAfterItself)
{
    struct Case
    {
        const char *why;
        QStringList files;
        bool found;
        // Paths relative to the folder. The rows with found false leave them out, as the loop
        // moves on before reading them.
        QString acoustic = {}, language = {}, dictionary = {};
    };
    // The folder searched is called m. In the first row m.lm.bin therefore beats m-phone.lm.bin,
    // while cmudict.dict is accepted as the only dictionary. With a.dict and b.dict neither rule
    // decides, so no model is found.
    const Case cases[] = {
        { "the installed layout: the named language model wins over the phone one",
            { u"m/mdef"_s, u"m.lm.bin"_s, u"m-phone.lm.bin"_s, u"cmudict.dict"_s }, true, u"m"_s, u"m.lm.bin"_s,
            u"cmudict.dict"_s },
        { "other names, one of each", { u"hmm/mdef"_s, u"words.lm"_s, u"words.dic"_s }, true, u"hmm"_s, u"words.lm"_s,
            u"words.dic"_s },
        { "two unnamed dictionaries are ambiguous", { u"m/mdef"_s, u"m.lm.bin"_s, u"a.dict"_s, u"b.dict"_s }, false },
        { "a subfolder without mdef is no acoustic model", { u"m/means"_s, u"m.lm.bin"_s, u"m.dict"_s }, false },
        { "no language model", { u"m/mdef"_s, u"m.dict"_s }, false },
    };
    int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        // The number gives each case a fresh folder, so files of an earlier case cannot be found,
        // while the last part of the path stays m for the naming rule.
        const QString root = QDir(KsTest::appHome()).filePath(u"models/%1/m"_s.arg(++index));
        for (const QString &file : c.files)
            writeFile(QDir(root).filePath(file));
        const std::optional<QxSpeechModel> model = QxSpeechModel::find(root);
        ASSERT_EQ(model.has_value(), c.found);
        if (!model)
            continue;
        EXPECT_EQ(model->acousticModel, QDir(root).filePath(c.acoustic));
        EXPECT_EQ(model->languageModel, QDir(root).filePath(c.language));
        EXPECT_EQ(model->dictionary, QDir(root).filePath(c.dictionary));
    }
    EXPECT_FALSE(QxSpeechModel::find(QString()));
}

TEST_F(Speech, ARecordingGivesPartialTextsAndThenItsSentence)
{
    playing(QxRawSampleSource::readSamples(goForward));
    QxSpeech::initSpeech();
    ASSERT_TRUE(QxSpeech::speechPermission() && QxSpeech::microphonePermission());
    Heard heard;
    QxSpeech::startRecordVoice(QString(), heard.partial(), heard.completion());
    // The start was given a null locale, and zh-CN is reported although the recording is English.
    EXPECT_EQ(QxSpeech::locale(), u"zh-CN"_s);
    EXPECT_TRUE(QxSpeech::isRecognising());
    // The file ends by itself, which ends the recording.
    ASSERT_TRUE(playUntil([&] { return !heard.completions.isEmpty(); }));
    EXPECT_EQ(heard.completions, QStringList { u"go forward ten meters"_s });
    EXPECT_FALSE(QxSpeech::isRecognising());
    // Counts only the texts that came before the completion, so partial texts delivered late would
    // not satisfy it. It also guarantees that last() below has an element to return.
    ASSERT_GE(heard.partialsBeforeEnd, 2);
    // Each partial text covers the whole utterance so far, not only its newest words.
    for (const QString &partial : heard.partials)
        EXPECT_TRUE(partial.startsWith(u"go"_s)) << partial.toStdString();
    EXPECT_EQ(heard.partials.last(), u"go forward ten meters"_s);
}

TEST_F(Speech, StopEndsARecordingOnceAndDoesNothingWhileIdle)
{
    playing(QxRawSampleSource::readSamples(goForward));
    QxSpeech::initSpeech();
    // A stop with no start before it must leave the state idle and not disturb the start that
    // follows.
    QxSpeech::stopRecordVoice();
    EXPECT_FALSE(QxSpeech::isRecognising());

    Heard heard;
    QxSpeech::startRecordVoice(heard.partial(), heard.completion());
    // Waiting for a first partial text makes sure that speech has been decoded, so the stop has
    // words to complete with.
    ASSERT_TRUE(playUntil([&] { return !heard.partials.isEmpty(); }));
    QxSpeech::stopRecordVoice();
    // This second stop comes before the completion of the first has been delivered, and must not
    // cause another one.
    QxSpeech::stopRecordVoice();
    ASSERT_TRUE(playUntil([&] { return !heard.completions.isEmpty(); }));
    // The condition never holds, so this simply plays another second, in which a surplus
    // completion would arrive before the count is checked.
    playUntil([] { return false; }, 1000);
    ASSERT_EQ(heard.completions.size(), 1);
    EXPECT_TRUE(heard.completions.first().startsWith(u"go"_s));
    EXPECT_FALSE(QxSpeech::isRecognising());
}

TEST_F(Speech, WithoutAMicrophoneAStartDoesNothing)
{
    // A factory that returns null stands for a machine without a microphone.
    QxSampleSource::setFactory([] { return std::unique_ptr<QxSampleSource>(); });
    Heard heard;
    QxSpeech::startRecordVoice(heard.partial(), heard.completion());
    EXPECT_FALSE(QxSpeech::isRecognising()) << "before initSpeech no permission is given";
    QxSpeech::initSpeech();
    // The two permissions are independent: the speech one is given even though no source can be
    // made.
    EXPECT_TRUE(QxSpeech::speechPermission());
    EXPECT_FALSE(QxSpeech::microphonePermission());
    QxSpeech::startRecordVoice(heard.partial(), heard.completion());
    EXPECT_FALSE(QxSpeech::isRecognising());
    // A refused start calls neither block, not even the completion, unlike an accepted start that
    // fails later.
    playUntil([] { return false; }, 500);
    EXPECT_TRUE(heard.partials.isEmpty());
    EXPECT_TRUE(heard.completions.isEmpty());
}

TEST_F(Speech, ASourceThatDoesNotStartCompletesWithNoText)
{
    // Empty samples still make a source object, so the start is accepted, and its failure has to
    // be reported through the completion.
    playing({});
    QxSpeech::initSpeech();
    Heard heard;
    QxSpeech::startRecordVoice(heard.partial(), heard.completion());
    playUntil([] { return false; }, 500);
    ASSERT_EQ(heard.completions.size(), 1);
    // isNull is stricter than isEmpty: an empty but non-null text would fail here.
    EXPECT_TRUE(heard.completions.first().isNull());
    EXPECT_FALSE(QxSpeech::isRecognising());
}

TEST_F(Speech, AModelThatCannotBeLoadedCompletesWithNoText)
{
    // Laid out as a model, but its model definition is only a version line: the decoder library would end
    // the process on it.
    const QString model = QDir(KsTest::appHome()).filePath(u"broken"_s);
    // The folder is called broken, so broken/mdef, broken.lm.bin and broken.dict meet the naming
    // rule. The model is found and the speech permission given; the failure shows only after a
    // start.
    writeFile(model + u"/broken/mdef"_s, "0.3\n");
    writeFile(model + u"/broken.lm.bin"_s);
    writeFile(model + u"/broken.dict"_s);
    writeSettings("[app]\nspeechModel=" + model.toUtf8() + "\n");
    playing(QxRawSampleSource::readSamples(goForward));
    QxSpeech::initSpeech();
    ASSERT_TRUE(QxSpeech::speechPermission());
    Heard heard;
    QxSpeech::startRecordVoice(heard.partial(), heard.completion());
    ASSERT_TRUE(playUntil([&] { return !heard.completions.isEmpty(); }));
    EXPECT_EQ(heard.completions.size(), 1);
    EXPECT_TRUE(heard.completions.first().isNull());
    EXPECT_TRUE(heard.partials.isEmpty());
    EXPECT_FALSE(QxSpeech::isRecognising());
}

TEST_F(Speech, AStartWhileTheEarlierIsFinishingWaitsForItsCompletion)
{
    playing(QxRawSampleSource::readSamples(goForward));
    QxSpeech::initSpeech();
    Heard first, second, third;
    QxSpeech::startRecordVoice(first.partial(), first.completion());
    ASSERT_TRUE(playUntil([&] { return !first.partials.isEmpty(); }));
    QxSpeech::stopRecordVoice();
    // The first start is stopped but has not completed yet, so this one has to wait its turn.
    QxSpeech::startRecordVoice(second.partial(), second.completion());
    ASSERT_TRUE(playUntil([&] { return !first.completions.isEmpty(); }));
    EXPECT_TRUE(first.completions.first().startsWith(u"go"_s));
    // Checked as soon as the first completion is in: the second has no completion yet, but is
    // already recognising, so there is no idle gap between them.
    EXPECT_TRUE(second.completions.isEmpty());
    EXPECT_TRUE(QxSpeech::isRecognising()) << "the waiting start has begun";
    ASSERT_TRUE(playUntil([&] { return !second.completions.isEmpty(); }));
    ASSERT_EQ(second.completions.size(), 1);
    // The decoder carries its sound levels over from the earlier utterance, which may change the last word.
    EXPECT_TRUE(second.completions.first().startsWith(u"go forward ten"_s)) << second.completions.first().toStdString();

    // Stopped before it began, a waiting start completes with no text; the earlier one still with its own.
    Heard fourth;
    QxSpeech::startRecordVoice(third.partial(), third.completion());
    ASSERT_TRUE(playUntil([&] { return !third.partials.isEmpty(); }));
    QxSpeech::startRecordVoice(fourth.partial(), fourth.completion());
    QxSpeech::stopRecordVoice();
    // No playUntil comes before this check: the waiting start has its completion by the time
    // stopRecordVoice returns.
    ASSERT_EQ(fourth.completions.size(), 1);
    EXPECT_TRUE(fourth.completions.first().isNull());
    ASSERT_TRUE(playUntil([&] { return !third.completions.isEmpty(); }));
    // Further time in which a second completion of the third start, or a late beginning of the
    // fourth, would show.
    playUntil([] { return false; }, 500);
    EXPECT_EQ(third.completions.size(), 1);
    EXPECT_TRUE(third.completions.first().startsWith(u"go"_s));
    EXPECT_FALSE(QxSpeech::isRecognising());
    EXPECT_TRUE(fourth.partials.isEmpty());
}

} // namespace
