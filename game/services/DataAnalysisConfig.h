#pragma once
/// The scene tags of the reward buttons: passed to AdManager::IsLoad / ShowVideo and sent
/// as the "path" of the "ShowVedio" event. Written exactly so ("dirdrop", "suppleGift").
#include <string>

struct DataAnalysisConfig {
  static inline const std::string VEDIO_TYPE_SHOP = "shopbuy";
  static inline const std::string VEDIO_TYPE_SPEED_UP = "speedup";
  static inline const std::string VEDIO_TYPE_RESULT3 = "result3";
  static inline const std::string VEDIO_TYPE_RESULT6 = "result6";
  static inline const std::string VEDIO_TYPE_OFFLINE = "offline";
  static inline const std::string VEDIO_TYPE_REVIVE = "revive";
  static inline const std::string VEDIO_TYPE_GOLD_EXCHANGE = "goldexchange";
  static inline const std::string VEDIO_TYPE_UNLOCKPLACE = "unlockPlace";
  static inline const std::string VEDIO_TYPE_AIRDROP = "dirdrop";
  static inline const std::string VEDIO_TYPE_GOLDLEVEL = "goldLevel";
  static inline const std::string VEDIO_TYPE_PLANEUP = "planeUp";
  static inline const std::string VEDIO_TYPE_SUPPLY = "suppleGift";
  static inline const std::string VEDIO_TYPE_SIGNIN = "signin";
  static inline const std::string VEDIO_TYPE_LUCK_DRAW = "luckDraw";
  static inline const std::string VEDIO_TYPE_ENDLESSLEVEL = "endlessLevel";
  static inline const std::string VEDIO_TYPE_ADDDIAMOND = "addDiamond";
};
