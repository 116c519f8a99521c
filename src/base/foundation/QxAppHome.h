#pragma once

#include <QString>

// Where Kesto keeps its files: the folder named by KESTO_HOME, else Qt's application data location.
// It holds Documents/, the user defaults and settings.ini. Looked up once per process.
namespace Qx {

QString appHome();

} // namespace Qx
