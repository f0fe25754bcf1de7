#pragma once

#include <QStringList>

#include "scene/Object.h"

// The state of the controls of ui/kit. Colours are texts that QML can read ("#rrggbb", "#aarrggbb"); an empty one
// leaves the choice to the theme. `Set…` changes state silently; the signals and `On…` tell what the user did.

namespace scene {

class Label : public scene::Object {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneLabel)
    SCENE_PROPERTY(QString, text, Text)
    SCENE_PROPERTY(QString, color, Color)

public:
    explicit Label(const QString& text = {}) { SetText(text); }
};

class Image : public scene::Object {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneImage)
    SCENE_PROPERTY(QString, sprite, Sprite)
    SCENE_PROPERTY(QString, color, Color)
    SCENE_PROPERTY(double, fillAmount, FillAmount, 1)
};

/// A widget that takes input, as long as it is running and interactable.
class Control : public scene::Object {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneControl)
    SCENE_PROPERTY(bool, interactable, Interactable, true)

public:
    bool TakesInput() const { return Interactable() && IsRunning(); }
};

class Button : public scene::Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneButton)
    SCENE_PROPERTY(QString, text, Text)
    /// Its action makes a sound of its own, in place of the tap's.
    SCENE_PROPERTY(bool, ownSound, OwnSound)

public:
    explicit Button(const QString& text = {}) { SetText(text); }

    Q_INVOKABLE void Click();
    void OnClick(std::function<void()> action);

Q_SIGNALS:
    void clicked();
};

class Toggle : public scene::Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneToggle)
    SCENE_PROPERTY(QString, text, Text)
    SCENE_PROPERTY(bool, isOn, IsOn)

public:
    explicit Toggle(const QString& text = {}) { SetText(text); }

    Q_INVOKABLE void Click();
    void OnToggle(std::function<void(bool isOn)> action);

Q_SIGNALS:
    void toggled(bool isOn);
};

class Input : public scene::Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneInput)
    SCENE_PROPERTY(QString, text, Text)
    SCENE_PROPERTY(int, characterLimit, CharacterLimit)  ///< 0 for none.

public:
    explicit Input(int characterLimit = 0) { SetCharacterLimit(characterLimit); }

    Q_INVOKABLE void Edit(const QString& text);
    Q_INVOKABLE void EndEdit();

Q_SIGNALS:
    void edited(const QString& text);
    void editEnded(const QString& text);
};

class Slider : public scene::Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneSlider)
    SCENE_PROPERTY(double, value, Value)
    SCENE_PROPERTY(double, minValue, MinValue)
    SCENE_PROPERTY(double, maxValue, MaxValue, 1)

public:
    Q_INVOKABLE void Drag(double value);

Q_SIGNALS:
    void dragged(double value);
};

/// One choice among several: a dropdown, a row of chips or a tab bar.
class Dropdown : public scene::Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneDropdown)
    SCENE_PROPERTY(QStringList, options, Options)
    SCENE_PROPERTY(int, value, Value)

public:
    explicit Dropdown(const QStringList& options = {}) { SetOptions(options); }

    Q_INVOKABLE void Choose(int index);
    void OnChoose(std::function<void(int index)> action);

Q_SIGNALS:
    void chosen(int index);
};

/// A dialog with no logic of its own. Its close button closes it; whoever holds it wires any other button.
class Dialog : public scene::Object {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneDialog)
    SCENE_CHILD(scene::Button, closeButton)

public:
    Dialog() {
        closeButton->SetOwnSound(true);
        closeButton->OnClick([this] { Close(); });
    }

    /// Switches an open dialog off with the sound of closing.
    void Close();
    /// The app gives the closing its sound, for the rest of the run.
    static void SoundOnClose(std::function<void()> sound);

    /// For the back key: closes the first of these that is open, and tells whether one was.
    static bool CloseFirst(std::initializer_list<Object*> dialogs);
};

}  // namespace scene
