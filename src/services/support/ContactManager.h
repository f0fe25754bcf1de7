#pragma once

#include "scene/widgets/Widgets.h"

namespace services {

/// A form that asks for a webmail account and a category, and hands a prepared mail to the user's mail app.
class ContactManagerBase : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SCENE_CHILD(scene::Label, titleText)
    SCENE_CHILD(scene::Label, descriptionText)
    SCENE_CHILD(scene::Label, exampleMailAddressText)
    SCENE_HIDDEN(scene::Label, errorText)
    SCENE_CHILD(scene::Dropdown, dropdown)
    SCENE_CHILD(scene::Input, gmailInputField, 100)
    SCENE_CHILD(scene::Button, sendButton)
    SCENE_CHILD(scene::Button, closeButton)
    /// Shown while there is no support address, to say why nothing opens.
    SCENE_HIDDEN(scene::Object, noAddressNotice)

public:
    /// Each category's caption, and the questions with which its mail begins.
    using Categories = QList<std::pair<QString, QString>>;

    ContactManagerBase();

    virtual QString MailAddressKey() const;
    virtual QString MailAddress() const;
    virtual void SetMailAddress(const QString& address);

    virtual void Initialize();
    virtual void OpenMailer();
    virtual void ChangeDropDown() { dropDownIndex_ = dropdown->Value(); }
    virtual void OnValueChangedDropDown(int) {}
    virtual void OnValueChangedInputField(const QString&) {}
    void OnValueChengeToggle(int index) { nowSelectToggleIndex = index; }

    int nowSelectToggleIndex = 0;

protected:
    virtual QString TitleText() const = 0;
    virtual QString DescriptionText() const = 0;
    virtual QString ErrorText() const = 0;
    virtual QString ExampleMailAddress() const = 0;
    virtual QString GenerateId() const = 0;
    virtual QString PublicId() const = 0;
    virtual QString Caution() const = 0;
    virtual Categories Category() const = 0;
    /// The lines of the mail that say who the user is.
    virtual QString IdLines() const;

    void OnEnable() override { Initialize(); }
    void SetDropDown(const Categories& categories);
    void ErrorGmail();
    void DelayProcess(double seconds, std::function<void()> action);

private:
    static scene::Routine DelayProcessThread(double seconds, std::function<void()> action);
    QString Body(const QString& questions) const;

    int dropDownIndex_ = 0;
};

/// For a form that brings its own ids.
class ContactManagerUiBase : public ContactManagerBase {
protected:
    QString IdLines() const override;
};

class ContactManager : public services::ContactManagerBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    QString TitleText() const override { return "お問い合わせ"; }
    QString DescriptionText() const override;
    QString ErrorText() const override { return "Gmailアドレスを入力してください！"; }
    QString ExampleMailAddress() const override;
    QString GenerateId() const override { return "GenerateId"; }
    QString PublicId() const override { return "PublicId"; }
    QString Caution() const override { return "--------- 以下の内容はそのままで ---------"; }
    Categories Category() const override;
};

}  // namespace services
