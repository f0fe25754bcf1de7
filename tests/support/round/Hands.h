#pragma once

/// Start hands for scripts. All four can be dealt together, and the first three win on the same tile.
namespace hands {

/// Pinfu and tanyao on 5m or 8m: 2000 points from a child's ron.
inline constexpr auto kPinfu = "23467m345p567s88s";
inline constexpr auto kOtherPinfu = "67m234678p23466s";
/// Chanta and three concealed triplets on 8m: a mangan.
inline constexpr auto kMangan = "79m111999p111s22z";
/// Waits on west and north.
inline constexpr auto kWinds = "123m789p789s3344z";

}  // namespace hands
