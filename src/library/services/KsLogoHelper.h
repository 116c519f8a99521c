#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The logos that labels show: picture files in Documents/Logo, each named after its download address
// (logoFileName), and the stored logo catalogue that groups them. Keeps folder and catalogue in step with the
// server's catalogue, one picture at a time, and fills an empty folder with the default logos that come with
// the app. Static functions over no state of their own; GUI thread only, as the store is. The logo screens
// call the sync and read the catalogue; start-up calls createDefaultLogos once the folders exist.
class KsLogoHelper
{
public:
    using Completion = std::function<void()>;
    // The download addresses that yielded no picture, in the order fetched.
    using RunCompletion = std::function<void(const QStringList &failedURLs)>;

    KsLogoHelper() = delete;

    // Fetches the server's logo catalogue and, when its version is new, deletes the pictures it no longer
    // names, fetches the new and changed ones and stores the catalogue. A logo that could not be fetched is
    // left out of the stored catalogue (or keeps its earlier entry) and the version stays unstored, so the
    // next sync tries again. The completion runs once, also after a failure, which the user is told of.
    static void loadLogos(Completion completion);

    // One download run over the addresses into the folder (a Documents path), ending with a toast that counts
    // the new pictures or the failures; an empty list ends at once, without a toast.
    static void loadLogosWithLogoURLs(const QStringList &logoURLs, const QString &toDire, RunCompletion completion);
    // Fetches one picture into the folder; the completion tells whether a picture was written.
    static void downloadLogoWithLogoURL(
        const QString &logoURL, const QString &toDire, std::function<void(bool written)> completion);

    // When Documents/Logo holds no jpg or png picture, fills it from the default logo archive and stores the
    // default catalogue. A step that fails stores nothing, and the next start tries again.
    static void createDefaultLogos();

    // The upper-case MD5 of the address without its extension, "." and the extension as written; without an
    // extension, no point either.
    static QString logoFileName(const QString &downloadURL);
};
