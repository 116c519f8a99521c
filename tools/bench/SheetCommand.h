#pragma once

#include <QStringList>

namespace Bench {

// "sheet FILE": the file's sheet dictionary as one JSON object.
int sheetCommand(const QStringList &arguments);

} // namespace Bench
