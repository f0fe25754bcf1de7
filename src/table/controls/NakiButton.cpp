/*
 * Shows the calls offered to the user and reports the pressed one as a signal. The buttons' active
 * flags are the memory of the offers: On sets them, Reopen derives the captions and forms from
 * them, and Off hides the panel but leaves them alone.
 */
#include "table/controls/NakiButton.h"

#include "round/table/MahjongManager.h"

namespace table {

using enum rules::NakiType;

namespace {

// Indexed by NakiType, so the order must follow the enum. Three entries share the kan caption;
// Reopen rewords two of them when both are offered.
constexpr std::array<const char*, rules::kNakiTypeCount> kCaptions{"パス", "チー",   "ポン", "カン", "カン",
                                                                   "カン", "リーチ", "ツモ", "ロン", "九種九牌"};

constexpr std::pair<rules::NakiType, const char*> kTrailLines[] = {
    {Reach, "立直ボタンon\n"}, {TsumoAgari, "ツモボタンon\n"}, {Ron, "ロンボタンon\n"}};

}  // namespace

NakiButton::NakiButton() {
    for (int index = 0; const char* caption : kCaptions) {
        const auto type = static_cast<rules::NakiType>(index++);
        scene::Button* button = playerNakiButtons->Add(caption);
        button->setObjectName(QString("call") + rules::ToString(type).data());
        button->SetActive(false);
        button->OnClick([this, type] { Q_EMIT pressed(type); });
    }
}

void NakiButton::On(const game::Offers& types) {
    Off();
    // Off leaves the buttons' flags as they were, so the previous offers must be cleared here.
    for (scene::Button* button : playerNakiButtons->All()) button->SetActive(false);
    for (rules::NakiType type : types) Of(type).SetActive(true);
    for (const auto& [type, line] : kTrailLines) {
        if (Offers(type)) game::MahjongManager::State().DebugSendString += line;
    }
    SetOffersRon(Offers(Ron));
    Reopen();
}

void NakiButton::Reopen() {
    const bool reach = Offers(Reach);
    const bool tsumo = Offers(TsumoAgari);
    const bool bothKans = Offers(AnKan) && Offers(KaKan);
    // Tsumo takes precedence: when riichi is offered with it, declarationRoot shows and
    // declarationOpen does not.
    declarationOpen->SetActive((reach || Offers(AnKan)) && !tsumo);
    declarationRoot->SetActive(tsumo);
    tsumoActiveReachButton->SetActive(reach && tsumo);
    reachActiveTsumoButton->SetActive(reach && tsumo);
    tsumoNotActiveReachButton->SetActive(reach && !tsumo);
    reachNotActiveTsumoButton->SetActive(tsumo && !reach);
    ankanKakanFukugo->SetActive(bothKans);
    // Both captions are written each time, or the longer ones would survive into a later offer of
    // a single kind.
    Of(AnKan).SetText(bothKans ? "暗カン" : "カン");
    Of(KaKan).SetText(bothKans ? "加カン" : "カン");
    SetActive(true);
}

void NakiButton::Off() {
    SetActive(false);
    for (scene::Object* form : {declarationOpen, declarationRoot, tsumoActiveReachButton, tsumoNotActiveReachButton,
                                reachActiveTsumoButton, reachNotActiveTsumoButton}) {
        form->SetActive(false);
    }
}

}  // namespace table
