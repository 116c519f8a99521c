#pragma once

#include "printer/protocol/QxPrinterMessage.h"

// The texts that more than one part of the printer layer shows: both links' HUDs, and the end of a job that
// finds no printer, whether the engine or the facade finds none.

inline constexpr QxPrinterMessage connectingMessage { u"正在连接打印机……", u"正在連接印表機……",
    u"Connecting printer......" };
inline constexpr QxPrinterMessage disconnectingMessage { u"正在断开打印机连接……", u"正在斷開印表機連接……",
    u"The printer connection is being disconnected......" };
inline constexpr QxPrinterMessage noPrinterMessage { u"当前没有连接打印机！", u"當前沒有連接印表機！",
    u"No printer is currently connected!" };
