/*
 * Shows short messages as toasts, gives them places and takes them away when their time is up.
 * SetUp starts a node and moves it to the end of nodeList, so the list runs from oldest to newest,
 * and Arrange turns that order and room_ into slots. A node counts down in Update while it has a
 * slot, then Remove calls back into NodeLeaveCallBack, which arranges the rest. From the view's
 * side, SetRooms lays out the slots through SlotsIn and sets room_ to their number.
 */
#include "table/dialogs/notice/NoticeDialog.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <ranges>

#include "round/table/MahjongManager.h"
#include "scene/Runtime.h"

namespace table {
namespace {

// Far more than a screen holds, so that no measure can ask for more.
constexpr double kMostLines = 100;
constexpr double kMostRows = 100;

}  // namespace

void NoticeDialogNode::SetUp(const QString& message, double leaveTime, std::function<void()> callBack) {
    text->SetText(message);
    leaveTime_ = leaveTime;
    callBack_ = std::move(callBack);
    SetActive(true);
}

// Switching off comes first, because the callback looks at which nodes are still active. The
// callback is taken out before it is called, so a second Remove calls nothing.
void NoticeDialogNode::Remove() {
    SetActive(false);
    if (const auto callBack = std::exchange(callBack_, {})) callBack();
}

void NoticeDialogNode::Update() {
    // A waiting node has slot -1 and keeps what is left of its time.
    if (Slot() < 0) return;
    leaveTime_ -= scene::Time().realDelta;
    if (leaveTime_ <= 0) Remove();
}

NoticeDialog* NoticeDialog::Instance() {
    return platform::Lasting<QPointer<NoticeDialog>>();
}

QString NoticeDialog::Longest() {
    return QString(game::PlayerBase::kChiKuikaeRefusal).remove('\n');
}

std::vector<NoticeSlot> NoticeDialog::SlotsIn(const std::vector<NoticeRoom>& rooms, NoticeLetters letters, double gap) {
    std::vector<NoticeSlot> slots;
    for (const auto& [room, standing] : rooms) {
        std::vector<NoticeSlot> best;
        for (const int columns : {1, 2}) {
            const double width = (room.width() - (columns - 1) * gap) / columns;
            // With a letter of 12 and a span of 240, a single line needs 31 + 240 + 12 + 9 = 292.
            // A room 200 wide falls short, so the words get 200 - 18 - 12 = 170 a line and take 2
            // lines, 38 high.
            const bool wide = columns == 1 && kSignInset + letters.span + letters.letter + kInset <= width;
            const double across = width - 2 * kInset - letters.letter;
            if (!(across > 0)) continue;
            const int lines =
                wide ? 1 : static_cast<int>(std::clamp(std::ceil(letters.span / across), 1.0, kMostLines));
            const double height = lines * kLineHeight + 2 * kPadding;
            const double fit = std::floor((room.height() + kSpacing) / (height + kSpacing));
            if (!(fit >= 1)) continue;
            const int rows = static_cast<int>(std::min(fit, kMostRows));
            if (rows * columns <= std::ssize(best)) continue;
            // There is one gap fewer than rows, so one is given back: 3 rows of 38 in a room from
            // 0 to 130 start at 130 - 123 + 3 = 10 and end at 130.
            const double top = standing ? room.bottom() - rows * (height + kSpacing) + kSpacing : room.y();
            best.clear();
            for (int i = 0; i < rows * columns; ++i) {
                const QPointF corner(room.x() + i % columns * (width + gap), top + i / columns * (height + kSpacing));
                best.push_back({QRectF(corner, QSizeF(width, height)), lines, wide});
            }
        }
        slots.insert(slots.end(), best.begin(), best.end());
    }
    return slots;
}

void NoticeDialog::SetRooms(const QVariantList& rooms, double letter, double span, double gap) {
    std::vector<NoticeRoom> read;
    for (const QVariant& room : rooms) {
        const QVariantMap fields = room.toMap();
        read.push_back({QRectF(fields["x"].toDouble(), fields["y"].toDouble(), fields["width"].toDouble(),
                               fields["height"].toDouble()),
                        fields["standing"].toBool()});
    }
    QVariantList slots;
    for (const auto& [area, lines, wide] : SlotsIn(read, {letter, span}, gap)) {
        slots.push_back(QVariantMap{{"x", area.x()},
                                    {"y", area.y()},
                                    {"width", area.width()},
                                    {"height", area.height()},
                                    {"lines", lines},
                                    {"wide", wide}});
    }
    // Places go first, so that a slot handed out by Arrange already has its entry.
    SetPlaces(slots);
    SetRoom(static_cast<int>(slots.size()));
}

void NoticeDialog::Awake() {
    platform::Lasting<QPointer<NoticeDialog>>() = this;
    NodeLeaveCallBack();
}

void NoticeDialog::SetUp(const QString& text) {
    game::GameState& state = game::MahjongManager::State();
    if (state.TutorialMode) return;
    state.DebugSendString += text + '\n';

    const std::vector<NoticeDialogNode*> nodes = nodeList->All();
    // Looked up before any removal, so the node switched off below is not the one reused: with
    // four on and none spare, a fifth is made.
    const auto spare = std::ranges::find(nodes, false, &NoticeDialogNode::IsActive);
    if (std::ranges::count(nodes, true, &NoticeDialogNode::IsActive) >= ActiveMax) {
        // The newest that is on: one that waited may outlast those after it.
        (*std::ranges::find(nodes | std::views::reverse, true, &NoticeDialogNode::IsActive))->Remove();
    }

    NoticeDialogNode* node = spare != nodes.end() ? *spare : nodeList->Add();
    node->SetUp(text, openingTime, [this] { NodeLeaveCallBack(); });
    // A reused node may stand anywhere in the list, and Arrange reads age from the order.
    node->SetSiblingIndex(nodeList->Count() - 1);
    SetActive(true);
    Arrange();
}

void NoticeDialog::NodeLeaveCallBack() {
    SetActive(std::ranges::any_of(nodeList->Children(), &scene::Object::IsActive));
    Arrange();
}

void NoticeDialog::SetRoom(int count) {
    room_ = std::max(count, 0);
    Arrange();
}

// With room for 2 and 3 on, slot starts at -1: the oldest waits and the next two get 0 and 1. With
// room to spare it starts at 0. Nodes that are off use up no slot.
void NoticeDialog::Arrange() {
    const std::vector<NoticeDialogNode*> nodes = nodeList->All();
    // Those that wait count up to the first slot.
    int slot = std::min(room_ - static_cast<int>(std::ranges::count(nodes, true, &NoticeDialogNode::IsActive)), 0);
    for (NoticeDialogNode* node : nodes) {
        const bool shown = node->IsActive() && slot >= 0;
        node->SetSlot(shown ? slot : -1);
        slot += node->IsActive();
    }
}

}  // namespace table
