/*
 * Fills one winner's card from the score in bestTensuInfo: the header, the yaku, dora and stick
 * rows, the value and two detail tabs. SetInfo does this in one pass and adds rows without
 * clearing any, so a second call would double them. Switching the card on or off also tells the
 * banners whether a result is shown.
 */
#include "table/dialogs/result/ResultDialog.h"

#include "platform/Log.h"
#include "round/Text.h"
#include "round/result/Payments.h"
#include "round/table/MahjongManager.h"
#include "services/advert/Banners.h"
#include "store/media/SpriteManager.h"

namespace table {
namespace {

/// By `MankanType`.
constexpr std::array mankanSprite{"",          "mangan",       "haneman", "baiman",
                                  "sanbaiman", "kazoeyakuman", "yakuman", "daburuyakuman"};

QString HanText(int han) {
    if (han == rules::HanType::YakumanHan) return "役満";
    if (han == rules::HanType::DoubleYakumanHan) return "ダブル役満";
    return QString::number(han) + "翻";
}

}  // namespace

ResultDialog::ResultDialog() {
    chengeInfoText->OnClick([this] { ChengeInfo(true); });
}

// HandEndFlow switches the old card off before the new one on, so after a turn from one result to
// another the banners are left with true.
void ResultDialog::OnEnable() {
    services::Banners::Instance().SetResultShown(true);
}

void ResultDialog::OnDisable() {
    services::Banners::Instance().SetResultShown(false);
}

bool ResultDialog::SetInfo(const game::PlayerBase& winPlayer, int tsumibouPoint, int kyotakuPoint) {
    // Checked before anything is filled; on false HandEndFlow drops the dialog.
    if (!winPlayer.bestTensuInfo) {
        platform::Log("winPlayer.bestTensuInfoがnull！！！！！！！！！！！！！！！！！！");
        return false;
    }
    SetHeader(winPlayer);
    AddHanRows(*winPlayer.bestTensuInfo);
    AddStickRows(tsumibouPoint, kyotakuPoint);
    SetValue(*winPlayer.bestTensuInfo);
    resultMentsuDialog->SetInfo(winPlayer);
    resultFuInfoDialog->SetInfo(winPlayer);
    ChengeInfo(false);
    return true;
}

void ResultDialog::SetHeader(const game::PlayerBase& winPlayer) {
    const game::GameState& state = game::MahjongManager::State();
    topText->SetText(game::KyokuText(state.Ba, state.Kyoku));
    winPlayerFanText->SetText(winPlayer.FanName() + "家");
    winPlayerName->SetText(winPlayer.PlayerName());
    agariTypeText->SetText(winPlayer.agariType == rules::AgariType::Ron ? "ロン" : "ツモ");
    winPlayerTotalPointText->SetText(QString::number(winPlayer.Point()));
    tenboInfo->SetInfo(state.KyotakuPoint / game::kReachStick, state.Honba);
}

// Dora lines are summed into a single row after the yaku: lines of 2 and 1 give "ドラ3" with "3翻",
// while a sum of 1 leaves the number out of the name.
void ResultDialog::AddHanRows(const rules::TensuInfo& score) {
    int dora = 0;
    for (const rules::HanType& line : score.hanTypeList) {
        if (line.doraType == rules::HanType::DoraType::None) {
            CreateNode(QString::fromStdString(line.name), HanText(line.point));
        } else {
            dora += line.point;
        }
    }
    if (dora > 0) CreateNode(dora == 1 ? "ドラ" : "ドラ" + QString::number(dora), HanText(dora));
}

void ResultDialog::AddStickRows(int tsumibouPoint, int kyotakuPoint) {
    const auto addRow = [this](const char* name, int point, int pointPerStick) {
        if (point <= 0) return;
        // Points are divided back into sticks, so twice kReachStick reads "2本".
        CreateNode(name + QString::number(point / pointPerStick) + "本", QString("+%1点").arg(point))->SetBonus(true);
    };
    // An empty row sets the sticks apart from the yaku, and is added only when a stick row
    // follows.
    if (kyotakuPoint > 0 || tsumibouPoint > 0) CreateNode({}, {});
    addRow("リー棒 ", kyotakuPoint, game::kReachStick);
    addRow("積み棒 ", tsumibouPoint, game::kHonbaPoint);
}

void ResultDialog::SetValue(const rules::TensuInfo& score) {
    // A negative point marks a yakuman line; one is enough to leave both fu and han blank.
    const bool yakuman = std::ranges::any_of(score.hanTypeList, [](auto& line) { return line.point < 0; });
    winPlayerFuText->SetText(yakuman ? QString() : QString::number(score.fuPoint) + "符");
    winPlayerHanText->SetText(yakuman ? QString() : HanText(score.hanPoint));
    winPlayerPointText->SetText(QString::number(score.point) + "点");
    yakumanImage->SetSprite(store::SpriteManager::GetText(mankanSprite[static_cast<int>(score.mankanType)]));
    yakumanImage->SetActive(score.mankanType != rules::MankanType::None);
}

ResultNode* ResultDialog::CreateNode(const QString& name, const QString& points) {
    ResultNode* node = content->Add();
    node->SetUp(name, points);
    return node;
}

// Index 0 shows the meld tab, and its caption "符詳細" names the other one. Taking the index from 1
// swaps 0 and 1. Without a change the call only brings caption and tabs into line, which SetInfo
// needs because both tabs start hidden.
void ResultDialog::ChengeInfo(bool change) {
    if (change) chengeIndex = 1 - chengeIndex;
    chengeInfoText->SetText(chengeInfoStrings[chengeIndex]);
    resultMentsuDialog->SetActive(chengeIndex == 0);
    resultFuInfoDialog->SetActive(chengeIndex == 1);
}

}  // namespace table
