#pragma once

#include <QImage>
#include <QString>

#include <functional>

class KsEditLabelPropertyViewController;

// The library's choosers that element rows open: the font list and the logo library. The screen that hosts
// the property panel offers them by implementing this beside the panel's host interface; a host without
// them leaves those rows doing nothing. A chooser runs its block once with the choice, and not at all when
// the user leaves it without one.
class KsElementChoosers
{
public:
    using FontHandler = std::function<void(const QString &fontName)>;
    // The logo's picture (null when it could not be read), its file name and its size in bytes.
    using LogoHandler = std::function<void(const QImage &image, const QString &fileName, double fileSize)>;

    virtual ~KsElementChoosers() = default;

    virtual void chooseFont(FontHandler didSelectedFont) = 0;
    virtual void chooseLogo(LogoHandler didSelectedLogo) = 0;

    // The choosers of the panel's host, or nullptr.
    static KsElementChoosers *of(const KsEditLabelPropertyViewController *panel);
};
