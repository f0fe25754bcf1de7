#pragma once

#include <QRectF>
#include <QVariantList>
#include <functional>
#include <vector>

#include "scene/widgets/Widgets.h"

namespace table {

/// One toast. Its time runs only while it is shown.
class NoticeDialogNode : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, text)
    /// Its place among the toasts shown, the oldest first; -1 while it waits for room.
    SCENE_PROPERTY(int, slot, Slot, -1)

public:
    void SetUp(const QString& message, double leaveTime, std::function<void()> callBack);
    void Remove();

protected:
    void Update() override;

private:
    double leaveTime_ = 0;
    std::function<void()> callBack_;
};

/// Where the table lets toasts go, clear of all that the user decides on. The slots of a `standing` room rest on its
/// foot.
struct NoticeRoom {
    QRectF area;
    bool standing = false;
};

/// A place for one toast that holds the longest whole, in `lines` lines; a `wide` one is a single line beside the sign.
struct NoticeSlot {
    QRectF area;
    int lines = 1;
    bool wide = false;

    bool operator==(const NoticeSlot&) const = default;
};

/// How the view draws a toast's words: a letter's size and the longest toast's advance in one line, in pixels.
struct NoticeLetters {
    double letter = 0;
    double span = 0;
};

/// Short notices that leave by themselves, in real time. It is switched on while one is shown or waits. When the
/// table has room for fewer than are on, the newest are shown and the others wait their turn.
class NoticeDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    /// Every toast made so far, the newest last.
    SCENE_LIST(table::NoticeDialogNode, nodeList)
    /// Where the toasts go, the first the oldest's: each {x, y, width, height, lines, wide}.
    SCENE_PROPERTY(QVariantList, places, Places)
    /// The longest toast that the table shows, in one line: the view measures it.
    Q_PROPERTY(QString longest READ Longest CONSTANT)
    // A toast's words: their line's height, their margin above and below, beside the edge, and beside the sign of a
    // wide one.
    Q_PROPERTY(double lineHeight READ LineHeight CONSTANT)
    Q_PROPERTY(double padding READ Padding CONSTANT)
    Q_PROPERTY(double inset READ Inset CONSTANT)
    Q_PROPERTY(double signInset READ SignInset CONSTANT)

public:
    static constexpr double openingTime = 2.5;
    static constexpr int ActiveMax = 4;
    static constexpr double kLineHeight = 15;
    static constexpr double kPadding = 4;
    static constexpr double kInset = 9;
    static constexpr double kSignInset = 31;
    /// Between two toasts, one above the other.
    static constexpr double kSpacing = 3;

    /// The table's dialog; null on any other screen.
    static NoticeDialog* Instance();
    static QString Longest();

    /// A room's slots, the first its top left: in one column, or two `gap` apart where that holds more. A slot is one
    /// line beside the sign in a room that wide, else as many lines as the longest takes across it; one letter a line
    /// is spare, for the rules of where a line may break.
    static std::vector<NoticeSlot> SlotsIn(const std::vector<NoticeRoom>& rooms, NoticeLetters letters, double gap);

    /// Shows a toast, except in a tutorial. One too many takes the place of the newest.
    void SetUp(const QString& text);
    void NodeLeaveCallBack();
    /// How many toasts the table has room for at once.
    Q_INVOKABLE void SetRoom(int count);
    /// Lays out `places` in the rooms, each {x, y, width, height, standing}, and makes room for as many toasts.
    Q_INVOKABLE void SetRooms(const QVariantList& rooms, double letter, double span, double gap);

    double LineHeight() const { return kLineHeight; }
    double Padding() const { return kPadding; }
    double Inset() const { return kInset; }
    double SignInset() const { return kSignInset; }

protected:
    void Awake() override;

private:
    void Arrange();

    int room_ = ActiveMax;
};

}  // namespace table
