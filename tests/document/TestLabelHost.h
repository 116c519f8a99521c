#pragma once

#include "document/label/KsLabelHost.h"

// A stand-in for the screen that shows a label: its mode and multiple selection are set by the test, and it
// counts the redraws that the label asks for.
class TestLabelHost : public KsLabelHost
{
public:
    LabelEditMode mode = LabelEditMode::Edit;
    bool multiple = false;
    int redraws = 0;

    LabelEditMode editMode() const override { return mode; }
    bool isMultiple() const override { return multiple; }
    void reloadDraw(std::function<void()> completion) override
    {
        ++redraws;
        if (completion)
            completion();
    }
};
