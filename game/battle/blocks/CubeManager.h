#pragma once
/// CubeManager: owns the blocks alive in a battle. Each frame step it runs the installed
/// spawner, applies the removals blocks asked for since the last step and moves every
/// live block (CubeObject::OnUpdate). Made once at start-up with the battle layer 75 as
/// the parent of new blocks; it creates the "CubeManagerComponent" object that gives it
/// its frame tick. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/battle/ILevelHelp.h"
#include "game/battle/blocks/CubeObject.h"

namespace engine {
class Transform;
}

class CubeManager {
 public:
  CubeManager(std::unique_ptr<ILevelHelp> levelHelp, engine::Transform* parent);
  ~CubeManager();

  /// Installs a new T as the spawner, dropping the previous one.
  template <class T>
  void SetCubeHelp() {
    _levelHelp = std::make_unique<T>();
  }
  /// The installed spawner as a T; nullptr when none is installed or it is not a T.
  template <class T>
  T* GetLevelHelp() const {
    return dynamic_cast<T*>(_levelHelp.get());
  }
  ILevelHelp* levelHelp() const { return _levelHelp.get(); }

  /// The spawner's OnInit, then running.
  void OnPlay();
  void Pause();
  void OnResume();
  bool IsPause() const { return _isPause; }
  /// The frame step (scaled seconds).
  void OnUpdate(float time);
  void AddCube(CubeObject* cube);
  void AddCubes(const std::vector<CubeObject*>& cubes);
  /// Queues the block's removal from the list for the next frame step.
  void Remove(CubeObject* cube);
  /// Builds the layout at `name` under the layer at the origin and returns its T
  /// (nullptr, logged, when the layout is missing or has no T). Not yet listed.
  template <class T>
  T* SpawnNewCube(const std::string& name) {
    return dynamic_cast<T*>(SpawnCube(name));
  }
  /// Every clean block is hit with its hit points + 100 (dies with effects and drops);
  /// survivors that take no hits are cleared too; then the spawner's OnStop.
  void OnStop();
  /// Paused; queued removals dropped; every block destroyed without effects or drops;
  /// the spawner's ResleaseLevel.
  void Cancel();

  /// Live blocks in spawn order (read-outs for the HUD, tests and blasts).
  std::vector<CubeObject*> Cubes() const;
  engine::Transform* parent() const { return _parent.Get(); }

 private:
  CubeObject* SpawnCube(const std::string& name);

  std::vector<engine::Ref<CubeObject>> _list;
  std::vector<engine::Ref<CubeObject>> _removeList;
  std::unique_ptr<ILevelHelp> _levelHelp;
  engine::Ref<engine::Transform> _parent;
  engine::Ref<engine::GameObject> _component;
  bool _isRemove = false;
  // Idle until the first battle starts: the spawner must not lay blocks on the home screen.
  bool _isPause = true;
};

/// Gives the block manager its frame tick (scaled delta time).
class CubeManagerComponent : public engine::Behaviour {
 public:
  void Init(CubeManager* cubeMgr) { _cubeMgr = cubeMgr; }

 protected:
  void Update() override;

 private:
  CubeManager* _cubeMgr = nullptr;
};
