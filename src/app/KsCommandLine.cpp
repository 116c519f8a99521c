#include "app/KsCommandLine.h"

#include "base/foundation/QxLanguage.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// Own help and version options, so that their descriptions are in the app's language.
struct Parser
{
    QCommandLineParser parser;
    QCommandLineOption help { { u"h"_s, u"help"_s }, text(u"显示本帮助。"_s) };
    QCommandLineOption version { { u"v"_s, u"version"_s }, text(u"显示版本号。"_s) };

    Parser()
    {
        // "-platform" and "-reverse" stay whole words instead of being read as the letters -p -l -a...
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(text(u"设计标签，并在热敏标签打印机上打印。"_s));
        parser.addOption(help);
        parser.addOption(version);
        parser.addPositionalArgument(text(u"文件或地址"_s),
            text(
                u"要打开的标签（.kslb）、固件（.vopa）、表格（.xls、.xlsx、.csv）、字体（.ttf）或图片（.png、.jpg），或 com.quorvex.kesto.label:// 地址。Kesto 已在运行时交给它打开。"_s),
            text(u"[文件或地址…]"_s));
    }
};

} // namespace

std::optional<QString> KsCommandLine::answer(const QStringList &arguments)
{
    Parser parsing;
    // Options unknown here may be Qt's own; only the two questions matter before the application is made.
    static_cast<void>(parsing.parser.parse(arguments));
    if (parsing.parser.isSet(parsing.help))
        return parsing.parser.helpText();
    if (parsing.parser.isSet(parsing.version))
        return QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n';
    return std::nullopt;
}

KsCommandLine::Parsed KsCommandLine::parse(const QStringList &arguments)
{
    Parser parsing;
    if (!parsing.parser.parse(arguments))
        return { .openArguments = {}, .error = parsing.parser.errorText() };
    return { .openArguments = parsing.parser.positionalArguments(), .error = {} };
}

std::optional<int> KsCommandLine::answerWithoutWindow(int &argc, char **argv)
{
    const QCoreApplication plain(argc, argv);
    const std::optional<QString> answered = answer(QCoreApplication::arguments());
    if (!answered)
        return std::nullopt;
    std::fputs(answered->toLocal8Bit().constData(), stdout);
    return 0;
}
