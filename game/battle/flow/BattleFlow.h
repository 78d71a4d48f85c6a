#pragma once
/// The battle flow: the work of GameCommand for "GAME_START", "GAME_FAIL",
/// "GAME_CONTINUE", "GAME_SUCCESS", "GAME_RESULT", "GAME_PAUSE" and "GAME_MAIN". It
/// switches between the home loop and the battle, installs the kind's spawner and drop
/// table, starts and stops the battle managers, chooses between the revive offer and
/// the result, and clears the battle state on the way home. It keeps no state of its
/// own: everything lives in GameGlobalData and the battle managers.
namespace engine {
class Notification;
}

struct BattleFlow {
  /// Runs the handler of the notification's name; other names are ignored. A body of
  /// the wrong type throws engine::BodyTypeError.
  static void Execute(const engine::Notification& notification);

  static void GameStart(const engine::Notification& notification);
  static void GameFail();
  static void GameContinue();
  static void GameSuccess(const engine::Notification& notification);
  static void GameResult(bool isPass);
  static void GamePause();
  static void GameMain();
};
