/*
 * Tells numbers from other variants by the stored type id alone; nothing is converted, so a text
 * of digits and an invalid variant both give false.
 */
#include "base/foundation/VariantNumber.h"

#include <algorithm>
#include <iterator>

namespace Qx {

bool isNumberValue(const QVariant &value)
{
    static constexpr int numberTypes[] = { QMetaType::Bool, QMetaType::Int, QMetaType::UInt, QMetaType::LongLong,
        QMetaType::ULongLong, QMetaType::Double, QMetaType::Float, QMetaType::Short, QMetaType::UShort, QMetaType::Long,
        QMetaType::ULong, QMetaType::Char, QMetaType::SChar, QMetaType::UChar };
    return std::find(std::begin(numberTypes), std::end(numberTypes), value.typeId()) != std::end(numberTypes);
}

} // namespace Qx
