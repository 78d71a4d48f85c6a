/*
 * Drives the lifecycle and messages of behaviours over a tree of objects. Activate calls Awake
 * once and then OnEnable; Start waits for RunStart, and only a started behaviour goes on the
 * message lists that RunList walks. Leaving a list nulls the slot instead of erasing it, so
 * handlers can disable or destroy behaviours during a pass. Destroy only marks and queues;
 * FlushDestroyed later disables and notifies whole subtrees, then deletes them, children first.
 * Handlers may delete objects, so code that goes on afterwards holds Ref handles and tests them
 * again.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/scene/Dispatch.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Not owned. The scene's destructor resets it, so it does not dangle once the active scene is
// gone.
Scene* activeScene = nullptr;

constexpr uint8_t Bit(int list) {
  return static_cast<uint8_t>(1u << list);
}

// The case numbers follow the order of Scene::List, with kGui taken by the default. A new list
// needs its own case here.
void CallListMessage(int list, Behaviour& b) {
  switch (list) {
    case 0:
      detail::Dispatch::FixedUpdate(b);
      break;
    case 1:
      detail::Dispatch::Update(b);
      break;
    case 2:
      detail::Dispatch::LateUpdate(b);
      break;
    default:
      detail::Dispatch::OnGUI(b);
      break;
  }
}

template <class Fn>
void ForEachBehaviour(const GameObject& object, Fn&& fn) {
  // The count is read again at each step, so components that fn adds are visited too.
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    if (auto* b = dynamic_cast<Behaviour*>(&object.ComponentAt(i))) fn(*b);
  }
}

// Depth first, parent before children.
template <class Fn>
void ForEachInSubtree(GameObject& object, Fn&& fn) {
  fn(object);
  for (int i = 0; i < object.ChildObjectCount(); ++i) ForEachInSubtree(object.ChildObject(i), fn);
}

}  // namespace

Scene::Scene() = default;

// Routines go first, so no coroutine frame outlives its owner. Roots that an OnDestroy handler
// creates are picked up by the loop, which runs until no root is left.
Scene::~Scene() {
  if (activeScene == this) activeScene = nullptr;
  routines_.Clear();
  // Delete children before parents so no transform outlives its parent's list.
  while (!roots_.empty()) {
    GameObject& root = roots_.back()->GetGameObject();
    DestroyNow(root);
  }
  objects_.clear();
}

Scene& Scene::Active() {
  if (!activeScene) throw NullReference("Scene::Active: no scene is running");
  return *activeScene;
}
Scene* Scene::ActiveOrNull() {
  return activeScene;
}
void Scene::SetActive(Scene* scene) {
  activeScene = scene;
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject& created = *object;
  // Taken before the push, so it equals the slot the object gets: with 3 objects held, the new one
  // has index 3. DeleteObjects relies on this index to find the slot without a search.
  created.sceneIndex_ = objects_.size();
  objects_.push_back(std::move(object));
  // The constructor listed the transform as a root; this moves it under the parent. Passing false
  // keeps the local values, so the object sits at the parent's origin.
  if (parent) created.GetTransform().SetParent(parent, false);
  return created;
}

void Scene::Destroy(Object& object) {
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    if (go->destroying_) return;
    go->SetDestroying();
    destroyQueue_.emplace_back(go);
    return;
  }
  // An object that is neither a GameObject nor a Component is ignored.
  auto* component = dynamic_cast<Component*>(&object);
  if (!component) return;
  if (dynamic_cast<Transform*>(component)) {
    Destroy(component->GetGameObject());
    return;
  }
  if (component->destroying_) return;
  component->destroying_ = true;
  destroyQueue_.emplace_back(component);
}

// The object is deleted before this returns, so the reference must not be used afterwards. If it
// was queued by Destroy as well, its handle there is empty and FlushDestroyed skips it.
void Scene::DestroyImmediate(GameObject& object) {
  object.SetDestroying();
  DestroyNow(object);
}

// A name without '/' is searched depth first over all roots. A path fixes the root first: "/A/B/C"
// gives root "A" and rest "B/C", and "A/" gives an empty rest, so the root itself is returned.
GameObject* Scene::Find(std::string_view nameOrPath) const {
  if (nameOrPath.empty()) return nullptr;
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view path = nameOrPath;
    if (path.front() == '/') path.remove_prefix(1);
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (Transform* root : roots_) {
      GameObject& go = root->GetGameObject();
      if (go.Name() != rootName || !go.ActiveInHierarchy()) continue;
      if (rest.empty()) return &go;
      Transform* found = root->Find(rest);
      // Several roots may share a name, so a missing or inactive match moves on to the next root.
      if (found && found->GetGameObject().ActiveInHierarchy()) return &found->GetGameObject();
    }
    return nullptr;
  }
  GameObject* result = nullptr;
  auto search = [&](auto& self, Transform& t) -> bool {
    GameObject& go = t.GetGameObject();
    // Nothing below an inactive object is active in the hierarchy, so the whole branch is skipped.
    if (!go.ActiveInHierarchy()) return false;
    if (go.Name() == nameOrPath) {
      result = &go;
      return true;
    }
    for (Transform* child : t.Children()) {
      if (self(self, *child)) return true;
    }
    return false;
  };
  for (Transform* root : roots_) {
    if (search(search, *root)) break;
  }
  return result;
}

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> roots;
  roots.reserve(roots_.size());
  for (Transform* root : roots_) roots.push_back(&root->GetGameObject());
  return roots;
}

// --- lifecycle -------------------------------------------------------------------------

void Scene::OnAttached(Component& component) {
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (!behaviour) return;
  GameObject& object = component.GetGameObject();
  // On an inactive object even Awake is put off until the object is activated.
  if (object.ActiveInHierarchy() && !object.IsDestroying()) Activate(*behaviour);
}

void Scene::Activate(Behaviour& b) {
  Ref<Behaviour> self(b);
  // Awake comes before the enabled check, so a disabled behaviour on an active object still gets
  // it. The flag is set first to keep a nested call from running Awake twice.
  if (!b.awake_) {
    b.awake_ = true;
    detail::Dispatch::Awake(b);
    if (!self) return;
  }
  // Tested after Awake, because Awake itself may disable or destroy the behaviour or deactivate
  // its object.
  if (!b.enabled_ || b.onLists_ || b.IsDestroying() || !b.GetGameObject().ActiveInHierarchy()) {
    return;
  }
  // Set before OnEnable so that disabling inside the handler reaches Deactivate and its OnDisable.
  // The flag means enabled, not listed: a behaviour waiting for Start has it set while its list
  // indices are still -1.
  b.onLists_ = true;
  detail::Dispatch::OnEnable(b);
  if (!self || !b.onLists_) return;  // disabled again inside OnEnable
  // A behaviour enabled again after its Start goes straight back on the lists. One that is toggled
  // off and on before Start is already queued, and pendingStart_ prevents a second entry.
  if (b.started_) {
    AddToLists(b);
  } else if (!b.pendingStart_) {
    b.pendingStart_ = true;
    pendingStart_.push_back(self);
  }
}

void Scene::Deactivate(Behaviour& b) {
  if (!b.onLists_) return;
  // Flag and slots are cleared before OnDisable. If the handler enables the behaviour again, its
  // new slots are then not removed by this call.
  b.onLists_ = false;
  RemoveFromLists(b);
  detail::Dispatch::OnDisable(b);
}

void Scene::AddToLists(Behaviour& b) {
  for (int l = 0; l < kListCount; ++l) {
    // The index test makes a repeated call harmless: a behaviour takes at most one slot per list.
    if ((b.messages_ & Bit(l)) && b.listIndex_[l] < 0) {
      b.listIndex_[l] = static_cast<int32_t>(lists_[l].size());
      lists_[l].push_back(&b);
    }
  }
}

void Scene::RemoveFromLists(Behaviour& b) {
  for (int l = 0; l < kListCount; ++l) {
    if (b.listIndex_[l] >= 0) {
      // Erasing would shift later entries under a RunList that is walking by index, so the slot is
      // only nulled and the list marked for Compact.
      lists_[l][static_cast<std::size_t>(b.listIndex_[l])] = nullptr;
      b.listIndex_[l] = -1;
      listDirty_[l] = true;
    }
  }
}

// Closes the gaps in order and renumbers: [A, null, C] becomes [A, C], and C's index goes from 2
// to 1. Must not run while a pass walks the list, hence the iterating_ test in RunList.
void Scene::Compact(List list) {
  auto& entries = lists_[list];
  std::size_t out = 0;
  for (Behaviour* b : entries) {
    if (!b) continue;
    b->listIndex_[list] = static_cast<int32_t>(out);
    entries[out++] = b;
  }
  entries.resize(out);
  listDirty_[list] = false;
}

void Scene::RunList(List list) {
  auto& entries = lists_[list];
  if (listDirty_[list] && iterating_[list] == 0) Compact(list);
  // A counter rather than a flag, since a handler could start a nested pass; only the outermost
  // one may compact.
  ++iterating_[list];
  // Entries appended during the pass (behaviours enabled again) wait for the next one.
  const std::size_t count = entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = entries[i];
    if (!b) continue;
    CallListMessage(list, *b);
    // The base version cleared the bit: the class does not implement this message.
    if (entries[i] == b && !(b->messages_ & Bit(list))) {
      entries[i] = nullptr;
      b->listIndex_[list] = -1;
      listDirty_[list] = true;
    }
  }
  --iterating_[list];
  if (listDirty_[list] && iterating_[list] == 0) Compact(list);
}

void Scene::RunFixedUpdate() {
  RunList(kFixed);
}

void Scene::RunStart() {
  // Behaviours enabled during a Start wait for the next frame's Start phase.
  std::vector<Ref<Behaviour>> starting;
  starting.swap(pendingStart_);
  for (const Ref<Behaviour>& ref : starting) {
    Behaviour* b = ref.Get();
    if (!b) continue;
    // Cleared before the tests below, so a behaviour skipped because it is disabled now can queue
    // again when it is next enabled.
    b->pendingStart_ = false;
    if (!b->onLists_ || b->started_ || b->IsDestroying()) continue;
    b->started_ = true;
    detail::Dispatch::Start(*b);
    // If Start disabled and enabled the behaviour again, Activate has already listed it, and
    // AddToLists then adds nothing.
    if (ref && b->onLists_) AddToLists(*b);
  }
}

void Scene::RunUpdate() {
  RunList(kUpdate);
}

void Scene::RunLateUpdate() {
  RunList(kLate);
}
void Scene::RunGui() {
  RunList(kGui);
}

std::vector<Ref<Behaviour>> Scene::EnabledBehaviours() const {
  // Handles, so a message that destroys or disables another behaviour is safe.
  std::vector<Ref<Behaviour>> targets;
  for (const auto& object : objects_) {
    if (!object->ActiveInHierarchy()) continue;
    ForEachBehaviour(*object, [&](Behaviour& b) {
      if (b.onLists_) targets.emplace_back(&b);
    });
  }
  return targets;
}

void Scene::SendApplicationPause(bool paused) {
  for (const Ref<Behaviour>& ref : EnabledBehaviours()) {
    if (Behaviour* b = ref.Get()) detail::Dispatch::OnApplicationPause(*b, paused);
  }
}

void Scene::SendApplicationFocus(bool focused) {
  for (const Ref<Behaviour>& ref : EnabledBehaviours()) {
    if (Behaviour* b = ref.Get()) detail::Dispatch::OnApplicationFocus(*b, focused);
  }
}

// Unlike pause and focus, quit also reaches disabled behaviours and inactive objects, provided
// Awake has run.
void Scene::SendApplicationQuit() {
  std::vector<Ref<Behaviour>> targets;
  for (auto& object : objects_) {
    ForEachBehaviour(*object, [&](Behaviour& b) {
      if (b.awake_) targets.emplace_back(&b);
    });
  }
  for (const Ref<Behaviour>& ref : targets) {
    if (Behaviour* b = ref.Get()) detail::Dispatch::OnApplicationQuit(*b);
  }
}

void Scene::SendReset(Behaviour& behaviour) {
  detail::Dispatch::Reset(behaviour);
}

// --- destruction ----------------------------------------------------------------------

void Scene::FlushDestroyed() {
  // OnDestroy may destroy more; keep going until the queue stays empty.
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> batch;
    // Swapped out so that Destroy calls made by handlers fill a fresh queue, which the next round
    // of the loop takes.
    batch.swap(destroyQueue_);
    std::vector<Ref<GameObject>> doomed;
    for (const Ref<Object>& ref : batch) {
      Object* target = ref.Get();
      if (!target) continue;
      if (auto* go = dynamic_cast<GameObject*>(target)) {
        if (PrepareDestroy(*go)) doomed.emplace_back(go);
      } else if (auto* component = dynamic_cast<Component*>(target)) {
        DestroyComponentNow(*component);
      }
    }
    // Deletion waits for the whole batch, so siblings destroyed together leave their list in one
    // pass.
    DeleteObjects(doomed);
  }
}

void Scene::DestroyNow(GameObject& object) {
  std::vector<Ref<GameObject>> doomed;
  if (PrepareDestroy(object)) doomed.emplace_back(&object);
  DeleteObjects(doomed);
}

bool Scene::PrepareDestroy(GameObject& object) {
  // Already told, for example as the child of an object earlier in the batch; it still counts as
  // ready for deletion.
  if (object.destroyPrepared_) return true;
  Ref<GameObject> root(object);
  // Disable the whole subtree first, then tell it it is going. Parts already told (a
  // child destroyed in the same batch) are not told twice.
  std::vector<Ref<Behaviour>> awakened;
  std::function<void(GameObject&)> visit = [&](GameObject& go) {
    if (go.destroyPrepared_) return;
    go.destroyPrepared_ = true;
    go.destroying_ = true;
    ForEachBehaviour(go, [&](Behaviour& b) {
      Deactivate(b);
      if (b.awake_) awakened.emplace_back(&b);
    });
    for (int i = 0; i < go.ChildObjectCount(); ++i) visit(go.ChildObject(i));
  };
  visit(object);
  // An OnDisable handler may have deleted the object, and the caller must then not touch it.
  if (!root) return false;
  for (const Ref<Behaviour>& ref : awakened) {
    if (Behaviour* b = ref.Get()) {
      // Stopped before OnDestroy, so no routine of this behaviour resumes after it was told.
      StopRoutines(*b);
      detail::Dispatch::OnDestroy(*b);
    }
  }
  return static_cast<bool>(root);
}

void Scene::DeleteObjects(const std::vector<Ref<GameObject>>& doomed) {
  // Off their sibling lists with one pass over each list (one at a time would make
  // destroying many siblings quadratic).
  std::vector<std::vector<Transform*>*> lists;
  for (const Ref<GameObject>& ref : doomed) {
    GameObject* go = ref.Get();
    if (!go) continue;
    Transform& t = go->GetTransform();
    // The flag also drops duplicates, when one object appears twice in the batch.
    if (t.unlisted_) continue;
    t.unlisted_ = true;
    lists.push_back(t.parent_ ? &t.parent_->children_ : &roots_);
  }
  // Sorting brings equal pointers together for unique: 100 doomed siblings push the same list 100
  // times, and one entry remains.
  std::sort(lists.begin(), lists.end());
  lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
  for (std::vector<Transform*>* list : lists) {
    std::erase_if(*list, [](const Transform* t) { return t->unlisted_; });
  }
  if (!lists.empty()) ++hierarchyVersion_;
  for (const Ref<GameObject>& ref : doomed) {
    // Empty when the object was already deleted as part of an earlier entry's subtree.
    GameObject* object = ref.Get();
    if (!object) continue;
    // Collect in pre-order and delete in reverse: children before their parents.
    std::vector<GameObject*> subtree;
    ForEachInSubtree(*object, [&](GameObject& go) { subtree.push_back(&go); });
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
      GameObject* go = *it;
      const std::size_t index = go->sceneIndex_;
      if (index >= objects_.size() || objects_[index].get() != go) continue;
      std::unique_ptr<GameObject> owned = std::move(objects_[index]);
      // The last object fills the gap, which avoids shifting the vector. With 5 objects and index
      // 1 removed, the one at 4 moves to 1 and its sceneIndex_ becomes 1. The order of objects_ is
      // therefore not stable.
      if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->sceneIndex_ = index;
      }
      objects_.pop_back();
      // Destroyed only after objects_ and the indices are consistent again.
      owned.reset();
    }
  }
}

void Scene::DestroyComponentNow(Component& component) {
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    Ref<Behaviour> ref(b);
    Deactivate(*b);
    StopRoutines(*b);
    // OnDisable may have deleted the component, so the handle is tested before b is read;
    // OnDestroy goes only to a behaviour that had its Awake.
    if (ref && b->awake_) detail::Dispatch::OnDestroy(*b);
    if (!ref) return;
  }
  component.GetGameObject().RemoveComponent(component);
}

// --- shortcuts --------------------------------------------------------------------------

GameObject& CreateObject(std::string name, Transform* parent) {
  return Scene::Active().CreateObject(std::move(name), parent);
}

void Destroy(Object& object) {
  Scene::Active().Destroy(object);
}

GameObject* FindObject(std::string_view nameOrPath) {
  // Like the other shortcuts, throws NullReference when no scene is active.
  return Scene::Active().Find(nameOrPath);
}

}  // namespace engine
