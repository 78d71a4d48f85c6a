/*
 * Owns the registered views, the layers they are placed on and the blocker that stops presses on
 * the board. The constructor finds or makes the camera and canvas and sizes the world to the
 * screen. Layers have to be spawned before a view is first shown or the blocker is made, since
 * both look their layer up through GetLayerTran. Views are found by class name, and showing or
 * hiding one passes straight to its OnShow or OnHide. The blocker's state is derived from an
 * unnamed count and a collection of named holders, and is applied again after each change.
 */
#include "game/core/ui/UIViewManager.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/DrawLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/EngineExtensions.h"

namespace {

constexpr const char* kLayerLayout = "UI/UILayer";

std::string LayerName(int id) {
  return "LayerUI_" + std::to_string(id);
}

// The scene is built in code on this platform: the camera and the root canvas are made
// here when the start-up scene did not bring them.
engine::Camera& FindOrMakeCamera() {
  // An object that already has the name is kept even without a camera; it only gains the
  // component, so its position and tag stay as the scene set them.
  if (engine::GameObject* found = engine::FindObject("MainCamera")) {
    if (auto* camera = found->GetComponent<engine::Camera>()) return *camera;
    engine::Log::Warning("UIViewManager: \"MainCamera\" has no camera; adding one");
    return found->AddComponent<engine::Camera>();
  }
  engine::Log::Message("UIViewManager: no \"MainCamera\" in the scene; creating it");
  engine::GameObject& object = engine::CreateObject("MainCamera");
  object.SetTag("MainCamera");
  object.GetTransform().SetPosition(engine::Vector3(0, 0, -10));
  return object.AddComponent<engine::Camera>();
}

engine::Canvas& FindOrMakeCanvas() {
  if (engine::GameObject* found = engine::FindObject("MainCanvas")) {
    if (auto* canvas = found->GetComponent<engine::Canvas>()) return *canvas;
    engine::Log::Warning("UIViewManager: \"MainCanvas\" has no canvas; adding one");
    return found->AddComponent<engine::Canvas>();
  }
  engine::Log::Message("UIViewManager: no \"MainCanvas\" in the scene; creating it");
  engine::GameObject& object = engine::CreateObject("MainCanvas");
  auto& canvas = object.AddComponent<engine::Canvas>();
  object.AddComponent<engine::GraphicRaycaster>();
  return canvas;
}

}  // namespace

void UIViewManager::setPointLight(engine::GameObject* light) {
  _pointLight = light;
}

UIViewManager::UIViewManager() {
  engine::Camera& camera = FindOrMakeCamera();
  _mainCamera = &camera;
  _mainCanvas = &FindOrMakeCanvas();
  _pointLight = engine::FindObject("Point Light");
  ApplicationFacade::Instance();

  const float width = static_cast<float>(camera.PixelWidth());
  const float height = static_cast<float>(camera.PixelHeight());
  const float aspect = width / height;
  // The orthographic size is half the visible height, so this choice makes the visible width equal
  // _devWidth on every aspect ratio, and only the height varies. At 1000 x 2000 pixels the aspect
  // is 0.5, the size is _devWidth, the height 2 * _devWidth and the width _devWidth. screenWide
  // and screenHeight are in these world units, uiWide and uiHeight in pixels.
  camera.SetOrthographicSize(_devWidth / (2 * aspect));
  screenHeight = camera.OrthographicSize() * 2;
  screenWide = camera.OrthographicSize() * 2 * aspect;
  uiWide = width;
  uiHeight = height;
}

UIViewManager::~UIViewManager() = default;

void UIViewManager::Send(const std::string& name, std::any body) {
  ApplicationFacade::Instance().SendNotification(name, std::move(body));
}

// Takes ownership. A null view is ignored; with a name already in use the first view stays, and
// the new one is destroyed on return without its OnRegister having run.
void UIViewManager::RegisterView(std::unique_ptr<UIView> view) {
  if (!view) return;
  std::string name = view->ViewName();
  if (_viewDic.count(name)) {
    engine::Log::Error("View register is contain:" + name);
    return;
  }
  view->OnRegister();
  _viewDic.emplace(std::move(name), std::move(view));
}

void UIViewManager::RemoveView(const std::string& viewName) {
  auto it = _viewDic.find(viewName);
  if (it == _viewDic.end()) {
    engine::Log::Error("View register is null:" + viewName);
    return;
  }
  // OnRemove must come before the erase: the erase destroys the view, and its mediator was built
  // with a reference to it.
  it->second->OnRemove();
  _viewDic.erase(it);
}

