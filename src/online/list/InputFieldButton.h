#pragma once

#include <memory>

#include "scene/widgets/Widgets.h"

namespace online {

/// An open on-screen keyboard with a text box of its own, as phones have. The device keeps it up to date.
struct TouchScreenKeyboard {
    QString text;
    bool active = true;
    bool done = false;
    bool wasCanceled = false;
};

/// A child of an input field that edits the field through such a keyboard.
class InputFieldButton : public scene::Button {
public:
    using KeyboardOpener = std::function<std::shared_ptr<TouchScreenKeyboard>(const QString& text)>;

    explicit InputFieldButton(KeyboardOpener open);

    void OnPointerDown() { OpenKeyboard(); }

protected:
    void Update() override;

private:
    scene::Input* InputField() const { return qobject_cast<scene::Input*>(Parent()); }
    void OpenKeyboard();
    void CloseKeyboard();

    KeyboardOpener open_;
    std::shared_ptr<TouchScreenKeyboard> keyboard_;
    QString originalText_;
};

}  // namespace online
