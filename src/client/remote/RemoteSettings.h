#pragma once

#include <QString>
#include <vector>

#include "platform/Lasting.h"

namespace client {

struct RateDialogTexts {
    QString titleStringJP = "レビューのお願い";
    QString messageStringJP =
        "少しでもよいアプリになるように\n日々改善をおこなっております。\n"
        "★５レビューで応援して頂けると\n開発者一同、大変励みになります";
    QString rateButtonStringJP = "応援する";
    QString laterButtonStringJP = "あとで";
    QString refuseButtonStringJP = "しない";
};

/// What the server says about the version in the store.
struct UpdateNotice {
    void DataSet(const QString& version, const QString& message, int show, int lowerVersion, int force) {
        *this = {version, message, show, lowerVersion, force, true};
    }

    QString ServerAppVer = "1.0.0";
    QString ServerAppMessage = "更新があります";
    int ServerAppShow = 0;
    int ServerAppVerLower = 0;
    int ServerAppForce = 0;
    bool ShowStart = false;  ///< New, and not yet looked at by the update prompt.
};

/// One day of the login bonus, written "id%volume". What can't be read is 0.
struct LoginBonusDto {
    static constexpr char Split = '%';
    static constexpr char DataSplit = '_';
    static constexpr int DataLength = 7;

    static LoginBonusDto Parse(const QString& text);
    QString ToString() const;

    int id = 0;
    int volume = 0;
};

/// Everything that the general server can set, with the values that hold until it does.
struct RemoteSettings {
    bool ShowFlg = false;  ///< The server's settings have been applied.

    UpdateNotice update;

    int RateDialogShowCount = 3;
    int RateDialogShowWin = 1;
    RateDialogTexts rateDialog;
    int TitleRateDialogShowCount = 3;
    RateDialogTexts rateDialog2;

    bool InductionActive = true;
    int InductionKyokuEndCount = 10;
    int InductionHelpCommentaryCount = 10;
    QString InductionTitle = "本格麻雀！";
    QString InductionMessage = "半荘戦やもっと強いCPUと\n対戦することが出来ます！";
    QString InductionInstall = "挑戦する";

    float TimeOut = 10;  ///< Real seconds that the overlay before an interstitial may stay up.
    int adNormalGameStartIndex = 2;
    int adNormalGamePercent = 35;
    int adDailyGamePercent = 100;
    int adtvStartPercent = 20;

    bool defectReportButtonActive = false;
    bool TutorialRecommendActive = true;
    int TitleGetsureiKaiType = 1;  ///< 1 shows the time left, 2 the text below; anything else hides the tile.
    QString TitleGetsureiKaiString = "～参加者2万人突破～";

    bool VideoIcon_Title = false;
    bool VideoIcon_Game = false;
    bool VideoIcon_CommentFlag = false;
    QString VideoIcon_CommentText;

    bool loginBonusActive = false;
    std::vector<LoginBonusDto> mstLoginBonus;
};

inline RemoteSettings& Remote() {
    return platform::Lasting<RemoteSettings>();
}

/// The link button of the exit dialog, which is remembered between runs. Titles and links are lists joined by '●'.
struct ExitLink {
    static ExitLink Load();
    void Save() const;

    int ServerUrlButtonUse2 = 0;
    QString ServerButtonTitleString2;
    QString ServerButtonUrlString2;
    QString ServerButtonTitleStringEN2;
};

}  // namespace client
