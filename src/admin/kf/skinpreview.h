#pragma once

#include "platform/ui/controlarray.h"

#include <QString>

namespace platform::ui {
class Control;
class Image;
class Label;
}  // namespace platform::ui

// The preview of a skin on the settings page: one answer-option row and the three states of
// a caption button drawn from the skin's pictures, on a label in the skin's form colour.
class SkinPreview {
public:
    explicit SkinPreview(platform::ui::Control* frame);

    // Shows the skin of that folder under Face; false (and a blank preview) when its Main.ini
    // lacks a picture or the colour, after the fault was shown once.
    bool show(const QString& skinName);
    // Every image takes the empty picture of FreeIMG; the label the workspace colour.
    void blank();

    platform::ui::Label* LABS;
    platform::ui::ControlArray<platform::ui::Image> IMS;
    platform::ui::Image* FreeIMG;
};
