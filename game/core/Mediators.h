/*
 * Gathers the notification names as compile-time text, so that code which sends or listens for one
 * can name a constant and a misspelling fails to build instead of going unheard. The members are
 * pointers to string literals, which live for the whole run, so a pointer taken from here can be
 * kept without copying. Comparing two names has to go by their text, because equal literals
 * written in different places need not share an address. All repeats the constants in the order
 * they are declared, for code that must walk the whole set. There is no state and nothing to set
 * up first.
 */
#pragma once
/// The notification names the screens listen to. Each constant's value is its own name,
/// except BG_VIEW_INIT ("BG_INIT") and BG_VIEW_CHANGE ("BG_CHANGE").
#include <array>
#include <string_view>

struct Mediators {
  static constexpr const char* SET_SCORE = "SET_SCORE";
  static constexpr const char* SET_GOLD = "SET_GOLD";
  static constexpr const char* SET_DIAMOND = "SET_DIAMOND";
  // The TEMP names are separate notifications, not variants of SET_GOLD and SET_DIAMOND: a
  // listener for one does not match the other. SET_TEMP_PLANE_GIFT has no partner without TEMP.
  static constexpr const char* SET_TEMP_GOLD = "SET_TEMP_GOLD";
  static constexpr const char* SET_TEMP_DIAMOND = "SET_TEMP_DIAMOND";
  static constexpr const char* SET_TEMP_PLANE_GIFT = "SET_TEMP_PLANE_GIFT";
  static constexpr const char* AD_VIDEO_ONLOAD_NOTICE = "AD_VIDEO_ONLOAD_NOTICE";
  static constexpr const char* AD_VIDEO_ONREWARD_NOTICE = "AD_VIDEO_ONREWARD_NOTICE";
  // The text here is shorter than the constant's name. A literal "BG_VIEW_INIT" written elsewhere
  // would match no entry of All, so use the constant, and look for "BG_INIT" when tracing this
  // name in a log or in data.
  static constexpr const char* BG_VIEW_INIT = "BG_INIT";
  static constexpr const char* BG_VIEW_CHANGE = "BG_CHANGE";
  // This one keeps VIEW in its text, unlike the two above it, so the three do not share a
  // "BG_VIEW_" prefix at run time.
  static constexpr const char* BG_VIEW_SPEEDUP = "BG_VIEW_SPEEDUP";
  static constexpr const char* TOP_BANNER_VIEW_INIT = "TOP_BANNER_VIEW_INIT";
  static constexpr const char* TOP_BANNER_UPDATE_SECOND_GOLD = "TOP_BANNER_UPDATE_SECOND_GOLD";
  static constexpr const char* MAIN_VIEW_INIT = "MAIN_VIEW_INIT";
  static constexpr const char* MAIN_VIEW_BUY = "MAIN_VIEW_BUY";
  static constexpr const char* MAIN_VIEW_SALE = "MAIN_VIEW_SALE";
  static constexpr const char* MAIN_VIEW_SET_COST = "MAIN_VIEW_SET_COST";
  static constexpr const char* MAIN_VIEW_SET_SPEED_UP = "MAIN_VIEW_SET_SPEED_UP";
  static constexpr const char* MAIN_VIEW_SET_EARNING_UP = "MAIN_VIEW_SET_EARNING_UP";
  // Not the same notification as SET_CUR_PLANE below, although that name is the tail of this one.
  // Both texts are in All, and a match on the ending alone would mix them up.
  static constexpr const char* MAIN_VIEW_SET_CUR_PLANE = "MAIN_VIEW_SET_CUR_PLANE";
  static constexpr const char* MAIN_VIEW_GOLD_LEVEL_STATE = "MAIN_VIEW_GOLD_LEVEL_STATE";
  static constexpr const char* MAIN_VIEW_ENDLESS_LEVEL_STATE = "MAIN_VIEW_ENDLESS_LEVEL_STATE";
  static constexpr const char* SET_CUR_PLANE = "SET_CUR_PLANE";
  static constexpr const char* SET_CUR_LEVEL = "SET_CUR_LEVEL";
  // Written without VIEW, unlike its MAIN_VIEW neighbours and unlike SHOP_VIEW_BUY_PLANE_STATUS. A
  // filter on the prefix "MAIN_VIEW_" therefore leaves it out.
  static constexpr const char* MAIN_SET_BUY_PLANE_STATUS = "MAIN_SET_BUY_PLANE_STATUS";
  static constexpr const char* MAIN_VIEW_SET_GOLD_FX = "MAIN_VIEW_SET_GOLD_FX";
  static constexpr const char* NEWPLAYERGUIDE_INDEXBUY = "NEWPLAYERGUIDE_INDEXBUY";
  static constexpr const char* NEWPLAYERGUIDE_INDEXSTARTGAME = "NEWPLAYERGUIDE_INDEXSTARTGAME";
  // The whole of this text is also the beginning of NOTICE_SHOW_CLOSE, so names must be compared
  // in full. A test for the prefix "NOTICE_SHOW" would take the closing notification for the
  // showing one.
  static constexpr const char* NOTICE_SHOW = "NOTICE_SHOW";
  static constexpr const char* NOTICE_SHOW_CLOSE = "NOTICE_SHOW_CLOSE";
  static constexpr const char* BATTLE_VIEW_INIT = "BATTLE_VIEW_INIT";
  static constexpr const char* BATTLE_VIEW_ITEM = "BATTLE_VIEW_ITEM";
  static constexpr const char* BATTLE_VIEW_PROGRESS = "BATTLE_VIEW_PROGRESS";
  static constexpr const char* BATTLE_VIEW_SHOWBOSSTIP = "BATTLE_VIEW_SHOWBOSSTIP";
  // The two BATTLE_GOLD_VIEW names do not begin with "BATTLE_VIEW_" and are not caught by a filter
  // on that prefix.
  static constexpr const char* BATTLE_GOLD_VIEW_TIME = "BATTLE_GOLD_VIEW_TIME";
  static constexpr const char* BATTLE_GOLD_VIEW_ADD_TIME = "BATTLE_GOLD_VIEW_ADD_TIME";
  static constexpr const char* SHOP_VIEW_INIT = "SHOP_VIEW_INIT";
  static constexpr const char* SHOP_VIEW_BUY_PLANE_STATUS = "SHOP_VIEW_BUY_PLANE_STATUS";
  static constexpr const char* OFFLINE_VIEW_INIT = "OFFLINE_VIEW_INIT";
  static constexpr const char* PAUSE_VIEW_INIT = "PAUSE_VIEW_INIT";
  static constexpr const char* NEW_PLANE_VIEW_INIT = "NEW_PLANE_VIEW_INIT";
  // Begins with DG, not BG, and splits SPEED_UP in two, where BG_VIEW_SPEEDUP and the SPEEDUP_VIEW
  // names write it as one word. The spelling is part of the value, so none of these can stand in
  // for another.
  static constexpr const char* DG_VIEW_SPEED_UP = "DG_VIEW_SPEED_UP";
  static constexpr const char* TIP_VIEW_SHOW = "TIP_VIEW_SHOW";
  static constexpr const char* NEWPLAYERGUIDE_VIEW_SHOW = "NEWPLAYERGUIDE_VIEW_SHOW";
  static constexpr const char* NEWPLAYERGUIDE_FINISH = "NEWPLAYERGUIDE_FINISH";
  static constexpr const char* SPEEDUP_VIEW_INIT = "SPEEDUP_VIEW_INIT";
  static constexpr const char* SPEEDUP_VIEW_SET_PROGRESS = "SPEEDUP_VIEW_SET_PROGRESS";
  static constexpr const char* SETTING_VIEW_INIT = "SETTING_VIEW_INIT";
  static constexpr const char* SUPPLYCRATE_VIEW_CALLBACK = "SUPPLYCRATE_VIEW_CALLBACK";
  // From here to AirDrop_VIEW_INIT the names mix upper and lower case, and their values do the
  // same. Text comparison is case-sensitive: "AIRDROP_VIEW_INIT" would not match.
  static constexpr const char* Gold_Exchange_VIEW_INIT = "Gold_Exchange_VIEW_INIT";
  static constexpr const char* AirDrop_Obj_INIT = "AirDrop_Obj_INIT";
  static constexpr const char* AirDrop_Obj_CLOSE = "AirDrop_Obj_CLOSE";
  static constexpr const char* AirDrop_VIEW_INIT = "AirDrop_VIEW_INIT";
  static constexpr const char* SIGN_IN_VIEW_INIT = "SIGN_IN_VIEW_INIT";
  static constexpr const char* VIP_VIEW_INIT = "VIP_VIEW_INIT";
  static constexpr const char* LUCK_DRAW_VIEW_INIT = "LUCK_DRAW_VIEW_INIT";
  static constexpr const char* LUCK_DRAW_VIEW_REFRESH = "LUCK_DRAW_VIEW_REFRESH";
  static constexpr const char* LUCK_DRAW_VIEW_REWARD_CONTENT = "LUCK_DRAW_VIEW_REWARD_CONTENT";
  static constexpr const char* SCENE_VIEW_INIT = "SCENE_VIEW_INIT";
  static constexpr const char* REWARD_TIP_VIEW_INIT = "REWARD_TIP_VIEW_INIT";
  static constexpr const char* GRADE_VIEW_INIT = "GRADE_VIEW_INIT";
  // Belongs with REWARD_TIP_VIEW_INIT, though GRADE_VIEW_INIT stands between the two, both here
  // and in All.
  static constexpr const char* REWARD_TIP_VIEW_CLOSE = "REWARD_TIP_VIEW_CLOSE";
  static constexpr const char* CONTINUE_VIEW_INIT = "CONTINUE_VIEW_INIT";
  static constexpr const char* RESULT_VIEW_INIT = "RESULT_VIEW_INIT";
  static constexpr const char* Select_VIEW_INIT = "Select_VIEW_INIT";
  static constexpr const char* PLANE_UP_VIEW_INIT = "PLANE_UP_VIEW_INIT";

