/*
 * Copies one action's look into a tool button and runs that action on a click. The look is taken
 * when setFunction is called, while run reads the shared action again at the click.
 */
#include "library/screens/KsLabelActionCollectionViewCell.h"

#include "base/ui/QxIcon.h"
#include "library/screens/KsActionFunction.h"
#include "services/KsBaseHelper.h"

using namespace Qt::StringLiterals;

KsLabelActionCollectionViewCell::KsLabelActionCollectionViewCell(QWidget *parent)
    : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setAutoRaise(true);
    setIconSize(QSize(24, 24));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(this, &QToolButton::clicked, this, &KsLabelActionCollectionViewCell::run);
}

void KsLabelActionCollectionViewCell::setFunction(std::shared_ptr<KsActionFunction> function)
{
    shown = std::move(function);
    // With null there is no action to read a look from; a later click does nothing, because run
    // tests shown first.
    if (!shown)
        return;
    const QColor color = shown->enable ? KsBaseHelper::myBaseColor() : QColor(Qt::lightGray);
    setText(shown->functionName);
    setAccessibleName(shown->functionName);
    setIcon(shown->imageName.isEmpty() ? QIcon() : QxIcon::icon(shown->imageName, color));
    setStyleSheet(u"QToolButton { color: %1; }"_s.arg(color.name()));
    // A disabled action ignores taps and says nothing.
    setEnabled(shown->enable);
}

void KsLabelActionCollectionViewCell::run()
{
    // An action without a functionBlock is ignored, so a click on it has no effect.
    if (shown && shown->enable && shown->functionBlock)
        shown->functionBlock();
}
