#pragma once

#include "document/elements/KsContentObject.h"
#include "document/file/KsForm.h"

#include <QImage>

// A PDF417 code. It is kept, saved and selectable, but nothing draws it.
class KsPDF417 : public KsContentObject
{
    Q_OBJECT

public:
    KsPDF417();
    ~KsPDF417() override;

    // A symbol drawn for the content; a new content empties it, so it never shows an old one.
    const QImage &image() const { return m_image; }
    void setImage(const QImage &image) { m_image = image; }

    static const KsForm<KsPDF417> &form();
    [[nodiscard]] static std::unique_ptr<KsPDF417> initWithElement(QxXMLElement &element, const KsFormContext &context);
    KsRecord info() const override;
    void resetRect() override { placeWithSize(15, 10); }

protected:
    void observeValueForKey(const QString &key) override;
    void registerClassType() override;

private:
    QImage m_image;
};
