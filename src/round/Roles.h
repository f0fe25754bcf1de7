#pragma once

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "rules/meld/Mentsu.h"

/// The roles through which the round engine calls the layers above it. Each does nothing by default, so a table runs
/// bare; the composition of the table screen fills `MahjongManager::roles`.
namespace game {

class PlayerBase;

using Action = std::function<void()>;
using Seats = std::array<PlayerBase*, rules::kSeatCount>;
/// One number for each seat, or for each rank.
using SeatPoints = std::array<int, rules::kSeatCount>;

/// The announcements, toasts, counters and dialogs of the table.
class Presenter {
public:
    virtual ~Presenter() = default;

    /// Shows a word for a seat; the hand goes on when `finish` runs. A ron names the tile won on.
    virtual void Announce(const QString& /*word*/, PlayerBase& /*seat*/, Action finish,
                          std::optional<rules::IHai> /*hai*/) {
        finish();
    }
    /// The same for a chi, a pon or a kan.
    virtual void AnnounceCall(const rules::IMentsu& /*mentsu*/, PlayerBase& /*seat*/, Action finish) { finish(); }
    virtual void Toast(const QString& /*text*/) {}
    virtual void ShowSticks(int /*depositSticks*/, int /*honba*/) {}

    /// Every hand ends with this call.
    virtual void SetUpPointChange(const Seats& /*seats*/, const SeatPoints& /*fromPoint*/,
                                  const SeatPoints& /*pointChenge*/) {}
    /// Once for each winner, `index` counting them from 0, while the table still shows this hand's round and sticks.
    virtual void SetWinResult(int /*index*/, PlayerBase& /*winPlayer*/, int /*winnerPoint*/, int /*tsumibouPoint*/,
                              int /*kyotakuPoint*/) {}
    /// The game is over. `onShown` is to run whenever the standings open; it acts the first time only.
    virtual void SetStandings(const Seats& /*ranking*/, const SeatPoints& /*umaPoint*/, Action /*onShown*/) {}
};

/// The fields of a form post, in order.
using FormFields = QList<std::pair<QString, QString>>;

/// How a game ended for the user.
struct GameResult {
    /// The game was a replay or a tutorial, and counts for nothing.
    bool replayed = false;
    /// As the result graph has it: 0 East only, 1 East and South, 2 tournament, 3 daily.
    int battleType = 0;
    int rank = 0;
    int point = 0;
};

/// Hears the results. A table has any number of these, each overriding what concerns it.
class ResultReporter {
public:
    virtual ~ResultReporter() = default;

    /// A live hand's line for History/InsertKyokuResultNewNew: the fields that follow `generateId`.
    virtual void PostHandResult(const FormFields&) {}
    /// The user's live win for Picup/InsertPaifu: the fields that follow `generateId` and `ver`.
    virtual void UploadWin(const FormFields&) {}

    /// Once a game, after the suspended game has been cleared: for the result graph and the play calendar.
    virtual void GameFinished(const GameResult&) {}
    /// Once a game: counts it for the review prompt. True when the prompt opened.
    virtual bool RateCheck(bool /*win*/) { return false; }
    /// The standings of a live normal game opened for the first time: ticket pieces and level points are due.
    virtual void GrantRewards(int /*userRank*/) {}
};

/// The user's result in a tournament or a daily game.
struct EventResult {
    int rank = 0;
    int hora = 0;
    int hoju = 0;
    int reach = 0;
    int battleCount = 0;
    int playSeconds = 0;
    int tensu = 0;
    /// Of the daily game's win.
    int han = 0;
    QString description = {};
};

/// The monthly tournament and the daily event. The table keeps their local counters itself.
class EventDesk {
public:
    virtual ~EventDesk() = default;

    virtual std::optional<int> GetsureiKaiEventId() const { return std::nullopt; }
    virtual std::optional<int> DailyEventId() const { return std::nullopt; }
    /// Posts the result; a good reply opens the tournament's statistics.
    virtual void SetGetsureiKaiRank(const EventResult&) {}
    virtual void SetDailyRank(const EventResult&) {}
};

class Adverts {
public:
    virtual ~Adverts() = default;

    virtual void HideTopBanners() {}
    virtual void LoadResultInterstitial() {}
    virtual bool AdStartJudgment(int /*ba*/, int /*kyoku*/) { return false; }
    virtual void ShowResultInterstitial() {}
};

/// Lets a tutorial hold its replay and hand decisions to the user.
class TutorialHold {
public:
    virtual ~TutorialHold() = default;

    /// Asked every frame before the recorded action of that index; true holds it.
    virtual bool FlowWait(int /*recordIndex*/) { return false; }
    /// The user's recorded discards are made without the user.
    virtual bool AutoSetDahai() const { return true; }
    /// The user answers the offers after the own draw.
    virtual bool NotCallNakiBeforeFinish() const { return false; }
};

/// Plain pointers: whoever plays a role lives at least as long as the table.
struct Roles {
    Presenter* presenter = Idle<Presenter>();
    std::vector<ResultReporter*> reporters = {};
    EventDesk* events = Idle<EventDesk>();
    Adverts* adverts = Idle<Adverts>();
    TutorialHold* tutorial = Idle<TutorialHold>();
    /// Chooses the tab on which the help hub will open.
    std::function<void(int)> setHelpTab = [](int) {};

private:
    template <class Role>
    static Role* Idle() {
        static Role role;
        return &role;
    }
};

}  // namespace game
