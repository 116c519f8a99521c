/*
 * Locates the parts of a speech model by file name alone: the entry named after the folder wins,
 * else a sole candidate is taken. No file's content is read, so a model found here may still fail
 * to load.
 */
#include "base/platform/QxSpeechModel.h"

#include "base/foundation/QxAppHome.h"
#include "base/foundation/QxSettings.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The entry named after the folder with one of the endings, else the only entry with one of them.
QString pick(const QDir &dir, const QStringList &endings)
{
    const QString name = QFileInfo(dir.absolutePath()).fileName();
    // The order of the endings is the preference: in a folder "abc", "abc.dict" is taken before
    // "abc.dic".
    for (const QString &ending : endings) {
        const QFileInfo named(dir.filePath(name + ending));
        if (named.isFile())
            return named.absoluteFilePath();
    }
    QStringList patterns;
    for (const QString &ending : endings)
        patterns << u"*"_s + ending;
    const QFileInfoList found = dir.entryInfoList(patterns, QDir::Files, QDir::Name);
    // Candidates are counted over all endings together, so "x.lm" beside "y.lm.bin" is ambiguous
    // and gives an empty path.
    return found.size() == 1 ? found.first().absoluteFilePath() : QString();
}

QString acousticModelIn(const QDir &dir)
{
    QString named = dir.filePath(QFileInfo(dir.absolutePath()).fileName());
    if (QFileInfo(named + u"/mdef"_s).isFile())
        return named;
    QStringList found;
    for (const QFileInfo &sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (QFileInfo(sub.absoluteFilePath() + u"/mdef"_s).isFile())
            found << sub.absoluteFilePath();
    }
    return found.size() == 1 ? found.first() : QString();
}

} // namespace

QString QxSpeechModel::folder()
{
    const QString set = QxSettings::string(QxSettings::Key::AppSpeechModel);
    if (set.isEmpty())
        return QString::fromLatin1(defaultFolder);
    // An absolute setting passes through filePath() unchanged.
    return QDir(Qx::appHome()).filePath(set);
}

std::optional<QxSpeechModel> QxSpeechModel::find(const QString &folder)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return std::nullopt;
    QxSpeechModel model { acousticModelIn(dir), pick(dir, { u".lm.bin"_s, u".lm"_s, u".lm.DMP"_s }),
        pick(dir, { u".dict"_s, u".dic"_s }) };
    if (model.acousticModel.isEmpty() || model.languageModel.isEmpty() || model.dictionary.isEmpty())
        return std::nullopt;
    return model;
}
