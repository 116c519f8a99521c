/*
 * Runs the speech page with a recording played in place of the microphone, from the first press of
 * the record button to the text handed back when the page is finished. Sound moves with the
 * driver's clock, while the recogniser works on a thread in real time, so the tests play a little,
 * wait a little and look again until a condition holds. The language, the alert presenter, the
 * sample source and the settings are shared by the whole process; the fixture sets them before a
 * page opens and puts them back afterwards.
 */
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxSettings.h"
#include "base/platform/QxRawSampleSource.h"
#include "base/platform/QxSpeech.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxTheme.h"
#include "document/label/KsLabel.h"
#include "editor/screen/KsConvertTextViewController.h"
#include "editor/screen/KsEditLabelViewController.h"
#include "editor/screen/KsEditorRoutes.h"
#include "services/KsAlertHelper.h"
#include "support/ui/KsDriver.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The recording says "go forward ten meters", the text the tests wait for; the audio file has to
// be installed at this path.
const QString goForward = u"/usr/share/pocketsphinx/test/data/goforward.raw"_s;
const QString startHint = u"单击按钮，开始录音"_s;
const QString stopHint = u"单击按钮，结束录音"_s;

// Opening for writing empties the file, so an empty text clears all earlier settings. The file is
// closed before the reload because buffered bytes would otherwise not be there to read.
void writeSettings(const QByteArray &ini)
{
    QFile file(QDir(KsTest::appHome()).filePath(u"settings.ini"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ini);
    file.close();
    QxSettings::reload();
}

// The speech page on the window's stack, with the microphone played from a recording.
class ConvertText : public ::testing::Test
{
protected:
    // The language comes first, as the expected hints and button titles are Chinese. Without the
    // recording the fatal check ends the set-up, and GoogleTest then skips the test body.
    void SetUp() override
    {
        QxLanguage::setLanguage(u"zh-Hans"_s);
        const QByteArray samples = QxRawSampleSource::readSamples(goForward);
        ASSERT_FALSE(samples.isEmpty());
        // The factory keeps its own copy of the samples and makes a new source per call, so a
        // second recording doesn't depend on how far the first was played.
        QxSampleSource::setFactory([samples] { return std::make_unique<QxRawSampleSource>(samples); });
        // The app shows the permission alerts on the asking screen.
        KsAlertHelper::setPresenter([](QxBaseViewController *screen, const QxAlert &alert) {
            if (screen)
                screen->showAlert(alert);
        });
        root = new KsBaseViewController;
        driver.window().setRootViewController(root);
        driver.settle();
    }
    // An empty function or string takes away what the test put in place, so nothing from this
    // fixture reaches the next one.
    void TearDown() override
    {
        KsAlertHelper::setPresenter({});
        QxSampleSource::setFactory({});
        writeSettings({});
        QxLanguage::setLanguage(QString());
    }

    // Text and button choice are set before the page is pushed, so it appears with them. Each text
    // handed back is appended to the list, which shows a missing call as well as a repeated one.
    KsConvertTextViewController *open(const QString &text, bool withRecordButton)
    {
        auto *page = new KsConvertTextViewController;
        page->setEditText(text);
        page->setIsShowRecordButton(withRecordButton);
        page->didConvertVoiceHandler([this](const QString &converted) { handedBack << converted; });
        root->pushViewController(page);
        driver.settle();
        return page;
    }

    // Plays the recording a block at a time (at most maxMsecs of it) until the condition holds, letting the
    // decoder thread catch up; the decoder may lag behind the clock on a busy machine.
    bool playUntil(const std::function<bool()> &condition, qint64 maxMsecs = 8000)
    {
        QElapsedTimer wall;
        wall.start();
        for (qint64 played = 0; !condition(); played += 100) {
            // A limit in real time, for a recogniser that never gets there; the result is then
            // false and the caller's ASSERT ends the test.
            if (wall.elapsed() > 60000)
                return false;
            // After maxMsecs, 80 rounds by default, no more sound is played, but the loop goes on
            // waiting for results still on their way.
            if (played < maxMsecs)
                driver.advance(100);
            // Up to 20 x 5 ms, so the decoder gets about 100 ms of real time for 100 ms of sound,
            // and less once the condition holds.
            for (int turn = 0; turn < 20 && !condition(); ++turn) {
                QThread::msleep(5);
                driver.settle();
            }
        }
        return true;
    }

    QString shownText() const { return driver.find<QPlainTextEdit>(u"convertTextView"_s)->toPlainText(); }
    QString hint() const { return driver.find<QLabel>(u"convertNote"_s)->text(); }

    KsDriver driver;
    KsBaseViewController *root = nullptr;
    QStringList handedBack;
};

TEST_F(ConvertText, RecordingReplacesTheTextAndFinishHandsItBack)
{
    KsConvertTextViewController *page = open(u"typed before"_s, true);
    EXPECT_EQ(shownText(), u"typed before"_s);
    EXPECT_EQ(hint(), startHint);
    EXPECT_FALSE(driver.find(u"convertCancelButton"_s));

    driver.click(u"convertRecordButton"_s);
    EXPECT_TRUE(page->isRecording());
    EXPECT_EQ(hint(), stopHint);
    ASSERT_TRUE(playUntil([&] { return shownText() != u"typed before"_s; }));
    EXPECT_TRUE(shownText().startsWith(u"go"_s)) << "the first result replaces the typed text";
    ASSERT_TRUE(playUntil([&] { return shownText() == u"go forward ten meters"_s; }));
    driver.click(u"convertRecordButton"_s);
    EXPECT_EQ(hint(), startHint);
    // The button ends the recording but not yet the recognition, whose final result comes later
    // and must leave the full text standing.
    ASSERT_TRUE(playUntil([] { return !QxSpeech::isRecognising(); }));
    EXPECT_EQ(shownText(), u"go forward ten meters"_s);

    driver.click(u"convertDoneButton"_s);
    EXPECT_EQ(driver.screen(), root);
    EXPECT_EQ(handedBack, QStringList { u"go forward ten meters"_s });
}

TEST_F(ConvertText, CancelEmptiesTheTextAndALateResultLeavesItEmpty)
{
    KsConvertTextViewController *page = open(QString(), true);
    driver.click(u"convertRecordButton"_s);
    ASSERT_TRUE(playUntil([&] { return !shownText().isEmpty(); }));
    driver.click(u"convertCancelButton"_s);
    EXPECT_FALSE(page->isRecording());
    EXPECT_EQ(hint(), startHint);
    EXPECT_TRUE(shownText().isEmpty());
    // The cancelled recording's final result still arrives at speech input's completion.
    ASSERT_TRUE(playUntil([] { return !QxSpeech::isRecognising(); }));
    // Delivers whatever is still queued, so the emptiness checked next is the lasting state and
    // not one from before the late result.
    driver.settle();
    EXPECT_TRUE(shownText().isEmpty());

    driver.click(u"convertDoneButton"_s);
    EXPECT_EQ(driver.screen(), root);
    EXPECT_TRUE(handedBack.isEmpty()) << "an empty text hands nothing back";
}

TEST_F(ConvertText, ARecognisedTextIsShownReadyToEditWithoutTheRecordButton)
{
    open(u"品名：苹果\n产地：烟台"_s, false);
    EXPECT_EQ(shownText(), u"品名：苹果\n产地：烟台"_s);
    EXPECT_FALSE(driver.find(u"convertRecordButton"_s));
    EXPECT_FALSE(driver.find(u"convertNote"_s));
    driver.type(u"convertTextView"_s, u"!"_s);
    driver.click(u"convertDoneButton"_s);
    ASSERT_EQ(handedBack.size(), 1);
    // Where the typed mark lands depends on the cursor, so the parts are looked for separately.
    EXPECT_TRUE(handedBack.first().contains(u"烟台"_s));
    EXPECT_TRUE(handedBack.first().contains(u"!"_s));
}

TEST_F(ConvertText, AMissingMicrophoneOrModelIsSaidAndNothingRecords)
{
    // Each case lacks one thing: the first has no sound source, the second has one but names a
    // model that doesn't exist. The message must tell which of the two it was.
    struct Case
    {
        const char *why;
        bool microphone;
        QByteArray settings;
        QString message;
    };
    const Case cases[] = {
        { "no microphone", false, {}, u"请在本电脑上连接麦克风，并允许本程序使用它"_s },
        { "no model", true, "[app]\nspeechModel=no-such-model\n", u"请在本电脑的设置文件中指定语音识别模型"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        // A factory that returns null stands for a computer without a microphone.
        if (!c.microphone)
            QxSampleSource::setFactory([] { return std::unique_ptr<QxSampleSource>(); });
        writeSettings(c.settings);
        KsConvertTextViewController *page = open(QString(), true);
        driver.click(u"convertRecordButton"_s);
        driver.settle();
        ASSERT_TRUE(driver.alert().shown);
        EXPECT_EQ(driver.alert().message, c.message);
        EXPECT_FALSE(page->isRecording());
        EXPECT_FALSE(QxSpeech::isRecognising());
        EXPECT_EQ(hint(), startHint);
        driver.pressAlertButton(u"知道了"_s);
        driver.click(u"convertDoneButton"_s);
        // Put back for the next case, which has to get past the microphone to reach the missing
        // model.
        QxSampleSource::setFactory([samples = QxRawSampleSource::readSamples(goForward)] {
            return std::make_unique<QxRawSampleSource>(samples);
        });
    }
}

TEST_F(ConvertText, TheEditorsVoiceEntryEndsInTheContentSheet)
{
    // The routes are shared by all editors, so they are reset on both sides of the test.
    KsEditorRoutes::shared() = {};
    auto *editor = new KsEditLabelViewController;
    root->pushViewController(editor);
    driver.settle();
    editor->createLabelWithName(u"盒子"_s, 50, 30, 2, 0);
    driver.settle();

    driver.click(u"insert_DistinguishVoice"_s);
    auto *page = qobject_cast<KsConvertTextViewController *>(driver.screen());
    ASSERT_TRUE(page);
    EXPECT_TRUE(driver.find(u"convertRecordButton"_s));
    EXPECT_TRUE(shownText().isEmpty());
    driver.click(u"convertRecordButton"_s);
    // No second press ends this recording; the sound is played until recognition stops by itself.
    ASSERT_TRUE(playUntil([] { return !QxSpeech::isRecognising(); }));
    driver.click(u"convertDoneButton"_s);
    EXPECT_EQ(driver.screen(), editor);
    // The sheet opens a fixed pause after the page has closed, so the clock is moved on by just
    // that pause.
    driver.advance(KsEditLabelViewController::scanSheetDelayMsecs);
    ASSERT_TRUE(driver.alert().shown);
    EXPECT_EQ(driver.alert().title, u"解析到的内容"_s);
    EXPECT_EQ(driver.alert().message, u"go forward ten meters"_s);
    driver.pressAlertButton(u"作为文本插入"_s);
    driver.settle();
    EXPECT_EQ(editor->editLabel()->createdElements().size(), 1);
    KsEditorRoutes::shared() = {};
}

} // namespace

TEST_F(ConvertText, TheIdleRecordButtonIsRoundInTheAppsStyle)
{
    auto *app = static_cast<QApplication *>(QCoreApplication::instance());
    // The rounding comes from the application's style sheet, which is removed again at the end.
    QxTheme::apply(*app);
    driver.window().resize(820, 720);
    open(QString(), true);
    auto *button = driver.find<QPushButton>(u"convertRecordButton"_s);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->width(), button->height()) << "a circle needs a square button";
    // Taken from the parent, so the picture includes the page's background behind the button's
    // corners; a square button would show its own colour at both points.
    const QImage shot = button->parentWidget()->grab(button->geometry()).toImage();
    // Round: the corner is the page's background, the middle of the edge the button's colour.
    EXPECT_NE(shot.pixelColor(1, 1), shot.pixelColor(shot.width() / 2, 1));
    app->setStyleSheet(QString());
}
