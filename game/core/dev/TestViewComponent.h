#pragma once
/// The developer panel's layout component: the enter button, the menu and the level
/// panel. The three fields are texts the tester edits (the toolkit has no input field).
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class TestViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnEnter;
  engine::Ref<engine::Text> txtVersions;
  engine::Ref<engine::GameObject> objMain;
  engine::Ref<engine::Button> btnLevel;
  engine::Ref<engine::Button> btnMainEnter;
  engine::Ref<engine::Button> btnMainClose;
  engine::Ref<engine::GameObject> objLevel;
  engine::Ref<engine::Button> btnLevelEnter;
  engine::Ref<engine::Button> btnLevelClose;
  engine::Ref<engine::Text> inputFieldLevel;
  engine::Ref<engine::Text> inputFieldGold;
  engine::Ref<engine::Text> inputFieldDiamond;
};
