#pragma once

#include <functional>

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

/// Short notices that leave by themselves, in real time. It is switched on while one is shown or waits. When the
/// table has room for fewer than are on, the newest are shown and the others wait their turn.
class NoticeDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    /// Every toast made so far, the newest last.
    SCENE_LIST(table::NoticeDialogNode, nodeList)

public:
    static constexpr double openingTime = 2.5;
    static constexpr int ActiveMax = 4;

    /// The table's dialog; null on any other screen.
    static NoticeDialog* Instance();

    /// Shows a toast, except in a tutorial. One too many takes the place of the newest.
    void SetUp(const QString& text);
    void NodeLeaveCallBack();
    /// How many toasts the table has room for at once.
    Q_INVOKABLE void SetRoom(int count);

protected:
    void Awake() override;

private:
    void Arrange();

    int room_ = ActiveMax;
};

}  // namespace table
