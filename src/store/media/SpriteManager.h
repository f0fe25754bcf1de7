#pragma once

#include <QString>
#include <array>
#include <span>

namespace store {

/// The game's pictures by name. A sprite is a URL that `scene::Image` holds and the window loads; empty is none.
class SpriteManager {
public:
    /// Each list is indexed by the tile's number less one; `Aka` by its suit.
    struct HaiSprite {
        QString Back;
        std::array<QString, 9> Manzu;
        std::array<QString, 9> Pinzu;
        std::array<QString, 9> Souzu;
        std::array<QString, 4> FanPai;
        std::array<QString, 3> Sangen;
        std::array<QString, 3> Aka;

        /// The face of a tile, with the suits numbered as `rules::HaiType` numbers them; none for no such tile.
        QString Face(int haiType, int number, bool aka = false) const;
    };

    /// A word that the window letters with the brush in one of its tones.
    struct TextSprite {
        const char* name;
        const char* tone;
        const char* word;
    };

    /// The tiles of the user's hand, and those lying face up elsewhere. A sprite is only the ink: the view draws the
    /// body, standing or lying, so the two sets can share their pictures.
    static const HaiSprite& Hai();
    static const HaiSprite& HaiFront();

    static std::span<const TextSprite> Text();
    /// The text sprite of that name in any letter case, or none.
    static QString GetText(const QString& name);
};

}  // namespace store
