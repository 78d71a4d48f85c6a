/*
 * Shows a reward that has already been paid. The init notification carries the icon kind, the
 * reward line and the title as a list of loosely typed values; the mediator turns them into text,
 * fills the component and ignores further requests until Close. Close then tells the rest of the
 * game that the popup is gone.
 */
#include "game/rewards/screens/RewardTipView.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/ui/UIViewManager.h"
#include "game/rewards/RewardArgs.h"
#include "game/rewards/screens/ScreenKit.h"

RewardTipView::RewardTipView()
    : ScreenView({.layout = "ui_rewardtipview",
                  .layer = GameGlobalData::LAYER_UI_130,
                  .popup = true,
                  .placement = Placement::LocalFront1500}) {}

std::unique_ptr<engine::Mediator> RewardTipView::MakeMediator() {
  return std::make_unique<RewardTipMediator>(*this);
}

std::string RewardTipMediator::IconName(int kind) {
  switch (static_cast<RewardTipType>(kind)) {
    case RewardTipType::diamond:
      return "luckdraw_zuanshi_icon";
    case RewardTipType::box:
      return "airdrop_3";
    case RewardTipType::gold2:
      return "luckdraw_jingbi6_icon";
    case RewardTipType::earning:
      return "luckdraw_shouyi_icon";
    default:
      return "luckdraw_jingbi1_icon";
  }
}

std::vector<std::string> RewardTipMediator::ListNotificationInterests() const {
  return {Mediators::REWARD_TIP_VIEW_INIT};
}

void RewardTipMediator::OnRegister() {
  auto* c = Component();
  if (!c) return;
  screenkit::Bind(
      c->btnClose.Get(), [this] { Close(); }, true);
  // The reward is paid already: the button only acknowledges it, in the player's language.
  engine::GameObject* caption =
      c->btnClose ? engine::FindChild(c->btnClose->GetGameObject(), "txtBtnClose") : nullptr;
  if (auto* text = caption ? caption->GetComponent<engine::Text>() : nullptr)
    text->SetText(LanguageConfig::newPlane_close);
}

void RewardTipMediator::HandleNotification(const engine::Notification& notification) {
  Block(true);
  // A second request while the popup is open stops here, so its reward is not queued and the first
  // stays on screen.
  if (_isInit) return;
  _isInit = true;
  // The pointer form of any_cast gives null for a body of another type instead of throwing, so a
  // wrong body and a missing one take the same path below.
  const auto* body =
      notification.HasBody() ? std::any_cast<std::vector<std::any>>(&notification.Body()) : nullptr;
  if (!body) {
    engine::Log::Error("REWARD_TIP_VIEW_INIT without its {kind, reward, title} body");
    // An empty list still gives a usable popup: blank texts, the plain gold icon and a working
    // close button.
    Fill({});
    return;
  }
  Fill(*body);
}

void RewardTipMediator::Fill(const std::vector<std::any>& body) {
  auto* c = Component();
  if (!c) return;
  // A missing element reads as empty text, so a short body such as {kind, reward} only leaves the
  // title blank.
  auto element = [&](std::size_t i) {
    return i < body.size() ? screenkit::AnyText(body[i]) : std::string();
  };
  screenkit::SetText(c->txtReward.Get(), element(1));
  int kind = 0;
  try {
    // The kind goes through text, so it is parsed here whatever type AnyText turned into digits.
    // Empty text makes stoi throw, which leads to kind 0.
    kind = std::stoi(element(0));
  } catch (const std::exception&) {
    kind = 0;  // not a number: the plain gold icon
  }
  screenkit::SetIcon(c->imgReward.Get(), "Sprite/sprite_luckdraw", IconName(kind));
  screenkit::SetText(c->txtTitle.Get(), element(2));
}

// The notification goes out last, after _isInit is cleared, so a listener that answers it with a
// new reward finds the popup ready to be filled again.
void RewardTipMediator::Close() {
  UIViewManager::Instance().HideView<RewardTipView>();
  _isInit = false;
  Block(false);
  ApplicationFacade::Instance().SendNotification(Mediators::REWARD_TIP_VIEW_CLOSE);
}
