#pragma once

#include <QImage>
#include <QStringList>

#include <optional>

// One page as the printer received it: the dots, the settings that came with it, and what was wrong.
struct KsSimPage
{
    // One bit a dot, 1 black (colour index 1), as wide as the page's line width in bytes times 8.
    QImage image;
    int widthBytes = 0;
    int height = 0;
    std::optional<int> gapType;
    // Hundredths of a millimetre.
    std::optional<int> gapLength;
    // 1-15 and 1-5: the wire carries them less one.
    std::optional<int> darkness;
    std::optional<int> speed;
    int bytes = 0;
    QStringList errors;
};
