#pragma once

#include "online/ticket/TicketShowDialog.h"

namespace online {

/// The pieces that one video earns: those of the first reward that has a chance.
int GetRewardNum(const client::TicketJson& ticketJson);

/// Ticket pieces, on the title and at the table: the video icon with its countdown, the video, and what was gained.
class TicketVideoManager : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_HIDDEN(scene::Button, movieParents, "動画で欠片")  ///< The icon.
    SCENE_HIDDEN(scene::Label, ticketTimeTexts)              ///< Shown while the next video must be waited for.
    SCENE_HIDDEN(scene::Object, movieAttention)
    SCENE_HIDDEN(scene::Label, iconCommentText)
    SCENE_CHILD(scene::Object, movieShowedOff)  ///< On until a video has been watched on this screen.

    SCENE_HIDDEN(online::TicketShowDialog, ticketShowStartDialog)
    SCENE_CHILD(scene::Label, messageText)
    SCENE_CHILD(scene::Button, showButton)
    SCENE_HIDDEN(scene::Object, loadingObject)
    SCENE_HIDDEN(online::TicketShowDialog, ticketShowResultDialog)
    SCENE_HIDDEN(scene::Label, getTicketPieceTexts)
    SCENE_HIDDEN(online::TicketShowDialog, getTicketDialog)
    SCENE_HIDDEN(scene::Dialog, failureDialog)
    SCENE_CHILD(scene::Label, failureText)  ///< What the failure could not confirm.

public:
    using Success = std::function<void(const client::TicketJson&)>;

    static constexpr int kNoRank = -1;

    TicketVideoManager();

    /// The last ticket data from the server. Without it a game earns neither pieces nor level points.
    static std::optional<client::TicketJson>& TicketJson();
    /// Notes the pieces that a daily prize has left, since the next gain is counted from them.
    static void SetHeldPieces(int pieces);
    /// Books a piece result that came at a later start, after its reply had been lost.
    static void CreditLate(const client::TicketJson& reply);
    static bool FirstView();
    static void SetFirstView(bool firstView);

    /// Without a user id these two send nothing and call nothing.
    static void GetMstTicket(Success success);
    static void GetTicket(int rank, bool video, Success success, Action failure = {});

    /// Loads the ticket data anew and shows the icon, where the remote settings allow it on this screen.
    void OpenVideoIcon(Action success = {});
    void OpenIconComment();

    /// The icon's tap: offers a video.
    void VideoFlagOn();
    void VideoShow(int rank = kNoRank);
    void VidorShowFromGameScene() { VideoShow(userRank); }

    /// Asks for the pieces that a normal game's final place earns.
    void GetGameTicket(int rank);
    /// Credits a reply's tickets and shows what it gained.
    void OpenGetTicketDialog(const client::TicketJson& reply, const Action& success = {});

    void SetUserRank(int rank) { userRank = rank; }
    /// Whole seconds until the next video.
    qint64 GetRestTime() const { return static_cast<qint64>(SecondsUntil(endTime_)); }
    void Init(float seconds) { endTime_ = EndTimeIn(seconds); }
    void InitEndTime() { endTime_ = 0; }

    int userRank = kNoRank;

protected:
    void Update() override;

private:
    bool IsVideoAllowed() const { return TicketJson() && GetRestTime() <= 0; }
    void ShowWait();
    void OnVideoReward(const client::TicketJson& reply);
    Action FailureNotice();

    float endTime_ = 0;
};

}  // namespace online
