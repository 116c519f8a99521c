#pragma once

#include <QLatin1StringView>

// The app's own notifications, posted by its notification hub on the GUI thread and observed by the screens.
// Each name's text is the name itself.

// Object: the opened label's path, relative to Documents.
inline constexpr QLatin1StringView kSelectLabelPathNotification { "kSelectLabelPathNotification" };
inline constexpr QLatin1StringView kLoginNotification { "kLoginNotification" };
inline constexpr QLatin1StringView kLogoutNotification { "kLogoutNotification" };
inline constexpr QLatin1StringView kRefreshLocalLabelNotification { "kRefreshLocalLabelNotification" };
inline constexpr QLatin1StringView kRefreshCloudLabelNotification { "kRefreshCloudLabelNotification" };
inline constexpr QLatin1StringView kDidUploadedLabelNotification { "kDidUploadedLabelNotification" };
inline constexpr QLatin1StringView kRefreshPrinterModelNotification { "kRefreshPrinterModelNotification" };
inline constexpr QLatin1StringView kRefreshUserNotification { "kRefreshUserNotification" };
// Object: the received spreadsheet's file name.
inline constexpr QLatin1StringView kDidRevicedExcelNotification { "kDidRevicedExcelNotification" };
inline constexpr QLatin1StringView kDidRevicedFontNotification { "kDidRevicedFontNotification" };
// Object: a list of the picture, its file extension and its file size.
inline constexpr QLatin1StringView kDidRevicedImageNotification { "kDidRevicedImageNotification" };
inline constexpr QLatin1StringView kDidRevicedLabelNotification { "kDidRevicedLabelNotification" };
// Posted by the app's clock every 0.8 s; date and time elements take the new time.
inline constexpr QLatin1StringView kRefreshLabelTimeNotification { "kRefreshLabelTimeNotification" };
