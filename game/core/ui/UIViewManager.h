#pragma once
/// UIViewManager: the screen manager. Keeps the views by class name, the layers by id
/// (UI canvases under "MainCanvas" and world-sprite planes) and the popup touch blocker
/// "SrpiteMark". Its construction (the first Instance(), during start-up) fits the main
/// camera to a world 10.8 units wide and publishes the world and pixel sizes.
///
/// The blocker is held, not toggled: each open popup holds it under its own name (the
/// view's class name, through UIView::HoldSpriteMark) and it stays on while any holder
/// is left, so closing one popup does not unblock the board under another. Unnamed
/// SetSpriteMarkActive calls count up and down.
///
/// Main thread only. Reset between tests with ResetForTests().
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Ref.h"
#include "game/core/Singleton.h"
#include "game/core/ui/UIView.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Transform;
}  // namespace engine

class UIViewManager : public Singleton<UIViewManager> {
 public:
  enum class Type { UI = 0, Sprite = 1 };

  struct GameLayer {
    /// The canvas sorting order of a UI layer, the id of a sprite layer.
    int Layer = 0;
    engine::Ref<engine::Transform> Tran;
  };

  ~UIViewManager();

  /// Visible world height and width (10.8) in world units; screen size in pixels.
  float screenHeight = 0;
  float screenWide = 0;
  float uiWide = 0;
  float uiHeight = 0;

  float screenHeightHalf() const { return screenHeight * 0.5f; }
  float screenWideHalf() const { return screenWide * 0.5f; }
  float uiWideHalf() const { return uiWide * 0.5f; }
  float uiHeightHalf() const { return uiHeight * 0.5f; }

  engine::Camera* mainCamera() const { return _mainCamera.Get(); }
  engine::Canvas* mainCanvas() const { return _mainCanvas.Get(); }
  engine::GameObject* pointLight() const { return _pointLight.Get(); }
  void setPointLight(engine::GameObject* light);

  /// Registers under the view's class name and calls its OnRegister; a name already
  /// present logs "View register is contain:" and the view is dropped.
  void RegisterView(std::unique_ptr<UIView> view);
  /// Calls OnRemove and unregisters; unknown names log "View register is null:".
  void RemoveView(const std::string& viewName);
  /// The registered view of that class name, or nullptr.
  UIView* GetView(std::string_view viewName) const;
  template <class T>
  T* GetView() const {
    return dynamic_cast<T*>(GetView(ViewClassName(typeid(T))));
  }
  std::size_t ViewCount() const { return _viewDic.size(); }
  /// Class names of the views showing now, in name order.
  std::vector<std::string> ShownViewNames() const;

  /// Shows view T with no callback ("ShowView is null:" when T is not registered).
  template <class T>
  void ShowView() {
    ShowViewNamed(ViewClassName(typeid(T)), nullptr);
  }
  /// Shows view T, then sends the notification at once, always (also when the view was
  /// showing already or is not registered).
  template <class T>
  void ShowView(const std::string& notificationName, std::any body = {}) {
    ShowView<T>();
    Send(notificationName, std::move(body));
  }
  /// Shows view T; the notification goes out when the show completes (after a pop-in)
  /// and not at all when the view was already showing.
  template <class T>
  void ShowViewCallBack(const std::string& notificationName, std::any body = {}) {
    ShowViewNamed(ViewClassName(typeid(T)),
                  [notificationName, body = std::move(body)] { Send(notificationName, body); });
  }
  /// Hides view T at once (OnHide without a callback).
  template <class T>
  void HideView() {
    HideViewNamed(ViewClassName(typeid(T)));
  }
  void ShowViewNamed(const std::string& viewName, ViewCallback callback);
  /// ShowView<T>(notification, body) by class name, for callers that cannot include T.
  void ShowViewNamed(const std::string& viewName, const std::string& notificationName,
                     std::any body);
  /// ShowViewCallBack<T>(notification, body) by class name.
  void ShowViewCallBackNamed(const std::string& viewName, const std::string& notificationName,
                             std::any body = {});
  void HideViewNamed(const std::string& viewName);

  /// Creates a layer: a canvas of the "UI/UILayer" layout under the main canvas with that
  /// sorting order, or an empty plane at world z = key. Throws std::invalid_argument for
  /// an id already in use ("UILayer name is exist" for a UI layer).
  void SpawnLayer(int name, int sortingOrder, Type type);
  /// The layer's transform; an unknown id logs "GetLayerTran Key is not contains:" and
  /// gives a new empty object "ErrorObj".
  engine::Transform& GetLayerTran(int key);
  bool HasLayer(int key) const { return _layerDic.count(key) != 0; }
  const std::map<int, GameLayer>& Layers() const { return _layerDic; }

  /// Creates the blocker under a layer: scale 60, local z -50, a sprite renderer of
  /// order 90 without a sprite and a 1 x 1 box collider; inactive.
  void SetSpriteMark(int layerName);
  /// Holds (true) or releases (false) the blocker for `holder`; see the top of the file.
  void SetSpriteMarkActive(bool isActive, std::string_view holder = {});
  bool IsSpriteMarkActive() const;
  bool IsSpriteMarkHeldBy(std::string_view holder) const {
    return _spriteMarkHolders.find(holder) != _spriteMarkHolders.end();
  }
  engine::GameObject* SpriteMark() const { return _spriteMark.Get(); }

  /// Shakes a layer's local position around (0, 0, 0).
  void LayerShake(int key, float duration, float strength, int vibrato, float randomness,
                  bool fadeOut);
  /// Shakes a layer's local position; when done puts it back at (0, 0, 0) and calls back.
  void LayerShake(int key, float duration, float strength, int vibrato, float randomness,
                  bool snapping, bool fadeOut, std::function<void()> callback);

 private:
  friend class Singleton<UIViewManager>;
  UIViewManager();

  static void Send(const std::string& name, std::any body);
  void SetUILayer(int name, int sortingOrder);
  void SetSpriteLayer(int key, int sortingOrder);
  void ApplySpriteMark();

  engine::Ref<engine::GameObject> _pointLight;
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<engine::Canvas> _mainCanvas;
  std::map<int, GameLayer> _layerDic;
  std::map<std::string, std::unique_ptr<UIView>, std::less<>> _viewDic;
  engine::Ref<engine::GameObject> _spriteMark;
  std::set<std::string, std::less<>> _spriteMarkHolders;
  int _spriteMarkCount = 0;  // unnamed holds
  float _devWidth = 10.8f;
};
