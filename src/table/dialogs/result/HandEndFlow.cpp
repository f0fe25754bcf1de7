/*
 * Steps through the cards at the end of a hand by page number: with two winners, 0 and 1 are their
 * results, 2 the point change and 3 the standings. Show puts one card up and sets the buttons to
 * suit; Peek hides it without touching page_, so that Next can bring it back. When no card
 * follows, Next hands over to the tutorial, the replay's exit or the next hand.
 */
#include "table/dialogs/result/HandEndFlow.h"

namespace table {
namespace {

constexpr int kMaxWinners = 3;

bool InTutorial() {
    return game::MahjongManager::State().TutorialMode;
}

}  // namespace

HandEndFlow::HandEndFlow(game::MahjongManager& table)
    : seisanDialog(AddNamed<SeisanDialog>("seisanDialog", false, table)), table_(table) {
    nextButton->OnClick([this] { Next(); });
    backButton->OnClick([this] { Show(page_ - 1); });
    peekButton->OnClick([this] { Peek(); });
    leaveButton->OnClick([this] { LeaveReplay(); });
    table.resultDialogActiveButton->OnClick([this] { Show(0); });
    // The page is worked out at the click, since the number of winners moves it.
    table.shukyokuDialogOpenButton->OnClick([this] { Show(StandingsPage()); });
}

void HandEndFlow::SetUpPointChange(const game::Seats& seats, const game::SeatPoints& fromPoint,
                                   const game::SeatPoints& pointChenge) {
    pointChengeDialog->SetUp(seats, fromPoint, pointChenge);
    if (!table_.ryukyokuDialog->IsActive()) return;
    // With no winners, page 0 is the point change itself, so the table is shown first and the next
    // button then opens that card. Peek's caption speaks of going back to a result, so it is
    // replaced below.
    Peek();
    nextButton->SetText("次へ");
}

void HandEndFlow::AddWinResult(const game::PlayerBase& winPlayer, int tsumibouPoint, int kyotakuPoint) {
    auto dialog = std::make_unique<ResultDialog>();
    dialog->SetActive(false);
    // A full list or a seat without a score drops the dialog here.
    if (resultDialog->Count() < kMaxWinners && dialog->SetInfo(winPlayer, tsumibouPoint, kyotakuPoint)) {
        resultDialog->Adopt(std::move(dialog));
    }
    // Starting again at 0 also brings the count up to date: a second winner turns an empty page
    // text into "1 / 2".
    Show(0);
}

void HandEndFlow::Show(int page) {
    HideCards();
    page_ = page;
    tableView->SetActive(false);
    if (page < PointChengePage()) {
        const int winners = resultDialog->Count();
        pageText->SetText(winners > 1 ? QString("%1 / %2").arg(page + 1).arg(winners) : QString());
        resultDialog->At(page)->SetActive(true);
        SetWinResult(resultDialog->At(page));
    } else if (page == PointChengePage()) {
        pointChengeDialog->Open();
    } else {
        seisanDialog->Open();
    }
    // The standings of a live game have their own ways on.
    nextButton->SetActive(page != StandingsPage() || game::MahjongManager::IsReplay());
    // NextCaption reads page_, so page_ must be set by now.
    nextButton->SetText(NextCaption());
    backButton->SetActive(page > 0);
    peekButton->SetActive(true);
}

void HandEndFlow::Peek() {
    HideCards();
    tableView->SetActive(true);
    nextButton->SetActive(true);
    nextButton->SetText("結果に戻る");
    backButton->SetActive(false);
    peekButton->SetActive(false);
}

void HandEndFlow::HideCards() {
    SetWinResult(nullptr);
    for (ResultDialog* dialog : resultDialog->All()) dialog->SetActive(false);
    pointChengeDialog->SetActive(false);
    seisanDialog->SetActive(false);
}

bool HandEndFlow::StandingsFollow() const {
    return page_ == PointChengePage() && table_.shukyokuDialogOpenButton->IsActive() && !InTutorial();
}

QString HandEndFlow::NextCaption() const {
    if (page_ < PointChengePage() || InTutorial()) return "次へ";
    if (StandingsFollow()) return "最終結果へ";
    return game::MahjongManager::IsReplay() ? "再生を終える" : "次の局へ";
}

void HandEndFlow::Next() {
    // The table view is asked about first, because page_ still names the card that was put aside.
    if (tableView->IsActive()) {
        Show(page_);
    } else if (page_ < PointChengePage()) {
        Show(page_ + 1);
    } else if (StandingsFollow()) {
        table_.shukyokuDialogOpenButton->Click();
    } else if (InTutorial() && tutorialEnd) {
        tutorialEnd();
    } else if (game::MahjongManager::IsReplay()) {
        LeaveReplay();
    } else {
        table_.nextKyokuButtons->Click();
    }
}

void HandEndFlow::LeaveReplay() {
    const auto& source = game::ReproductionManager::Data().paifuPicUpDto;
    if (!source) {
        table_.Title();
    } else if (source->fromHelp) {
        table_.CommentaryTv();
    } else {
        table_.Tv();
    }
}

}  // namespace table
