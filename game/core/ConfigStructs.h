#pragma once
/// Rows of the configuration tables under assets/Json. Each record's JSON member names
/// are its field names; members a row lacks keep the zero values below. Loaded once by
/// GameGlobalData::Load (the lucky wheel's table by its proxy) and read-only afterwards,
/// except the item durations that a bought scene stretches.
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonRecords.h"

/// "Json/MergeTarget": aircraft levels; aircraft id n is row n - 1.
struct MergeTargetStruct {
  int ID = 0;
  std::string Name;
  int Level = 0;
  int MergeID = 0;  // what two merged aircraft become; not positive at the top level
  std::string PrefabeName;
  std::string Earning;  // number text, gold per second
  double EarningDistance = 0;
  double Atk = 0;
  double Speed = 0;
  std::string GoldCost;     // number text
  double GoldDistance = 0;  // price factor per purchase; 0 means no growth
  double DiamondCost = 0;
  double DiamondDistance = 0;
  int GoldMaxLevel = 0;
  int VideoMaxLevel = 0;
  int DiamondMaxLevel = 0;
  int AutoBagMinLevel = 0;
  int AirDropLevel = 0;
  int BattleMinLevel = 0;
  int UnLockPlace = 0;
  int UnLockBuyLevel = 0;
  std::string Desc;

  static auto Fields() {
    using S = MergeTargetStruct;
    using engine::Field;
    return std::tuple(
        Field(&S::ID, "ID"), Field(&S::Name, "Name"), Field(&S::Level, "Level"),
        Field(&S::MergeID, "MergeID"), Field(&S::PrefabeName, "PrefabeName"),
        Field(&S::Earning, "Earning"), Field(&S::EarningDistance, "EarningDistance"),
        Field(&S::Atk, "Atk"), Field(&S::Speed, "Speed"), Field(&S::GoldCost, "GoldCost"),
        Field(&S::GoldDistance, "GoldDistance"), Field(&S::DiamondCost, "DiamondCost"),
        Field(&S::DiamondDistance, "DiamondDistance"), Field(&S::GoldMaxLevel, "GoldMaxLevel"),
        Field(&S::VideoMaxLevel, "VideoMaxLevel"), Field(&S::DiamondMaxLevel, "DiamondMaxLevel"),
        Field(&S::AutoBagMinLevel, "AutoBagMinLevel"), Field(&S::AirDropLevel, "AirDropLevel"),
        Field(&S::BattleMinLevel, "BattleMinLevel"), Field(&S::UnLockPlace, "UnLockPlace"),
        Field(&S::UnLockBuyLevel, "UnLockBuyLevel"), Field(&S::Desc, "Desc"));
  }
};

/// "Json/MergeGift": gift-box kinds; kind k is row k.
struct MergeGiftStruct {
  int ID = 0;
  double WaitTime = 0;
  std::string PrefabeName;
  int ChildID = 0;

  static auto Fields() {
    using S = MergeGiftStruct;
    using engine::Field;
    return std::tuple(Field(&S::ID, "ID"), Field(&S::WaitTime, "WaitTime"),
                      Field(&S::PrefabeName, "PrefabeName"), Field(&S::ChildID, "ChildID"));
  }
};

/// "Json/Level": normal levels; level index levelID (0-based) is row levelID.
struct LevelStruct {
  int ID = 0;
  int Level1 = 0, Level2 = 0, Level3 = 0;  // sub-level ids (1-based) of the three stages
  double Level1Rate = 0, Level2Rate = 0, Level3Rate = 0;
  int BossID = 0;  // boss row + 1; 0 for none
  double BossAndCubeHpRate = 0;
  double Item1Rate = 0;
  std::vector<int> Item1ID, Item1Weight;
  double Item2Rate = 0;
  std::vector<int> Item2ID, Item2Weight;

  static auto Fields() {
    using S = LevelStruct;
    using engine::Field;
    return std::tuple(Field(&S::ID, "ID"), Field(&S::Level1, "Level1"), Field(&S::Level2, "Level2"),
                      Field(&S::Level3, "Level3"), Field(&S::Level1Rate, "Level1Rate"),
                      Field(&S::Level2Rate, "Level2Rate"), Field(&S::Level3Rate, "Level3Rate"),
                      Field(&S::BossID, "BossID"),
                      Field(&S::BossAndCubeHpRate, "BossAndCubeHpRate"),
                      Field(&S::Item1Rate, "Item1Rate"), Field(&S::Item1ID, "Item1ID"),
                      Field(&S::Item1Weight, "Item1Weight"), Field(&S::Item2Rate, "Item2Rate"),
                      Field(&S::Item2ID, "Item2ID"), Field(&S::Item2Weight, "Item2Weight"));
  }
};

