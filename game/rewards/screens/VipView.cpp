/*
 * Shows the player's VIP level, its bonuses and the progress towards the next one. Everything is
 * read from VipManager when the popup opens, and nothing is written back. Fill picks one of two
 * roots, the normal one or the one for the highest level, and writes the current bonuses for both.
 * Closing clears the open flag, so the next opening reads the manager again.
 */
#include "game/rewards/screens/VipView.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/LanguageManager.h"
#include "game/core/Mediators.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/offline/OfflineMgr.h"
#include "game/rewards/VipManager.h"
#include "game/rewards/screens/ScreenKit.h"

namespace {
engine::GameObject* Object(engine::Component* c) {
  return c ? &c->GetGameObject() : nullptr;
}

// The cap the offline check applies with a level's row (minutes): never below the base 3 h.
std::string OfflineMinutes(int rowMinutes) {
  // The row is in minutes and CapWithVip works in seconds, hence the conversion both ways. A row
  // of 0 minutes asks with 0 seconds, gets the base 10800 back and prints "180".
  return std::to_string(OfflineMgr::Instance().CapWithVip(rowMinutes * 60) / 60);
}
}  // namespace

VipView::VipView()
    : ScreenView({.layout = "ui_vipview",
                  .layer = GameGlobalData::LAYER_UI_100,
                  .popup = true,
                  .placement = Placement::Nearer15}) {}

std::unique_ptr<engine::Mediator> VipView::MakeMediator() {
  return std::make_unique<VipViewMediator>(*this);
}

std::vector<std::string> VipViewMediator::ListNotificationInterests() const {
  return {Mediators::VIP_VIEW_INIT};
}

void VipViewMediator::OnRegister() {
  auto* c = Component();
  if (!c) return;
  screenkit::Bind(c->close.Get(), [this] { Close(); });
  screenkit::SetText(c->txtVipEarning.Get(), LanguageConfig::vip_VipEarning);
  screenkit::SetText(c->txtBottom.Get(), LanguageConfig::vip_Bottom);
  // The title has no field in the component, so it is found by its object name under rootMax;
  // renaming that object in the layout would leave the text unset.
  if (engine::GameObject* title = c->rootMax ? engine::FindChild(*c->rootMax, "txtMax") : nullptr)
    screenkit::SetText(title->GetComponent<engine::Text>(), LanguageConfig::vip_MaxTitle);
}

void VipViewMediator::HandleNotification(const engine::Notification& /*notification*/) {
  Block(true);
  // A repeated notification while the popup is open takes the blocker again but does not refill
  // the texts.
  if (_isInit) return;
  _isInit = true;
  Fill();
}

void VipViewMediator::Fill() {
  auto* c = Component();
  if (!c) return;
  VipManager& vip = VipManager::Instance();
  const bool isMax = vip.IsMaxLv();
  // Exactly one of the two roots is visible after this.
  screenkit::SetActive(c->root1.Get(), !isMax);
  screenkit::SetActive(c->rootMax.Get(), isMax);
  // Level 0 has no row of its own: no bonus yet (the table's first row is level 1's).
  const VipStruct cur = vip.FindJsonAtOrBelow(vip.lv).value_or(VipStruct{});
  const std::string space = LanguageManager::Space();
  screenkit::SetText(c->txtEarningGold.Get(), LanguageConfig::vip_EarningGold + space +
                                                  "<color=#a84e00>+" + std::to_string(cur.earing) +
                                                  "%</color>");
  screenkit::SetText(
      c->txtEarningOffline.Get(),
      LanguageConfig::vip_EarningOffline + space + "<color=#a84e00>" +
          GameUtils::Format(LanguageConfig::offline_mid, {OfflineMinutes(cur.offline)}) +
          "</color>");
  // At the highest level there is no next row to read, so the next-level texts show the "max"
  // wording and the pictures beside them are hidden.
  if (isMax) {
    screenkit::SetActive(Object(c->imgNext1.Get()), false);
    screenkit::SetActive(Object(c->imgNext2.Get()), false);
    screenkit::SetActive(Object(c->imgNext3.Get()), false);
    screenkit::SetText(c->txtEarningGoldNext.Get(), LanguageConfig::vip_Max);
    screenkit::SetText(c->txtEarningOfflineNext.Get(), LanguageConfig::vip_Max);
    screenkit::SetText(c->txtEarningPlaceNext.Get(), LanguageConfig::vip_Max);
  } else {
    // Reached only below the highest level, so a row for lv + 1 is expected to exist.
    const VipStruct next = vip.GetJsonByLv(vip.lv + 1);
    const float progress = static_cast<float>(vip.progress);
    screenkit::SetText(c->txtVip1.Get(), "VIP" + std::to_string(vip.lv));
    screenkit::SetText(c->txtVip2.Get(), "VIP" + std::to_string(vip.lv + 1));
    // With progress 1 and a next row asking for 4 videos, this prints "1/4", the detail line below
    // says 3 are left, and the bar gets a quarter of kBarWidth.
    screenkit::SetText(c->txtProgress.Get(),
                       GameUtils::Format("{0}/{1}", {screenkit::NumberText(progress),
                                                     std::to_string(next.video)}));
    screenkit::SetText(c->txtDiamond.Get(), std::to_string(next.diamond));
    screenkit::SetText(c->txtVedioDetail.Get(),
                       GameUtils::Format(LanguageConfig::vip_VedioDetail,
                                         {screenkit::NumberText(next.video - progress)}));
    if (c->imgProgress) {
      // A row that asks for no videos would divide by zero, so its bar is drawn full.
      const float ratio = next.video > 0 ? progress / static_cast<float>(next.video) : 1.0f;
      c->imgProgress->GetRectTransform().SetSizeDelta({ratio * kBarWidth, 50});
    }
    screenkit::SetText(c->txtEarningGoldNext.Get(), "+" + std::to_string(next.earing) + "%");
    screenkit::SetText(
        c->txtEarningOfflineNext.Get(),
        GameUtils::Format(LanguageConfig::offline_mid, {OfflineMinutes(next.offline)}));
    screenkit::SetText(c->txtEarningPlaceNext.Get(), "+" + std::to_string(next.place));
  }
  // These come after both branches and override them: the place texts and the third picture stay
  // hidden at every level, even though the place text for the next level was just written.
  screenkit::SetActive(Object(c->txtEarningPlace.Get()), false);
  screenkit::SetActive(Object(c->txtEarningPlaceNext.Get()), false);
  screenkit::SetActive(Object(c->imgNext3.Get()), false);
}

// Clearing _isInit is what makes the next notification call Fill; without it the popup would
// reopen with the old level and progress.
void VipViewMediator::Close() {
  UIViewManager::Instance().HideView<VipView>();
  _isInit = false;
  Block(false);
}
