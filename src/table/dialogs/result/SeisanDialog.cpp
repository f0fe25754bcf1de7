/*
 * Fills the final standings, one row per place, and shows the buttons that suit the kind of game.
 * SetInfo expects the seats already in rank order; Open then plays the sound and switches the
 * dialog on. The two static comparisons order seats by table rank or by settlement.
 */
#include "table/dialogs/result/SeisanDialog.h"

#include "online/text/NumberText.h"
#include "round/table/MahjongManager.h"
#include "store/media/SoundManager.h"

namespace table {
namespace {

constexpr std::array rankColor{"#f2c94c", "#dfe6ea", "#e0a06c", "#a9c4bb"};

}  // namespace

void SeisanPlayerNode::SetUp(const game::PlayerBase& seat, int place, int umaPoint) {
    SetRank(place);
    SetIsUser(seat.Index() == 0);
    SetFanName(seat.FanName());
    userName->SetText(seat.PlayerName());
    seisanPoint->SetText(online::SignedText(seat.seisanPoint));
    // Places count from 1, so place 4 takes the colour at index 3; a place outside 1 to 4 would
    // read past the array.
    seisanPoint->SetColor(rankColor[place - 1]);
    point->SetText(QString::number(seat.Point() + umaPoint));
    uma->SetText(QString("ウマ%1込み").arg(online::SignedText(umaPoint)));
    uma->SetActive(umaPoint != 0);
}

SeisanDialog::SeisanDialog(game::MahjongManager& table) {
    // The handlers hold the table by reference, so it must outlive the buttons.
    titleButton->OnClick([&table] { table.Title(); });
    recordButton->OnClick([&table] { table.Record(); });
    retryButtonRoot->OnClick([&table] { table.IniRetry(); });
    getsureiKaiReturnRoot->OnClick([&table] { table.GetsureiKaiReturn(); });
    dailyReturnRoot->OnClick([&table] { table.DailyReturn(); });
}

void SeisanDialog::SetInfo(const game::Seats& ranking, const game::SeatPoints& umaPoint) {
    for (int i = 0; i < rules::kSeatCount; ++i) {
        // umaPoint is indexed by place, like ranking, and not by seat.
        nodes->Add()->SetUp(*ranking[i], i + 1, umaPoint[i]);
        if (nodes->At(i)->IsUser()) SetUserRank(i + 1);
    }
    const game::GameState& state = game::MahjongManager::State();
    getsureiKaiReturnRoot->SetActive(state.GetsureiKaiMode);
    // The monthly mode wins when both modes are set, so at most one of these three buttons shows.
    dailyReturnRoot->SetActive(state.DailyGameMode && !state.GetsureiKaiMode);
    retryButtonRoot->SetActive(!state.GetsureiKaiMode && !state.DailyGameMode && !game::MahjongManager::IsReplay());
}

void SeisanDialog::Open() {
    store::SoundManager::PlaySe(store::Sound::Name::result);
    SetActive(true);
}

void SeisanDialog::OnEnable() {
    if (enableAction) enableAction();
}

int SeisanDialog::SortPlayerByPlayerPoint(const game::PlayerBase& a, const game::PlayerBase& b) {
    return a.mahjongManager.RankOf(a) - b.mahjongManager.RankOf(b);
}

int SeisanDialog::SortPlayerBySeisanPoint(const game::PlayerBase& a, const game::PlayerBase& b) {
    // The higher settlement comes first: 20 against -10 gives -30.
    if (a.seisanPoint != b.seisanPoint) return b.seisanPoint - a.seisanPoint;
    return static_cast<int>(a.Fan()) - static_cast<int>(b.Fan());
}

}  // namespace table
