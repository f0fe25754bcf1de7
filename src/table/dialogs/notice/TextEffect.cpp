/*
 * Plays an announcement as a routine: it covers the table, marks the tile won on after a "ron",
 * sets the word and the seat, then starts the animation, whose end uncovers the table and calls
 * finish. Naki is the short way in for calls, with the word taken from the meld's type.
 */
#include "table/dialogs/notice/TextEffect.h"

#include "store/media/SpriteManager.h"

namespace table {
namespace {

constexpr double kCallSeconds = 0.75;
constexpr double kDecisiveSeconds = 1.3;

QString CallWord(const rules::IMentsu& mentsu) {
    switch (mentsu.Type()) {
        case rules::MentsuType::Shuntsu: return "chi";
        case rules::MentsuType::Kotsu: return "pon";
        case rules::MentsuType::Kantsu: return "kan";
        default: return {};
    }
}

}  // namespace

void TextEffect::Execute(const QString& name, const game::PlayerBase& player, game::Action finish,
                         std::optional<rules::IHai> hai) {
    StartRoutine(Effect(name, player, std::move(finish), hai));
}

void TextEffect::Naki(const rules::IMentsu& mentsu, const game::PlayerBase& player, game::Action finish) {
    Execute(CallWord(mentsu), player, std::move(finish));
}

// The routine holds its own copies of name, finish and hai, but player is a reference that is read
// again after a frame's wait, so the seat must outlive that.
scene::Routine TextEffect::Effect(QString name, const game::PlayerBase& player, game::Action finish,
                                  std::optional<rules::IHai> hai) {
    filter->SetActive(true);
    if (tiles::HaiBase* won = hai && name == "ron" ? FindDiscard(*hai, player) : nullptr) {
        won->AttentionStart();
        co_await scene::NextFrame();
    }
    word->SetSprite(store::SpriteManager::GetText(name));
    fanImage->SetSprite(store::SpriteManager::GetText(FanSpriteStrings[static_cast<int>(player.Fan())]));
    SetSeat(player.Index());
    SetDecisive(!QStringList{"chi", "pon", "kan", "reach"}.contains(name));
    co_await scene::NextFrame();

    // So "pon" runs for 0.75 seconds and "ron" for 1.3.
    animationEffect->duration = Decisive() ? kDecisiveSeconds : kCallSeconds;
    animationEffect->EffectStart([this, finish] {
        // Uncovers before finish, which may start the next announcement and cover the table again.
        filter->SetActive(false);
        if (finish) finish();
    });
}

tiles::HaiBase* TextEffect::FindDiscard(rules::IHai hai, const game::PlayerBase& winner) const {
    for (const game::PlayerBase* other : mahjongManager.AllPlayer()) {
        if (other == &winner) continue;
        if (tiles::HaiBase* view = other->seatTiles->GetTargetHaiBase(hai)) return view;
    }
    return nullptr;
}

}  // namespace table
