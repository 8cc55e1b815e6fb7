#pragma once
// Every key the game keeps in the settings store. T is a zone number and n a
// stage counter, both in decimal without leading zeros.
#include <string>

namespace game::prefs {

inline constexpr const char* kTemaStgN = "temaStgN";      // string: current stage id "T-S"
inline constexpr const char* kTsnOrg = "tsnOrg";          // string: stage id to return to from the challenge zone
inline constexpr const char* kStgn = "stgn";              // int: stage counter
inline constexpr const char* kStgnTop = "stgnTop";        // int: highest stage counter, at most 9999
inline constexpr const char* kZoneN = "zoneN";            // int: zone selection at the last save (never read)
inline constexpr const char* kTemaTopN = "temaTopN";      // int: highest zone reached in this rotation
inline constexpr const char* kTemaRotateN = "temaRotateN";  // int: completed rotations through the zones
inline constexpr const char* kTemaTopOk = "temaTopOk";    // int: unknown-area warp 0 not offered, 1 offered, 2 taken
inline constexpr const char* kDifficulty = "difficulty";  // int: offset added to a zone's ladder position
inline constexpr const char* kWarpLvN = "warpLvN";
inline constexpr const char* kUnknownAreaWarpN = "unknownAreaWarpN";
inline constexpr const char* kZoneBossN = "zoneBossN";
inline constexpr const char* kLockopen = "lockopen";
inline constexpr const char* kAvailTtcoiN = "availTtcoiN";
inline constexpr const char* kCalcuStar = "calcuStar";
inline constexpr const char* kStars = "stars";
inline constexpr const char* kCoinNb = "coinNb";          // int: coins owned, written whenever they change
inline constexpr const char* kBscore = "Bscore";
inline constexpr const char* kTtScore = "ttScore";
inline constexpr const char* kGCount = "gCount";
inline constexpr const char* kPtCount = "ptCount";
inline constexpr const char* kYbBreakN = "ybBreakN";
inline constexpr const char* kAchievN = "achievN";
inline constexpr const char* kSox = "sox";                // string: "on", "off"; empty counts as on
inline constexpr const char* kMusicVol = "musicVol";      // float: music slider
inline constexpr const char* kSoundVol = "soundVol";      // float: sound slider
inline constexpr const char* kEftcOx = "eftcOx";
inline constexpr const char* kIntroMv = "introMv";        // int: 1 when the intro-movie toggle is off
inline constexpr const char* kLocalang = "localang";      // string: chosen language; empty = system language
inline constexpr const char* kMarbleN = "marbleN";
inline constexpr const char* kGotMarbles = "gotMarbles";
inline constexpr const char* kBarrierkey = "barrierkey";
inline constexpr const char* kReqreviw = "reqreviw";
inline constexpr const char* kRateMeClrN = "rateMeClrN";
inline constexpr const char* kFstPop = "fstPop";
inline constexpr const char* kGetMessage = "getMessage";
inline constexpr const char* kGetMessageUrl = "getMessageUrl";

// Ladder position of zone T: "tema" + T + "topSn".
inline std::string temaTopSn(const std::string& zone) { return "tema" + zone + "topSn"; }
// Stars of numbered stage n.
inline std::string stars(int stage) { return std::to_string(stage); }

}  // namespace game::prefs
