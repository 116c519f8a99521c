#pragma once

#include <QIcon>
#include <QString>

#include <functional>

// One command of the editor's tool bar or insert panel: its shown title, picture and the block a tap runs.
// The editor builds its lists of them anew whenever a title, picture or entry depends on changed state.
struct KsToolFunction
{
    QString functionName;
    QIcon image;
    // The picture's name, which also names the button.
    QString imageName;
    bool isHighLight = false;
    std::function<void()> functionBlock;

    static KsToolFunction functionWithName(const QString &name, const QString &image, std::function<void()> block);
    static KsToolFunction functionWithName(
        const QString &name, const QString &image, bool isHighLight, std::function<void()> block);
};
