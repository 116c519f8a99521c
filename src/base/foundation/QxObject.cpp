/*
 * Gives models neutral defaults; copy() returns null, so callers must check it.
 */
#include "base/foundation/QxObject.h"

QxObject::~QxObject() = default;

QVariantMap QxObject::dictionaryValue() const
{
    return {};
}

std::unique_ptr<QxObject> QxObject::copy() const
{
    return nullptr;
}

void QxObject::clean()
{ }
