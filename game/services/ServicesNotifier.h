#pragma once
/// Where the platform services send their notifications ("AD_VIDEO_ONLOAD_NOTICE",
/// "Video_Close"). Start-up installs a sender that hands them to the game's hub; tests
/// install a recorder. Without a sender a send is logged and dropped. Main thread only.
#include <any>
#include <functional>
#include <string>

class ServicesNotifier {
 public:
  using Sender = std::function<void(const std::string& name, const std::any& body)>;

  static void Install(Sender sender);
  static void Send(const std::string& name, const std::any& body = {});
  static void ResetForTests();
};
