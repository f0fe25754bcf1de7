/*
 * Turns a written hand into a full record: a wall of physical tiles and the list of actions played
 * on it. The move text is split into verb, number and tiles; the run then sets aside the tiles the
 * script names, pads the hands, plays the moves in order and lays out the rest of the wall. All
 * steps draw on one pool of spare tiles, and a tile that leaves it goes to one place. Setting
 * aside must come first, or the padding could use up a tile that a later move names.
 */
#include "round/script/HandScript.h"

#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

#include "round/table/WallLayout.h"
#include "rules/meld/MentsuText.h"
#include "rules/shanten/ShantenUtil.h"
#include "rules/table/TableUtil.h"
#include "rules/tile/HaiText.h"
#include "rules/tile/HaiUtility.h"

namespace game {
namespace {

using rules::HaiList;
using rules::HaiSpan;
using rules::IHai;
using rules::SettingType;
using Type = ReproductionActionType;

// One move as written and as split up. The whole text is kept for error messages; a missing number
// stays distinct from a written 0.
struct Move {
    QString text;
    QString verb;
    std::optional<int> number;
    std::string tiles;
};

std::vector<Move> ParseMoves(const std::string& moves) {
    static const QRegularExpression kSeparator(R"([\s|]+)");
    // Both alternatives number their captures alike: 1 is the verb, 2 the number, 3 the tiles, so
    // pon2:05p gives pon, 2 and 05p. The empty group after a sign keeps the digit of +5m with its
    // tile. Text that does not match leaves an empty verb, which Play refuses.
    static const QRegularExpression kMove(R"(^(?|([+-])()(.*)|(\.\.\.|\.|[a-z]+)(\d*)(?::(.+))?)$)");
    std::vector<Move> parsed;
    for (const QString& text : QString::fromStdString(moves).split(kSeparator, Qt::SkipEmptyParts)) {
        const auto match = kMove.match(text);
        const auto number = match.captured(2).isEmpty() ? std::nullopt : std::optional(match.captured(2).toInt());
        parsed.push_back({text, match.captured(1), number, match.captured(3).toStdString()});
    }
    return parsed;
}

rules::RuleValues RulesOf(const HandScript& script) {
    rules::RuleValues values;
    values[SettingType::BattleType] = 1;
    values[SettingType::DefaultHavePoint] = 25000;
    for (auto rule : {SettingType::OyaNagare, SettingType::Kuitan, SettingType::Uradora, SettingType::Akadora}) {
        values[rule] = rules::kRuleOn;
    }
    // Applied last so that a house rule overrides the values above; if a rule is listed twice, the
    // later entry holds.
    for (const auto& [rule, value] : script.houseRules) values[rule] = value;
    return values;
}

int CountKind(HaiSpan tiles, int id) {
    return static_cast<int>(std::ranges::count(tiles, id, &IHai::Id));
}

/// How near a tile is to making a group with those of a hand.
int Affinity(HaiSpan hand, IHai hai) {
    // The same kind adds 3, a neighbour in the suit 2, a tile two steps away 1. A 5m against 5m,
    // 6m and 8m scores 3 + 2 + 0 = 5. An honour scores only with its own kind.
    int sum = 0;
    for (const IHai held : hand) {
        const int distance = std::abs(held.Id() - hai.Id());
        if (distance == 0 || (!hai.IsHonour() && held.HaiType() == hai.HaiType())) sum += std::max(0, 3 - distance);
    }
    return sum;
}

/// Plays a script through on bare lists of tiles, moving the same physical copies as the table will.
class ScriptRun {
public:
    explicit ScriptRun(const HandScript& script) : script_(script), moves_(ParseMoves(script.moves)) {
        // Starts one seat before the dealer, because Draw moves on before it draws. With a userFan
        // value of 1 this is (8 - 1 - 1) % 4 = 2, and the first draw goes to seat 3.
        turn_ = (2 * rules::kSeatCount - static_cast<int>(script.userFan) - 1) % rules::kSeatCount;
    }

    std::vector<ReproductionAction> actions;
    HaiList wall;

