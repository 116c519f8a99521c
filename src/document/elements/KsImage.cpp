/*
 * Gives an image element its file form and its picture settings. One static form serves both
 * initWithElement and info, so reading and writing cannot drift apart in tags. uploadInfo starts
 * from the same record and replaces the content with embedded data.
 */
#include "document/elements/KsImage.h"

#include "document/file/KsElementRows.h"
#include "document/file/LabelFiles.h"
#include "document/label/KsLabel.h"

using namespace Qt::StringLiterals;

KsImage::KsImage() = default;
KsImage::~KsImage() = default;

void KsImage::setColorMode(uint mode)
{
    m_colorMode = mode;
    changed(u"colorMode"_s);
}

void KsImage::setThreshold(uint threshold)
{
    m_threshold = threshold;
    changed(u"threshold"_s);
}

void KsImage::setIsTile(bool tile)
{
    m_isTile = tile;
    changed(u"isTile"_s);
}

const KsForm<KsImage> &KsImage::form()
{
    using namespace KsElementRows;
    using T = KsImage;
    static const KsForm<KsImage> form(u"Image"_s,
        {
            head<T>(fixedSize<T>(10, 10)),
            {
                contentRow<T>({}),
                contentTypeRow<T>(),
                dataColumnRow<T>(),
                KsRows::integer<T>(u"colorMode"_s, &T::colorMode, &T::setColorMode, 3),
                KsRows::integer<T>(u"threshold"_s, &T::threshold, &T::setThreshold, 128),
                KsRows::flag<T>(u"tile"_s, &T::isTile, &T::setIsTile, false),
            },
        });
    return form;
}

std::unique_ptr<KsImage> KsImage::initWithElement(QxXMLElement &element, const KsFormContext &context)
{
    return readWithForm(form(), element, context);
}

KsRecord KsImage::info() const
{
    return form().write(*this);
}

KsRecord KsImage::uploadInfo() const
{
    KsRecord record = info();
    // The pointer leads into the record, so the text is replaced in place and the element's own
    // content stays as it was. Without a label the directory passed on is empty.
    if (KsRecordItem *item = record.item(u"content"_s))
        item->text = Ks::embeddedUsingFile(label() ? label()->fileDire() : QString(), content());
    return record;
}

void KsImage::registerClassType()
{
    // Goes straight to the content layer, so an image has no FontObject bit and its mask is 0x20E.
    KsContentObject::registerClassType();
    addClassType(KsClassType::Image);
}
