#pragma once
// A booted engine with the screen manager's layers, the board built from the tables over
// a store the test fills first, the home popups registered, and a recorder of
// notifications with their bodies. The fixture is the screens' outside: a fake video
// source whose videos wait for FinishVideo.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/testing/NotificationRecorder.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/BehviourObjectPoolMgr.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/LanguageManager.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/SavedKeys.h"
#include "game/core/Singleton.h"
#include "game/core/effects/EffectHelper.h"
#include "game/core/float/FloatItemMgr.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/sprites/SpriteResHelper.h"
#include "game/core/ui/ScreenOutside.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/MergeBoardStartup.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/earning/PlaneUpManager.h"
#include "game/economy/gift/PlaneMGiftHelper.h"
#include "game/economy/popups/NewPlaneView.h"
#include "game/economy/popups/NewPlayerGuideView.h"
#include "game/economy/popups/PlaneDelivery.h"
#include "game/economy/popups/PlaneUpView.h"
#include "game/economy/popups/SelectView.h"
#include "game/economy/popups/ShopView.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyzeManager.h"
#include "tests/game/FolderLayoutTypes.h"

namespace popup_test {

using Heard = engine::testing::HeardNotification;

/// What the store holds before start-up.
struct SavedBoard {
  int placeCount = 6;
  int lockCount = 0;
  std::string targets = R"([{"placeIndex":0,"id":1}])";
  int unlockID = 1;
  int guideIndex = -1;
  bool giftHelper = false;  // the game's pending-box queue on the board
};

class PopupFixture : public ::testing::Test, public ScreenOutside {
 protected:
  PopupFixture() {
    Singletons::ResetAll();
    GameGlobalData::Load();
    InstallLayoutTypes({&RegisterCoreLayoutComponents, &RegisterEconomyLayoutComponents});
    LanguageManager::Instance().Init();
    AudioManager::Instance().Init(AudioManager::StartupClips());
    ApplicationFacade::Instance().RegisterMediator(
        std::make_unique<engine::testing::NotificationRecorder>(
            heard,
            std::vector<std::string>{"GOLD_UPDATE", "DIAMOND_UPDATE", "TIP_VIEW_SHOW",
                                     "MAIN_VIEW_SET_COST", "PLANE_UP_VIEW_INIT",
                                     "Gold_Exchange_VIEW_INIT", "NEWPLAYERGUIDE_FINISH",
                                     "NEWPLAYERGUIDE_VIEW_SHOW", "NEWPLAYERGUIDE_INDEXBUY",
                                     "NEWPLAYERGUIDE_INDEXSTARTGAME", "SET_CUR_PLANE"},
            "PopupRecorder"));
    Port<ScreenOutside>::Use(*this);
  }
  ~PopupFixture() override { Singletons::ResetAll(); }

  engine::KeyValueStore& Store() { return app.Store(); }

  /// Start-up's steps for these screens: layers, blocker, saved values, board, views.
  MergeSystem& Boot(const SavedBoard& saved = {}) {
    Store().SetInt("MergePlaceCount", saved.placeCount);
    Store().SetInt("MergeLockPlaceCount", saved.lockCount);
    Store().SetString("MergeTargets", saved.targets);
    Store().SetString("MergeGifts", "");
    Store().SetInt("GameUnLockID", saved.unlockID);
    Store().SetInt("PlayerNewGuideIndex", saved.guideIndex);
    UIViewManager& views = UIViewManager::Instance();
    for (int id : {20, 50, 60, 80, 90, 100, 110, 130})
      views.SpawnLayer(id, id, UIViewManager::Type::UI);
    for (int id : {70, 75, 120}) views.SpawnLayer(id, id, UIViewManager::Type::Sprite);
    views.SetSpriteMark(70);
    GamePrefsHelper::Instance().LoadGlobalData();
    // Every gift kind as the framework's plain box: the game's boxes are built apart.
    GameGlobalData::mergeGiftJson = {{0, 10, "Gift/gift_default", 0},
                                     {1, 10, "Gift/gift_default", 0},
                                     {2, 10, "Gift/gift_default", 0},
                                     {3, 10, "Gift/gift_default", 0}};
    BuildMergeBoard(views.GetLayerTran(70), views.screenHeightHalf(),
                    saved.giftHelper ? std::make_unique<PlaneMGiftHelper>() : nullptr);
    views.RegisterView(std::make_unique<ShopView>());
    views.RegisterView(std::make_unique<NewPlaneView>());
    views.RegisterView(std::make_unique<SelectView>());
    views.RegisterView(std::make_unique<PlaneUpView>());
    views.RegisterView(std::make_unique<NewPlayerGuideView>());
    app.Step(2);
    return MergeSystem::Instance();
  }
  /// The default save at that unlocked level, on the places the level opens.
  MergeSystem& BootAtLevel(int unlockID) {
    SavedBoard saved;
    saved.unlockID = unlockID;
    saved.placeCount = savedkeys::PlacesAt(unlockID).value_or(saved.placeCount);
    return Boot(saved);
  }

