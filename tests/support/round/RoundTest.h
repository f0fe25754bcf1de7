#pragma once

#include <gmock/gmock.h>

#include <QMap>

#include "round/script/HandScript.h"
#include "round/selfplay/BareTable.h"
#include "store/records/RecordData.h"
#include "support/Printers.h"

/// Plays every role of a table and notes what it is told.
struct TableSpy : game::Presenter, game::ResultReporter, game::EventDesk, game::Adverts {
    using Form = QMap<QString, QString>;

    void Announce(const QString& word, game::PlayerBase&, game::Action finish, std::optional<rules::IHai>) override;
    void AnnounceCall(const rules::IMentsu& mentsu, game::PlayerBase& seat, game::Action finish) override;
    void Toast(const QString& text) override { toasts << text; }
    void SetUpPointChange(const game::Seats&, const game::SeatPoints&, const game::SeatPoints& change) override {
        changes.push_back(change);
    }
    void SetWinResult(int, game::PlayerBase&, int, int, int) override {
        depositShown = game::MahjongManager::State().KyotakuPoint;
    }
    void SetStandings(const game::Seats&, const game::SeatPoints&, game::Action onShown) override {
        showStandings = std::move(onShown);
    }
    void PostHandResult(const game::FormFields& fields) override;
    void UploadWin(const game::FormFields& fields) override;
    void GameFinished(const game::GameResult& result) override { games.push_back(result); }
    void GrantRewards(int userRank) override { rewards.push_back(userRank); }
    std::optional<int> GetsureiKaiEventId() const override { return eventId; }
    std::optional<int> DailyEventId() const override { return eventId; }
    void SetGetsureiKaiRank(const game::EventResult& result) override { eventResults.push_back(result); }
    void SetDailyRank(const game::EventResult& result) override { eventResults.push_back(result); }
    bool AdStartJudgment(int, int) override { return true; }
    void ShowResultInterstitial() override { ++adverts; }

    /// Ends an announcement once it has lasted a few frames.
    void Tick();
    void DropAnnouncement();

    std::optional<int> eventId;
    QStringList words, toasts;
    /// One for each settlement.
    std::vector<game::SeatPoints> changes;
    std::vector<Form> lines, uploads;
    std::vector<game::GameResult> games;
    std::vector<game::EventResult> eventResults;
    std::vector<int> rewards;
    game::Action showStandings;
    int adverts = 0;
    /// What lay on the table when the latest win result was drawn up.
    int depositShown = 0;

private:
    game::Action announcementEnd_;
    int announcementFrames_ = 0;
};

/// The round engine alone, watched by a `TableSpy`, with `CheckTable` run after every draw.
class RoundTest : public testing::Test, public game::BareTable {
protected:
    explicit RoundTest(std::uint32_t seed = 1);

    /// Plays the script as a live hand, and expects every seat to have played its part.
    void Play(const game::HandScript& script);
    /// Replays the hand just played from the text of its record, and expects the same course and no booking.
    void ExpectExactReplay();

    static game::GameState& State() { return game::MahjongManager::State(); }
    static game::ReproductionKyokuData& Record() { return game::ReproductionManager::Data(); }
    static int Counter(store::RecordType type) { return store::RecordData::GetKey(type); }
    game::PlayerBase& Seat(int index) const { return *Table().AllPlayer()[index]; }

    void AfterFrame() override;

    TableSpy spy;

private:
    /// Ends the connection to the runtime, which outlives the spy.
    QObject whileSpying_;
    QPointer<game::MahjongManager> checkedTable_;
    int pointTotal_ = 0;
    int checkedTurn_ = 0;
};
