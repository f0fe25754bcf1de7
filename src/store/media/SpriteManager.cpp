/*
 * Maps tiles and words to the addresses of their pictures. Tile faces are built once, on first
 * use, and picked by suit, number and red flag; words come from a fixed table that pairs each name
 * with a tone and a lettering. A lookup that finds nothing gives an empty string, which stands for
 * no picture.
 */
#include "store/media/SpriteManager.h"

namespace store {
namespace {

// Each row holds the lookup name, the tone and the word to draw. The search ignores letter case
// and takes the first match, so names must differ in more than case.
constexpr SpriteManager::TextSprite kText[] = {
    {"chi", "green", "チー"},
    {"pon", "blue", "ポン"},
    {"kan", "silver", "カン"},
    {"reach", "gold", "リーチ"},
    {"ron", "red", "ロン"},
    {"tsumo", "red", "ツモ"},

    {"east", "silver", "東家"},
    {"south", "silver", "南家"},
    {"shacha", "silver", "西家"},
    {"north", "silver", "北家"},
    {"scoreboard_east", "red", "東"},
    {"scoreboard_south", "silver", "南"},
    {"scoreboard_west", "silver", "西"},
    {"scoreboard_north", "silver", "北"},

    {"ryukyoku", "silver", "流局"},
    {"tx_su-hu-renda", "silver", "四風連打"},
    {"tx_kyuusyukyuuhai", "silver", "九種九牌"},
    {"tx_yoninri-ti", "silver", "四人立直"},
    {"tx_santyaho-", "silver", "三家和"},
    {"tx_su-kaikan", "silver", "四開槓"},
    {"tenpai", "gold", "テンパイ"},
    {"noten", "blue", "ノーテン"},
    {"tx_nagasimangan", "gold", "流し満貫"},

    {"mangan", "gold", "満貫"},
    {"haneman", "gold", "跳満"},
    {"baiman", "gold", "倍満"},
    {"sanbaiman", "gold", "三倍満"},
    {"kazoeyakuman", "red", "数え役満"},
    {"yakuman", "red", "役満"},
    {"daburuyakuman", "red", "ダブル役満"},
};

template <std::size_t N>
std::array<QString, N> Faces(const char* folder) {
    std::array<QString, N> faces;
    // Files are numbered from 1 and the array from 0, so `Faces<3>` yields files 1 to 3 at indexes
    // 0 to 2.
    for (std::size_t i = 0; i < N; ++i) faces[i] = QString("qrc:/assets/tiles/%1/%2.svg").arg(folder).arg(i + 1);
    return faces;
}

}  // namespace

QString SpriteManager::HaiSprite::Face(int haiType, int number, bool aka) const {
    // The order is the numbering of `haiType`, 0 for `Manzu` to 4 for `Sangen`, and the first
    // three must also match the order of `Aka`.
    const std::span<const QString> suits[] = {Manzu, Pinzu, Souzu, FanPai, Sangen};
    if (haiType < 0 || haiType >= std::ssize(suits)) return {};
    // A red tile ignores `number`, as each of the first three suits has a single red face. For
    // types 3 and 4 the flag has no effect and the ordinary face is used.
    if (aka && haiType < std::ssize(Aka)) return Aka[haiType];
    // The upper limit depends on the suit: type 3 accepts 1 to 4, so 5 gives an empty string,
    // while type 1 with 5 gives the fifth `Pinzu` face.
    return number >= 1 && number <= std::ssize(suits[haiType]) ? suits[haiType][number - 1] : QString();
}

const SpriteManager::HaiSprite& SpriteManager::Hai() {
    // The designated initializers must follow the order in which the struct declares its members.
    static const HaiSprite sprites{.Back = "qrc:/assets/tiles/Back.svg",
                                   .Manzu = Faces<9>("Manzu"),
                                   .Pinzu = Faces<9>("Pinzu"),
                                   .Souzu = Faces<9>("Souzu"),
                                   .FanPai = Faces<4>("FanPai"),
                                   .Sangen = Faces<3>("Sangen"),
                                   .Aka = Faces<3>("Aka")};
    return sprites;
}

const SpriteManager::HaiSprite& SpriteManager::HaiFront() {
    return Hai();
}

std::span<const SpriteManager::TextSprite> SpriteManager::Text() {
    return kText;
}

QString SpriteManager::GetText(const QString& name) {
    for (const TextSprite& sprite : kText) {
        // Both placeholders are filled in one call, so text from the tone is never searched for a
        // placeholder. "RON" finds the row "ron" and gives the red ロン.
        if (name.compare(QLatin1String(sprite.name), Qt::CaseInsensitive) == 0)
            return QString("image://word/%1/%2").arg(sprite.tone, sprite.word);
    }
    return {};
}

}  // namespace store
