/*
 * Runs the scene shop, where the player picks a background scene and buys it with diamonds. The
 * init notification rebuilds the cells from SceneProxy's rows, then sets the buy button and the
 * owned badges. A click on a cell moves _selectIndex and refreshes the button; a click on the
 * button buys the selected scene through BuyScene and refreshes the same two displays. What is
 * owned is read each time from GameGlobalData::sceneBoughtIDs, so the cells keep no copy of it.
 */
#include "game/rewards/screens/SceneView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/SceneProxy.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"
#include "game/core/widgets/CustomEventHandler.h"
#include "game/core/widgets/UIButtonWithMultiple.h"
#include "game/rewards/RewardPurchases.h"
#include "game/rewards/screens/ScreenKit.h"
#include "game/services/AnalyzeManager.h"

namespace {
bool IsBought(int id) {
  const auto& ids = GameGlobalData::sceneBoughtIDs;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

SceneView::SceneView()
    : ScreenView({.layout = "UI/SceneView/ui_sceneview",
                  .layer = GameGlobalData::LAYER_UI_100,
                  .popup = true,
                  .placement = Placement::LocalFront1500}) {}

void SceneView::OnShow(ViewCallback callback) {
  HoldSpriteMark(true);
  UIView::OnShow(std::move(callback));
}

std::unique_ptr<engine::Mediator> SceneView::MakeMediator() {
  return std::make_unique<SceneViewMediator>(*this);
}

std::vector<std::string> SceneViewMediator::ListNotificationInterests() const {
  return {Mediators::SCENE_VIEW_INIT};
}

void SceneViewMediator::OnRegister() {
  // A newly registered mediator starts on the first cell. HandleNotification leaves the number
  // alone, so a later refresh keeps the player's choice.
  _selectIndex = 0;
  auto* c = Component();
  if (!c) return;
  screenkit::Bind(
      c->btnClose.Get(), [this] { ClickClose(); }, true);
  if (c->btnBuy && c->btnBuy->btnClick)
    screenkit::Bind(
        c->btnBuy->btnClick.Get(), [this] { ClickBuy(); }, true);
  screenkit::SetText(c->txtTitle.Get(), LanguageConfig::main_scene);
  screenkit::SetText(c->txtSelect.Get(), LanguageConfig::select_select);
  screenkit::SetText(c->txtUsed.Get(), LanguageConfig::scene_bought);
}

// SetMap has to come first: it writes the ids into the cells, and the two calls after it use those
// ids to decide what is bought.
void SceneViewMediator::HandleNotification(const engine::Notification& /*notification*/) {
  SetMap();
  SetBuyState();
  SetItemUsingState();
}

// Null when no proxy has that name or it is of another type, so callers test the result.
SceneProxy* SceneViewMediator::Proxy() const {
  return dynamic_cast<SceneProxy*>(ApplicationFacade::Instance().RetrieveProxy("SceneProxy"));
}

// Leaves out references that no longer point to a cell, so the callers can use each pointer
// without a test.
std::vector<SceneViewItem*> SceneViewMediator::Items() const {
  std::vector<SceneViewItem*> items;
  for (const auto& ref : _list)
    if (ref) items.push_back(ref.Get());
  return items;
}

std::string SceneViewMediator::GetItemName(const SceneStruct& data) {
  switch (data.ID) {
    case 1:
    case 4:
      return LanguageConfig::scene_bg_default;
    case 2:
      return LanguageConfig::scene_bg_star;
    case 3:
      return LanguageConfig::scene_bg_Ocean;
    case 5:
      return LanguageConfig::scene_bg_Island;
    case 6:
      return LanguageConfig::scene_bg_Plain;
    default:
      return "";
  }
}

// Picks the sentence by scene ID and puts the row's EffectValue into it. An unknown ID gives empty
// text, as it does in GetItemName.
std::string SceneViewMediator::GetEffectStr(const SceneStruct& data) {
  std::string format;
  switch (data.ID) {
    case 1:
    case 4:
      format = LanguageConfig::scene_bg_default1;
      break;
    case 2:
      format = LanguageConfig::scene_buff_plane;
      break;
    case 3:
      format = LanguageConfig::scene_buff_plane_price;
      break;
    case 5:
      format = LanguageConfig::scene_buff_gold;
      break;
    case 6:
      format = LanguageConfig::scene_buff_item;
      break;
    default:
      return "";
  }
  return GameUtils::Format(format, {screenkit::NumberText(data.EffectValue)});
}

// Matches the cells to the rows and reuses those already there. With 6 cells and 4 rows, cells 0
// to 3 are filled and 4 and 5 hidden; with 4 cells and 6 rows, the first four are filled and 4 and
// 5 created.
void SceneViewMediator::SetMap() {
  auto* c = Component();
  SceneProxy* proxy = Proxy();
  if (!c || !proxy) {
    engine::Log::Error("SceneView: no layout component or no SceneProxy");
    return;
  }
  const auto& rows = proxy->dataList;
  const int n = static_cast<int>(rows.size());
  std::vector<SceneViewItem*> items = Items();
  const int have = static_cast<int>(items.size());
  for (int i = 0; i < std::min(have, n); ++i) SetItemState(*items[i], rows[i], i);
  for (int i = n; i < have; ++i) items[i]->SetActive(false);
  for (int i = have; i < n; ++i) {
    engine::GameObject* cell =
        engine::LayoutLoader::Instantiate("UI/SceneView/ui_scene_item", c->tranList.Get());
    SceneViewItem* item = cell ? cell->GetComponent<SceneViewItem>() : nullptr;
    if (!item) {
      engine::Log::Error("SceneView: \"UI/SceneView/ui_scene_item\" has no SceneViewItem");
      return;
    }
    item->index = i;
    item->SetCallback([this](int index) { ClickSelect(index); });
    SetItemState(*item, rows[i], i);
    // Added only once the cell is complete, so _list never holds one without a SceneViewItem.
    _list.emplace_back(item);
  }
}

void SceneViewMediator::SetItemState(SceneViewItem& item, const SceneStruct& data, int index) {
  // A reused cell may have been hidden by an earlier, shorter list, so it is shown again here.
  item.SetActive(true);
  item.SetSprite(data.PicName);
  item.id = data.ID;
  screenkit::SetText(item.txtName.Get(), GetItemName(data));
  screenkit::SetText(item.txtEffect.Get(), GetEffectStr(data));
  screenkit::SetActive(item.objSelect.Get(), index == _selectIndex);
}

void SceneViewMediator::SetItemUsingState() {
  for (SceneViewItem* item : Items()) {
    // Hidden cells still carry the id of an old row, so they are passed over.
    if (!item->GetGameObject().ActiveSelf() || !item->imgUsing) continue;
    item->imgUsing->GetGameObject().SetActive(IsBought(item->id));
  }
}

// Null when the index lies outside the list or its cell is hidden, which also covers a list that
// has become shorter than the selection.
SceneViewItem* SceneViewMediator::Selected() const {
  std::vector<SceneViewItem*> items = Items();
  if (_selectIndex < 0 || _selectIndex >= static_cast<int>(items.size())) return nullptr;
  SceneViewItem* item = items[_selectIndex];
  return item->GetGameObject().ActiveSelf() ? item : nullptr;
}

void SceneViewMediator::SetBuyState() {
  auto* c = Component();
  SceneViewItem* item = Selected();
  if (!c || !c->btnBuy) return;
  // An empty shop (no row with a price) has nothing to buy.
  c->btnBuy->GetGameObject().SetActive(item != nullptr);
  if (!item) return;
  if (IsBought(item->id)) {
    c->btnBuy->SetEnable(STATE_USING);
    // An owned scene has no price: the button says so.
    if (!c->btnBuy->txtContents.empty() && c->btnBuy->txtContents[0]) {
      c->btnBuy->txtContents[0]->SetText(LanguageConfig::scene_bought);
      c->btnBuy->txtContents[0]->SetColor(engine::Color{1, 1, 1, 1});
    }
    return;
  }
  const SceneStruct data = Proxy() ? Proxy()->GetData(item->id) : SceneStruct{};
  c->btnBuy->SetEnable(STATE_BUY);
  if (!c->btnBuy->txtContents.empty() && c->btnBuy->txtContents[0]) {
    engine::Text& price = *c->btnBuy->txtContents[0];
    price.SetText(screenkit::NumberText(data.Cost));
    // Too few diamonds: a light red that still reads on the button.
    price.SetColor(data.Cost > GameGlobalData::diamond ? engine::Color{1, 0.55f, 0.55f, 1}
                                                       : engine::Color{1, 1, 1, 1});
  }
}

// Both early returns come before any change, so a repeated click or a bad index leaves the old
// mark in place. Only two cells are touched, the new one and the one it replaces.
void SceneViewMediator::ClickSelect(int index) {
  if (index == _selectIndex) return;
  std::vector<SceneViewItem*> items = Items();
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  screenkit::SetActive(items[index]->objSelect.Get(), true);
  if (_selectIndex >= 0 && _selectIndex < static_cast<int>(items.size()))
    screenkit::SetActive(items[_selectIndex]->objSelect.Get(), false);
  _selectIndex = index;
  SetBuyState();
}

void SceneViewMediator::ClickBuy() {
  SceneViewItem* item = Selected();
  SceneProxy* proxy = Proxy();
  if (!item || !proxy) return;
  const int id = item->id;
  // BuyScene decides whether the purchase goes through; this method only shows the outcome. The
  // price colour set in SetBuyState is a hint and does not block the click.
  switch (BuyScene(*proxy, id).result) {
    case RewardPurchaseResult::Bought:
      // The selection has not moved, but the button and the badges depend on what is owned, so
      // both are worked out again.
      SetBuyState();
      SetItemUsingState();
      AnalyzeManager::Instance().SceneBuy(id);
      break;
    case RewardPurchaseResult::NotEnoughDiamonds:
      AudioManager::Instance().PlaySound("Sound/notenough");
      screenkit::Toast(LanguageConfig::common_notEnoughDiamond);
      break;
    default:
      break;
  }
}

void SceneViewMediator::ClickClose() {
  UIViewManager::Instance().HideView<SceneView>();
  Block(false);
}
