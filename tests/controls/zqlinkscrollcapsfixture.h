#pragma once

#include "platform/ui/form.h"

#include "support/programfixture.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace platform::ui {
class Image;
}

// Tests of the skinned row, scroll bar and caption button: a program folder that can hold the
// skin "Test" (Main.ini and small generated pictures, each of a size of its own, so that a test
// can tell which picture an image shows) and a shown form to put the controls on.
class SkinnedControlTest : public ProgramFixture {
protected:
    SkinnedControlTest();
    ~SkinnedControlTest() override;

    // A change of the standard skin: a value replaces the key's or adds the key to its section;
    // none removes the key.
    struct Edit {
        QString section;
        QString key;
        std::optional<QString> value;
    };

    // Writes the skin with the changes made and makes it the active one.
    void useSkin(const std::vector<Edit>& edits = {});
    // True when the image shows the picture that the key of the standard skin names.
    static bool shows(const platform::ui::Image& image, const QString& key);
    // Saves the control as drawn on the form into <test folder>/looks/<name>.png for the eye.
    void saveLook(const platform::ui::Control& control, const QString& name) const;

    std::unique_ptr<platform::ui::Form> form;
};

// A child control of a skinned control by its name.
template <typename T>
T& part(const platform::ui::Control& control, const QString& name) {
    T* found = control.findChild<T*>(name, Qt::FindDirectChildrenOnly);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return *found;
}

// A mouse move onto a widget in its pixels, with the buttons held.
void moveMouse(QWidget* widget, QPoint position, Qt::MouseButtons buttons = Qt::NoButton);
