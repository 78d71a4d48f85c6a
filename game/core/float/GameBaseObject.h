#pragma once
/// GameBaseObject: base component of the battle objects (blocks, pickups, bullets, the
/// shield display). Caches its transform when created, then calls OnAwake; OnStart when
/// it starts.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

class GameBaseObject : public engine::Behaviour {
 public:
  engine::Transform* tran = nullptr;

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}

  void Awake() override {
    tran = &GetTransform();
    OnAwake();
  }
  void Start() override { OnStart(); }
};
