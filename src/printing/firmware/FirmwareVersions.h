#pragma once

#include <QString>

// The version rules of a firmware update, as plain functions: which printer may take a package, and whether
// taking it is an upgrade, a refresh of the same version or a step back that is refused.
namespace Ks {

enum class FirmwareChoice {
    Upgrade, // the package's version is newer than the printer's
    Refresh, // the same version again, or versions of a shape that cannot be ordered
    Refused, // the package's version is older than the printer's
};

// The printer's version is at most the limit. An empty limit, or versions with different numbers of
// components, set no limit.
bool isWithinFirmwareLimit(const QString &printerVersion, const QString &limit);

// Versions of three components each are ordered by significance: the first component that differs decides.
FirmwareChoice firmwareChoice(const QString &printerVersion, const QString &packageVersion);

} // namespace Ks
