/*
 * Pins down which lifecycle messages a behaviour gets, in what order and in which frame. Recorder
 * components append labelled messages to a journal shared by the test, the app is stepped a frame
 * at a time, and the journal is compared as a whole, so an extra or misplaced message fails as
 * well as a missing one. Further tests cover deferred destruction, exceptions thrown from
 * messages, lookup by name, and pause and quit. Tests clear the journal between phases to look at
 * one phase alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Records every message it gets, prefixed with its label.
class Recorder : public Behaviour {
 public:
  Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  // Optional hooks that run inside the message of the same name, letting a test change the scene
  // in the middle of a phase.
  std::function<void()> onAwake, onEnable, onStart, onUpdate;

 protected:
  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", onEnable); }
  void Start() override { Note("Start", onStart); }
  void FixedUpdate() override { Note("FixedUpdate", nullptr); }
  void Update() override { Note("Update", onUpdate); }
  void LateUpdate() override { Note("LateUpdate", nullptr); }
  void OnDisable() override { Note("OnDisable", nullptr); }
  void OnDestroy() override { Note("OnDestroy", nullptr); }

 private:
  // The entry is written before the hook runs, so whatever the hook sets off appears after it in
  // the journal.
  void Note(const char* message, const std::function<void()>& then) {
    journal_.push_back(label_ + "." + message);
    if (then) then();
  }
  Journal& journal_;
  std::string label_;
};

class Thrower : public Behaviour {
 protected:
  void Update() override { throw std::runtime_error("boom"); }
};

class Counter : public Behaviour {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

class Lifecycle : public ::testing::Test {
 protected:
  Journal journal;  // outlives the app: teardown still sends OnDisable / OnDestroy
  testing::TestApp app;
  // Initialised from app, so it has to be declared after it.
  Scene& scene = app.GetScene();
};

TEST_F(Lifecycle, AddToActiveObjectRunsAwakeAndEnableDuringTheAdd) {
  GameObject& go = scene.CreateObject("a");
  go.AddComponent<Recorder>(journal, "r");
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
  journal.clear();
  // Frame of 1/60 s: no fixed step yet (0.02 s), then Start before the first Update.
  app.Step();
  EXPECT_EQ(journal, (Journal{"r.Start", "r.Update", "r.LateUpdate"}));
  journal.clear();
  app.Step();
  // Two frames add up to 2/60 = 0.033 s, which passes the 0.02 s step once, hence a single
  // FixedUpdate ahead of Update.
  EXPECT_EQ(journal, (Journal{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
  GameObject& go = scene.CreateObject("a");
  go.SetActive(false);
  auto& r = go.AddComponent<Recorder>(journal, "r");
  // Both the object and the component are off now, so the test can lift one condition at a time.
  r.SetEnabled(false);
  app.Step();
  EXPECT_TRUE(journal.empty());
  go.SetActive(true);  // Awake runs even while disabled; OnEnable waits for the enable
  EXPECT_EQ(journal, (Journal{"r.Awake"}));
  r.SetEnabled(true);
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
}

TEST_F(Lifecycle, DisableAndDestroyOrder) {
  GameObject& parent = scene.CreateObject("parent");
  GameObject& child = scene.CreateObject("child", &parent.GetTransform());
  parent.AddComponent<Recorder>(journal, "p");
  child.AddComponent<Recorder>(journal, "c");
  app.Step();
  journal.clear();

  parent.SetActive(false);
  // Deactivating the parent reaches the child's components too, parent first, although the child's
  // own flag was not touched.
  EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable"}));
  EXPECT_FALSE(child.ActiveInHierarchy());
  parent.SetActive(true);
  journal.clear();

  Ref<GameObject> childRef(child);
  scene.Destroy(parent);
  EXPECT_TRUE(childRef);  // still there until the end of the frame
  app.Step();
  // Destroy only marks the pair, so they still take part in this whole frame. Teardown then goes
  // by message and not by object: both OnDisable calls come before the first OnDestroy.
  EXPECT_EQ(journal, (Journal{"p.FixedUpdate", "c.FixedUpdate", "p.Update", "c.Update",
                              "p.LateUpdate", "c.LateUpdate", "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_FALSE(childRef);
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(Lifecycle, ComponentsAddedDuringAMessage) {
  GameObject& go = scene.CreateObject("a");
  auto& outer = go.AddComponent<Recorder>(journal, "outer");
  outer.onUpdate = [&] {
    // The size check makes the add happen once: in the first frame there is one Recorder, in the
    // second there are two.
    if (go.GetComponents<Recorder>().size() == 1) go.AddComponent<Recorder>(journal, "inner");
  };
  journal.clear();
  app.Step();
  // The inner one wakes during the add and starts on the next frame.
  EXPECT_EQ(journal, (Journal{"outer.Start", "outer.Update", "inner.Awake", "inner.OnEnable",
                              "outer.LateUpdate"}));
  journal.clear();
  app.Step();
  // Fixed steps come before the Start phase.
  EXPECT_EQ(journal, (Journal{"outer.FixedUpdate", "inner.Start", "outer.Update", "inner.Update",
                              "outer.LateUpdate", "inner.LateUpdate"}));
}

// An exception stays inside the message that threw it. The add made from the host's Awake returns
// normally, so "host.added" is noted, and the failed component remains attached and is still
// enabled.
TEST_F(Lifecycle, FailureInAnAddedComponentsAwakeEndsOnlyThatMessage) {
  struct FailsOnAwake : Behaviour {
    explicit FailsOnAwake(Journal& j) : journal(j) {}
    Journal& journal;
    void Awake() override {
      journal.push_back("fail.Awake");
      throw std::runtime_error("no data");
    }
    void OnEnable() override { journal.push_back("fail.OnEnable"); }
  };
  GameObject& go = scene.CreateObject("a");
  // Keeps the host from waking during AddComponent, so that onAwake can be set before Awake runs.
  go.SetActive(false);
  auto& host = go.AddComponent<Recorder>(journal, "host");
  host.onAwake = [&] {
    go.AddComponent<FailsOnAwake>(journal);
    journal.push_back("host.added");
  };
  go.SetActive(true);
  EXPECT_EQ(journal, (Journal{"host.Awake", "fail.Awake", "fail.OnEnable", "host.added",
                              "host.OnEnable"}));
  // The logged line joins the type name, the message name and the exception text.
  EXPECT_TRUE(app.Log().Contains("FailsOnAwake.Awake: no data", LogLevel::Error));
  EXPECT_NE(go.GetComponent<FailsOnAwake>(), nullptr);
}

TEST_F(Lifecycle, ThrowingUpdateIsLoggedAndTheFrameGoesOn) {
  scene.CreateObject("bad").AddComponent<Thrower>();
  auto& counter = scene.CreateObject("good").AddComponent<Counter>();
  app.Step(3);
  EXPECT_EQ(counter.updates, 3);
  // One error per frame over three frames: the throwing component is neither removed nor disabled
  // after its first failure.
  EXPECT_EQ(app.Log().Count(LogLevel::Error), 3u);
  EXPECT_TRUE(app.Log().Contains("Thrower.Update: boom", LogLevel::Error));
}

TEST_F(Lifecycle, DisabledBeforeStartStartsWhenEnabledAgain) {
  auto& r = scene.CreateObject("a").AddComponent<Recorder>(journal, "r");
  r.SetEnabled(false);
  // No Start is sent in these two frames, because the component was switched off before its first
  // one.
  app.Step(2);
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.OnDisable"}));
  journal.clear();
  r.SetEnabled(true);
  app.Step();
  // Three frames make 0.05 s. One step was used up in the second frame, which leaves 0.013 s, and
  // this frame brings it to 0.03 s, enough for another. The component gets no FixedUpdate from it,
  // since it has not started when fixed steps run.
  EXPECT_EQ(journal, (Journal{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyedComponentLeavesTheObject) {
  GameObject& go = scene.CreateObject("a");
  auto& r = go.AddComponent<Recorder>(journal, "r");
  Ref<Recorder> ref(r);
  app.Step();
  journal.clear();
  // The reference r stays usable for the second call, because the component lives until the end of
  // the step.
  scene.Destroy(r);
  scene.Destroy(r);  // repeated calls are harmless
  app.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(journal, (Journal{"r.FixedUpdate", "r.Update", "r.LateUpdate", "r.OnDisable",
                              "r.OnDestroy"}));
  // A Ref to a destroyed component throws on access instead of reaching freed memory.
  EXPECT_THROW(ref->GetGameObject(), NullReference);
}

// Many objects destroyed in one frame go together: each is told once (a child destroyed
// with its parent too), the survivors keep their order, and the queries agree.
TEST_F(Lifecycle, DestroyedTogetherAreToldOnceAndSurvivorsKeepTheirOrder) {
  GameObject& parent = scene.CreateObject("parent");
  std::vector<GameObject*> kids;
  for (int i = 0; i < 6; ++i) {
    kids.push_back(&scene.CreateObject("k" + std::to_string(i), &parent.GetTransform()));
  }
  // Of the destroyed children just k1 carries a recorder; k3 and k4 go silently and matter for the
  // sibling order below.
  kids[1]->AddComponent<Recorder>(journal, "k1");
  GameObject& grandchild = scene.CreateObject("g", &kids[3]->GetTransform());
  grandchild.AddComponent<Recorder>(journal, "g");
  GameObject& root = scene.CreateObject("root");
  root.AddComponent<Recorder>(journal, "root");
  journal.clear();
  // Queues the grandchild on its own and then again through its parent k3, which must not tell it
  // twice.
  scene.Destroy(grandchild);  // then its parent in the same frame
  scene.Destroy(*kids[3]);
  scene.Destroy(*kids[1]);
  scene.Destroy(*kids[4]);
  scene.Destroy(root);
  app.Step();
  // Here each object gets both its messages before the next one is told, in the order of the
  // Destroy calls.
  EXPECT_EQ(journal, (Journal{"g.OnDisable", "g.OnDestroy", "k1.OnDisable", "k1.OnDestroy",
                              "root.OnDisable", "root.OnDestroy"}));
  // An assert, because the lines below index the children. Removing 1, 3 and 4 from k0 to k5
  // leaves k0, k2 and k5.
  ASSERT_EQ(parent.ChildObjectCount(), 3);
  EXPECT_EQ(parent.ChildObject(0).Name(), "k0");
  EXPECT_EQ(parent.ChildObject(1).Name(), "k2");
  EXPECT_EQ(parent.ChildObject(2).Name(), "k5");
  EXPECT_EQ(scene.Find("root"), nullptr);
  for (GameObject* r : scene.Roots()) EXPECT_NE(r->Name(), "root");
  EXPECT_EQ(scene.Find("parent/k5"), &parent.ChildObject(2));
}

TEST_F(Lifecycle, FindByNameAndPathSkipsInactive) {
  GameObject& root = scene.CreateObject("Canvas");
  GameObject& panel = scene.CreateObject("Panel", &root.GetTransform());
  GameObject& button = scene.CreateObject("Button", &panel.GetTransform());
  // A bare name matches at any depth, while a name with a slash is a path; its leading slash is
  // optional.
  EXPECT_EQ(scene.Find("Button"), &button);
  EXPECT_EQ(scene.Find("Canvas/Panel/Button"), &button);
  EXPECT_EQ(scene.Find("/Canvas/Panel"), &panel);
  EXPECT_EQ(scene.Find("Panel/Button"), nullptr);  // a path starts at a root
  panel.SetActive(false);
  // The button's own flag is still on; an inactive ancestor is enough to hide it from both forms
  // of lookup.
  EXPECT_EQ(scene.Find("Button"), nullptr);
  EXPECT_EQ(scene.Find("Canvas/Panel/Button"), nullptr);
}

TEST_F(Lifecycle, ApplicationPauseAndQuitReachEnabledBehaviours) {
  struct Listener : Behaviour {
    // Has to be set before the first pause or quit message, as both handlers write through it.
    std::vector<std::string>* log;
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
  };
  auto& l = scene.CreateObject("l").AddComponent<Listener>();
  l.log = &journal;
  app.App().Pause();
  // A second Pause while already paused sends nothing, so the journal holds a single "pause".
  app.App().Pause();
  app.App().Resume();
  app.App().Quit();
  EXPECT_EQ(journal, (Journal{"pause", "resume", "quit"}));
  // The whole sequence of two pauses, a resume and a quit saves the store once.
  EXPECT_EQ(app.Store().SaveCount(), 1);
}

}  // namespace
}  // namespace engine
