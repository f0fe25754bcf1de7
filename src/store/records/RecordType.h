#pragma once

namespace store {

/// The general statistics. The numbers are part of their keys in the store, so they never change.
enum class RecordType {
    // Games and hands.
    toufusenCount = 0,
    hansousenCount,
    issousenCount,
    kyokuCount,

    // The user's wins.
    userHoraCount = 4,
    userHoraPointSum,
    userHoraPointMan,
    userHoraPointMin,
    userHoraCount3900,
    userHoraCount7700,
    userHoraCount11600,
    userIppatsuHoraCount,
    userTsumoIppatsuHoraCount,
    userFuroHoraCount,
    userTsumoHoraCount,
    userHoraHanPoint1Count,
    userHoraHanPoint2Count,
    userHoraHanPoint3Count,
    userReachHoraCount,
    userReachHoraPointSum,

    // Final settlements, in thousands, and places.
    userShukyokuPointSum = 20,
    userShukyokuPointMan,
    userShukyokuPointMin,
    userRankSum,
    userRank1Count,
    userRank2Count,
    userRank3Count,
    userRank4Count,

    // Riichi, and how soon the hand got ready. "Junmoku" is the turn.
    userReachKyokuCount = 28,
    userReachPreEmptKyokuCount,
    userReachRyukyokuCount,
    userShanten1KyokuCount,
    userShanten0KyokuCount,
    userShanten1JunmokuSum,
    userShanten0JunmokuSum,
    userReachJunmokuSum,
    userHoujuJunmokuSum,
    userHoraJunmokuSum,

    // The user's deal-ins.
    userHoujuKyokuCount = 38,
    userHoujuPointSum,
    userHoujuKyokuCount3900,
    userHoujuKyokuCount7700,
    userHoujuKyokuCount11600,

    // The winners that the user dealt into.
    userHoujuPlayerIsMenzenCount = 43,
    userHoujuPlayerIsReachCount,
    userHoujuPlayerIsIppatsuCount,
    userHoujuPlayerIsFuroCount,
    userHoujuPlayerIsOyaCount,
    userHoujuPlayerIsNotReachAndIppatsuCount,

    // The user's own state when paying.
    userHoujuIsReach = 49,
    userHoujuIsFuro,
    userHoujuIsOyaAndTsumo,

    // Wins among the others.
    otherPlayerTsumoKyokuCount = 52,
    otherPlayerTsumoJunmoku,
    otherPlayerTsumoPointSum,
    otherPlayerTogetherHouju,

    // The user's melds at the end of a hand.
    userMenzenKyokuCount = 56,
    userFuroSumCount,
    userFuro1Count,
    userFuro2Count,
    userFuro3Count,
    userFuro4Count,

    // Drawn hands.
    userRyukyokuTenpaiKyokuCount = 62,
    ryukyokuCount,
    rensouKyokuCount,
    maxRensouCount,

    // The han that dora added to the user's wins.
    userDoraGetSum = 66,
    userAkadoraGetSum,
    userUraDoraGetSum,
    userKandoraGetSum,
    userKanUraDoraGetSum,

    nagasiMangenCount = 71,

    // The bases of the families, whose counters are base + index.
    userYakuFanIndexStart = 900,  ///< By `Fan`.
    hanIndexStart = 1000,         ///< By the han of a yaku.
    mankanIndexStart = 1100,      ///< By `MankanType`.
    yakuIndexStart = 1200,        ///< By `YakuName`.
    yakumanIndexStart = 1300,     ///< By `YakuManName`.
};

/// What is counted for each tournament and each daily event. One digit each, so that the keys are unambiguous.
enum class EventRecordType {
    kyoku,        ///< Games entered.
    battleCount,  ///< Hands played.
    rank,         ///< The sum of the places; an entry counts as fourth until its game ends.
    topCount,
    secondCount,
    horaCount,
    hojuCount,
    reachCount,
    totalTensu,
};
using GetsureiKaiRecordType = EventRecordType;
using DailyRecordType = EventRecordType;

}  // namespace store
