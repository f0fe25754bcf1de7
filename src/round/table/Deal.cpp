// The first two steps of a hand: the seat draw, then the wall and the deal.

#include <algorithm>

#include "platform/Log.h"
#include "platform/Platform.h"
#include "round/Text.h"
#include "round/table/MahjongManager.h"
#include "store/debug/MahjongDebugManager.h"
#include "store/media/SoundManager.h"
#include "store/media/SpriteManager.h"

namespace game {
namespace {

using rules::HaiList;
using rules::IHai;

// For a wall of 136 tiles this makes 544 swaps.
constexpr int kShufflePasses = 4;
constexpr std::array kFanWords = {"east", "south", "shacha", "north"};

// Wraps round the table: 5 steps give 1, south. The count must not be negative, since the
// remainder would be too.
rules::Fan FanAt(int steps) {
    return static_cast<rules::Fan>(steps % rules::kSeatCount);
}

void Shuffle(HaiList& wall) {
    const int count = static_cast<int>(wall.size());
    // Only real swaps count, so a pick of the same tile twice is drawn again. The wall needs at
    // least two different places, or the loop would not end.
    for (int swaps = 0; swaps < kShufflePasses * count;) {
        const int a = platform::Rng().Range(0, count);
        const int b = platform::Rng().Range(0, count);
        if (a == b) continue;
        std::swap(wall[a], wall[b]);
        ++swaps;
    }
}

}  // namespace

// The seat and the wall are each drawn once, by whoever needs them first: their step, or a suspension before it.
int MahjongManager::DrawUserFan() {
    // A negative `startUserBa` means that the seat is not drawn yet; in a daily game the user sits
    // east.
    GameState& state = State();
    if (state.DailyGameMode) state.startUserBa = 0;
    if (state.startUserBa < 0) state.startUserBa = platform::Rng().Range(0, PlayerCount);
    return state.startUserBa;
}

void MahjongManager::BashoGime() {
    const GameState& state = State();
    // Read before `DrawUserFan`, which fills `startUserBa`; afterwards the seats would look drawn
    // already and the dice would stay silent.
    const bool seatsDrawn = state.startUserBa < 0 && !state.DailyGameMode;
    const int userFan = DrawUserFan();
    for (PlayerBase* seat : seats_) {
        // With the user at 1 (south), seat 2 sits at 3 (north). In the third hand its first wind
        // is 3 + 3 - 1 = 5, which wraps to 1 (south).
        seat->SetFan(FanAt(userFan + seat->Index()));
        // A seat's wind has gone back one step with each hand of the round.
        seat->chicha = FanAt(userFan + seat->Index() + state.Kyoku - 1);
    }

    startAnimationEffectText->SetText(KyokuText(state.Ba, state.Kyoku) +
                                      (state.Honba ? ' ' + HonbaText(state.Honba) : ""));
    startAnimationEffectImage->SetSprite(store::SpriteManager::GetText(kFanWords.at(userFan)));
    // The tutorial skips the opening effect, whose callback would otherwise move on to the deal.
    if (state.TutorialMode) {
        _update = &MahjongManager::HaiPai;
        return;
    }
    if (seatsDrawn) PlayHandSound(store::Sound::Name::dice2);
    PlayHandSound(store::Sound::Name::start);
    startAnimationEffect->EffectStart([this] {
        if (State().RestartHalfwayMode) RestartHalfwaySetUp(true);
        _update = &MahjongManager::HaiPai;
    });
}

void MahjongManager::SetYama() {
    // A suspension before the deal may have built and recorded the wall already; a second shuffle
    // would part the table from its record.
    if (!_yama.empty()) return;
    const GameState& state = State();
    // A replay's wall comes first, then a staged hand's. With neither, the tiles are laid out in
    // id order and shuffled below.
    const ReproductionKyokuData* source = ReproductionManager::IsPlay() ? &ReproductionManager::Data()
                                          : state.stagedHand            ? &*state.stagedHand
                                                                        : nullptr;
    for (int i = 0; i < rules::kHaiCount; ++i) {
        _yama.push_back(IHai::FromOriginalID(source ? source->startYamaHaiOriginalIDList.at(i) : i, state.Akadora));
    }
    if (!source) Shuffle(_yama);
}

void MahjongManager::HaiPai() {
    SetYama();
    if (store::Debug().DebugMode) {
        for (int seat = 0; seat < PlayerCount; ++seat) ForceStartHand(seat);
    }
    // Done before any tile leaves the wall, because the record keeps all of it. A replay must not
    // get here, as it would overwrite the record it is reading.
    if (ReproductionManager::IsRecord()) RecordDeal();

    RevealDora();
    kyokuText->SetText(KyokuText(State().Ba, State().Kyoku));
    ShowSticks();
    for (PlayerBase* seat : seats_) {
        // Seats take whole blocks from the front in seat order, which is the layout
        // `ForceStartHand` counts on: with hands of 13, seat 2 gets tiles 26 to 38.
        seat->HaiPai(std::span(_yama).first(TeHaiCount));
        _yama.erase(_yama.begin(), _yama.begin() + TeHaiCount);
    }
    CountLiveTiles();
    SetCurrentPlayer(Dealer());
    platform::Log("The hand " + KyokuText(State().Ba, State().Kyoku) + " is dealt.");
    store::SoundManager::PlaySe(store::Sound::Name::set1);
    _update = &MahjongManager::Tsumo;
}

// The developer's tiles are moved to the seat's place in the wall, so that the record replays the forced deal.
void MahjongManager::ForceStartHand(int seat) {
    // The request is used up here, so it forces one deal only.
    if (!std::exchange(store::Debug().StartTeHaiDebugActive[seat], false)) return;
    auto place = _yama.begin() + seat * TeHaiCount;
    int missing = 0;
    for (const int id : store::Debug().StartTeHaiDebugID[seat]) {
        // The search starts at the next free place, so a tile already given to this seat or an
        // earlier one can't be taken again.
        const auto found = std::ranges::find(place, _yama.end(), id, &IHai::Id);
        if (found == _yama.end()) {
            ++missing;
        } else {
            // Moves the found tile to the place and shifts those between back by one: with D
            // wanted, A B C D becomes D A B C.
            std::rotate(place++, found, found + 1);
        }
    }
    if (missing) store::MahjongDebugManager::DebugLogPrint(QString("設定できない手牌があったよ %1個").arg(missing));
}

void MahjongManager::RecordDeal() {
    GameState& state = State();
    // The notes belong to the hand before, and their positions would point into the wrong record.
    state.notes = {};
    ReproductionManager::Data() = {
        .ba = state.Ba,
        .kyoku = state.Kyoku,
        .honba = state.Honba,
        .kyotakuPoint = state.KyotakuPoint,
        .startUserBa = DrawUserFan(),
        .extraLastBa = state.extraLastBa,
        .playerPoint = state.PlayerPoint,
        .settingValues = {state.SettingVaules.bySlot.begin(), state.SettingVaules.bySlot.end()}};
    ReproductionManager::RecordStartYamaHai(_yama);
}

void MahjongManager::CountLiveTiles() {
    // The dead wall is never drawn as a turn: of 136 tiles, 52 are dealt and 14 kept back, which
    // leaves 70.
    State().Turn = static_cast<int>(_yama.size()) - WanPai;
    turn->SetText(QString::number(State().Turn));
}

HaiList MahjongManager::GetYamaHai() const {
    // Leaves out the dead wall at the end; a wall that is not empty must hold at least `WanPai`
    // tiles.
    return _yama.empty() ? HaiList() : HaiList(_yama.begin(), _yama.end() - WanPai);
}

}  // namespace game
