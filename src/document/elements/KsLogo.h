#pragma once

#include "document/elements/KsImage.h"

// A picture from the logo library, copied into the label's folder under the label's file name.
class KsLogo : public KsImage
{
    Q_OBJECT

public:
    KsLogo();
    ~KsLogo() override;

    static const KsForm<KsLogo> &form();
    [[nodiscard]] static std::unique_ptr<KsLogo> initWithElement(QxXMLElement &element, const KsFormContext &context);
    KsRecord info() const override;
    // Placed as a picture is, then once more, so that the next element placed moves on past both.
    void resetRect() override;

protected:
    void registerClassType() override;
};
