#include "editor/screen/KsToolFunction.h"

#include "base/foundation/QxLanguage.h"
#include "base/ui/QxIcon.h"

using namespace Qt::StringLiterals;

KsToolFunction KsToolFunction::functionWithName(const QString &name, const QString &image, std::function<void()> block)
{
    return functionWithName(name, image, false, std::move(block));
}

KsToolFunction KsToolFunction::functionWithName(
    const QString &name, const QString &image, bool isHighLight, std::function<void()> block)
{
    KsToolFunction function;
    function.functionName = QxLanguage::stringForKey(name, u"KsCommon"_s);
    function.imageName = image;
    function.image = QxIcon::icon(image);
    function.isHighLight = isHighLight;
    function.functionBlock = std::move(block);
    return function;
}
