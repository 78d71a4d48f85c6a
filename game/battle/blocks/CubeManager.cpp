/*
 * Keeps the list of live blocks and steps it once per frame through a helper component. Each step
 * runs the spawner first, then takes out the blocks queued by Remove, then updates the rest, so a
 * freshly spawned block already moves in its first step. Blocks never leave the list directly:
 * CubeObject::OnClear queues them, and the next unpaused step drops them. A battle ends either
 * through OnStop, which kills the blocks by hits, or through Cancel, which destroys them silently.
 */
#include "game/battle/blocks/CubeManager.h"

#include <algorithm>
#include <unordered_set>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutLoader.h"
#include "game/core/EngineExtensions.h"

CubeManager::CubeManager(std::unique_ptr<ILevelHelp> levelHelp, engine::Transform* parent)
    : _levelHelp(std::move(levelHelp)), _parent(parent) {
  engine::GameObject& object = engine::Scene::Active().CreateObject("CubeManagerComponent");
  object.AddComponent<CubeManagerComponent>().Init(this);
  _component = &object;
}

CubeManager::~CubeManager() {
  if (engine::GameObject* object = _component.Get()) {
    // The component holds a plain pointer to this manager. It is cleared before the object is
    // destroyed, so a tick that still arrives finds null instead of a dead manager.
    if (auto* c = object->GetComponent<CubeManagerComponent>()) c->Init(nullptr);
    if (engine::Scene* scene = engine::Scene::ActiveOrNull()) scene->Destroy(*object);
  }
}

void CubeManager::OnPlay() {
  if (_levelHelp) _levelHelp->OnInit();
  _isPause = false;
}

void CubeManager::Pause() {
  _isPause = true;
  if (_levelHelp) _levelHelp->OnPause();
}

void CubeManager::OnResume() {
  _isPause = false;
  if (_levelHelp) _levelHelp->OnResume();
}

void CubeManager::OnUpdate(float time) {
  if (_isPause) return;
  if (_levelHelp) _levelHelp->OnUpdate(time);
  // Removal waits for this point because a block may call OnClear, and so Remove, from inside its
  // own OnUpdate while the loop below is walking _list.
  if (_isRemove) {
    std::unordered_set<const CubeObject*> gone;
    for (const auto& ref : _removeList) gone.insert(ref.Get());
    // A destroyed block reads as unset; it leaves with its removal.
    std::erase_if(_list, [&](const engine::Ref<CubeObject>& ref) {
      CubeObject* cube = ref.Get();
      return !cube || gone.count(cube) != 0;
    });
    _removeList.clear();
    _isRemove = false;
  }
  // Blocks added during the loop move in this same step.
  for (std::size_t i = 0; i < _list.size(); ++i) {
    // The loop indexes and rereads size() on each pass because an update may add blocks and make
    // _list reallocate, which would invalidate an iterator.
    if (CubeObject* cube = _list[i].Get()) cube->OnUpdate(time);
  }
}

void CubeManager::AddCube(CubeObject* cube) {
  if (cube) _list.emplace_back(cube);
}

void CubeManager::AddCubes(const std::vector<CubeObject*>& cubes) {
  for (CubeObject* cube : cubes) AddCube(cube);
}

void CubeManager::Remove(CubeObject* cube) {
  if (!cube) return;
  _removeList.emplace_back(cube);
  _isRemove = true;
}

CubeObject* CubeManager::SpawnCube(const std::string& name) {
  engine::GameObject* object = engine::LayoutLoader::Instantiate(name, _parent.Get());
  if (!object) return nullptr;
  EngineExtensions::SetTransformOrigin(object->GetTransform());
  auto* cube = object->GetComponent<CubeObject>();
  if (!cube) {
    engine::Log::Error("CubeManager::SpawnNewCube: \"" + name + "\" has no block component");
    object->GetScene().Destroy(*object);
  }
  return cube;
}

void CubeManager::OnStop() {
  // Copy first: a dying block may add blocks (drops) or queue removals.
  std::vector<engine::Ref<CubeObject>> cubes = _list;
  for (const auto& ref : cubes) {
    CubeObject* cube = ref.Get();
    // The extra 100 carries the block past zero whatever it has left: 30 hit points take 130 and
    // end at -100.
    if (cube && !cube->isDirty) cube->Hit(cube->hp() + 100);
  }
  // Blocks that take no hits (markers, pickup blocks) must not stay on screen unmanaged.
  for (const auto& ref : cubes) {
    CubeObject* cube = ref.Get();
    if (cube && !cube->isDirty) cube->OnClear();
  }
  _list.clear();
  if (_levelHelp) _levelHelp->OnStop();
}

void CubeManager::Cancel() {
  Pause();
  _removeList.clear();
  _isRemove = false;
  for (const auto& ref : _list) {
    CubeObject* cube = ref.Get();
    if (cube && !cube->isDirty) {
      // Marked by hand instead of through OnClear, which would queue a removal for a list that is
      // emptied just below.
      cube->isDirty = true;
      cube->GetGameObject().GetScene().Destroy(cube->GetGameObject());
    }
  }
  _list.clear();
  if (_levelHelp) _levelHelp->ResleaseLevel();
}

std::vector<CubeObject*> CubeManager::Cubes() const {
  std::vector<CubeObject*> cubes;
  for (const auto& ref : _list) {
    if (CubeObject* cube = ref.Get()) cubes.push_back(cube);
  }
  return cubes;
}

void CubeManagerComponent::Update() {
  if (_cubeMgr) _cubeMgr->OnUpdate(engine::Time::DeltaTime());
}
