#pragma once

#include "base/foundation/QxXMLElement.h"
#include "document/file/KsRecord.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

// What a reader knows beyond the element it reads: the label's file name, which prefixes the names of the
// label's own files, and the version of the file.
struct KsFormContext
{
    QString fileName;
    QString version;
};

// The texts of the recognised children of one element, by tag: the last text of a repeated tag, and an
// alias's text only while its tag has none.
class KsFound
{
public:
    explicit KsFound(const KsFormContext &context)
        : m_context(context)
    { }
    bool has(const QString &tag) const { return m_texts.contains(tag); }
    // A null text for an absent tag or an element without character data.
    QString text(const QString &tag) const { return m_texts.value(tag); }
    void set(const QString &tag, const QString &text) { m_texts.insert(tag, text); }
    void setIfAbsent(const QString &tag, const QString &text)
    {
        if (!has(tag))
            set(tag, text);
    }
    const KsFormContext &context() const { return m_context; }

private:
    QHash<QString, QString> m_texts;
    const KsFormContext &m_context;
};

// One row of a file form: the tags it writes in order, the aliases it also reads, and how it reads its
// values into the object and writes them into a record. A list row reads its child element at once, when
// the reader meets it; every other row reads after the last child, in phase order, from the found texts.
template<class T> struct KsFormRow
{
    QStringList tags;
    QHash<QString, QString> aliases;
    int phase = 0;
    // false refuses the whole file: a value past what a label can hold.
    std::function<bool(T &, const KsFound &)> read;
    std::function<void(const T &, KsRecord &)> write;
    std::function<bool(T &, QxXMLElement &, const KsFormContext &)> readList;
};

// The file form of one kind of object, shared by its reader and its writer, so that the two cannot drift
// apart. The order of the rows is the order of the tags in the file. A child that no row names is kept
// with the object and written back after its last row.
template<class T> class KsForm
{
public:
    using Row = KsFormRow<T>;
    using Rows = std::vector<Row>;

    KsForm(QString elementName, std::initializer_list<Rows> groups)
        : m_name(std::move(elementName))
    {
        for (const Rows &group : groups)
            m_rows.insert(m_rows.end(), group.begin(), group.end());
        for (qsizetype index = 0; index < qsizetype(m_rows.size()); ++index) {
            for (const QString &tag : m_rows[index].tags)
                m_tags.insert(tag, { index, tag });
            for (auto alias = m_rows[index].aliases.cbegin(); alias != m_rows[index].aliases.cend(); ++alias)
                m_tags.insert(alias.key(), { index, alias.value(), true });
        }
    }

    const QString &name() const { return m_name; }
    const Rows &rows() const { return m_rows; }

    // Fills the object from the element, whose unrecognised children it takes into the object's
    // unknownPropertys. False when a value is out of bounds or a list cannot be read.
    [[nodiscard]] bool read(T &object, QxXMLElement &element, const KsFormContext &context) const
    {
        KsFound found(context);
        for (qsizetype at = 0; at < qsizetype(element.children().size());) {
            QxXMLElement &child = *element.children()[at];
            const auto tag = m_tags.constFind(child.name());
            if (tag == m_tags.cend()) {
                object.addUnknownProperty(element.takeChild(at));
                continue;
            }
            const Row &row = m_rows[tag->row];
            if (row.readList) {
                if (!row.readList(object, child, context))
                    return false;
            } else if (tag->isAlias) {
                found.setIfAbsent(tag->tag, child.text());
            } else {
                found.set(tag->tag, child.text());
            }
            ++at;
        }
        return readFound(object, found);
    }

    // The record of the object: one item per row tag, then the kept children.
    KsRecord write(const T &object) const
    {
        KsRecord record(m_name);
        for (const Row &row : m_rows)
            row.write(object, record);
        record.unknownPropertys = &object.unknownPropertys();
        return record;
    }

private:
    bool readFound(T &object, const KsFound &found) const
    {
        int lastPhase = 0;
        for (const Row &row : m_rows)
            lastPhase = std::max(lastPhase, row.phase);
        for (int phase = 0; phase <= lastPhase; ++phase) {
            for (const Row &row : m_rows) {
                if (row.phase == phase && row.read && !row.read(object, found))
                    return false;
            }
        }
        return true;
    }

    struct Tag
    {
        qsizetype row = 0;
        QString tag;
        bool isAlias = false;
    };
    QString m_name;
    Rows m_rows;
    QHash<QString, Tag> m_tags;
};

// A new element of the form's kind from its parsed element, created and not yet in a label; null when the
// file holds a value the element cannot take.
template<class T>
[[nodiscard]] std::unique_ptr<T> readWithForm(
    const KsForm<T> &form, QxXMLElement &element, const KsFormContext &context)
{
    auto object = std::make_unique<T>();
    if (!form.read(*object, element, context))
        return nullptr;
    object->setIsCreated(true);
    return object;
}
