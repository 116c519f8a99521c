#pragma once

#include <QString>

#include <functional>
#include <memory>

// One button of the label detail's action row: its title, its image name (empty for none), whether it can
// be used and what it does. The detail screen owns its list of them; the action row only shows them.
class KsActionFunction
{
public:
    using Block = std::function<void()>;

    static std::shared_ptr<KsActionFunction> functionWithName(
        const QString &functionName, const QString &imageName, bool enable, Block block);

    QString functionName;
    QString imageName;
    bool enable = false;
    Block functionBlock;
};
