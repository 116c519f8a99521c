#pragma once

#include <QVariantMap>

#include <memory>

// The root of the app's model classes (row descriptors and groups, the label's model, tool items, firmware
// records): what every model answers when asked for its dictionary, a copy, or to let go of what it holds.
// Subclasses that have something to say override these; the base answers nothing.
class QxObject
{
public:
    QxObject() = default;
    QxObject(const QxObject &) = default;
    QxObject &operator=(const QxObject &) = default;
    virtual ~QxObject();

    // An empty dictionary.
    virtual QVariantMap dictionaryValue() const;
    // None: only classes that can be copied say how.
    virtual std::unique_ptr<QxObject> copy() const;
    // Nothing to let go of.
    virtual void clean();
};
