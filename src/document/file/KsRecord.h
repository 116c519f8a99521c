#pragma once

#include "base/foundation/QxXMLElement.h"

#include <QString>

#include <memory>
#include <vector>

struct KsRecord;

// One member of a list in a record: a record built for this write, or a parsed element kept from reading.
struct KsRecordMember
{
    std::unique_ptr<KsRecord> record;
    const QxXMLElement *element = nullptr;
};

// One child of a record: a text, or a list of members.
struct KsRecordItem
{
    QString tag;
    QString text;
    bool isList = false;
    std::vector<KsRecordMember> members;
};

// The file form of one object for one write: its element name, its children in file order and the parsed
// children that its reader did not recognise, which come last. Built by the object's info(), turned into text
// by KsXML and dropped; the unknown children stay the object's.
struct KsRecord
{
    QString name;
    // The root's one attribute; empty for every other record.
    QString version;
    std::vector<KsRecordItem> items;
    const std::vector<std::unique_ptr<QxXMLElement>> *unknownPropertys = nullptr;

    explicit KsRecord(QString elementName)
        : name(std::move(elementName))
    { }

    // An empty text is no child at all: the tag is left out of the file.
    void addText(const QString &tag, const QString &text) { items.push_back({ tag, text, false, {} }); }
    // The child of the tag; nullptr when the record has none.
    KsRecordItem *item(const QString &tag)
    {
        for (KsRecordItem &item : items) {
            if (item.tag == tag)
                return &item;
        }
        return nullptr;
    }
    // A list child, written even when it has no members.
    KsRecordItem &addList(const QString &tag)
    {
        items.push_back({ tag, {}, true, {} });
        return items.back();
    }
};
