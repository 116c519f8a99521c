#pragma once

#include <optional>

// The failures a simulated printer has been told to show. A plain value kept by the printer core.
struct KsSimFaults
{
    struct StatusFault
    {
        int afterPages = 0;
        int status = 0;
        // Replies still to give with this status; below 0: until cleared.
        int times = -1;
    };
    struct LinkDrop
    {
        // Counting the pages begun since the printer was made, from 1.
        int page = 1;
        int afterBytes = 0;
    };

    std::optional<StatusFault> status;
    std::optional<int> silentAfterPages;
    std::optional<LinkDrop> linkDrop;
};
