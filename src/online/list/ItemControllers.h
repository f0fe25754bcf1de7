#pragma once

#include "online/list/InfiniteScroll.h"
#include "scene/widgets/Widgets.h"

namespace online {

/// A sample row, which shows its own number.
class Item : public online::ScrollRow {
    Q_OBJECT
    SCENE_CHILD(scene::Label, uiText)
    SCENE_CHILD(scene::Image, uiBackground)
    SCENE_CHILD(scene::Image, uiIcon)

public:
    void UpdateItem(int count);

    QStringList colors = {"#ffffff", "#e6e6ff"};
};

/// A list of `max` rows; the rows beyond either end are switched off.
class ItemControllerLimited : public IInfiniteScrollSetup {
public:
    void OnPostSetupItems(InfiniteScroll& list) override;
    void OnUpdateItem(int itemCount, ScrollRow& obj) override;

    int max = 30;

protected:
    /// Only for an index within the data.
    virtual void Fill(int index, ScrollRow& row);
};

/// Numbers `Item`s without end, in both directions.
class ItemControllerInfinite : public IInfiniteScrollSetup {
public:
    void OnPostSetupItems(InfiniteScroll& list) override;
    void OnUpdateItem(int itemCount, ScrollRow& obj) override;
};

/// Repeats the first `Item`s without end.
class ItemControllerLoop : public IInfiniteScrollSetup {
public:
    void OnPostSetupItems(InfiniteScroll& list) override;
    void OnUpdateItem(int itemCount, ScrollRow& obj) override;

private:
    bool isSetuped_ = false;
};

}  // namespace online
