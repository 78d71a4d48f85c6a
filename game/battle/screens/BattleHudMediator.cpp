/*
 * Carries out what the battle HUDs have in common. A notification goes through HandleShared to the
 * timer column or to a wallet setter, and the setter finds its text through the WalletOf overload
 * for the view's component type. Wallet amounts are read from GameGlobalData when the notification
 * arrives, not from its body. OnRegister has to run before a timer can start, because it hands the
 * column its items; OnRemove takes the listeners off again.
 */
#include "game/battle/screens/BattleHudMediator.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "game/battle/screens/BattleEndlessView.h"
#include "game/battle/screens/BattleGoldView.h"
#include "game/battle/screens/BattleView.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/LanguageManager.h"
#include "game/core/Mediators.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/ScreenHelpers.h"
#include "game/economy/home/HomeScreenUtils.h"

namespace {
using G = GameGlobalData;
using screenkit::SetText;

// The text elements belong to the layout. The struct is built afresh for each write and not kept,
// so it can't outlast them; a pointer is null when the layout left that element unset.
struct WalletTexts {
  engine::Text* gold;
  engine::Text* diamond;
  engine::Text* gift;
  std::string (*diamondText)(float);
};

// In the gold and endless layouts a wallet text sits inside an image cell, so an unset cell has to
// be caught before its text is reached.
engine::Text* Content(const engine::Ref<UIImageWithText>& cell) {
  return cell ? cell->txtConten.Get() : nullptr;
}

// The normal HUD shows diamonds to three places; the gold and endless HUDs to one.
WalletTexts WalletOf(BattleViewComponent& c) {
  return {c.txtGold.Get(), c.txtDiamond.Get(), c.txtGift.Get(), &GameUtils::FloatToUnit3};
}
// The overload is picked at compile time from the component type, so a further view needs its own
// WalletOf before the template can be instantiated for it.
WalletTexts WalletOf(BattleGoldViewComponent& c) {
  return {Content(c.imgGold), Content(c.imgDiamond), Content(c.imgPlaneGift),
          &GameUtils::FloatToUnit};
}
WalletTexts WalletOf(BattleEndlessViewComponent& c) {
  return {Content(c.imgGold), Content(c.imgDiamond), Content(c.imgPlaneGift),
          &GameUtils::FloatToUnit};
}
}  // namespace

template <class View>
void BattleHudMediator<View>::OnRegister() {
  auto* c = Component();
  if (!c) return;
  // The argument order decides the item ids: attack 5, magnet 6, shield 7, rush 8, double gold 9.
  // All five share one type, so the compiler would not notice a swap.
  _column.Bind(c->itemDoubleAtk.Get(), c->itemMagnet.Get(), c->itemShield.Get(), c->itemRush.Get(),
               c->itemDoubleGold.Get());
  screenkit::Bind(
      c->btnPause.Get(), [this] { ClickPause(); }, true);
  SetText(c->txtdoubleatk.Get(), LanguageConfig::item_doubleatk);
  SetText(c->txtdoublegold.Get(), LanguageConfig::item_doublegold);
  SetText(c->txtmagnet.Get(), LanguageConfig::item_magnet);
  SetText(c->txtrush.Get(), LanguageConfig::item_rush);
  SetText(c->txtshield.Get(), LanguageConfig::item_shield);
}

template <class View>
void BattleHudMediator<View>::OnRemove() {
  // Done before the component is looked up, so the column is unbound even when there is no
  // component any more.
  _column.Unbind();
  if (auto* c = Component()) screenkit::ClearClicks(c->btnPause.Get());
}

template <class View>
std::vector<std::string> BattleHudMediator<View>::SharedInterests() {
  return {Mediators::BATTLE_VIEW_ITEM, Mediators::SET_TEMP_GOLD, Mediators::SET_TEMP_DIAMOND,
          Mediators::SET_TEMP_PLANE_GIFT};
}

template <class View>
bool BattleHudMediator<View>::HandleShared(const engine::Notification& n, bool walletLive) {
  const std::string& name = n.Name();
  if (name == Mediators::BATTLE_VIEW_ITEM) {
    SetItem(n.BodyAs<int>());
  } else if (name == Mediators::SET_TEMP_GOLD) {
    // With walletLive false the text stays as it is, yet the name still counts as handled and the
    // result is true.
    if (walletLive) SetGold(G::tempGold);
  } else if (name == Mediators::SET_TEMP_DIAMOND) {
    if (walletLive) SetDiamond(G::tempDiamond);
  } else if (name == Mediators::SET_TEMP_PLANE_GIFT) {
    if (walletLive) SetPlaneGift(static_cast<int>(G::tempPlaneGift.size()));
  } else {
    return false;
  }
  return true;
}

template <class View>
void BattleHudMediator<View>::ShowWallet() {
  // Writes the texts whatever the mode; the walletLive test sits in HandleShared and does not
  // apply here.
  SetGold(G::tempGold);
  SetDiamond(G::tempDiamond);
  SetPlaneGift(static_cast<int>(G::tempPlaneGift.size()));
}

template <class View>
void BattleHudMediator<View>::SetGold(double gold) {
  if (auto* c = Component()) SetText(WalletOf(*c).gold, GameUtils::DoubleToUnit3(gold));
}

template <class View>
void BattleHudMediator<View>::SetDiamond(float diamond) {
  if (auto* c = Component()) {
    // Diamonds alone need a formatter chosen per HUD; gold is written with DoubleToUnit3 in all
    // three.
    const WalletTexts wallet = WalletOf(*c);
    SetText(wallet.diamond, wallet.diamondText(diamond));
  }
}

template <class View>
void BattleHudMediator<View>::SetPlaneGift(int count) {
  if (auto* c = Component()) SetText(WalletOf(*c).gift, std::to_string(count));
}

template <class View>
void BattleHudMediator<View>::ClickPause() {
  if (G::isCanPause && G::inGame) HomeScreenUtils::Send(Commands::GAME_PAUSE);
}

template <class View>
void BattleHudMediator<View>::SetBossTips(engine::GameObject* overlay, engine::CanvasGroup* blink,
                                          bool isOpen) {
  if (isOpen) {
    if (blink) {
      // A blink still running from an earlier warning would go on changing the same alpha, so it
      // is ended before the new one starts from 1.
      engine::Tweens::Kill(*blink);
      blink->SetAlpha(1);
      engine::Tweens::Fade(*blink, 0, 0.5f).SetLoops(6, engine::LoopType::Yoyo);
    }
    AudioManager::Instance().PlaySound("Sound/warning2");
  }
  if (overlay) overlay->SetActive(isOpen);
}

template <class View>
void BattleHudMediator<View>::ShowIntroPictures(engine::GameObject* cn, engine::GameObject* en,
                                                const std::string& text) {
  const bool isCn = LanguageManager::Instance().IsCn();
  if (cn) cn->SetActive(isCn);
  if (en) en->SetActive(!isCn);
  // The picture carries its text in the player's language.
  for (engine::GameObject* picture : {cn, en}) {
    // Both pictures get the text, the hidden one too. A missing picture, child or text component
    // is skipped.
    engine::GameObject* caption = picture ? engine::FindChild(*picture, "txt") : nullptr;
    if (auto* label = caption ? caption->GetComponent<engine::Text>() : nullptr) {
      label->SetText(text);
    }
  }
}

// The method bodies are in this source file, so other sources can link against them just for the
// views instantiated here.
template class BattleHudMediator<BattleView>;
template class BattleHudMediator<BattleGoldView>;
template class BattleHudMediator<BattleEndlessView>;
