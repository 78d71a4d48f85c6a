/*
 * Builds the carousel's cells once from a copy of the aircraft table and repaints them on request.
 * AfterInit takes the copy and runs BuildItems, which keeps a Ref to each cell in itemComponents.
 * RefreshItems walks both vectors by index, so their order must stay the same. SelectViewMediator
 * calls RefreshItems again when it fills the popup.
 */
#include "game/economy/popups/SelectView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutLoader.h"
#include "game/core/GameGlobalData.h"
#include "game/economy/popups/ScreenLook.h"
#include "game/economy/popups/SelectViewComonent.h"
#include "game/economy/popups/SelectViewMediator.h"

SelectView::SelectView()
    : ScreenView({.layout = kLayout,
                  .layer = GameGlobalData::LAYER_UI_100,
                  .popup = true,
                  .placement = Placement::LocalNearer15}) {}

void SelectView::AfterInit() {
  jsons = GameGlobalData::mergeTargetJson;
  BuildItems();
}

std::unique_ptr<engine::Mediator> SelectView::MakeMediator() {
  return std::make_unique<SelectViewMediator>(*this);
}

void SelectView::BuildItems() {
  // A second call finds itemComponents filled and returns, so the cells are not built twice.
  if (!component || !component->item || !itemComponents.empty()) return;
  engine::GameObject& templ = *component->item;
  templ.SetActive(false);
  engine::Transform* parent = templ.GetTransform().Parent();
  for (std::size_t i = 0; i < jsons.size(); ++i) {
    engine::GameObject* cell = engine::LayoutLoader::Instantiate(kItemLayout, parent);
    SelectItemComponent* item = cell ? cell->GetComponent<SelectItemComponent>() : nullptr;
    if (!item) {
      engine::Log::Error(std::string("SelectView: \"") + kItemLayout +
                         "\" has no SelectItemComponent");
      // Cells built so far are kept; RefreshItems stops at the shorter of the two vectors.
      break;
    }
    cell->SetName("item_" + std::to_string(i + 1));
    cell->GetTransform().SetLocalScale({1, 1, 1});
    item->Setup();
    itemComponents.emplace_back(item);
  }
  RefreshItems();
  // The cells went in under the template's parent, so the end spacer is moved behind them; the
  // page array is set up last, with the cells in place.
  if (component->none2) component->none2->GetTransform().SetAsLastSibling();
  if (component->CenterOnChild) component->CenterOnChild->InitPageArray();
}

void SelectView::RefreshItems() {
  for (std::size_t i = 0; i < itemComponents.size() && i < jsons.size(); ++i) {
    SelectItemComponent* item = itemComponents[i].Get();
    if (!item) continue;
    // With unlockID 5, ID 5 shows in its own colours and ID 6 is black with its lock.
    const bool locked = GameGlobalData::unlockID < jsons[i].ID;
    if (item->imgPlane) {
      item->imgPlane->SetSprite(kPlaneSpriteSet, jsons[i].PrefabeName);
      item->imgPlane->GetGameObject().SetActive(true);
      item->imgPlane->SetColor(locked ? engine::Color::Black() : engine::Color::White());
    }
    if (item->imgLock) item->imgLock->GetGameObject().SetActive(locked);
  }
}

void SelectItemComponent::Setup() {
  engine::Transform& tran = GetTransform();
  if (engine::Transform* t = tran.Find("img_plane"))
    imgPlane = t->GetGameObject().GetComponent<engine::Image>();
  if (engine::Transform* t = tran.Find("img_lock"))
    imgLock = t->GetGameObject().GetComponent<engine::Image>();
  GetGameObject().SetActive(true);
}
