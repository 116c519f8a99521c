/*
 * Draws a flag label holding a text, a barcode, a QR code, a table and a rectangle and saves two
 * pictures of it to be looked at; it has no expectations, so a failed save goes unnoticed.
 */
#include "document/elements/KsBarcode.h"
#include "document/elements/KsLine.h"
#include "document/elements/KsQRCode.h"
#include "document/elements/KsRectangle.h"
#include "document/elements/KsTable.h"
#include "document/elements/KsText.h"
#include "document/label/KsLabel.h"
#include <gtest/gtest.h>
using namespace Qt::StringLiterals;
TEST(ZzLook, Write)
{
    KsLabel label(u"Look"_s, 60, 40, 2, 0);
    label.setIsFlagLabel(true);
    label.setTailDirection(KsLabel::tailLeft);
    label.setTailLength(10);
    label.setMirrorMode(1);
    auto text = std::make_unique<KsText>();
    text->setContent(u"Price 12.50 价格"_s);
    text->setRect({ 11, 1, 30, 5 });
    text->setIsCreated(true);
    label.addChild(std::move(text));
    auto bc = std::make_unique<KsBarcode>();
    bc->setContent(u"KS-12345"_s);
    bc->setRect({ 11, 7, 25, 8 });
    bc->setIsCreated(true);
    label.addChild(std::move(bc));
    auto qr = std::make_unique<KsQRCode>();
    qr->setContent(u"hello"_s);
    qr->setRect({ 38, 2, 8, 8 });
    qr->setIsCreated(true);
    label.addChild(std::move(qr));
    auto table = std::make_unique<KsTable>();
    // Rows 1 to 2 and columns 1 to 2 form one merged cell, so "AB" goes to its first cell and "C"
    // to column 3 beside it.
    table->setGroup(u"1,1,2,2"_s);
    table->setRect({ 12, 16, 26, 11.5 });
    table->setIsCreated(true);
    table->setOrientation(0);
    auto *t = static_cast<KsTable *>(label.addChild(std::move(table)));
    t->cellWithRow(1, 1)->setContent(u"AB"_s);
    t->cellWithRow(1, 3)->setContent(u"C"_s);
    auto r = std::make_unique<KsRectangle>();
    r->setRectangleType(1);
    r->setRect({ 40, 12, 8, 5 });
    r->setIsCreated(true);
    label.addChild(std::move(r));
    label.previewImage().save(u"/tmp/look_preview.png"_s);
    label.setMirrorMode(0);
    // The size keeps the label's 60 x 40 shape: 800 x 40 / 60 is 533. The mirror mode is the one
    // setting that differs from the first picture.
    label.previewImage().scaled(800, 533).save(u"/tmp/look_plain.png"_s);
}
