#pragma once
/// IMergeGiftHelper: the timing and queueing of new gift boxes. The board calls
/// OnUpdate on every tick with the frame time (not sped up).
class IMergeGiftHelper {
 public:
  virtual ~IMergeGiftHelper() = default;
  virtual void OnUpdate(float seconds) = 0;
};
