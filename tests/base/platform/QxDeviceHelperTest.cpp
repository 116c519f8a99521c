/*
 * Checks the permission questions and the machine facts of the device helper. A permission check
 * calls its block before it returns, so the tests read the answer on the next line without an
 * event loop. Speech depends on the settings file, which the test rewrites and reloads, and on the
 * folder named there. Machine facts are compared with what uname and /etc/os-release say.
 */
#include "base/platform/QxDeviceHelper.h"

#include "base/foundation/QxSettings.h"
#include "support/KsTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void writeSettings(const QByteArray &ini)
{
    QFile file(QDir(KsTest::appHome()).filePath(u"settings.ini"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ini);
    // Closing flushes the bytes, which must be in the file before the reload reads it.
    file.close();
    QxSettings::reload();
}

// The answers, each with the number of times the block was called before the check returned.
QList<std::pair<bool, int>> askEveryPermission()
{
    using Check = void (*)(const QxDeviceHelper::PermissionBlock &);
    // The order counts: the tests pick answers by position, 1 for photos and 4 for the network.
    const Check checks[] = { QxDeviceHelper::checkCameraWithBlock, QxDeviceHelper::checkPhotoWithBlock,
        QxDeviceHelper::checkVoiceWithBlock, QxDeviceHelper::checkSpeechWithBlock,
        QxDeviceHelper::checkNetworkWithBlock };
    QList<std::pair<bool, int>> answers;
    for (Check check : checks) {
        std::pair<bool, int> answer { false, 0 };
        // Captures a local by reference, which holds only because the check does not keep the
        // block for later.
        check([&](bool granted) {
            answer.first = granted;
            ++answer.second;
        });
        // An empty block must be accepted as well.
        check({});
        answers << answer;
    }
    return answers;
}

} // namespace

TEST(Permissions, EachCheckAnswersOnceBeforeItReturns)
{
    const auto answers = askEveryPermission();
    for (const auto &answer : answers)
        EXPECT_EQ(answer.second, 1);
    EXPECT_TRUE(answers[1].first) << "pictures come through a file dialog";
    EXPECT_FALSE(answers[4].first) << "no cellular data to restrict";
}

TEST(Permissions, SpeechNeedsAModelInTheFolderOfTheSettings)
{
    bool granted = false;
    const auto ask = [&] { QxDeviceHelper::checkSpeechWithBlock([&](bool answer) { granted = answer; }); };
    ask();
    EXPECT_TRUE(granted) << "no folder set: Debian's English model (pocketsphinx-en-us)";

    const QString model = QDir(KsTest::appHome()).filePath(u"speech-model"_s);
    writeSettings("[app]\nspeechModel=" + model.toUtf8() + "\n");
    ask();
    EXPECT_FALSE(granted) << "the folder is missing";
    // Creates the outer and the inner folder in one go. The settings are not reloaded from here to
    // the granted answer, so each check has to look at the disk anew.
    ASSERT_TRUE(QDir().mkpath(model + u"/speech-model"_s));
    ask();
    EXPECT_FALSE(granted) << "the folder holds no model";
    // The files stay empty and still count as a model: the check goes by names, not contents.
    for (const QString &part : { u"speech-model/mdef"_s, u"speech-model.lm.bin"_s, u"words.dict"_s }) {
        QFile file(QDir(model).filePath(part));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ask();
    EXPECT_TRUE(granted);
    writeSettings("[app]\nspeechModel=speech-model\n");
    ask();
    EXPECT_TRUE(granted) << "a relative folder is in the app folder";
    // Clears the folder setting for the tests that follow.
    writeSettings({});
    QDir(model).removeRecursively();
}

TEST(Device, MachineFactsComeFromTheSystem)
{
    QProcess uname;
    uname.start(u"uname"_s, { u"-m"_s });
    ASSERT_TRUE(uname.waitForFinished());
    EXPECT_EQ(QxDeviceHelper::iPhoneMark(), QString::fromUtf8(uname.readAllStandardOutput()).trimmed());

    QFile osRelease(u"/etc/os-release"_s);
    ASSERT_TRUE(osRelease.open(QIODevice::ReadOnly));
    int major = 0;
    for (const QByteArray &line : osRelease.readAll().split('\n')) {
        // The key with its equals sign is 11 characters long. VERSION_ID="12.5" loses its quotes
        // and gives 12.
        if (line.startsWith("VERSION_ID="))
            major = line.mid(11).replace('"', "").split('.').first().toInt();
    }
    // 11 is the lower limit, which also covers a system without a VERSION_ID, where major stays 0.
    EXPECT_EQ(QxDeviceHelper::deviceSystemVersion(), std::max(11, major));
}

TEST(Device, BottomPanelsTakeFortyPercentOfTheMainWindowAndAtLeast251)
{
    // Without a window the minimum applies. Later 1000 x 0.4 gives 400, while 600 x 0.4 = 240
    // falls below the minimum.
    EXPECT_EQ(QxDeviceHelper::keyboardHeight(), 251.0);
    QWindow window;
    window.resize(820, 1000);
    window.show();
    EXPECT_EQ(QxDeviceHelper::keyboardHeight(), 400.0);
    window.resize(820, 600);
    EXPECT_EQ(QxDeviceHelper::keyboardHeight(), 251.0);
}
