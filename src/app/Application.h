#pragma once

#include <QSize>

#include "app/screens/Screen.h"
#include "devtools/probes/FPS.h"
#include "scene/Runtime.h"
#include "services/advert/PlaceholderAdNetwork.h"

class QJSEngine;
class QQmlEngine;
namespace server {
class LocalServer;
}

namespace app {

/// One launch of the whole app on the current platform. It needs no window; QML knows it as `App`.
class Application : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(QAbstractItemModel* fades READ Fades CONSTANT)
    Q_PROPERTY(services::PlaceholderAdNetwork* adverts READ Adverts CONSTANT)
    Q_PROPERTY(devtools::FPS* frameRate READ FrameRate CONSTANT)
    /// What keeps the player's progress from being kept, or the events from working, until the player has seen it; the
    /// oldest first, and empty when there is nothing to tell.
    Q_PROPERTY(QString trouble READ Trouble NOTIFY troubleChanged)
    SCENE_PROPERTY(bool, portrait, Portrait)
    SCENE_PROPERTY(QSize, referenceResolution, ReferenceResolution, 800, 450)

public:
    explicit Application(scene::SceneName firstScene);
    ~Application() override;

    /// How QML finds its singleton.
    static Application* create(QQmlEngine*, QJSEngine*);

    scene::Runtime& Runtime() { return runtime_; }
    QString Name() const;
    QAbstractItemModel* Fades() const;
    services::PlaceholderAdNetwork* Adverts() const { return &scene::Kept<services::PlaceholderAdNetwork>(); }
    /// Null outside developer mode.
    devtools::FPS* FrameRate() const { return frameRate_; }
    /// Null when the app talks to configured servers.
    server::LocalServer* LocalServer() const { return localServer_.get(); }
    QString Trouble() const;
    /// The player has read the trouble shown; the next one, if any, takes its place.
    Q_INVOKABLE void DismissTrouble();

Q_SIGNALS:
    void screenLoaded(const QString& sceneName, app::Screen* screen);
    void screenUnloading();
    void troubleChanged();

private:
    void OnScreenLoaded();
    void FollowLayout();

    std::unique_ptr<server::LocalServer> localServer_;
    scene::Runtime runtime_;
    devtools::FPS* frameRate_ = nullptr;
};

}  // namespace app
