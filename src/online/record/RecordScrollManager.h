#pragma once

#include <functional>

#include "online/record/RecordPage.h"
#include "online/record/SnapScrollRect.h"

namespace online {

/// The pages of one tab, with the buttons that turn them.
class RecordScrollManager : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(online::RecordPage, content)
    SCENE_CHILD(online::SnapScrollRect, snapScrollRect)
    SCENE_CHILD(scene::Dropdown, recordButtonList)
    SCENE_CHILD(scene::Button, leftPageMoveObje)
    SCENE_CHILD(scene::Button, rightPageMoveObje)

public:
    RecordPage& AddPage(const QString& title);

    void SnapScrollRect(int page) { snapScrollRect->ScrollTo(page, 0); }
    void PageMove(int step) { snapScrollRect->ScrollTo(snapScrollRect->HIndex() + step, 0); }
    void UpdateLayout();

    /// Hears that another page has become the current one.
    std::function<void()> updatePageAction;

protected:
    void Update() override;

private:
    int lastIndex_ = -1;
};

}  // namespace online
