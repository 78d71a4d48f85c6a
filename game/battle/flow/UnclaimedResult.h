#pragma once
/// A battle's result between its screen opening and its claim: what the result screen
/// pays once. It is saved with the level's end when the screen opens, so that a close or
/// a kill with the result open neither loses the battle's gold, diamonds and boxes nor
/// pays them twice; the claim deletes it in the same commit that pays it, and a start
/// that finds one saved offers it again over the home screen. Keys "BattleResultKind",
/// "BattleResultPassed", "BattleResultGold", "BattleResultDiamonds", "BattleResultBoxes",
/// "BattleResultDistance" (rows of SavedKeys). Main thread only.
#include <optional>

#include "game/core/GameTypes.h"

struct UnclaimedResult {
  LevelType kind = LevelType::Level;
  bool isPass = false;
  double gold = 0;
  float diamonds = 0;
  int boxes = 0;
  float distance = 0;  // an endless run's, for its title

  /// What the running battle has earned so far, as its result screen would pay it (a
  /// failure pays only its gold).
  static UnclaimedResult OfBattle(bool isPass);
  /// Saves the whole game (the level's end, counters, board, wallet) and this result as
  /// unclaimed, in one commit; an endless run's best raised to its distance first.
  void SaveOpen() const;
  /// The saved result; none when nothing is saved or its kind is not one (logged). Other
  /// bad values read their rows' defaults, each logged. The amounts are the single ones
  /// (a claim multiplies them) and must be within what a battle of the saved kind and
  /// level can gather: gold or diamonds past it read 0, boxes are cut to it, each logged.
  /// An endless run's distance is at most the saved best (more reads the best, logged),
  /// and bounds its amounts.
  static std::optional<UnclaimedResult> ReadSaved();
  /// Deletes the saved result; durable with the enclosing save scope (the claim's).
  static void ClearSaved();
  /// For the start: a saved result shows again on the result screen, a moment after the
  /// home screen, and pays once.
  static void OfferSavedAtStart();
};
