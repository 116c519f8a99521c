#pragma once

#include <QFlags>

// The kind bits of the document model. Each class of an element's line adds its own, so a mask tells every
// layer an object has: a text is PrintedObject | RectObject | ContentObject | FontObject | Text.
enum class KsClassType : quint32 {
    PrintedObject = 0x2,
    RectObject = 0x4,
    ContentObject = 0x8,
    FontObject = 0x10,
    Text = 0x20,
    Barcode = 0x40,
    QRCode = 0x80,
    PDF417 = 0x100,
    Image = 0x200,
    Logo = 0x400,
    Line = 0x800,
    Rectangle = 0x1000,
    Table = 0x2000,
    Time = 0x4000,
    // Only an insert code of the editor, no class bit.
    SerialNumber = 0x40000,
};
Q_DECLARE_FLAGS(KsClassTypes, KsClassType)
Q_DECLARE_OPERATORS_FOR_FLAGS(KsClassTypes)
