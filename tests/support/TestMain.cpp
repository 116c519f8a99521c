#include "support/KsTest.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QTemporaryDir *home = nullptr;

} // namespace

QString KsTest::appHome()
{
    return home->path();
}

int main(int argc, char *argv[])
{
    QTemporaryDir scratch;
    home = &scratch;
    qputenv("KESTO_HOME", scratch.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kesto-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
