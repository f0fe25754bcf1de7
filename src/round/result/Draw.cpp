// Settling a hand that nobody won. The deposit stays on the table.

#include <algorithm>

#include "round/Text.h"
#include "round/result/Statistics.h"
#include "round/table/MahjongManager.h"
#include "rules/shanten/MentsuCombination.h"
#include "store/media/SoundManager.h"
#include "store/media/SpriteManager.h"
#include "store/records/RecordData.h"

namespace game {
namespace {

using rules::RyukyokuType;
using rules::SettingType;

/// The options of the rule `OyaNagare`, beside "never".
constexpr int kPassesWhenNoten = 1;
constexpr int kAlwaysPasses = 2;

}  // namespace

// The arrays are indexed by seat, 0 being the user. A default outcome has no flags and moves no
// points, which is what an abortive draw settles with.
struct MahjongManager::DrawOutcome {
    /// Nobody is judged tenpai when somebody has a nagashi mangan.
    SeatFlags nagashi = {};
    SeatFlags tenpai = {};
    SeatPoints pointChenge = {};
};

void MahjongManager::TochuRyukyoku(RyukyokuType ryukyokuType) {
    // KyushuKyuhai goes ahead without asking RecordEndsHere; the other types need its consent.
    if (ending_ || (ryukyokuType != RyukyokuType::KyushuKyuhai && !RecordEndsHere())) return;
    // Set before the announcement, because Ryukyoku runs only from its callback; until then the
    // flag turns away a further call.
    ending_ = true;
    const QString word = ToText(rules::SpecialRyukyokuUtil::RyukyokuSpriteStrings.at(static_cast<int>(ryukyokuType)));
    roles.presenter->Announce(
        word, *currentPlayer_, [this, ryukyokuType] { Ryukyoku(ryukyokuType); }, std::nullopt);
}

void MahjongManager::Ryukyoku(RyukyokuType ryukyokuType) {
    const store::RecordData::Batch batch;
    OpenSettlement();
    store::SoundManager::PlaySe(store::Sound::Name::ryukyoku2);
    // Clears the pictures of an earlier draw. JudgeExhaustiveDraw turns on those it needs, so an
    // abortive draw shows none.
    for (scene::Image* result : ryukyokuPlayerResult->All()) result->SetActive(false);
    if (ryukyokuType == RyukyokuType::KyushuKyuhai) currentPlayer_->TeHaiOpen(true);
    const DrawOutcome outcome = ryukyokuType == RyukyokuType::Normal ? JudgeExhaustiveDraw() : DrawOutcome();
    ryukyokuDialog->SetActive(true);

    MovePoints(outcome.pointChenge);
    serverHistoryData.endType = ServerHistoryData::ServerHistoryData_EndType::Ryukyoku;
    if (BooksHand()) Statistics::CountDraw(User(), outcome.tenpai[0], outcome.nagashi[0]);
    if (!ReproductionManager::IsPlay()) State().RenchanOyaCount = 0;
    KyokuEndRecord();

    if (!EndGameEarly()) {
        // Taken before NextKyoku or KeepDealer, so the flags are read for the dealer of the hand
        // just played.
        const int dealer = Dealer().Index();
        // Nagashi counts like tenpai for the dealer, because the tenpai flags are all false when
        // somebody has a nagashi mangan.
        if (DealPassesAfterDraw(ryukyokuType, outcome.tenpai[dealer] || outcome.nagashi[dealer])) {
            NextKyoku();
        } else {
            KeepDealer();
            if (BooksHand()) Statistics::CountDealerStays(State().Honba);
        }
    }
    OfferWayOn();
    CloseHand();
}

// Works in two passes. The first marks the nagashi seats, if the rule is on, and one such seat is
// enough to settle the draw by PayNagashiMangan and return: no hand is judged or opened. Otherwise
// the second pass judges each seat, opens the tenpai hands and settles by PayNoten.
MahjongManager::DrawOutcome MahjongManager::JudgeExhaustiveDraw() {
    const auto show = [this](const PlayerBase* seat, const char* word) {
        scene::Image* result = ryukyokuPlayerResult->At(seat->Index());
        result->SetSprite(store::SpriteManager::GetText(word));
        result->SetActive(true);
    };
    DrawOutcome outcome;
    for (const PlayerBase* seat : seats_) {
        // The loop does not stop at the first seat found, so several seats can have a nagashi
        // mangan in the same hand.
        if (!State().SettingVaules.IsOn(SettingType::NagashiMankan) || !seat->IsNagashiMangen()) continue;
        outcome.nagashi[seat->Index()] = true;
        show(seat, "tx_nagasimangan");
    }
    if (std::ranges::count(outcome.nagashi, true)) {
        outcome.pointChenge = PayNagashiMangan(outcome.nagashi, Dealer().Index());
        return outcome;
    }

    for (PlayerBase* seat : seats_) {
        // At most, not equal: a lower shanten than tenpai also counts as tenpai.
        const bool tenpai = seat->ShantenUpdate(seat->Hand(), seat->Melds()) <= rules::kShantenTenpai;
        outcome.tenpai[seat->Index()] = tenpai;
        show(seat, tenpai ? "tenpai" : "noten");
        if (tenpai) seat->TeHaiOpen(true);
    }
    outcome.pointChenge = PayNoten(outcome.tenpai);
    return outcome;
}

// The rule OyaNagare and dealerKeeps matter only for a Normal draw. With rule 1 a noten dealer
// loses the deal and a tenpai one keeps it; with rule 2 both lose it; with any other value both
// keep it.
bool MahjongManager::DealPassesAfterDraw(RyukyokuType ryukyokuType, bool dealerKeeps) const {
    const int rule = State().SettingVaules[SettingType::OyaNagare];
    switch (ryukyokuType) {
        case RyukyokuType::Normal: return rule == kAlwaysPasses || (rule == kPassesWhenNoten && !dealerKeeps);
        case RyukyokuType::SufuRenda:
        case RyukyokuType::SukanNagare: return true;
        case RyukyokuType::KyushuKyuhai:
        // The deal stays only if the current player is the dealer, so currentPlayer_ must still be
        // the seat at which the hand stopped.
        case RyukyokuType::TripleRon: return !currentPlayer_->IsDealer();
        // Leaves the switch for the false below: the dealer stays.
        case RyukyokuType::FourReach: break;
    }
    return false;
}

}  // namespace game