  MergeSystem& Board() { return MergeSystem::Instance(); }
  UIViewManager& Views() { return UIViewManager::Instance(); }

  template <class V>
  engine::GameObject& RootOf() {
    V* view = Views().GetView<V>();
    if (!view || !view->Root()) throw std::runtime_error("view not loaded");
    return *view->Root();
  }
  /// An element of a loaded view by path from its root.
  template <class V>
  engine::GameObject& Child(const std::string& path) {
    engine::Transform* t = RootOf<V>().GetTransform().Find(path);
    if (!t) throw std::runtime_error("no element " + path);
    return t->GetGameObject();
  }
  template <class V>
  std::string TextOf(const std::string& path) {
    auto* text = Child<V>(path).template GetComponent<engine::Text>();
    return text ? text->GetText() : "<no text>";
  }

  /// Taps the centre of an element on screen.
  void TapAt(engine::GameObject& object) {
    auto* rect = engine::RectTransform::Of(object);
    ASSERT_NE(rect, nullptr) << object.Name();
    app.Tap(rect->ScreenRect().Center());
  }
  template <class V>
  void Tap(const std::string& path) {
    TapAt(Child<V>(path));
  }

  /// Gift boxes on the board: (aircraft id) in place order.
  std::vector<int> GiftTargets() {
    std::vector<int> ids;
    if (MergeGiftMgr* gifts = Board().giftMgr()) {
      for (const MergeGiftVO& vo : gifts->GetData()) ids.push_back(vo.targetID);
    }
    return ids;
  }
  /// Fills every free place with aircraft 1.
  void FillBoard() {
    while (!Board().IsFull()) Board().SpawnNewTarget(1);
  }

  int CountHeard(const std::string& name) const { return engine::testing::CountHeard(heard, name); }
  const Heard* LastHeard(const std::string& name) const {
    return engine::testing::LastHeard(heard, name);
  }
  bool HeardTip(const std::string& text) const {
    return engine::testing::HeardWith(heard, "TIP_VIEW_SHOW", text);
  }
  /// Ends the video that is showing.
  void FinishVideo(bool rewarded) {
    ASSERT_TRUE(pendingVideo) << "no video showing";
    auto done = std::move(pendingVideo);
    pendingVideo = nullptr;
    done(rewarded);
  }

  // The fake video source; no browser is asked for here.
  bool IsVideoLoaded(const std::string&) const override { return videoLoaded; }
  void ShowVideo(const std::string& tag, std::function<void(bool)> done) override {
    videoTags.push_back(tag);
    pendingVideo = std::move(done);
  }
  void OpenUrl(const std::string& url) override { ADD_FAILURE() << "opened " << url; }

  engine::testing::TestApp app;
  std::vector<Heard> heard;
  bool videoLoaded = true;
  std::vector<std::string> videoTags;
  std::function<void(bool)> pendingVideo;
};

}  // namespace popup_test