    void Run() {
        ReserveNamedTiles();
        // Each padding tile is the spare one with the least affinity to the hand as it stands,
        // earlier padding included. The hands open the wall in seat order, and LiveTiles counts on
        // their being there before the first move.
        for (HaiList& hand : hands_) {
            while (std::ssize(hand) < kTeHaiCount) hand.push_back(Fill([&](IHai hai) { return Affinity(hand, hai); }));
            wall.insert(wall.end(), hand.begin(), hand.end());
        }
        for (const Move& move : moves_) {
            try {
                Play(move);
            } catch (const std::invalid_argument& error) {
                // The number of actions recorded so far tells apart moves with the same text, such
                // as several plain draws.
                throw std::invalid_argument(move.text.toStdString() + " after " + std::to_string(actions.size()) +
                                            " actions: " + error.what());
            }
        }
        CompleteWall();
    }

private:
    static void Require(bool holds, const std::string& fault) {
        if (!holds) throw std::invalid_argument(fault);
    }

    void ReserveNamedTiles() {
        const bool akadora = RulesOf(script_).IsOn(SettingType::Akadora);
        rules::HaiBox box;
        const auto take = [&](const std::string& text, std::size_t most) {
            const HaiList tiles = box.Take(text);
            Require(tiles.size() <= most, "too many tiles in " + text);
            for (const IHai hai : tiles) {
                // Rebuilding the tile from its ID under the script's rules must give the same
                // colour, since the record keeps only IDs. A red five is thus refused when red
                // fives are off.
                Require(IHai::FromOriginalID(hai.OriginalID(), akadora).IsAka() == hai.IsAka(),
                        "the wall has no further " + ToString(hai));
            }
            return tiles;
        };
        for (int seat = 0; seat < rules::kSeatCount; ++seat) hands_[seat] = take(script_.hands[seat], kTeHaiCount);
        dora_ = take(script_.dora, kDoraMax);
        ura_ = take(script_.ura, kDoraMax);
        for (const Move& move : moves_) {
            // Inserted at the front so that the next draw can be popped off the back: +1m +2m is
            // stored as 2m, 1m.
            if (move.verb == "+" && !move.tiles.empty()) draws_.insert(draws_.begin(), take(move.tiles, 1).at(0));
        }
        // Copied now because draws_ empties during play and the hands are about to be padded;
        // padding must not count as named.
        named_ = draws_;
        for (const HaiList& hand : hands_) named_.insert(named_.end(), hand.begin(), hand.end());
        spare_ = box.Rest(akadora);
    }

    /// Takes the spare tile of the lowest cost.
    template <class Cost>
    IHai Fill(Cost cost) {
        std::vector<int> costs;
        // Every spare tile is rated before one is removed. On a tie the earliest in the pool is
        // taken, so the same script gives the same wall.
        for (const IHai hai : spare_) costs.push_back(cost(hai));
        const auto best = spare_.begin() + (std::ranges::min_element(costs) - costs.begin());
        const IHai hai = *best;
        spare_.erase(best);
        return hai;
    }

    /// A tile that nobody can win on and, above all the user, nobody is asked about.
    IHai HarmlessTile() {
        return Fill([this](IHai hai) {
            int cost = 0;
            // Draw has already advanced turn_, so the seat after it is the one that could chi this
            // tile if it is discarded.
            for (int seat = 0; seat < rules::kSeatCount; ++seat) {
                const HaiList& hand = hands_[seat];
                const HaiList all = rules::HaiUtility::With(hand, hai);
                const bool mayChi = seat == (turn_ + 1) % rules::kSeatCount;
                const bool calls =
                    CountKind(hand, hai.Id()) >= 2 || (mayChi && !rules::Shuntsu::FindAll(hand, hai).empty());
                // The weights rank the harm. Calls by the three other seats cost 3 at most, less
                // than the 10 for a call by the user, and all calls together cost 13, less than
                // the 100 for one completed hand.
                if (calls) cost += seat == 0 ? 10 : 1;
                if (rules::ShantenUtil::GetBestShantenAll(all, melds_[seat], true) < 0) cost += 100;
            }
            return cost;
        });
    }

    // The wall so far holds the dealt hands and every draw, the draw after a kan included, so what
    // remains before the dead wall is a subtraction.
    int LiveTiles() const { return rules::kHaiCount - kWanPai - static_cast<int>(wall.size()); }

