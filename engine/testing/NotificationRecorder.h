#pragma once
/// A test's ear on the hub: a mediator that listens to the names it is given and keeps
/// each notification in the order sent, during the sender's call. Register it on the hub,
/// which owns it from then; what it hears goes to a list the test owns (which must outlive
/// the registration), or to the test's own handler.
///
///   std::vector<engine::testing::HeardNotification> heard;
///   hub.RegisterMediator(std::make_unique<engine::testing::NotificationRecorder>(
///       heard, std::vector<std::string>{"GOLD_UPDATE"}));
#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/mvc/Notification.h"
#include "engine/scene/Time.h"

namespace engine::testing {

struct HeardNotification {
  std::string name;
  std::any body;
  double at = 0;  // unscaled seconds since the recorder was made
};

/// How many of `heard` carry that name.
inline int CountHeard(const std::vector<HeardNotification>& heard, std::string_view name) {
  return static_cast<int>(std::count_if(
      heard.begin(), heard.end(), [name](const HeardNotification& h) { return h.name == name; }));
}
/// The last one of that name, or nullptr.
inline const HeardNotification* LastHeard(const std::vector<HeardNotification>& heard,
                                          std::string_view name) {
  for (auto it = heard.rbegin(); it != heard.rend(); ++it) {
    if (it->name == name) return &*it;
  }
  return nullptr;
}
/// Whether one of that name came with a body of type T equal to `body`.
template <class T>
bool HeardWith(const std::vector<HeardNotification>& heard, std::string_view name, const T& body) {
  return std::any_of(heard.begin(), heard.end(), [&](const HeardNotification& h) {
    const T* b = std::any_cast<T>(&h.body);
    return h.name == name && b && *b == body;
  });
}

class NotificationRecorder : public Mediator {
 public:
  using Handler = std::function<void(const Notification&)>;

  /// Appends what it hears to `heard`. Mediator names are unique on a hub: give a second
  /// recorder a name of its own.
  NotificationRecorder(std::vector<HeardNotification>& heard, std::vector<std::string> names,
                       std::string mediatorName = "NotificationRecorder")
      : NotificationRecorder(
            [&heard, origin = Time::RealtimeSinceStartup()](const Notification& n) {
              heard.push_back({n.Name(), n.Body(), Time::RealtimeSinceStartup() - origin});
            },
            std::move(names), std::move(mediatorName)) {}
  /// Hands what it hears to `onHeard`, for a test that keeps its own log.
  NotificationRecorder(Handler onHeard, std::vector<std::string> names,
                       std::string mediatorName = "NotificationRecorder")
      : Mediator(std::move(mediatorName)), onHeard_(std::move(onHeard)), names_(std::move(names)) {}

  std::vector<std::string> ListNotificationInterests() const override { return names_; }
  void HandleNotification(const Notification& notification) override { onHeard_(notification); }

 private:
  Handler onHeard_;
  std::vector<std::string> names_;
};

}  // namespace engine::testing
