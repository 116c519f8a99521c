#include "BenchPrinting.h"
#include "support/KsTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The generations a journal of kesto-bench churn announced for each subject: the last one written whole, and
// the last one begun.
struct Journal
{
    QMap<QString, qlonglong> saved;
    QMap<QString, qlonglong> begun;
};

Journal readJournal(const QByteArray &output)
{
    Journal journal;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 3)
            continue;
        if (words[0] == "saved")
            journal.saved[QString::fromUtf8(words[1])] = words[2].toLongLong();
        else if (words[0] == "begin")
            journal.begun[QString::fromUtf8(words[1])] = words[2].toLongLong();
    }
    return journal;
}

} // namespace

// The short form of scripts/kill-test: one kill in the middle of saving, syncing and printing. Every label and
// config.plist opens afterwards and holds the generation last written whole, or the one being written.
TEST(KillBench, AKillMidWorkLeavesEveryLabelAndTheStoreReadableOldOrNew)
{
    QProcess churn;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"KESTO_HOME"_s, KsTest::appHome());
    churn.setProcessEnvironment(environment);
    churn.start(QDir(QCoreApplication::applicationDirPath()).filePath(u"kesto-bench"_s), { u"churn"_s });
    ASSERT_TRUE(churn.waitForStarted());
    QByteArray output;
    QElapsedTimer waited;
    waited.start();
    // Well into it: labels saved, the store changed, a sync done and a job begun.
    while (!(output.count("saved Local") > 20 && output.contains("synced cloud") && output.contains("printing "))
        && waited.elapsed() < 60000 && churn.state() == QProcess::Running) {
        churn.waitForReadyRead(100);
        output += churn.readAllStandardOutput();
    }
    churn.kill();
    ASSERT_TRUE(churn.waitForFinished());
    output += churn.readAllStandardOutput();
    ASSERT_TRUE(output.contains("synced cloud")) << churn.readAllStandardError().toStdString();

    const BenchTest::BenchRun inspected = BenchTest::runBench({ u"inspect"_s });
    ASSERT_EQ(inspected.exitCode, 0) << inspected.output.toStdString();
    const Journal journal = readJournal(output);
    int labels = 0;
    for (const QByteArray &line : inspected.output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        const bool churned = words.value(0) == "label" && words.value(1).startsWith("Local/churn-");
        const bool stored = words.value(0) == "config";
        if (!churned && !stored)
            continue;
        const QString subject = stored ? u"config"_s : QString::fromUtf8(words[1]);
        const qlonglong generation = words.last().toLongLong();
        EXPECT_TRUE(generation == journal.saved.value(subject) || generation == journal.begun.value(subject))
            << line.toStdString() << ": saved " << journal.saved.value(subject) << ", begun "
            << journal.begun.value(subject);
        labels += churned ? 1 : 0;
    }
    EXPECT_EQ(labels, 4) << inspected.output.toStdString();
}
