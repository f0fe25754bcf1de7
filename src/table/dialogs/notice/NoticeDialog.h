#pragma once

#include <functional>

#include "scene/widgets/Widgets.h"

namespace table {

/// One toast.
class NoticeDialogNode : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, text)

public:
    void SetUp(const QString& message, double leaveTime, std::function<void()> callBack);
    void Remove();

protected:
    void Update() override;

private:
    double leaveTime_ = 0;
    std::function<void()> callBack_;
};

/// Short notices that leave by themselves, in real time. It is switched on while one is shown.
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

protected:
    void Awake() override;
};

}  // namespace table
