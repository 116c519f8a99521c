#pragma once

#include "KsSimReplyContext.h"

#include <QByteArray>

#include <optional>

// The printer's answers to queries, one row a command.
namespace KsSim {

// Whether the command is one the printer answers (or takes silently, as 0x80) rather than page data.
bool isQuery(quint8 command);
// The framed reply to a query with the given payload; nothing when the printer stays quiet.
std::optional<QByteArray> replyTo(quint8 command, const QByteArray &payload, const KsSimReplyContext &context);
// Two or three bytes with the 0xC0 marker, or one plain byte: gap lengths and power-off times.
QByteArray markedValue(int value);

} // namespace KsSim
