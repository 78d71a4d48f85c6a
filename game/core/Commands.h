/*
 * Gives code one spelling for each notification name, as compile-time strings.
 * ApplicationFacade::CommandNames collects them to check that every name has a command. Binding
 * and sending must use the same text, so go through the constants: a literal typed elsewhere would
 * not follow a changed value.
 */
#pragma once
/// The 25 notification names bound to commands. Each constant's value is its own name,
/// except TIMER_SPEED_INIT ("TIMER_SPEED_UP_INT").

struct Commands {
  // These are plain character pointers: == between two of them compares addresses, so compare text
  // through std::string.
  static constexpr const char* COIN_OFFLINE_ADD = "COIN_OFFLINE_ADD";
  static constexpr const char* COIN_OFFLINE_ADD_ANIM = "COIN_OFFLINE_ADD_ANIM";
  static constexpr const char* GOLD_UPDATE = "GOLD_UPDATE";
  static constexpr const char* GOLD_UPDATE_ANIM = "GOLD_UPDATE_ANIM";
  static constexpr const char* DIAMOND_UPDATE = "DIAMOND_UPDATE";
  static constexpr const char* DIAMOND_UPDATE_ANIM = "DIAMOND_UPDATE_ANIM";
  static constexpr const char* COIN_ADD_ANIM = "COIN_ADD_ANIM";
  static constexpr const char* PLANE_GIFT_ADD = "PLANE_GIFT_ADD";
  static constexpr const char* TEMP_GOLD_ADD = "TEMP_GOLD_ADD";
  static constexpr const char* TEMP_DIAMOND_ADD = "TEMP_DIAMOND_ADD";
  static constexpr const char* TEMP_PLANE_GIFT_ADD = "TEMP_PLANE_GIFT_ADD";
  static constexpr const char* TIMER_SPEED_UP = "TIMER_SPEED_UP";
  // The value differs from the constant's name, so the literal "TIMER_SPEED_INIT" would not match
  // it.
  static constexpr const char* TIMER_SPEED_INIT = "TIMER_SPEED_UP_INT";
  static constexpr const char* TIMER_EARNING_RATE_UP = "TIMER_EARNING_RATE_UP";
  static constexpr const char* GAME_START = "GAME_START";
  static constexpr const char* GAME_FAIL = "GAME_FAIL";
  static constexpr const char* GAME_CONTINUE = "GAME_CONTINUE";
  static constexpr const char* GAME_RESULT = "GAME_RESULT";
  static constexpr const char* GAME_MAIN = "GAME_MAIN";
  static constexpr const char* GAME_SUCCESS = "GAME_SUCCESS";
  static constexpr const char* GAME_PAUSE = "GAME_PAUSE";
  static constexpr const char* MAIN_LOGIN = "MAIN_LOGIN";
  // The mixed case is part of the value, and string comparison is case-sensitive.
  static constexpr const char* MAIN_LOGIN_Background = "MAIN_LOGIN_Background";
  static constexpr const char* PLANE_GIFT_AIRDROP_INIT = "PLANE_GIFT_AIRDROP_INIT";
  static constexpr const char* Video_Close = "Video_Close";
};