    void Play(const Move& move) {
        // These tiles only say what to look for; the physical copies come from the hands or the
        // draws set aside.
        const HaiList named = rules::Hand(move.tiles);
        if (move.verb == "+") return Draw(!named.empty());
        if (move.verb == "-") return Discard(named);
        if (move.verb == ".") return PassTurns(move.number.value_or(1));
        // If fewer tiles are left than the number asks for, the count is negative and no turn is
        // played.
        if (move.verb == "...") return PassTurns(LiveTiles() - move.number.value_or(0));
        if (move.verb == "riichi") return Record(Type::Reach, {});
        if (move.verb == "chi") return Call(Type::Chi, (turn_ + 1) % rules::kSeatCount, named);
        // Without a seat number the -1 fails the range check in Call.
        if (move.verb == "pon") return Call(Type::Pon, move.number.value_or(-1), named);
        if (move.verb == "kan") return Call(Type::DaiMinKan, move.number.value_or(-1), named);
        if (move.verb == "ankan") return OwnKan(Type::AnKan, named);
        if (move.verb == "kakan") return OwnKan(Type::KaKan, named);
        if (move.verb == "tsumo") return Record(Type::TsumoAgari, {last_});
        // Recorded under the seat on turn, which after a discard is the discarder and not the
        // winner. StagedSeat::TakesRon looks at the action type alone.
        if (move.verb == "ron") return Record(Type::Ron, {last_});
        if (move.verb == "kyushu") return Record(Type::KyushuKyuhai, {last_});
        Require(false, "no such move");
    }

    void Record(Type type, const HaiList& tiles) { actions.push_back(ReproductionAction::Of(turn_, type, tiles)); }

    void PassTurns(int count) {
        for (int i = 0; i < count; ++i) {
            Draw(false);
            Discard({});
        }
    }

    void Draw(bool isNamed) {
        Require(!mustDiscard_, "a discard is due");
        Require(LiveTiles() > 0, "the wall is empty");
        // Reading the flag also clears it, so the seat that made a kan draws once more and the
        // draw after that moves on.
        if (!std::exchange(afterKan_, false)) turn_ = (turn_ + 1) % rules::kSeatCount;
        last_ = isNamed ? draws_.back() : HarmlessTile();
        if (isNamed) draws_.pop_back();
        // Held apart from the hand until the discard or a kan, so that the drawn copy can still be
        // told from its likes.
        drawn_ = last_;
        mustDiscard_ = true;
        wall.push_back(last_);
        Record(Type::Tsumo, {last_});
    }

    void Discard(const HaiList& named) {
        Require(std::exchange(mustDiscard_, false), "no discard is due");
        // After a call nothing is drawn, so an unnamed discard takes the last tile of the hand.
        const IHai wanted = !named.empty() ? named[0] : drawn_.value_or(hands_[turn_].back());
        // The drawn copy goes first when it looks like the wanted tile: +9m -9m discards the tile
        // just drawn even if the hand holds another 9m.
        if (drawn_ && rules::IHaiExtentions::Equal(*drawn_, wanted)) {
            last_ = *std::exchange(drawn_, std::nullopt);
        } else {
            last_ = TakeFromHand([&](IHai hai) { return rules::IHaiExtentions::Equal(hai, wanted); });
            KeepDrawn();
        }
        Record(Type::Dahai, {last_});
    }

    void Call(Type type, int seat, const HaiList& named) {
        Require(seat >= 0 && seat < rules::kSeatCount && seat != turn_ && !mustDiscard_, "that seat cannot call");
        // Must change before any tile is taken, since TakeFromHand searches the hand of the seat
        // on turn.
        turn_ = seat;
        const std::size_t size = type == Type::DaiMinKan ? 4 : 3;
        // The discard comes first, then the named tiles, then more of its kind up to the full
        // size: a plain pon2 takes two from the hand, kan2 three.
        HaiList tiles = {last_};
        for (const IHai wanted : named) {
            tiles.push_back(TakeFromHand([&](IHai hai) { return rules::IHaiExtentions::Equal(hai, wanted); }));
        }
        while (tiles.size() < size) tiles.push_back(TakeKind(last_.Id()));
        LayMeld(type, tiles);
    }

    void OwnKan(Type type, const HaiList& named) {
        Require(drawn_ && named.size() == 1, "a kan follows a draw and names its kind");
        // The drawn tile joins the hand first because it may be one of the four.
        KeepDrawn();
        const int id = named[0].Id();
        HaiList tiles;
        if (type == Type::KaKan) {
            auto& melds = melds_[turn_];
            const auto pon = std::ranges::find_if(melds, [id](const auto& meld) {
                return meld.NakiType() == rules::NakiType::Pon && meld.HoldsKind(id);
            });
            Require(pon != melds.end(), "no such pon");
            // Copied out before the erase destroys the pon. The kan then takes its place in the
            // melds, with one tile from the hand added.
            tiles.assign(pon->HaiList().begin(), pon->HaiList().end());
            melds.erase(pon);
        }
        while (tiles.size() < 4) tiles.push_back(TakeKind(id));
        // For an added kan this is the added tile, which a ron may take next.
        last_ = tiles.back();
        LayMeld(type, tiles);
    }

