#pragma once

#include <QLoggingCategory>

#include <glib.h>

// Damaged inputs are the point of fuzzing: their log lines would only drown libFuzzer's own.
inline void silenceLogs()
{
    QLoggingCategory::setFilterRules(QStringLiteral("kesto.*=false"));
    g_log_set_default_handler([](const gchar *, GLogLevelFlags, const gchar *, gpointer) {}, nullptr);
}