// The manager keeps ownership; the pointer is good only until RemoveView is called for that name.
UIView* UIViewManager::GetView(std::string_view viewName) const {
  auto it = _viewDic.find(viewName);
  return it == _viewDic.end() ? nullptr : it->second.get();
}

void UIViewManager::ShowViewNamed(const std::string& viewName, ViewCallback callback) {
  UIView* view = GetView(viewName);
  if (!view) {
    engine::Log::Error("ShowView is null:" + viewName);
    return;
  }
  view->OnShow(std::move(callback));
}

void UIViewManager::ShowViewNamed(const std::string& viewName, const std::string& notificationName,
                                  std::any body) {
  // The notification goes out as soon as OnShow returns. By then a first show has run OnInit, so
  // the view's own mediator can receive it, but a popup is still popping in. It is sent even when
  // the view is unknown or already showing.
  ShowViewNamed(viewName, nullptr);
  Send(notificationName, std::move(body));
}

void UIViewManager::ShowViewCallBackNamed(const std::string& viewName,
                                          const std::string& notificationName, std::any body) {
  // Here the notification depends on the show callback: a popup sends it at the end of its pop-in,
  // a plain view at once. Nothing is sent if the view is unknown, has no layout, is already
  // showing, or is hidden before the pop-in ends.
  ShowViewNamed(viewName,
                [notificationName, body = std::move(body)] { Send(notificationName, body); });
}

void UIViewManager::HideViewNamed(const std::string& viewName) {
  UIView* view = GetView(viewName);
  if (!view) {
    engine::Log::Error("ShowView is null:" + viewName);
    return;
  }
  view->OnHide(nullptr);
}

void UIViewManager::SpawnLayer(int name, int sortingOrder, Type type) {
  if (type == Type::UI) {
    SetUILayer(name, sortingOrder);
  } else {
    SetSpriteLayer(name, sortingOrder);
  }
}

void UIViewManager::SetUILayer(int name, int sortingOrder) {
  // Checked before anything is created, so a duplicate id throws without leaving a stray object in
  // the scene.
  if (_layerDic.count(name)) {
    throw std::invalid_argument("UILayer name is exist" + std::to_string(name));
  }
  engine::Transform* parent = _mainCanvas ? &_mainCanvas->GetTransform() : nullptr;
  engine::GameObject* layer = engine::LayoutLoader::Instantiate(kLayerLayout, parent);
  if (!layer) {
    engine::Log::Error("UIViewManager: layer layout \"" + std::string(kLayerLayout) +
                       "\" missing; building layer " + std::to_string(name) + " bare");
    // The bare layer stands in for the layout; the steps below add the canvas and raycaster it
    // lacks, so both routes end with the same parts.
    layer = &engine::CreateObject("UILayer", parent);
    engine::RectTransform::Ensure(*layer).Stretch();
  }
  auto* canvas = layer->GetComponent<engine::Canvas>();
  if (!canvas) canvas = &layer->AddComponent<engine::Canvas>();
  // Lets the layer be sorted by its own order, set below, although it sits under the main canvas.
  canvas->SetOverrideSorting(true);
  if (!layer->GetComponent<engine::GraphicRaycaster>()) {
    layer->AddComponent<engine::GraphicRaycaster>();
  }
  engine::Transform& tran = layer->GetTransform();
  EngineExtensions::SetTransformOrigin(tran);
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&tran)) rect->Stretch();
  EngineExtensions::SetUIStretch(tran);
  layer->SetName(LayerName(name));
  canvas->SetSortingOrder(sortingOrder);
  _layerDic.emplace(name, GameLayer{sortingOrder, &tran});
}

// The key serves as world z, draw layer and stored order at once, and the sorting order passed in
// is ignored: key 20 gives z 20, draw layer 20 and order 20.
void UIViewManager::SetSpriteLayer(int key, int /*sortingOrder*/) {
  if (_layerDic.count(key)) {
    throw std::invalid_argument("UIViewManager: sprite layer " + std::to_string(key) +
                                " exists already");
  }
  engine::GameObject& layer = engine::CreateObject(LayerName(key));
  layer.GetTransform().SetPosition(engine::Vector3(0, 0, static_cast<float>(key)));
  // Drawn and touched among the canvases by its id: 75 over the canvas of 20, under 100.
  layer.AddComponent<engine::DrawLayer>(key);
  _layerDic.emplace(key, GameLayer{key, &layer.GetTransform()});
}

