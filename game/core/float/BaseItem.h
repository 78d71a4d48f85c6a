#pragma once
/// BaseItem: base component of the floating rewards. Caches its transform when created.
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

class BaseItem : public engine::Behaviour {
 public:
  std::function<void(engine::Object&)> onComplete;

  engine::Transform& tran() const { return _tran ? *_tran : GetTransform(); }

  virtual void OnAwake() { _tran = &GetTransform(); }
  /// Deactivates the object.
  virtual void Clean() { GetGameObject().SetActive(false); }

 protected:
  void Awake() override { OnAwake(); }

  engine::Transform* _tran = nullptr;
};
