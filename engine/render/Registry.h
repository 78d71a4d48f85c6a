#pragma once
// Internal to engine/render: the live renderers and ticking components. Entries are
// appended at construction and nulled at destruction, so a walk over a list survives
// components made or destroyed by callbacks during it; Compact drops the holes.
#include <algorithm>
#include <vector>

namespace engine::detail {

template <class T>
struct Registry {
  std::vector<T*> items;
  int walking = 0;
  bool holes = false;

  void Add(T* item) { items.push_back(item); }
  void Remove(T* item) {
    auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end()) return;
    if (walking > 0) {
      *it = nullptr;
      holes = true;
    } else {
      items.erase(it);
    }
  }
  void Compact() {
    if (walking == 0 && holes) {
      std::erase(items, nullptr);
      holes = false;
    }
  }
};

}  // namespace engine::detail

namespace engine {
class Renderer;
namespace detail {
class Ticking;
Registry<Renderer>& Renderers();
Registry<Ticking>& Tickers();
}  // namespace detail
}  // namespace engine
