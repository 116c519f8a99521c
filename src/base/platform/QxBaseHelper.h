#pragma once

// The base of the app's service helper: hooks that the app's helper overrides, and what every app does
// with the desktop it runs on.
class QxBaseHelper
{
public:
    virtual ~QxBaseHelper() = default;

    // Called when the app's services are torn down; nothing to do here.
    virtual void clean();

    // Opens the desktop's network settings, when one of the known settings programs is installed.
    static void openConfig_WiFi();
};
