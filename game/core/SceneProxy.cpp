/*
 * Loads the scene table once, at construction, and serves copies of its rows by ID.
 */
#include "game/core/SceneProxy.h"

#include "game/core/GameUtils.h"

SceneProxy::SceneProxy(std::string name) : engine::Proxy(std::move(name)) {
  for (SceneStruct& row : GameUtils::GetJson<SceneStruct>("Json/Scene")) {
    if (row.Cost != 0) dataList.push_back(std::move(row));
  }
}

SceneStruct SceneProxy::GetData(int id) const {
  for (const SceneStruct& row : dataList) {
    if (row.ID == id) return row;
  }
  // Also reached for a zero-Cost row's ID, since the constructor dropped it.
  return {};
}
