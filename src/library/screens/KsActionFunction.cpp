#include "library/screens/KsActionFunction.h"

std::shared_ptr<KsActionFunction> KsActionFunction::functionWithName(
    const QString &functionName, const QString &imageName, bool enable, Block block)
{
    auto function = std::make_shared<KsActionFunction>();
    function->functionName = functionName;
    function->imageName = imageName;
    function->enable = enable;
    function->functionBlock = std::move(block);
    return function;
}
