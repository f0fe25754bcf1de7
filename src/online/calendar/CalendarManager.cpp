/*
 * Shows a month of play stamps and leads from a finished table into the next game. ClearOpen
 * stamps the game just played and calls Open, which returns to the present month, sets marks and
 * buttons, and has UpdateMonth fill the grid. The arrows move dateTime_, from which the grid is
 * drawn.
 */
#include "online/calendar/CalendarManager.h"

#include "online/calendar/CalenderMakerCore.h"
#include "online/daily/DailyManager.h"
#include "online/tournament/GetsureiKaiManager.h"
#include "round/table/MahjongManager.h"
#include "scene/Runtime.h"
#include "scene/change/SceneChange.h"
#include "store/saved/SaveData.h"

namespace online {
namespace {

using game::MahjongManager;
using scene::SceneName;

QDate Today() {
    return platform::Now().date();
}

// Resume data means that a game is still under way, so the table counts as finished only without
// it.
bool AtFinishedTable() {
    return scene::Runtime::Current().ActiveScene() == SceneName::Game &&
           store::SaveData::RestartHalfwayData().isEmpty();
}

}  // namespace

CalendarManager::CalendarManager() {
    leftButton->OnClick([this] { ChengeMonth(-1); });
    rightButton->OnClick([this] { ChengeMonth(1); });
    normalGameButton->OnClick([this] { NormalStartFromGame(); });
    getsureiKaiButton->OnClick([this] { GetsureiKaiFromGame(); });
    ikkyokusenButton->OnClick([this] { IkkyokusenFromGame(); });
}

void CalendarManager::Open() {
    dateTime_ = Today();
    const CalendarData today = CalendarData::GetCalendarData(dateTime_);
    normalGameAtten->SetActive(!today.normalGame);
    getsureiKaiAtten->SetActive(!today.getsureiKai);
    ikkyokusenAtten->SetActive(!today.ikkyokusen);
    for (auto* button : {normalGameButton, getsureiKaiButton, ikkyokusenButton}) button->SetActive(AtFinishedTable());
    UpdateMonth();
    SetActive(true);
}

void CalendarManager::ClearOpen() {
    const game::GameState& state = MahjongManager::State();
    // Replays and tutorial games earn no stamp.
    if (!AtFinishedTable() || game::ReproductionManager::IsPlay() || state.TutorialMode) return;

    CalendarData today = CalendarData::GetCalendarData(Today());
    // A reference into today, so the exchange below changes the very record that is then saved.
    bool& played = state.GetsureiKaiMode ? today.getsureiKai
                   : state.DailyGameMode ? today.ikkyokusen
                                         : today.normalGame;
    // exchange returns the old flag: a second game of the same kind today neither saves nor opens
    // anything.
    if (std::exchange(played, true)) return;
    CalendarData::SetCalendarData(today);
    // Has to be set before Open, which passes it on to the cells through UpdateMonth.
    animationFlag_ = true;
    Open();
}

void CalendarManager::ChengeMonth(int plusMonth) {
    if (!CanShow(plusMonth)) return;
    dateTime_ = dateTime_.addMonths(plusMonth);
    UpdateMonth();
}

bool CalendarManager::CanShow(int plusMonth) const {
    const QDate miniDateTime(2018, 5, 1);
    // From 15 June 2018 a step back gives 15 May, which passes. From 15 May it gives 15 April,
    // which fails and hides the left arrow.
    return dateTime_.addMonths(plusMonth) > miniDateTime;
}

void CalendarManager::UpdateMonth() {
    const int year = dateTime_.year();
    const int month = dateTime_.month();
    leftButton->SetActive(CanShow(-1));
    yearText->SetText(QString::number(year));
    monthText->SetText(QString("%1月").arg(month));

    QList<int> days;
    for (const QList<int>& week : CalenderMakerCore::GetMonthCalender(year, month)) days << week;
    for (int cell = 0; cell < allCount; ++cell) {
        // value gives 0 past the end of the list, and day 0 makes an invalid date. The cells
        // before the 1st and after the last day thus both come out blank.
        const QDate date(year, month, days.value(cell));
        // Cells are made the first time and reused afterwards. 42 are enough: at most 6 blanks and
        // 31 days make 37.
        CalenderNode* node = cell < nodeList->Count() ? nodeList->At(cell) : nodeList->Add();
        node->SetInfo(CalendarData::GetCalendarData(date), Today(), animationFlag_);
    }
}

void CalendarManager::Update() {
    getsureiKaiLock->SetActive(!GetsureiKaiManager::GetsureiKaiJsonData());
    ikkyokusenLock->SetActive(!DailyManager::DailyJsonData());
}

bool CalendarManager::CanLeave() const {
    return IsActive() && AtFinishedTable();
}

void CalendarManager::NormalStartFromGame() {
    // Checked again at the click, since the buttons were set when the calendar opened.
    if (!CanLeave()) return;
    MahjongManager::DeleteRestartData();
    StartLiveGame(MahjongManager::Initialize);
}

void CalendarManager::GetsureiKaiFromGame() {
    if (CanLeave() && GetsureiKaiManager::GetsureiKaiJsonData()) scene::SceneChange::FadeIn(SceneName::GetsureiKai);
}

void CalendarManager::IkkyokusenFromGame() {
    if (CanLeave() && DailyManager::DailyJsonData()) scene::SceneChange::FadeIn(SceneName::Ikkyokusen);
}

}  // namespace online