    void LayMeld(Type type, const HaiList& tiles) {
        // The cast needs both enums to give the meld types the same numbers.
        melds_[turn_].push_back(rules::Meld(static_cast<rules::NakiType>(type), tiles));
        // Four tiles call for another draw by the same seat, three for a discard, so one of the
        // two flags is set after each meld.
        afterKan_ = tiles.size() == 4;
        mustDiscard_ = !afterKan_;
        Record(type, tiles);
    }

    template <class Predicate>
    IHai TakeFromHand(Predicate isWanted) {
        HaiList& hand = hands_[turn_];
        const auto found = std::ranges::find_if(hand, isWanted);
        // Naming the hand in the message shows why the wanted tile was not found.
        Require(found != hand.end(), "seat " + std::to_string(turn_) + " holds " + ToString(hand));
        const IHai hai = *found;
        hand.erase(found);
        return hai;
    }

    IHai TakeKind(int id) {
        return TakeFromHand([id](IHai hai) { return hai.Id() == id; });
    }

    void KeepDrawn() {
        // Does nothing after a call, when there is no drawn tile.
        if (drawn_) hands_[turn_].push_back(*std::exchange(drawn_, std::nullopt));
    }

    void CompleteWall() {
        // The last tile played belongs to the story even if the script left it unnamed, for
        // instance a filler that is won on.
        named_.push_back(last_);
        const auto doraNamed = [&](IHai hai) {
            // The cost is how many named tiles are of the kind that DoraToDoraHyouji gives for the
            // candidate; a candidate with none wins over one with two.
            return CountKind(named_, rules::MahjongUtil::DoraToDoraHyouji(hai).Id());
        };
        for (std::size_t i = 0; i < kDoraMax; ++i) {
            // Indicators from the script keep the first places. With two given, nothing is added
            // at 0 and 1, and filling starts at 2.
            if (dora_.size() == i) dora_.push_back(Fill(doraNamed));
            if (ura_.size() == i) ura_.push_back(Fill(doraNamed));
        }
        // Only after the indicators have left the pool, or they would stand in the wall twice.
        wall.insert(wall.end(), spare_.begin(), spare_.end());
        // Both rows go in reversed, so the first dora indicator is the very last tile of the wall.
        wall.insert(wall.end(), ura_.rbegin(), ura_.rend());
        wall.insert(wall.end(), dora_.rbegin(), dora_.rend());
    }

    // Held by reference, so the script must outlive the run.
    const HandScript& script_;
    const std::vector<Move> moves_;
    // By seat, without the tile in drawn_ and without melds.
    std::array<HaiList, rules::kSeatCount> hands_;
    std::array<rules::MentsuList, rules::kSeatCount> melds_;
    HaiList dora_;
    HaiList ura_;
    /// The named draws, the next one last.
    HaiList draws_;
    /// The tiles that the script names in hands and draws, and those that it leaves over.
    HaiList named_;
    HaiList spare_;

    // The seat that drew, discarded or called last, the user being 0.
    int turn_ = 0;
    std::optional<IHai> drawn_;
    /// The tile that a win or a call would take.
    IHai last_;
    // Set by a draw, a chi or a pon and cleared by the discard or a kan; while it is set, no draw
    // or call is accepted.
    bool mustDiscard_ = false;
    bool afterKan_ = false;
};

}  // namespace

ReproductionKyokuData HandScript::ToRecord() const {
    ScriptRun run(*this);
    run.Run();

    // Kept in a local because the two iterators below must come from the same object.
    const auto values = RulesOf(*this).bySlot;
    ReproductionKyokuData record{.ba = ba,
                                 .kyoku = kyoku,
                                 .honba = honba,
                                 .kyotakuPoint = kyotakuPoint,
                                 .startUserBa = static_cast<int>(userFan),
                                 .extraLastBa = extraLastBa,
                                 .playerPoint = points,
                                 .settingValues = {values.begin(), values.end()},
                                 .recordReproductionList = run.actions};
    for (const IHai hai : run.wall) record.startYamaHaiOriginalIDList.push_back(hai.OriginalID());
    return record;
}

}  // namespace game
