#pragma once

#include <gtest/gtest.h>

#include <map>

#include "app/monkey/FickleNetwork.h"
#include "round/table/MahjongManager.h"

/// Keeps its own books on tickets and results, and holds the app's saved values against them.
class Ledger {
public:
    /// The saved values have been changed from outside: the books start again from whatever they now say.
    void Reopen();
    /// The app is sending this request.
    void See(const platform::HttpRequest& request);
    /// The app has read this reply.
    void Hear(const FickleNetwork::Exchange& exchange);
    /// Between any two frames or taps. `table` is null on another screen.
    testing::AssertionResult Audit(const game::MahjongManager* table);

private:
    /// A hand is known by its wall, which stays the same when it is suspended and resumed.
    using Hand = std::vector<int>;

    testing::AssertionResult AuditTickets();
    testing::AssertionResult AuditResults(const game::MahjongManager* table);

    /// Nothing where the next audit is to take the app's word.
    std::optional<qint64> tickets_;
    int bonusDay_ = 0;
    int resultsPosted_ = 0;
    /// By the name of the counter: its last reading, and what the present hand has added to it.
    std::map<std::string, qint64> readings_, credited_;
    Hand hand_;
    /// The present hand may have been counted before the books were reopened.
    bool handIsDoubtful_ = false;
};
