#pragma once

#include "client/remote/RemoteSettings.h"
#include "scene/widgets/Widgets.h"

namespace online {

/// One day in the login bonus's dialog.
class LoginBonusItem : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Image, itemImage)
    SCENE_CHILD(scene::Label, volumeText)
    SCENE_CHILD(scene::Object, currentImage)

public:
    /// `difference` counts the days from today.
    void Init(qint64 difference, int volume);
};

/// On the title: grants the next day of the remote settings' table, 24 hours after the last one and on a later day at
/// the earliest, whatever the clock or the time zone did meanwhile.
class LoginBonusManager : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_HIDDEN(scene::Dialog, dialog)
    SCENE_LIST(online::LoginBonusItem, days)
    SCENE_CHILD(scene::Label, todayVolumeText)
    SCENE_CHILD(scene::Label, haveTicketText)

public:
    /// Looks whether a grant is due, once in a visit.
    void Success();
    void Init(const std::vector<client::LoginBonusDto>& table, const client::LoginBonusDto& today);

protected:
    void Update() override;

private:
    bool init_ = false;
};

}  // namespace online
