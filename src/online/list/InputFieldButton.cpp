/*
 * Copies what is typed on an on-screen keyboard into the parent input field on each update, and
 * puts the former text back after a cancel.
 */
#include "online/list/InputFieldButton.h"

namespace online {

InputFieldButton::InputFieldButton(KeyboardOpener open) : open_(std::move(open)) {
    OnClick([this] { OpenKeyboard(); });
}

void InputFieldButton::OpenKeyboard() {
    // The click handler and OnPointerDown both lead here, so an already open keyboard must make
    // the second call do nothing.
    if (keyboard_ || !Interactable() || !InputField()) return;
    originalText_ = InputField()->Text();
    keyboard_ = open_(originalText_);
}

void InputFieldButton::Update() {
    if (!keyboard_) return;
    InputField()->SetText(keyboard_->text);
    if (keyboard_->wasCanceled || keyboard_->done) CloseKeyboard();
}

void InputFieldButton::CloseKeyboard() {
    if (!InputField()->Interactable()) return;
    if (keyboard_->wasCanceled) InputField()->SetText(originalText_);
    keyboard_->active = false;
    keyboard_.reset();
    originalText_.clear();
}

}  // namespace online
