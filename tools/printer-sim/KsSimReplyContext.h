#pragma once

#include "KsSimPrinterConfig.h"

// What a reply is made from at the moment a query arrives.
struct KsSimReplyContext
{
    const KsSimPrinterConfig &config;
    int status = 0;
    int freeBytes = 0;
};
