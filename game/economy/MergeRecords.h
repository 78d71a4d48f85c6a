#pragma once
/// The merge board's plain records: aircraft levels and gift kinds as the board reads
/// them from the tables, the saved aircraft and box records, and the place layout.
#include <string>
#include <tuple>

#include "engine/json/JsonRecords.h"

/// One aircraft level; the board keeps them indexed by id - 1.
struct MergeTargetData {
  int id = 0;
  int mergeID = 0;  // the level two of these merge into; negative at the top level
  std::string prefabeName;
  std::string earning;   // gold per second, decimal text
  std::string goldCost;  // table gold price, unit text
  float diamondCost = 0;
  int autoBagMinLevel = 0;
  int battleMinLevel = 0;
  float earningDistance = 0;  // payout period, seconds

  /// No level to merge into. The table marks the top with 0, the board with a negative
  /// id: either way two of these never merge.
  bool IsTopLevel() const { return mergeID <= 0; }
  /// `earning` as a number; unit text ("1.59K") is read with its suffix.
  double EarningPerSecond() const;
};

/// One gift kind; the board keeps them indexed by kind.
struct MergeGiftData {
  int id = 0;
  double waitTime = 0;  // seconds after which a box of this kind opens by itself
  int childID = 0;
  std::string prefabeName;  // layout of a box of this kind
};

/// A saved aircraft: which place holds which aircraft id.
struct MergeTargetVO {
  int placeIndex = 0;
  int id = 0;
  static auto Fields() {
    return std::tuple(engine::Field(&MergeTargetVO::placeIndex, "placeIndex"),
                      engine::Field(&MergeTargetVO::id, "id"));
  }
};

/// A saved box: its place, its kind (`id`) and the aircraft inside.
struct MergeGiftVO {
  int placeIndex = 0;
  int id = 0;
  int targetID = 0;
  static auto Fields() {
    return std::tuple(engine::Field(&MergeGiftVO::placeIndex, "placeIndex"),
                      engine::Field(&MergeGiftVO::id, "id"),
                      engine::Field(&MergeGiftVO::targetID, "targetID"));
  }
};

/// A pending box waiting for a free place: its queue kind (PlaneMGiftHelper's
/// CacheWeight) and, for an upgrade-offer box, the aircraft it delivers (0 otherwise).
struct MergePendingVO {
  int weight = 0;
  int targetID = 0;
  static auto Fields() {
    return std::tuple(engine::Field(&MergePendingVO::weight, "weight"),
                      engine::Field(&MergePendingVO::targetID, "targetID"));
  }
};

/// Where places go: rows `columnOffset` apart starting at y = `inttY`, places of a row
/// `rowOffest` apart, each row centred on x = 0. World units.
struct MergePlaceSetting {
  int maxCount = 12;
  float columnOffset = 2.05f;
  float rowOffest = 2.66f;
  float initX = -4.08f;
  float inttY = -1.64f;
};
