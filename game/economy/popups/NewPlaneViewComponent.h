#pragma once
/// The new-aircraft layout's own component, on the root of "ui_newplaneview". The three
/// aircraft pictures are UI images on the popup's canvas.
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class NewPlaneViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> Title;
  engine::Ref<engine::Text> planenew_txt;
  engine::Ref<engine::GameObject> planenext;
  engine::Ref<engine::Text> planenext_nextTxt;
  /// The merge effect object.
  engine::Ref<engine::GameObject> hecheng_01;
  engine::Ref<engine::Image> plane_1;
  engine::Ref<engine::Image> plane_2;
  engine::Ref<engine::Image> plane_new;
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Button> btnCloseBottom;
  engine::Ref<engine::Text> txtCloseBottom;
  engine::Ref<engine::GameObject> place;
  engine::Ref<engine::Text> txtPlace;
};
