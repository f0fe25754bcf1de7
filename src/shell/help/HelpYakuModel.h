#pragma once

#include <QString>
#include <vector>

#include "rules/tile/Hai.h"

namespace shell {

/// One tile of an example hand, or a gap between its groups.
struct HelpHaiModel {
    /// Reads "id,naki,reverse". The last entry of an example may be its id alone, which takes the flags' defaults; any
    /// other entry short of its fields, or with an id that is no number, is logged and gives what it has.
    explicit HelpHaiModel(const QString& text, bool last = false);

    static int IdOf(rules::IHai hai);
    bool IsGap() const { return id < 0; }
    /// No tile for a gap or a number past the last.
    rules::IHai GetIHai() const;

    /// `HaiName` × 4 + copy, which is not an `OriginalID`. The last copy of each five is the red one.
    int id = 0;
    bool naki = false;
    bool reverse = false;
};

/// One entry of the yaku list.
struct HelpYakuModel {
    /// Reads "kanji^kana^han when closed^han when open^explanation^tiles", the tiles joined by '_'.
    explicit HelpYakuModel(const QString& text);

    QString kanjiName;
    QString katakanaName;
    QString menzenInfo;
    /// "-" when the yaku needs a closed hand.
    QString furoInfo;
    QString des;
    std::vector<HelpHaiModel> helpHaiModelList;
};

}  // namespace shell
