/*
 * Plays incentive entries against the device's saved counters, language and clock, and checks
 * which of them may show. Entry builds a row for spot 1, Showings judges it ten times in a row,
 * and Visit serves a list before it mounts the dialog for the same spot. Judging changes counters
 * saved under the entry's id and spot, so cases that must not affect one another use different
 * ids.
 */
#include "services/incentive/IncentiveController.h"
#include "support/client/ClientTest.h"

using namespace services;
using client::IncentiveDto;

class Incentives : public ClientTest {
protected:
    static IncentiveDto Entry(int id, int interval = 0) {
        return {.id = id, .spot = 1, .active = true, .interval = interval, .title = QString::number(id)};
    }
    /// One character for each of ten occasions.
    static std::string Showings(const IncentiveDto& entry) {
        std::string showings;
        while (showings.size() < 10) showings += Incentive::Judge(entry) ? 'X' : '.';
        return showings;
    }
    IncentiveManager2& Visit(const client::Rows<IncentiveDto>& list) {
        fake.Answer("GetIncentiveList", client::IncentiveJson{.incentiveList = list});
        auto& dialog = Mount<IncentiveManager2>(1);
        Step(3);
        return dialog;
    }
};

TEST_F(Incentives, ShowByTheirDelayAndInterval) {
    // An interval of 3 skips three occasions after a showing, and a negative one shows the entry
    // once.
    EXPECT_EQ(Showings(Entry(1, 3)), "X...X...X.");
    EXPECT_EQ(Showings(Entry(2, -1)), "X.........");
    EXPECT_EQ(Showings(Entry(3, -5)), "X.........");
    IncentiveDto delayed = Entry(4);
    delayed.firstView = 2;
    EXPECT_EQ(Showings(delayed), "..XXXXXXXX");
    // Ten occasions have passed, yet the delay counter rests at 2, the firstView it had to reach.
    EXPECT_EQ(device.prefs.GetInt("KS.Incentive.IncentiveDto.Judge.,id:4,spot:1.firstViewKey"), 2);
}

TEST_F(Incentives, FilterByLanguageAndPeriod) {
    // The device's language is Japanese. Neither case nor spaces inside a name, full-width ones
    // included, spoil a match.
    for (const auto& [filter, fits] : {std::pair{"", true},
                                       {"English,\u3000Japa nese", true},
                                       {"english", false},
                                       {"!japanese", false},
                                       {"!english", true},
                                       {"!english,french", false}}) {
        EXPECT_EQ(Incentive::JudgeLanguage({.language = filter}), fits) << filter;
    }
    // It is noon on 10 April 2025.
    for (const auto& [start, end, due] : {std::tuple{"2025/04/10 9:00:00", "2025-04-10T12:01:00", true},
                                          {"2025-04-11", "", false},
                                          {"", "2025/4/10 11:59", false}}) {
        EXPECT_EQ(Incentive::Judge({.active = true, .start = start, .end = end}), due) << start << end;
    }
}

TEST_F(Incentives, TheHighestSoundEntryShowsAndTheOthersCountTheOccasion) {
    EXPECT_FALSE(Visit(std::nullopt).incentiveDialog->IsActive());

    IncentiveDto unreadable = Entry(12);
    unreadable.start = "soon";
    // Entry 12 has the highest id but a start that can't be read, so 9 wins. Entry 5 still uses up
    // its single showing.
    auto& dialog = Visit({{Entry(5, -1), std::nullopt, unreadable, Entry(9)}});
    EXPECT_TRUE(dialog.incentiveDialog->IsActive());
    EXPECT_EQ(dialog.titleText->Text(), "9");
    EXPECT_FALSE(Incentive::Judge(Entry(5, -1)));
    EXPECT_FALSE(Visit({{Entry(9)}}).incentiveDialog->IsActive()) << "one dialog a run";
}

TEST_F(Incentives, YesOpensOnlyAWebLinkAndEndsALastEntry) {
    for (int id = 1; const char* link : {"file:///etc/passwd", "/bin/sh", "https://news.test/"}) {
        IncentiveDto entry = Entry(id++);
        entry.last = true;
        entry.url = link;
        // A run shows one dialog at most, so each link needs its own launch.
        Relaunch();
        Visit({{entry}}).yesButtonText->Click();
        EXPECT_FALSE(Incentive::Judge(entry));
    }
    EXPECT_THAT(device.virtualDevice->opened, testing::ElementsAre(QUrl("https://news.test/")));
}