/// "Json/SubLevel": id n is row n - 1; Levels are block-module ids laid in order.
struct SubLevelStruct {
  int ID = 0;
  std::vector<int> Levels;

  static auto Fields() {
    using S = SubLevelStruct;
    return std::tuple(engine::Field(&S::ID, "ID"), engine::Field(&S::Levels, "Levels"));
  }
};

/// "Json/Cube": block types; the cell value v of a module grid is row v - 1.
struct CubeStruct {
  int ID = 0;
  std::string PicName;
  std::string PrefabeName;
  int HpType = 0;                // 0 shared row pool, 1 own random hit points, other: 1 hit point
  std::vector<double> RandomHp;  // [min, max] before scaling

  static auto Fields() {
    using S = CubeStruct;
    using engine::Field;
    return std::tuple(Field(&S::ID, "ID"), Field(&S::PicName, "PicName"),
                      Field(&S::PrefabeName, "PrefabeName"), Field(&S::HpType, "HpType"),
                      Field(&S::RandomHp, "RandomHp"));
  }
};

/// "Json/Item": battle pickups and power-ups; id n is row n - 1.
struct ItemStruct {
  int ID = 0;
  std::string PrefabName;
  double Time = 0;  // effect seconds; 0 for instant items

  static auto Fields() {
    using S = ItemStruct;
    using engine::Field;
    return std::tuple(Field(&S::ID, "ID"), Field(&S::PrefabName, "PrefabName"),
                      Field(&S::Time, "Time"));
  }
};

/// "Json/GoldLevel": only row 0 is played. The ranges are [first, last] sub-level ids;
/// a negative last means up to the last sub-level row.
struct GoldLevelStruct {
  int ID = 0;
  std::vector<int> RandomLevel1;
  double Level1Rate = 0;
  std::vector<int> RandomLevel2;
  double Level2Rate = 0;
  std::vector<int> RandomGold;
  double ItemRate = 0;
  std::vector<int> ItemID, ItemWeight;

  static auto Fields() {
    using S = GoldLevelStruct;
    using engine::Field;
    return std::tuple(Field(&S::ID, "ID"), Field(&S::RandomLevel1, "RandomLevel1"),
                      Field(&S::Level1Rate, "Level1Rate"), Field(&S::RandomLevel2, "RandomLevel2"),
                      Field(&S::Level2Rate, "Level2Rate"), Field(&S::RandomGold, "RandomGold"),
                      Field(&S::ItemRate, "ItemRate"), Field(&S::ItemID, "ItemID"),
                      Field(&S::ItemWeight, "ItemWeight"));
  }
};

/// "Json/BossConfig": row BossID - 1.
struct BossConfigStruct {
  int ID = 0;
  std::vector<int> BossBehavior;  // skill ids, run in order and repeated
  std::string BossPrefabName;
  double BossHpRate = 0;
  std::string BossPicName;

  static auto Fields() {
    using S = BossConfigStruct;
    using engine::Field;
    return std::tuple(Field(&S::ID, "ID"), Field(&S::BossBehavior, "BossBehavior"),
                      Field(&S::BossPrefabName, "BossPrefabName"),
                      Field(&S::BossHpRate, "BossHpRate"), Field(&S::BossPicName, "BossPicName"));
  }
};

/// "Json/BossSkillConfig": looked up by ID. SkillType 1 move, 2 make blocks, 3 sprint.
struct BossSkillConfigStruct {
  int ID = 0;
  int SkillType = 0;
  double SkillDuration = 0;
  double MoveSpeed = 0;
  double CubeDelay = 0;
  int CubeRow = 0;
  int CubeNums = 0;
  double CubeHpRate = 0;
  double CubeSpeed = 0;
  double SprintDelay = 0;
  double SprintSpeed = 0;

  static auto Fields() {
    using S = BossSkillConfigStruct;
    using engine::Field;
    return std::tuple(Field(&S::ID, "ID"), Field(&S::SkillType, "SkillType"),
                      Field(&S::SkillDuration, "SkillDuration"), Field(&S::MoveSpeed, "MoveSpeed"),
                      Field(&S::CubeDelay, "CubeDelay"), Field(&S::CubeRow, "CubeRow"),
                      Field(&S::CubeNums, "CubeNums"), Field(&S::CubeHpRate, "CubeHpRate"),
                      Field(&S::CubeSpeed, "CubeSpeed"), Field(&S::SprintDelay, "SprintDelay"),
                      Field(&S::SprintSpeed, "SprintSpeed"));
  }
};

