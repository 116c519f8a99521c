#pragma once

#include <QString>

#include <optional>

// Where the three parts of a speech model lie in its folder (the setting [app] speechModel, a relative path
// being in the app folder; Debian's English model when the setting is empty). For a folder named N:
// - the acoustic model is the subfolder N, else the one subfolder that holds an "mdef" file;
// - the language model is N.lm.bin, N.lm or N.lm.DMP, else the one file with one of those endings;
// - the dictionary is N.dict or N.dic, else the one file with one of those endings.
// A value; found on the calling thread from the file system.
struct QxSpeechModel
{
    QString acousticModel;
    QString languageModel;
    QString dictionary;

    static constexpr auto defaultFolder = "/usr/share/pocketsphinx/model/en-us";

    // The folder that the settings name.
    [[nodiscard]] static QString folder();
    // The three parts of the folder; nullopt when one is missing or ambiguous.
    [[nodiscard]] static std::optional<QxSpeechModel> find(const QString &folder);
    [[nodiscard]] static std::optional<QxSpeechModel> fromSettings() { return find(folder()); }

    friend bool operator==(const QxSpeechModel &, const QxSpeechModel &) = default;
};
