/*
 * Each time the dialog opens, it reads the stored link settings, draws one title with its link,
 * and places the two answers to leave room for the link button if it is offered. The drawn pair is
 * held in lasting state, where the button's handler finds it when pressed.
 */
#include "services/prompt/ExitDialog.h"

#include "client/remote/RemoteSettings.h"
#include "platform/Links.h"
#include "platform/Platform.h"

namespace services {
namespace {

struct OfferedLink {
    QString ServerButtonTitleString;
    QString ServerButtonUrlString;
};

// Splitting an empty string would yield one empty entry, which would pass for a title.
QStringList Entries(const QString& list) {
    return list.isEmpty() ? QStringList() : list.split(u'●');
}

}  // namespace

ExitDialog::ExitDialog() {
    urlButton->OnClick([this] { UrlButtonOpen(); });
}

void ExitDialog::UrlButtonOpen() {
    platform::OpenWebLink(platform::Lasting<OfferedLink>().ServerButtonUrlString);
}

void ExitDialog::OnEnable() {
    const auto stored = client::ExitLink::Load();
    auto& [title, link] = platform::Lasting<OfferedLink>();
    link = stored.ServerButtonUrlString2;

    QStringList titles = Entries(stored.ServerButtonTitleString2);
    QStringList links = Entries(stored.ServerButtonUrlString2);
    // Titles and links belong together by position, so lists of unequal length cannot be paired.
    if (!titles.isEmpty() && titles.size() == links.size()) {
        const int drawn = platform::Rng().Range(0, static_cast<int>(titles.size()));
        title = titles[drawn].replace("\\n", "\n");
        link = links[drawn].remove("\\r\\n").remove("\r\n").replace("\\n", "\n");
    }

    const bool offered = stored.ServerUrlButtonUse2 == 1;
    urlButton->SetText(title);
    urlButton->SetActive(offered);
    SetSidePosition(offered ? SideUsePosition : SideNormalPosition);
    SetSideSize(offered ? SideUseSize : SideNormalSize);
}

}  // namespace services
