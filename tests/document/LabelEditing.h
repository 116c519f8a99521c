#pragma once

#include "TestLabelHost.h"
#include "base/foundation/QxUndo.h"
#include "document/elements/KsRectangle.h"
#include "document/label/KsLabel.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// A 60 x 40 mm label shown in the editor, with helpers to place elements on it outside undo.
class LabelEditing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QxUndo::clean();
        label.setLabelHost(&host);
    }
    void TearDown() override { QxUndo::clean(); }

    // One user command ends with the turn of the event loop; the next one is a separate undo unit.
    static void endEvent() { QCoreApplication::processEvents(); }

    template<class T = KsRectangle> T *place(const KsRect &rect, std::unique_ptr<T> element = std::make_unique<T>())
    {
        element->setRect(rect);
        element->setIsCreated(true);
        return static_cast<T *>(label.addChild(std::move(element)));
    }

    QList<KsRect> rects(const QList<KsRectObject *> &elements) const
    {
        QList<KsRect> list;
        for (const KsRectObject *element : elements)
            list.append(element->rect());
        return list;
    }

    KsLabel label { QStringLiteral("Edit"), 60, 40, 2, 0 };
    TestLabelHost host;
};
