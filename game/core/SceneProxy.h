#pragma once
/// The scene shop's data: the rows of "Json/Scene" that have a price, read once when the
/// hub is created (a second copy, independent of GameGlobalData::sceneJson).
#include <vector>

#include "engine/mvc/Proxy.h"
#include "game/core/ConfigStructs.h"

class SceneProxy : public engine::Proxy {
 public:
  explicit SceneProxy(std::string name = "SceneProxy");

  /// The first row with that ID, or a row of zeros when none has it.
  SceneStruct GetData(int id) const;

  std::vector<SceneStruct> dataList;
};
