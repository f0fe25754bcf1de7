/*
 * Lists the seats with their rank, points and change after a hand. SetUp only stores the figures;
 * the first Open that has seats makes the rows and starts their counts, and later ones just show
 * the dialog again.
 */
#include "table/dialogs/result/PointChengeDialog.h"

#include "client/remote/RemoteSettings.h"
#include "online/text/NumberText.h"
#include "round/table/MahjongManager.h"
#include "scene/Runtime.h"
#include "services/advert/Banners.h"
#include "store/media/SoundManager.h"

namespace table {
namespace {

constexpr double kCountSeconds = 1;

/// For no change, a gain and a loss.
constexpr std::array colors{"#f4efe0", "#7fd8f0", "#ff8a7a"};

}  // namespace

void PointChengeNode::SetUp(const game::PlayerBase& seat, int fromPoint, int change, int rank) {
    rankText->SetText(QString::number(rank) + "位");
    SetFanName(seat.FanName());
    userName->SetText(seat.PlayerName());
    pointChengeText->SetText(online::SignedText(change));
    for (scene::Label* label : {point, pointChengeText}) label->SetColor(colors[change > 0 ? 1 : change < 0 ? 2 : 0]);
    // The count ends at the seat's present points, so these must already include the change.
    seat.mahjongManager.StartRoutine(Count(fromPoint, seat.Point()));
}

scene::Routine PointChengeNode::Count(int from, int to) {
    // From 25000 to 33000, half a second in shows 29000. The loop stops short of the end, so the
    // exact value is set after it.
    for (double time = 0; time < kCountSeconds; time += scene::Time().realDelta) {
        point->SetText(QString::number(static_cast<int>(std::lerp(from, to, time / kCountSeconds))));
        co_await scene::NextFrame();
    }
    point->SetText(QString::number(to));
}

PointChengeDialog::PointChengeDialog() {
    defectReportButtonRoot->OnClick([this] { defectReport->SetActive(true); });
}

void PointChengeDialog::SetUp(const game::Seats& seats, const game::SeatPoints& fromPoint,
                              const game::SeatPoints& pointChenge) {
    _playerList = seats;
    _fromPoint = fromPoint;
    _pointChenge = pointChenge;
    defectReportButtonRoot->SetActive(client::Remote().defectReportButtonActive &&
                                      !game::MahjongManager::State().TutorialMode);
}

void PointChengeDialog::HorizontalBannerChenge(bool shown) {
    services::Banners::Instance().adBannerTopRight->SetActive(shown);
}

void PointChengeDialog::Open() {
    // Without seats the dialog stays off, and iniFlag is left alone so that a later call can still
    // fill the rows.
    if (!_playerList[0]) return;
    if (!std::exchange(iniFlag, true)) {
        for (const game::PlayerBase* seat : _playerList) {
            // Both point tables are read by seat index, not by place in the list.
            const int index = seat->Index();
            pointChengeNode->Add()->SetUp(*seat, _fromPoint[index], _pointChenge[index],
                                          seat->mahjongManager.RankOf(*seat));
        }
        // A hand that moved no points stays silent.
        if (_pointChenge != game::SeatPoints{}) store::SoundManager::PlaySe(store::Sound::Name::point);
    }
    SetActive(true);
}

}  // namespace table
