/*
 * Turns the words of a step into lists of things to frame. FindOne tries the words for the user's
 * own tiles first, then the pattern with a seat digit, and passes what is left on as an item name.
 * The user's tiles become objects, while those of a numbered seat become points in world space. No
 * result is kept, so the caller must ask again to follow a changing table.
 */
#include "shell/tutorial/TutorialMarks.h"

#include <QRegularExpression>

#include "round/table/MahjongManager.h"
#include "rules/tile/HaiText.h"

namespace shell::TutorialMarks {
namespace {

using tiles::HaiBase;
using Views = std::vector<HaiBase*>;

QVariant Thing(QObject* object) {
    return QVariant::fromValue(object);
}

QVariantList Flat(const Views& views) {
    QVariantList mark;
    for (HaiBase* view : views) mark << Thing(view);
    return mark;
}

QVariantList Corners(const Views& views) {
    QVariantList mark;
    for (const HaiBase* view : views) {
        const QMatrix4x4 space = view->LocalToWorld();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number pick the side on x, y and z: corner 5 is (0.5, -0.5,
            // 0.5), scaled to the tile before it is mapped.
            const QVector3D side(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
            mark << space.map(side * view->Scale());
        }
    }
    return mark;
}

Views Held(const table::Player& user, const QString& text) {
    Views rest = user.TeHai().row->All();
    Views found;
    for (const rules::IHai hai : rules::Hand(text.toStdString())) {
        const auto view = std::ranges::find(rest, hai.Id(), &HaiBase::Id);
        // One missing tile empties the whole mark. Found tiles leave `rest`, so a tile named twice
        // needs two copies in the hand.
        if (view == rest.end()) return {};
        found.push_back(*view);
        rest.erase(view);
    }
    return found;
}

Views Discarded(const game::PlayerBase& seat, const QString& text) {
    const std::vector<tiles::Hai3D*> pond = seat.Kawa().GetHai3D();
    for (HaiBase* view : pond | std::views::reverse) {
        // Going backwards, an empty text takes the first tile met.
        if (text.isEmpty() || rules::ToString(view->Hai()) == text.toStdString()) return {view};
    }
    return {};
}

Views NewestMeld(const table::Player& user) {
    const auto& melds = user.NakiHai().GetFuroList();
    return melds.empty() ? Views() : melds.back()->HaiList();
}

QVariantList FindOne(const QString& word, const game::MahjongManager& table, const table::Player& user) {
    if (word == "hand") return Flat(user.TeHai().row->All());
    if (word == "drawn") return user.Drawn() ? Flat({&user.GetTsumoHai()}) : QVariantList();
    // Taking the first character needs a word that is not empty, which the split in Find ensures.
    if (word.front().isDigit()) return Flat(Held(user, word));
    if (word == "melds") return Flat(user.NakiHai().HaiList());
    if (word == "meld0" || word == "called") {
        Views meld = NewestMeld(user);
        if (word == "called") std::erase_if(meld, std::not_fn(&HaiBase::Sideways));
        return Flat(meld);
    }

    // "pond2:5p" captures "pond", "2" and "5p"; "last2" leaves the third part empty. "meld0" never
    // gets this far, as it is answered above.
    static const QRegularExpression kOfSeat(R"(^(last|pond|meld|hand)([0-3])(?::(\w+))?$)");
    const QRegularExpressionMatch match = kOfSeat.match(word);
    if (!match.hasMatch()) return {word};
    const game::PlayerBase& seat = *table.AllPlayer()[match.captured(2).toInt()];
    if (match.captured(1) == "hand") return Corners(seat.TeHai().row->All());
    return Corners(match.captured(1) == "meld" ? seat.NakiHai().HaiList() : Discarded(seat, match.captured(3)));
}

}  // namespace

QVariantList Find(const QString& words, const game::MahjongManager& table, const table::Player& user) {
    QVariantList marks;
    // Wrapping each list in a QVariant keeps it as one mark instead of joining its things to the
    // others. An empty mark keeps its place too.
    for (const QString& word : words.split(' ', Qt::SkipEmptyParts)) marks << QVariant(FindOne(word, table, user));
    return marks;
}

QVariantList Targets(const table::Player& user) {
    QVariantList marks;
    const auto mark = [&](QObject* object) {
        // A null object adds no mark, so without a recorded discard or button the result is empty.
        if (object) marks << QVariant(QVariantList{Thing(object)});
    };
    if (tiles::Hai2D* discard = user.RecordedDiscardView()) {
        mark(discard);
        mark(user.playerTehaiScroller->NodeOf(*discard));
    } else {
        mark(user.RecordedButton());
    }
    return marks;
}

}  // namespace shell::TutorialMarks
