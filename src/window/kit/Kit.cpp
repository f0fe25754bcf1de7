/*
 * Turns a short text of digits, suit letters and marks into a row of placed tiles for QML, and
 * passes tap sounds and text styling on to other modules. Each query that takes a notation lays it
 * out afresh and keeps nothing, so positions, span and first sprite agree for the same text.
 */
#include "window/kit/Kit.h"

#include <vector>

#include "scene/helpers/Markup.h"
#include "store/media/SoundManager.h"
#include "store/media/SpriteManager.h"

namespace window {
namespace {

// The long side of a tile over its short one, as in 0.2 / 0.15.
constexpr double kSidewaysWidth = 4.0 / 3;
constexpr double kSeam = 0.02;
constexpr double kGap = 0.3;

struct PlacedTile {
    QString sprite;
    double x = 0;
    bool sideways = false;
    bool marked = false;

    double Right() const { return x + (sideways ? kSidewaysWidth : 1); }
};

/// The tile whose digit starts `rest`; its suit is the next letter.
QString FaceOf(QStringView rest) {
    constexpr int kHonours = 3;
    constexpr int kWinds = 4;
    // Digits share the letter that follows them: in "12m" both find the m. Without a letter the
    // tile keeps its place but has no sprite.
    const auto letter = std::ranges::find_if(rest, [](QChar c) { return c.isLetter(); });
    if (letter == rest.end()) return {};

    const auto& sprites = store::SpriteManager::HaiFront();
    const int suit = static_cast<int>(QStringView(u"mpsz").indexOf(*letter));
    const int number = rest.front().digitValue();
    // Honours above 4 belong to the next suit, counted from 1: 5z asks for suit 4, number 1.
    if (suit == kHonours && number > kWinds) return sprites.Face(kHonours + 1, number - kWinds);
    return sprites.Face(suit, number, number == 0);
}

std::vector<PlacedTile> LayOut(QStringView notation) {
    std::vector<PlacedTile> row;
    // Gathers gaps and marks until a digit or # places the tile, so they must stand before it.
    PlacedTile next;
    for (qsizetype i = 0; i < notation.size(); ++i) {
        const QChar c = notation[i];
        if (c == ' ') next.x += kGap;
        if (c == '-') next.sideways = true;
        if (c == '*') next.marked = true;
        if (c != '#' && !c.isDigit()) continue;

        next.sprite = c == '#' ? store::SpriteManager::HaiFront().Back : FaceOf(notation.sliced(i));
        row.push_back(next);
        // Clears the marks for the next tile. Its x comes from the old value, which is still whole
        // here.
        next = {.sprite = {}, .x = next.Right() + kSeam};
    }
    return row;
}

}  // namespace

void Kit::PlayTap() const {
    store::SoundManager::PlaySe(store::Sound::Name::button);
}

QString Kit::Styled(const QString& markup) const {
    return scene::ToStyledText(markup);
}

QVariantList Kit::Tiles(const QString& notation) const {
    QVariantList tiles;
    for (const PlacedTile& tile : LayOut(notation)) {
        tiles.append(
            QVariantMap{{"sprite", tile.sprite}, {"x", tile.x}, {"sideways", tile.sideways}, {"marked", tile.marked}});
    }
    return tiles;
}

double Kit::TileSpan(const QString& notation) const {
    // The last tile's right edge, with no seam after it: "12m" spans 1.02 + 1 = 2.02.
    const auto row = LayOut(notation);
    return row.empty() ? 0 : row.back().Right();
}

QString Kit::TileSprite(const QString& notation) const {
    const auto row = LayOut(notation);
    return row.empty() ? QString() : row.front().sprite;
}

QString Kit::TileBack() const {
    return store::SpriteManager::HaiFront().Back;
}

}  // namespace window
