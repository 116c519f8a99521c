#pragma once

#include <QString>

#include <functional>

// Answers whether the app may use a device of this computer, and the few facts about the machine that
// layouts and reports need. A permission is granted when the device is there and usable; every answer is
// given at once, on the calling thread. No instances.
class QxDeviceHelper
{
public:
    using PermissionBlock = std::function<void(bool granted)>;

    // A camera is connected. Asks the multimedia system, which starts on this first use.
    static void checkCameraWithBlock(const PermissionBlock &block);
    // Pictures come through a file dialog: always granted.
    static void checkPhotoWithBlock(const PermissionBlock &block);
    // A microphone is connected.
    static void checkVoiceWithBlock(const PermissionBlock &block);
    // The speech model folder of the settings holds a model (QxSpeechModel).
    static void checkSpeechWithBlock(const PermissionBlock &block);
    // Whether cellular data is restricted: this computer has none, so never.
    static void checkNetworkWithBlock(const PermissionBlock &block);

    // The operating system's major version, counted as 11 when it is lower or unknown.
    static int deviceSystemVersion();
    // The machine field of uname, such as "x86_64".
    static QString iPhoneMark();
    // This installation's identifier: a random UUID, upper case without braces, made on first use and kept in
    // the user defaults.
    static QString identifierForVendor();
    // The height of bottom panels and pickers: 40 % of the main window's height, at least 251. GUI thread.
    static double keyboardHeight();
};
