/*
 * Offers static entry points that each forward to a private function with an empty body. Callers
 * such as AnalyzeSdk's level events can keep their calls in place, although nothing is sent,
 * stored or reported back.
 */
#pragma once
/// The publisher's analytics front: every operation does nothing.
#include <string>

class DorvoAnalyticsLiteSDK {
 public:
  static void initSDK() { _initSDK(); }
  static void openDebugLog() { _openDebugLog(); }
  static void changeServer(const std::string& hostUrl, int port) { _changeServer(hostUrl, port); }
  static void sendEvent(const std::string& eventName) { _event(eventName); }
  static void sendEvent(const std::string& eventName, const std::string& eventValue) {
    _eventValue(eventName, eventValue);
  }

 private:
  static void _initSDK() {}
  static void _openDebugLog() {}
  static void _changeServer(const std::string&, int) {}
  static void _event(const std::string&) {}
  static void _eventValue(const std::string&, const std::string&) {}
};
