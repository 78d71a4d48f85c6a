#pragma once
/// The looks screen's layout components: SelectViewComonent on the root of
/// "ui_selectview", SelectItemComponent on the cell template and each copy of it.
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/scroll/UICenterOnChild.h"

class SelectViewComonent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> close;
  engine::Ref<UICenterOnChild> CenterOnChild;
  /// The cell template (inactive) and the spacers before and after the cells.
  engine::Ref<engine::GameObject> item;
  engine::Ref<engine::GameObject> none1;
  engine::Ref<engine::GameObject> none2;
  engine::Ref<engine::Button> btnSelect;
  engine::Ref<engine::Button> btnUsed;
  engine::Ref<engine::Text> txtBtn;
  engine::Ref<engine::Text> txtBtnSelect;
  engine::Ref<engine::Image> propertyFire;
  engine::Ref<engine::Image> propertySpeed;
  engine::Ref<engine::Image> propertyGold;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtPlane;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Text> txtDetail;
  engine::Ref<engine::Text> txtPropertyFire;
  engine::Ref<engine::Text> txtPropertySpeed;
  engine::Ref<engine::Text> txtPropertyGold;
  engine::Ref<engine::Text> txtBottomDetail;
};

/// One carousel cell: the aircraft picture and its lock.
class SelectItemComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> imgPlane;
  engine::Ref<engine::Image> imgLock;

  /// Finds "img_plane" and "img_lock" below the cell and activates it.
  void Setup();
};
