#pragma once
/// BattleScreenView<Component>: the common load and init steps of the battle screens.
/// The first show loads the layout onto its UI layer (registering the battle screens'
/// layout types first when needed) and takes the layout root's Component; the derived
/// view's OnInit then registers its mediator. A layout without its component logs an
/// error and the screen stays empty (its mediator ignores everything).
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/battle/screens/BattleScreenLayoutComponents.h"
#include "game/core/ui/UIView.h"
#include "game/core/ui/UIViewManager.h"

template <class Component>
class BattleScreenView : public UIView {
 public:
  Component* component = nullptr;

  BattleScreenView(const char* layout, int layer) : _layout(layout), _layer(layer) {}

  void OnLoad(ViewCallback /*callback*/) override {
    IsLoad_ = true;
    EnsureBattleScreenLayoutComponents();
    CreateView(_layout, &UIViewManager::Instance().GetLayerTran(_layer));
  }

 protected:
  /// The base initialisation, then the layout's component.
  void InitComponent() {
    UIView::OnInit();
    if (engine::GameObject* root = Root()) component = root->GetComponent<Component>();
    if (!component) {
      engine::Log::Error(ViewName() + ": \"" + _layout + "\" has no component");
    }
  }
  /// Moves the root by dz (towards the camera when negative).
  void ShiftRootZ(float dz) {
    if (engine::GameObject* root = Root()) {
      engine::Vector3 at = root->GetTransform().LocalPosition();
      root->GetTransform().SetLocalPosition({at.x, at.y, at.z + dz});
    }
  }

 private:
  std::string _layout;
  int _layer;
};
