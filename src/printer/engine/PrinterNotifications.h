#pragma once

#include <QLatin1StringView>

// The printer layer's notifications, each posted through QxNotificationCenter in a later turn of the GUI
// thread's event loop.

// Object: the printer's name. A link to a printer is being opened.
inline constexpr QLatin1StringView kDidStartConnectPrinterNotification { "kDidStartConnectPrinterNotification" };
// Object: the connected QxPrinter. The printer answered the connect handshake.
inline constexpr QLatin1StringView kDidConnectedPrinterNotification { "kDidConnectedPrinterNotification" };
// No object. A connection timed out, failed, or its link ended; posted once for each.
inline constexpr QLatin1StringView kDidDisconnectedPrinterNotification { "kDidDisconnectedPrinterNotification" };
// Object: a QxPrinter newly listed by a Bluetooth scan, or listed again.
inline constexpr QLatin1StringView kDidScanedBLEPrinterNotification { "kDidScanedBLEPrinterNotification" };
inline constexpr QLatin1StringView kDidRefreshBLEPrinterNotification { "kDidRefreshBLEPrinterNotification" };
// Object: a QxPrinter newly announced on the network (a Wi-Fi or PC printer), or announced again.
inline constexpr QLatin1StringView kDidScanedWiFiPrinterNotification { "kDidScanedWiFiPrinterNotification" };
inline constexpr QLatin1StringView kDidRefreshWiFiPrinterNotification { "kDidRefreshWiFiPrinterNotification" };