  // The size is written out by hand and equals the number of constants above. A new constant needs
  // both an entry here and a larger number. Raising the number alone still compiles and leaves a
  // null pointer at the end, which code reading each entry as text would then follow; adding the
  // entry alone does not compile. The array has to stay below the constants, because its
  // initializer can only use members that are already declared.
  static constexpr std::array<const char*, 66> All = {SET_SCORE,
                                                      SET_GOLD,
                                                      SET_DIAMOND,
                                                      SET_TEMP_GOLD,
                                                      SET_TEMP_DIAMOND,
                                                      SET_TEMP_PLANE_GIFT,
                                                      AD_VIDEO_ONLOAD_NOTICE,
                                                      AD_VIDEO_ONREWARD_NOTICE,
                                                      BG_VIEW_INIT,
                                                      BG_VIEW_CHANGE,
                                                      BG_VIEW_SPEEDUP,
                                                      TOP_BANNER_VIEW_INIT,
                                                      TOP_BANNER_UPDATE_SECOND_GOLD,
                                                      MAIN_VIEW_INIT,
                                                      MAIN_VIEW_BUY,
                                                      MAIN_VIEW_SALE,
                                                      MAIN_VIEW_SET_COST,
                                                      MAIN_VIEW_SET_SPEED_UP,
                                                      MAIN_VIEW_SET_EARNING_UP,
                                                      MAIN_VIEW_SET_CUR_PLANE,
                                                      MAIN_VIEW_GOLD_LEVEL_STATE,
                                                      MAIN_VIEW_ENDLESS_LEVEL_STATE,
                                                      SET_CUR_PLANE,
                                                      SET_CUR_LEVEL,
                                                      MAIN_SET_BUY_PLANE_STATUS,
                                                      MAIN_VIEW_SET_GOLD_FX,
                                                      NEWPLAYERGUIDE_INDEXBUY,
                                                      NEWPLAYERGUIDE_INDEXSTARTGAME,
                                                      NOTICE_SHOW,
                                                      NOTICE_SHOW_CLOSE,
                                                      BATTLE_VIEW_INIT,
                                                      BATTLE_VIEW_ITEM,
                                                      BATTLE_VIEW_PROGRESS,
                                                      BATTLE_VIEW_SHOWBOSSTIP,
                                                      BATTLE_GOLD_VIEW_TIME,
                                                      BATTLE_GOLD_VIEW_ADD_TIME,
                                                      SHOP_VIEW_INIT,
                                                      SHOP_VIEW_BUY_PLANE_STATUS,
                                                      OFFLINE_VIEW_INIT,
                                                      PAUSE_VIEW_INIT,
                                                      NEW_PLANE_VIEW_INIT,
                                                      DG_VIEW_SPEED_UP,
                                                      TIP_VIEW_SHOW,
                                                      NEWPLAYERGUIDE_VIEW_SHOW,
                                                      NEWPLAYERGUIDE_FINISH,
                                                      SPEEDUP_VIEW_INIT,
                                                      SPEEDUP_VIEW_SET_PROGRESS,
                                                      SETTING_VIEW_INIT,
                                                      SUPPLYCRATE_VIEW_CALLBACK,
                                                      Gold_Exchange_VIEW_INIT,
                                                      AirDrop_Obj_INIT,
                                                      AirDrop_Obj_CLOSE,
                                                      AirDrop_VIEW_INIT,
                                                      SIGN_IN_VIEW_INIT,
                                                      VIP_VIEW_INIT,
                                                      LUCK_DRAW_VIEW_INIT,
                                                      LUCK_DRAW_VIEW_REFRESH,
                                                      LUCK_DRAW_VIEW_REWARD_CONTENT,
                                                      SCENE_VIEW_INIT,
                                                      REWARD_TIP_VIEW_INIT,
                                                      GRADE_VIEW_INIT,
                                                      REWARD_TIP_VIEW_CLOSE,
                                                      CONTINUE_VIEW_INIT,
                                                      RESULT_VIEW_INIT,
                                                      Select_VIEW_INIT,
                                                      PLANE_UP_VIEW_INIT};
};
