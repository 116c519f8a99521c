#pragma once

#include <QMap>
#include <QString>

namespace KsTest {

// The texts of one of the app's translation sources (kesto_en.ts ...), as written there:
// "table/key" -> translation. An unreadable file gives none.
QMap<QString, QString> translationSource(const QString &fileName);

} // namespace KsTest