/// "Json/Language": text index i is row i - 1.
struct LanguageStruct {
  int ID = 0;
  std::string En;
  std::string Cn;
  std::string TC;

  static auto Fields() {
    using S = LanguageStruct;
    using engine::Field;
    return std::tuple(Field(&S::ID, "ID"), Field(&S::En, "En"), Field(&S::Cn, "Cn"),
                      Field(&S::TC, "TC"));
  }
};

/// "Json/Vip": one row per reachable VIP level.
struct VipStruct {
  int ID = 0;
  int level = 0;
  int video = 0;    // videos needed for the level
  int earing = 0;   // earning bonus, percent
  int offline = 0;  // offline-earnings cap, minutes
  int diamond = 0;  // paid on reaching the level
  int place = 0;

  static auto Fields() {
    using S = VipStruct;
    using engine::Field;
    return std::tuple(Field(&S::ID, "ID"), Field(&S::level, "level"), Field(&S::video, "video"),
                      Field(&S::earing, "earing"), Field(&S::offline, "offline"),
                      Field(&S::diamond, "diamond"), Field(&S::place, "place"));
  }
};

/// "Json/Scene": id n is row n - 1. EffectType 1 earning buff, 2 cheaper aircraft,
/// 3 more battle gold, 4 longer power-ups; EffectValue in percent.
struct SceneStruct {
  int ID = 0;
  std::string Name;
  double Cost = 0;  // diamonds; 0 for the free scenes
  int Type = 0;
  int EffectType = 0;
  std::string Content;
  double EffectValue = 0;
  std::string PicName;
  std::string RecName;

  static auto Fields() {
    using S = SceneStruct;
    using engine::Field;
    return std::tuple(Field(&S::ID, "ID"), Field(&S::Name, "Name"), Field(&S::Cost, "Cost"),
                      Field(&S::Type, "Type"), Field(&S::EffectType, "EffectType"),
                      Field(&S::Content, "Content"), Field(&S::EffectValue, "EffectValue"),
                      Field(&S::PicName, "PicName"), Field(&S::RecName, "RecName"));
  }
};

/// "Json/EndlessLevel": row = endless stage, 0-based. RandomLevel is a [first, last]
/// sub-level id range; a negative last means up to the last sub-level row.
struct EndlessLevelStruct {
  int ID = 0;
  std::vector<int> RandomLevel;
  double HpRate = 0;
  double ItemRate1 = 0;
  std::vector<int> ItemIDs1, ItemWeight1;
  double ItemRate2 = 0;
  std::vector<int> ItemIDs2, ItemWeight2;

  static auto Fields() {
    using S = EndlessLevelStruct;
    using engine::Field;
    return std::tuple(Field(&S::ID, "ID"), Field(&S::RandomLevel, "RandomLevel"),
                      Field(&S::HpRate, "HpRate"), Field(&S::ItemRate1, "ItemRate1"),
                      Field(&S::ItemIDs1, "ItemIDs1"), Field(&S::ItemWeight1, "ItemWeight1"),
                      Field(&S::ItemRate2, "ItemRate2"), Field(&S::ItemIDs2, "ItemIDs2"),
                      Field(&S::ItemWeight2, "ItemWeight2"));
  }
};

/// "Json/EndlessBestDistance": the first row whose Distance reaches the best distance
/// gives the percentage shown.
struct EndlessBestDistanceStruct {
  int Rate = 0;
  double Distance = 0;

  static auto Fields() {
    using S = EndlessBestDistanceStruct;
    return std::tuple(engine::Field(&S::Rate, "Rate"), engine::Field(&S::Distance, "Distance"));
  }
};

/// "Json/LuckDraw": the six slots of the lucky wheel.
struct LuckDrawStruct {
  int ID = 0;
  std::string Name;
  int Weight = 0;
  int Type = 0;  // 1 diamond, 2 gold, 3 earning speed, 4 offline, 5 airdrop
  double Value = 0;
  std::string PicName;

  static auto Fields() {
    using S = LuckDrawStruct;
    using engine::Field;
    return std::tuple(Field(&S::ID, "ID"), Field(&S::Name, "Name"), Field(&S::Weight, "Weight"),
                      Field(&S::Type, "Type"), Field(&S::Value, "Value"),
                      Field(&S::PicName, "PicName"));
  }
};
