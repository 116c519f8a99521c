#pragma once

#include "document/file/KsRecord.h"

#include <QString>

// The writer of the label file text: records and parsed trees as XML with CR LF after every line, four
// blanks a level and no attribute but the root's version. Characters that XML forbids are written as U+FFFD,
// so that whatever is saved opens again. No state; any thread.
class KsXML
{
public:
    // The declaration line, then the record at level 0.
    static QString XMLWithObject(const KsRecord &record);
    static QString stringWithObject(const KsRecord &record, int level);
    // A kept child of an object at the parent's level, written one level deeper; nothing for an element
    // without children and text.
    static QString strWithElement(const QxXMLElement &element, int parentLevel);
    // A whole parsed document; a root named Ovrin carries the version "1.0".
    static QString XMLWithElement(const QxXMLElement &root);
    static QString stringWithElement(const QxXMLElement &element, int level, bool isHandedOver = true);

    static QString stringAddSpaceAfterString(const QString &text, int count = 1);

    static inline const QString declaration
        = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)");
};
