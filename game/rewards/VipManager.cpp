/*
 * Turns rewarded video closes into progress, and full progress into a level with its diamonds,
 * earning buff and popup. OnVideoClose parses the notification and calls AddProgress, which
 * counts, pays and saves; a popup earned in battle waits in GameGlobalData::rewardTips until
 * ShowPendingRewardTips runs. Payment looks for the exact row of the next level, while the bonuses
 * use the highest row at or below the current one. Init must come before Save, which writes the
 * fields as they stand, zeros included.
 */
#include "game/rewards/VipManager.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/mvc/Notification.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/SaveScope.h"
#include "game/core/SavedKeys.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/earning/EarningBuffManager.h"
#include "game/economy/wallet/Wallet.h"
#include "game/rewards/RewardArgs.h"

namespace {

constexpr const char* kProgressKey = "VipProgress";
constexpr const char* kLvKey = "Viplv";
constexpr double kLongBuffSeconds = 315360000;  // ten years of 365 days

engine::KeyValueStore& Store() {
  return engine::KeyValueStore::Shared();
}

/// The text of a body element as the command reads it: "True"/"False" for a flag.
std::string ElementText(const std::any& element) {
  // The pointer form of any_cast yields null on a mismatch instead of throwing. Types must match
  // exactly: an int 1 falls through to the empty text and counts as not rewarded.
  if (const bool* flag = std::any_cast<bool>(&element)) return *flag ? "True" : "False";
  if (const std::string* text = std::any_cast<std::string>(&element)) return *text;
  if (const char* const* text = std::any_cast<const char*>(&element)) return *text ? *text : "";
  return {};
}

bool ParseBool(const std::string& text) {
  std::string lower = text;
  // The lambda takes unsigned char because tolower is undefined for negative char values.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "true";
}

}  // namespace

void VipManager::Init() {
  GetProgressDB();
  GetLvDB();
}

void VipManager::Save() {
  SetProgressDB();
  SetLvDB();
}

void VipManager::GetProgressDB() {
  progress = savedkeys::ReadInt(kProgressKey);
}

void VipManager::GetLvDB() {
  lv = savedkeys::ReadInt(kLvKey);
}

void VipManager::SetProgressDB() {
  Store().SetInt(kProgressKey, progress);
}

void VipManager::SetLvDB() {
  Store().SetInt(kLvKey, lv);
}

std::optional<VipStruct> VipManager::FindJsonByLv(int level) const {
  for (const VipStruct& row : GameGlobalData::VipJson) {
    if (row.level == level) return row;
  }
  return std::nullopt;
}

VipStruct VipManager::GetJsonByLv(int level) const {
  if (auto row = FindJsonByLv(level)) return *row;
  return GameGlobalData::VipJson.empty() ? VipStruct{} : GameGlobalData::VipJson.front();
}

int VipManager::GetMaxLv() const {
  int top = 0;
  for (const VipStruct& row : GameGlobalData::VipJson) top = std::max(top, row.level);
  return top;
}

std::optional<VipStruct> VipManager::FindJsonAtOrBelow(int level) const {
  std::optional<VipStruct> best;
  for (const VipStruct& row : GameGlobalData::VipJson) {
    // With rows 1, 2 and 4, level 3 finds row 2 and level 9 finds row 4. Of duplicate levels the
    // first row wins.
    if (row.level >= 1 && row.level <= level && (!best || row.level > best->level)) best = row;
  }
  return best;
}

float VipManager::GetEarningBuff() const {
  const auto row = FindJsonAtOrBelow(lv);
  return row ? static_cast<float>(row->earing) : 0.0f;
}

int VipManager::GetOfflineBuff() const {
  const auto row = FindJsonAtOrBelow(lv);
  // The table's value is in minutes: 120 becomes 7200 seconds.
  return row ? row->offline * 60 : 0;
}

void VipManager::AddProgress() {
  // An empty table has a top level of 0, so even level 0 counts as the maximum and no video is
  // counted.
  if (IsMaxLv()) return;
  std::optional<VipStruct> found = FindJsonByLv(lv + 1);
  if (!found) {
    // A gap in the table: counting toward a level without a row would pay the wrong row.
    engine::Log::Error("VipManager: no row of VIP level " + std::to_string(lv + 1) +
                       " in Json/Vip; video not counted");
    return;
  }
  const VipStruct next = *found;
  // The count, and a level-up with its diamonds and its buff, are one save.
  SaveScope scope;
  progress += 1;
  // If the next level needs 3 videos, the first two just save 1 and 2; the third goes on to the
  // level-up.
  if (progress < next.video) {
    SetProgressDB();
    return;
  }

  // The count starts again for the following level and a surplus is dropped, so one video cannot
  // raise two levels.
  progress = 0;
  SetProgressDB();
  lv += 1;
  SetLvDB();
  Wallet::Instance().Credit(Currency::Diamond, next.diamond, std::nullopt);
  if (next.earing >= 1) {
    // lv is already raised, so lv - 1 is the level just left. Buffs of earlier levels keep
    // running, hence only the gain is added: from 20 to 30 percent gives (30 - 20) / 100 = 0.10.
    const auto prev = FindJsonAtOrBelow(lv - 1);
    const int prevEaring = prev ? prev->earing : 0;
    const float buff = static_cast<float>(next.earing - prevEaring) / 100.0f;
    EarningBuffManager& buffs = EarningBuffManager::Instance();
    buffs.AddListAndStartBuff(buff, kLongBuffSeconds);
    buffs.Save();
  }

  // The view receives these by position: the type as an int, then the amount and the message as
  // strings. Changing a type here breaks a reader that casts to the old one.
  std::vector<std::any> tips{static_cast<int>(RewardTipType::diamond), std::to_string(next.diamond),
                             GameUtils::Format(LanguageConfig::vip_upgrade, {std::to_string(lv)})};
  if (GameGlobalData::inGame) {
    GameGlobalData::rewardTips = std::move(tips);
  } else {
    UIViewManager::Instance().ShowViewNamed("RewardTipView", Mediators::REWARD_TIP_VIEW_INIT,
                                            std::move(tips));
  }
}

void VipManager::ShowPendingRewardTips() {
  if (GameGlobalData::inGame || !GameGlobalData::rewardTips) return;
  // Taken out and cleared before the view opens, so a second call, even one made while it opens,
  // finds nothing to show.
  std::vector<std::any> tips = std::move(*GameGlobalData::rewardTips);
  GameGlobalData::rewardTips.reset();
  UIViewManager::Instance().ShowViewNamed("RewardTipView", Mediators::REWARD_TIP_VIEW_INIT,
                                          std::move(tips));
}

void VipManager::OnVideoClose(const engine::Notification& notification) {
  if (notification.Name() != Commands::Video_Close) return;
  const auto* body = notification.BodyIf<std::vector<std::any>>();
  if (!body || body->size() < 2) {
    engine::Log::Warning("VideoCommand: \"Video_Close\" without {placement, rewarded}");
    return;
  }
  // Element 0, the placement, is not read: a rewarded close counts the same wherever the video was
  // offered.
  if (ParseBool(ElementText((*body)[1]))) VipManager::Instance().AddProgress();
}
