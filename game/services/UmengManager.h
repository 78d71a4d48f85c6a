#pragma once
/// An optional scene behaviour: tells the event-analytics package when the app goes to
/// the background, comes back and ends.
#include "engine/scene/Behaviour.h"

class UmengManager : public engine::Behaviour {
 protected:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};
