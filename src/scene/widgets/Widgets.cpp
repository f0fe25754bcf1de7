/*
 * Carries user input into the state and signals of the widgets. Each input method first asks
 * TakesInput(), and where there is a value it is stored before the signal goes out, so listeners
 * find the widget up to date. All dialogs share one closing sound.
 */
#include "scene/widgets/Widgets.h"

#include <algorithm>

#include "platform/Lasting.h"

namespace scene {
namespace {

struct ClosingSound {
    // Does nothing by default, so that Close() can call it unasked; an empty function would throw.
    std::function<void()> play = [] {};
};

}  // namespace

void Button::Click() {
    if (TakesInput()) Q_EMIT clicked();
}

void Button::OnClick(std::function<void()> action) {
    // Each call adds a listener beside the earlier ones, and the connection ends with the button.
    connect(this, &Button::clicked, this, std::move(action));
}

void Toggle::Click() {
    if (!TakesInput()) return;
    SetIsOn(!IsOn());
    Q_EMIT toggled(IsOn());
}

void Toggle::OnToggle(std::function<void(bool)> action) {
    connect(this, &Toggle::toggled, this, std::move(action));
}

void Input::Edit(const QString& text) {
    if (!TakesInput()) return;
    // Zero or less means no limit. It counts UTF-16 units: with a limit of 3, "ab" and an emoji
    // come out as "ab".
    QString kept = CharacterLimit() > 0 ? text.left(CharacterLimit()) : text;
    if (!kept.isEmpty() && kept.back().isHighSurrogate()) kept.chop(1);  // the limit fell inside a character
    SetText(kept);
    Q_EMIT edited(kept);
}

void Input::EndEdit() {
    if (TakesInput()) Q_EMIT editEnded(Text());
}

void Slider::Drag(double value) {
    if (!TakesInput()) return;
    // If the bounds are crossed, MinValue() wins, where std::clamp would be undefined.
    SetValue(std::max(MinValue(), std::min(value, MaxValue())));
    Q_EMIT dragged(Value());
}

void Dropdown::Choose(int index) {
    if (!TakesInput() || index < 0 || index >= Options().size()) return;
    SetValue(index);
    Q_EMIT chosen(index);
}

void Dropdown::OnChoose(std::function<void(int)> action) {
    connect(this, &Dropdown::chosen, this, std::move(action));
}

void Dialog::Close() {
    // Closing a closed dialog makes no sound.
    if (!IsActive()) return;
    SetActive(false);
    platform::Lasting<ClosingSound>().play();
}

void Dialog::SoundOnClose(std::function<void()> sound) {
    platform::Lasting<ClosingSound>().play = std::move(sound);
}

// Closes at most one dialog per call, so the order of the list is the priority. No entry may be
// null, since IsActive() is called on them.
bool Dialog::CloseFirst(std::initializer_list<Object*> dialogs) {
    const auto open = std::ranges::find_if(dialogs, &Object::IsActive);
    if (open == dialogs.end()) return false;
    if (auto* dialog = qobject_cast<Dialog*>(*open)) {
        dialog->Close();
    } else {
        (*open)->SetActive(false);
    }
    return true;
}

}  // namespace scene
