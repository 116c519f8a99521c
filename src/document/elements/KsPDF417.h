#pragma once

#include "document/elements/KsContentObject.h"
#include "document/file/KsForm.h"

// A PDF417 code. It is kept, saved and selectable.
class KsPDF417 : public KsContentObject
{
    Q_OBJECT

public:
    KsPDF417();
    ~KsPDF417() override;

    static const KsForm<KsPDF417> &form();
    [[nodiscard]] static std::unique_ptr<KsPDF417> initWithElement(QxXMLElement &element, const KsFormContext &context);
    KsRecord info() const override;
    void resetRect() override { placeWithSize(15, 10); }

protected:
    void registerClassType() override;
};
