#pragma once
/// Timer pause, resume and cancel that accept a missing or ended timer, and callback
/// calls that accept a missing callback.
#include <functional>
#include <string>
#include <vector>

#include "engine/timer/Timer.h"

struct PluginExtensions {
  /// Pauses a timer that exists and is not cancelled, then calls onComplete.
  static void PauseGracefully(engine::Timer& timer, const std::function<void()>& onComplete = {}) {
    if (!timer || timer.IsCancelled()) return;
    timer.Pause();
    if (onComplete) onComplete();
  }
  /// Resumes a paused timer, then calls onComplete; a running timer is left alone.
  static void ResumeGracefully(engine::Timer& timer, const std::function<void()>& onComplete = {}) {
    if (!timer || !timer.IsPaused()) return;
    timer.Resume();
    if (onComplete) onComplete();
  }
  /// Cancels a timer that exists and is not cancelled, then calls onComplete.
  static void CancelGracefully(engine::Timer& timer, const std::function<void()>& onComplete = {}) {
    if (!timer || timer.IsCancelled()) return;
    timer.Cancel();
    if (onComplete) onComplete();
  }
};

struct DotNetExtensions {
  /// Calls the callback when set; returns whether it ran.
  template <class... Args>
  static bool InvokeGracefully(const std::function<void(Args...)>& action, Args... args) {
    if (!action) return false;
    action(args...);
    return true;
  }
  template <class T>
  static bool IsListNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
  }
  template <class T>
  static bool IsArrayNullOrEmpty(const std::vector<T>* array) {
    return !array || array->empty();
  }
  /// Clears the collection (a list or a map); a missing one stays missing.
  template <class Collection>
  static void InitDictionary(Collection* dic) {
    if (dic) dic->clear();
  }
  template <class T>
  static void InitList(std::vector<T>* list) {
    if (list) list->clear();
  }
  /// A copy one element longer.
  template <class T>
  static std::vector<T> ArrayAdd(const std::vector<T>& array) {
    std::vector<T> longer = array;
    longer.emplace_back();
    return longer;
  }
  /// The text with its first character in upper case (ASCII).
  static std::string ToUpperInitial(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
      text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
  }
};
