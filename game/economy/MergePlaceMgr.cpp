/*
 * Grows a list of places, arranges them in three rows and searches them. A place's index is its
 * slot in `places`: a destroyed place leaves a null slot, so later indices never shift. Most
 * searches go through GetPlaces, which drops those slots, while At and the layout work on raw
 * slots. Locks set here decide which empty places the searches may hand out.
 */
#include "game/economy/MergePlaceMgr.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutLoader.h"

std::vector<MergePlace*> MergePlaceMgr::GetPlaces() const {
  std::vector<MergePlace*> list;
  list.reserve(places.size());
  for (const auto& p : places) {
    if (MergePlace* place = p.Get()) list.push_back(place);
  }
  return list;
}

MergePlace* MergePlaceMgr::At(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return places[static_cast<std::size_t>(index)].Get();
}

void MergePlaceMgr::SpawnPlaces(int count, std::string_view layout, engine::Transform* parent) {
  for (int i = 0; i < count; ++i) SpawnNewPlace(layout, parent);
}

MergePlace* MergePlaceMgr::SpawnNewPlace(std::string_view layout, engine::Transform* parent) {
  MergePlace* place = Spawn(layout, parent, Count());
  // A failed spawn leaves the list untouched, so the next attempt gets the same index.
  if (!place) return nullptr;
  place->SetPlaceEnableClick(false);
  places.emplace_back(place);
  // A new place widens its row and so shifts its neighbours there, hence the full layout pass.
  UpdatePlacePosition();
  return place;
}

MergePlace* MergePlaceMgr::Spawn(std::string_view layout, engine::Transform* parent, int index) {
  engine::GameObject* object = engine::LayoutLoader::Instantiate(layout, parent);
  if (!object) return nullptr;
  auto* place = object->GetComponent<MergePlace>();
  if (!place) {
    engine::Log::Error("MergePlaceMgr: layout " + std::string(layout) + " has no MergePlace");
    engine::Destroy(*object);
    return nullptr;
  }
  engine::Transform& t = object->GetTransform();
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalScale(engine::Vector3::One());
  place->index = index;
  place->board = board;
  return place;
}

std::pair<int, int> MergePlaceMgr::RowColumn(int k) {
  if (k < 9) return {k / 3, k % 3};
  // For example, k = 10 gives row 1, column 3, and k = 12 gives row 0, column 4.
  return {(k - 9) % 3, 3 + (k - 9) / 3};
}

std::vector<int> MergePlaceMgr::CalRowInts() const {
  std::vector<int> rows(3, 0);
  // Null slots are counted too, so a destroyed place leaves a gap and the others keep their
  // positions.
  for (int k = 0; k < Count(); ++k) ++rows[static_cast<std::size_t>(RowColumn(k).first)];
  return rows;
}

void MergePlaceMgr::UpdatePlacePosition() {
  const std::vector<int> rows = CalRowInts();
  const MergePlaceSetting& s = setting;
  for (int k = 0; k < Count(); ++k) {
    MergePlace* place = At(k);
    if (!place) continue;
    auto [r, c] = RowColumn(k);
    const float n = static_cast<float>(rows[static_cast<std::size_t>(r)]);
    // Centres each row on x = 0: four places with rowOffest 100 land at -150, -50, 50 and 150.
    const float x =
        s.initX + static_cast<float>(c) * s.rowOffest - (s.initX + (n - 1) * s.rowOffest * 0.5f);
    const float y = s.inttY - static_cast<float>(r) * s.columnOffset;
    place->GetTransform().SetLocalPosition({x, y, 0});
  }
}

MergePlace* MergePlaceMgr::GetEmptyPlace() const {
  for (MergePlace* p : GetPlaces()) {
    if (p->IsEmptyAndNotLock()) return p;
  }
  return nullptr;
}

std::vector<MergePlace*> MergePlaceMgr::GetEmptyPlaces(int count) const {
  std::vector<MergePlace*> found;
  for (MergePlace* p : GetPlaces()) {
    // Tested before adding, so a count of zero or less yields an empty list.
    if (static_cast<int>(found.size()) >= count) break;
    if (p->IsEmptyAndNotLock()) found.push_back(p);
  }
  return found;
}

MergePlace* MergePlaceMgr::GetNearestPlace(engine::Vector3 point, float distance) const {
  for (MergePlace* p : GetPlaces()) {
    const engine::Vector3 at = p->GetTransform().Position();
    const float dx = at.x - point.x, dy = at.y - point.y;
    // Occupied and locked places qualify as well; callers must check those states themselves.
    if (std::sqrt(dx * dx + dy * dy) < distance) return p;
  }
  return nullptr;
}

bool MergePlaceMgr::IsSalePlace(engine::Vector3 point) const {
  const engine::Rect& r = saleBounds;
  return point.x >= r.x && point.x < r.XMax() && point.y >= r.y && point.y < r.YMax();
}

void MergePlaceMgr::SetLockPlace(int count) {
  std::vector<MergePlace*> list = GetPlaces();
  for (MergePlace* p : list) {
    if (p->IsLock) p->SetPlaceEnableClick(false);
  }
  const int n = static_cast<int>(list.size());
  // With 12 places and count 3 this locks positions 9 to 11; a negative count locks none.
  for (int k = std::max(0, n - count); k < n; ++k) {
    list[static_cast<std::size_t>(k)]->SetPlaceEnableClick(true);
  }
}

void MergePlaceMgr::SetLockPlaceIdOpen(int placeId) {
  // An index out of range or a destroyed place is ignored.
  if (MergePlace* p = At(placeId)) p->SetPlaceEnableClick(false);
}

int MergePlaceMgr::LockedCount() const {
  int n = 0;
  for (MergePlace* p : GetPlaces()) n += p->IsLock ? 1 : 0;
  return n;
}
