#pragma once
/// The developer panel's layout component: the enter button, the menu and the level
/// panel with the three input fields the tester types into.
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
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
  engine::Ref<engine::InputField> inputFieldLevel;
  engine::Ref<engine::InputField> inputFieldGold;
  engine::Ref<engine::InputField> inputFieldDiamond;
};
