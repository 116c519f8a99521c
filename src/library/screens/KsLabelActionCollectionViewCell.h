#pragma once

#include <QToolButton>

#include <memory>

class KsActionFunction;

// One item of the label detail's action row: the action's image above its title, in the app's colour when
// the action can be used and light grey when not. A click runs the action only when it can be used. Owned by
// the action row of the detail screen.
class KsLabelActionCollectionViewCell : public QToolButton
{
    Q_OBJECT

public:
    explicit KsLabelActionCollectionViewCell(QWidget *parent = nullptr);

    void setFunction(std::shared_ptr<KsActionFunction> function);
    const std::shared_ptr<KsActionFunction> &function() const { return shown; }

private:
    void run();

    std::shared_ptr<KsActionFunction> shown;
};
