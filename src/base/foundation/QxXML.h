#pragma once

#include "base/foundation/QxXMLElement.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <memory>

class QObject;

// Reads an XML document into a tree of QxXMLElement and writes QObjects as XML text. A parse keeps no state
// beyond its own call: the caller owns the root it gets back. Readers share nothing, so any thread may parse.
class QxXML
{
public:
    // Deeper documents are refused: nothing the app reads nests beyond a dozen levels, and an unbounded depth
    // lets a hostile file exhaust the stack of every recursive walk over the tree.
    static constexpr int maxDepth = 256;

    // The root of the parsed document, or nullptr for a null text, an unreadable file or a malformed,
    // truncated, empty or too deeply nested document. Element and attribute names are kept as written
    // (no namespace processing); external entities are never resolved.
    [[nodiscard]] static std::unique_ptr<QxXMLElement> elementWithXML(const QString &text);
    [[nodiscard]] static std::unique_ptr<QxXMLElement> elementWithPath(const QString &path);
    [[nodiscard]] static std::unique_ptr<QxXMLElement> elementWithData(const QByteArray &data);

    // The declaration line, then the object at level 0.
    static QString XMLWithObject(const QObject *object);
    // The object's own declared properties as elements under one named after its class, indented by four
    // spaces a level, CR LF after every line. Non-empty texts, lists and dictionaries are written; other
    // values are not.
    static QString stringWithObject(const QObject *object, int level);
    // A dictionary's non-empty texts and lists, each as an element named by its key, without a frame.
    static QString stringWithObject(const QVariantMap &dictionary, int level);

    static QString stringAddSpaceAfterString(const QString &text, int count = 1);
};
