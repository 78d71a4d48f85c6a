#pragma once
// A tour of every screen of the game in its main states, on the real start-up: the whole
// game booted headless in one language, each screen opened the way the game opens it
// (its notification and body, or the battle flow's commands), given time to settle, and
// handed to a visitor before it is closed again.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameWiring.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestApp.h"

namespace screen_check {

struct TourStop {
  std::string label;               // "VipView (level 0)"
  std::vector<std::string> views;  // the views whose texts belong to this stop
};

/// Ends the game when it goes, so the next tour in the process boots afresh.
class ScreenTour {
 public:
  /// Without `videos`, no rewarded video ever loads: the reward buttons wait ("Loading").
  explicit ScreenTour(const std::string& language, bool videos = true);
  ~ScreenTour();

  engine::testing::TestApp& App() { return *app_; }
  /// Opens every stop in turn and calls `visit` while it shows.
  void Run(const std::function<void(const TourStop&)>& visit);
  /// The root objects of the named views (those that have been shown).
  std::vector<const engine::GameObject*> Roots(const std::vector<std::string>& views) const;
  /// Class names of the views the tour visited.
  std::vector<std::string> VisitedViews() const { return visited_; }

 private:
  std::unique_ptr<engine::testing::TestApp> app_;
  std::unique_ptr<skymerge::WiredGame> game_;
  std::vector<std::string> visited_;
};

}  // namespace screen_check
