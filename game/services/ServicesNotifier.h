#pragma once
/// Where the platform services send their notifications ("AD_VIDEO_ONLOAD_NOTICE",
/// "Video_Close"): the game's hub, unless a test installed a recorder in its place.
/// Main thread only.
#include <any>
#include <functional>
#include <string>

class ServicesNotifier {
 public:
  using Sender = std::function<void(const std::string& name, const std::any& body)>;

  /// Replaces the hub (tests); an empty sender restores it.
  static void Install(Sender sender);
  static void Send(const std::string& name, const std::any& body = {});
  static void ResetForTests();
};