engine::Transform& UIViewManager::GetLayerTran(int key) {
  auto it = _layerDic.find(key);
  if (it != _layerDic.end()) {
    // A known key can still fail here if the layer's object has since been destroyed; that case
    // falls through to the error path.
    if (engine::Transform* tran = it->second.Tran.Get()) return *tran;
  }
  engine::Log::Error("GetLayerTran Key is not contains:" + std::to_string(key));
  // The caller always gets a usable transform, but each failed lookup makes another "ErrorObj",
  // and whatever is put under it lies outside the layers.
  return engine::CreateObject("ErrorObj").GetTransform();
}

void UIViewManager::SetSpriteMark(int layerName) {
  engine::Transform& layer = GetLayerTran(layerName);
  engine::GameObject& mark = engine::CreateObject("SrpiteMark", &layer);
  engine::Transform& tran = mark.GetTransform();
  tran.SetLocalScale(engine::Vector3(60, 60, 60));
  tran.SetLocalPosition(engine::Vector3(0, 0, -50));
  mark.AddComponent<engine::SpriteRenderer>().SetSortingOrder(90);
  // The scale of 60 also applies to this 1 x 1 collider, so the sprite and the area that takes
  // presses grow together.
  mark.AddComponent<engine::BoxCollider2D>(engine::Vector2(1, 1));
  // Nearest of the board's colliders, but in the order of layers at its world z of 20:
  // it stops presses on the board, never on the home screens over that.
  mark.AddComponent<engine::DrawLayer>(static_cast<int>(tran.Position().z));
  mark.SetActive(false);
  _spriteMark = &mark;
  // Holds may have been taken before the mark existed; this brings it into line with them.
  ApplySpriteMark();
}

// Unnamed holds are counted, and named ones are kept by holder. After two unnamed calls with true
// and one with false the count is 1, so the blocker stays on. The count stops at 0, so a surplus
// release cannot cancel a later hold, and a release by a name that holds nothing changes nothing.
void UIViewManager::SetSpriteMarkActive(bool isActive, std::string_view holder) {
  if (holder.empty()) {
    _spriteMarkCount =
        isActive ? _spriteMarkCount + 1 : (_spriteMarkCount > 0 ? _spriteMarkCount - 1 : 0);
  } else if (isActive) {
    _spriteMarkHolders.emplace(holder);
  } else if (auto it = _spriteMarkHolders.find(holder); it != _spriteMarkHolders.end()) {
    _spriteMarkHolders.erase(it);
  }
  ApplySpriteMark();
}

bool UIViewManager::IsSpriteMarkActive() const {
  return _spriteMarkCount > 0 || !_spriteMarkHolders.empty();
}

void UIViewManager::ApplySpriteMark() {
  if (engine::GameObject* mark = _spriteMark.Get()) mark->SetActive(IsSpriteMarkActive());
}

void UIViewManager::LayerShake(int key, float duration, float strength, int vibrato,
                               float randomness, bool fadeOut) {
  engine::Transform& layer = GetLayerTran(key);
  // The shake outlasts this call, so the setter goes through a reference it can test, in case the
  // layer is destroyed meanwhile.
  engine::Ref<engine::Transform> tran = &layer;
  engine::Tweens::Shake(
      &layer,
      [tran](engine::Vector3 pos) {
        if (engine::Transform* t = tran.Get()) t->SetLocalPosition(pos);
      },
      engine::Vector3(0, 0, 0), duration, engine::Vector3(strength, strength, strength), vibrato,
      randomness, fadeOut);
}

void UIViewManager::LayerShake(int key, float duration, float strength, int vibrato,
                               float randomness, bool snapping, bool fadeOut,
                               std::function<void()> callback) {
  engine::Transform& layer = GetLayerTran(key);
  engine::Ref<engine::Transform> tran = &layer;
  engine::Tweens::ShakePosition(layer, duration, strength, vibrato, randomness, snapping, fadeOut)
      .OnComplete([tran, callback = std::move(callback)] {
        // The layer ends at a fixed local (0, 0, 0), not at the position it had before the shake.
        // The callback runs on completion even if the layer no longer exists.
        if (engine::Transform* t = tran.Get()) t->SetLocalPosition(engine::Vector3(0, 0, 0));
        if (callback) callback();
      });
}

std::vector<std::string> UIViewManager::ShownViewNames() const {
  std::vector<std::string> names;
  for (const auto& [name, view] : _viewDic) {
    // A popup counts as shown from the start of its pop-in, because IsShow is set before the tween
    // begins.
    if (view && view->IsShow()) names.push_back(name);
  }
  return names;
}
