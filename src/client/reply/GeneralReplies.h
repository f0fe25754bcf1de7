#pragma once

#include "client/reply/Wire.h"

// The replies of the general server and the advert server.

namespace client {

struct UserDto {
    QString generateId;
    WIRE_FIELDS(generateId)
};

struct UserJson : MessagePackObjectBase {
    std::optional<UserDto> user;
    WIRE_FIELDS(error, user)
};

/// One remote setting. Its `id` says what the values mean.
struct GeneralDto {
    int id = 0;
    int int1 = 0;
    int int2 = 0;
    int int3 = 0;
    int int4 = 0;
    int int5 = 0;
    int int6 = 0;
    QString string1;
    QString string2;
    QString string3;
    QString string4;
    QString string5;
    WIRE_FIELDS(id, int1, int2, int3, int4, int5, int6, string1, string2, string3, string4, string5)
};

struct GeneralJson : MessagePackObjectBase {
    Rows<GeneralDto> generalList;
    WIRE_FIELDS(error, generalList)
};

/// A dialog that the server asks for, and when.
struct IncentiveDto {
    int id = 0;  ///< The highest wins.
    int spot = 0;
    bool active = false;
    QString language;
    int firstView = 0;  ///< Occasions to let pass before the first showing.
    bool last = false;  ///< Stops once the user has said yes.
    int interval = 0;   ///< Occasions to skip between showings, or -1 for once only.
    QString title;
    QString message;
    QString textOk;
    QString textNg;
    QString url;
    QString video_url;
    QString start;
    QString end;
    WIRE_FIELDS(id, spot, active, language, firstView, last, interval, title, message, textOk, textNg, url, video_url,
                start, end)
};

struct IncentiveJson : MessagePackObjectBase {
    Rows<IncentiveDto> incentiveList;
    WIRE_FIELDS(error, incentiveList)
};

struct FeedBackJson : MessagePackObjectBase {
    int result = 0;
    WIRE_FIELDS(error, result)
};

/// The meaning of `AdDto::spot`.
enum class AdSpot { BannerTop = 1, BannerTopRight, Interstitial, Video };
inline constexpr AdSpot kAdSpots[] = {AdSpot::BannerTop, AdSpot::BannerTopRight, AdSpot::Interstitial, AdSpot::Video};

/// One rule for what an advert spot shows.
struct AdDto {
    int spot = 0;
    int type = 0;  ///< An index into the views of the spot's launcher.
    bool active = false;
    int percent = 0;
    QString language;
    WIRE_FIELDS(spot, type, active, percent, language)
};

struct AdJson : MessagePackObjectBase {
    Rows<AdDto> adList;
    WIRE_FIELDS(error, adList)
};

}  // namespace client
