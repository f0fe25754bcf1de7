/*
 * Fills a contact form from texts that subclasses supply, and turns its input into a mailto link.
 * Each time the form is enabled it is filled again, with the category chosen before restored from
 * a stored index. Sending first checks and completes the typed account, then builds subject and
 * body from the chosen category, the ids and the device data. Without a support address the send
 * button is disabled and a notice shows instead.
 */
#include "services/support/ContactManager.h"

#include "client/user/User.h"
#include "platform/Platform.h"

namespace services {
namespace {

constexpr double kErrorSeconds = 2;

QString AtWebmail(const QString& account) {
    return account + '@' + platform::Config().Text("Support/webmailDomain");
}

}  // namespace

ContactManagerBase::ContactManagerBase() {
    sendButton->OnClick([this] { OpenMailer(); });
    closeButton->OnClick([this] { SetActive(false); });
    dropdown->OnChoose([this](int index) {
        // Stores the choice before the hook runs, so an override already finds the new index kept.
        ChangeDropDown();
        OnValueChangedDropDown(index);
    });
    connect(gmailInputField, &scene::Input::edited, this, &ContactManagerBase::OnValueChangedInputField);
}

QString ContactManagerBase::MailAddressKey() const {
    // The class name is cut to its last part: "services::ContactManager" gives
    // "ContactManager.MailAddressKey". A subclass with its own Q_OBJECT thus has an address of its
    // own, while one without it shares its parent's key.
    return QString(metaObject()->className()).section("::", -1) + ".MailAddressKey";
}

QString ContactManagerBase::MailAddress() const {
    // A saved address takes precedence; the configured one is the fallback.
    return platform::Prefs().GetString(MailAddressKey(), platform::Config().Text("Support/address"));
}

void ContactManagerBase::SetMailAddress(const QString& address) {
    platform::Prefs().SetString(MailAddressKey(), address);
}

void ContactManagerBase::Initialize() {
    titleText->SetText(TitleText());
    descriptionText->SetText(DescriptionText());
    exampleMailAddressText->SetText(ExampleMailAddress());
    errorText->SetText(ErrorText());
    errorText->SetActive(false);
    noAddressNotice->SetActive(MailAddress().isEmpty());
    sendButton->SetInteractable(!MailAddress().isEmpty());
    SetDropDown(Category());
}

void ContactManagerBase::SetDropDown(const Categories& categories) {
    QStringList captions;
    for (const auto& category : categories) captions << category.first;
    dropdown->SetOptions(captions);
    // The options come first, since the index refers to the new captions.
    dropdown->SetValue(dropDownIndex_);
}

void ContactManagerBase::OpenMailer() {
    const QString typed = gmailInputField->Text().trimmed();
    // Whatever follows the first '@' is discarded, so "taro" and "taro@" with any domain both give
    // "taro", which then gets the configured domain. Text that begins with '@' leaves no account
    // and shows the error, as does the untouched example.
    const QString account = typed.section('@', 0, 0);
    if (account.isEmpty() || typed == exampleMailAddressText->Text()) return ErrorGmail();
    gmailInputField->SetText(AtWebmail(account));
    if (MailAddress().isEmpty()) return;

    // An index outside the list yields an empty caption and no questions, because value() returns
    // a default pair.
    const auto [caption, questions] = Category().value(dropdown->Value());
    const QString subject = platform::ThisDevice().productName + " 【" + caption + "】";
    // Subject and body are encoded separately: a raw '&' or line break in either would otherwise
    // cut the link's parameters short.
    platform::ThisDevice().OpenUrl(QUrl("mailto:" + MailAddress() + "?subject=" + QUrl::toPercentEncoding(subject) +
                                        "&body=" + QUrl::toPercentEncoding(Body(questions))));
}

QString ContactManagerBase::Body(const QString& questions) const {
    const auto& device = platform::ThisDevice();
    QString body = questions + "\n\n" + Caution() + "\n\n";
    body += "Gmail    : " + gmailInputField->Text() + '\n';
    body += IdLines();
    body += "Ver      : " + device.version + '\n';
    body += "OS       : " + device.operatingSystem + '\n';
    body += "Device   : " + device.model + '\n';
    body += "Language : " + device.language + '\n';
    return body;
}

QString ContactManagerBase::IdLines() const {
    // Takes the id from the user data, whereas the version in ContactManagerUiBase asks the
    // virtual GenerateId().
    return "UserID   : " + client::User::GenerateId() + '\n';
}

QString ContactManagerUiBase::IdLines() const {
    return "ID       : " + (PublicId().isEmpty() ? "null " : PublicId()) + "\nUserID   : " + GenerateId() + '\n';
}

void ContactManagerBase::ErrorGmail() {
    // While the message shows, another tap starts no second timer, so the timers can't overlap.
    if (errorText->IsActive()) return;
    errorText->SetActive(true);
    DelayProcess(kErrorSeconds, [this] { errorText->SetActive(false); });
}

void ContactManagerBase::DelayProcess(double seconds, std::function<void()> action) {
    StartRoutine(DelayProcessThread(seconds, std::move(action)));
}

// Both parameters are taken by value because the coroutine's frame must own them across the wait;
// a reference could dangle by then. An empty action ends the routine at once, as calling it would
// throw.
scene::Routine ContactManagerBase::DelayProcessThread(double seconds, std::function<void()> action) {
    if (!action) co_return;
    co_await scene::Seconds(seconds);
    action();
}

QString ContactManager::DescriptionText() const {
    return platform::Config().Text("Support/description");
}

QString ContactManager::ExampleMailAddress() const {
    return "例:" + AtWebmail("example");
}

ContactManagerBase::Categories ContactManager::Category() const {
    return {
        {"バグ報告",
         "どのようなバグですか？\n・\n\nどのタイミングで発生しましたか？\n・\n\nその他ご自由に入力してください。\n・"},
        {"その他", "ご自由に入力してください。\n・"},
    };
}

}  // namespace services
