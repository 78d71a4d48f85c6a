/*
 * Empties the front's process-wide callback slots between tests; proxies that already copied a
 * slot keep their copy.
 */
#include "game/services/DorvoSDKBase.h"

void DorvoSDKBase::ResetForTests() {
  DorvoInitListener = nullptr;
  DorvoRecorderInitListener = nullptr;
  DorvoShareListener = nullptr;
  DorvoRecordCallback = nullptr;
  onAdload = nullptr;
  onReward = nullptr;
  onError = nullptr;
  onClosed = nullptr;
  onClicked = nullptr;
  recordStarted = nullptr;
  recordStoped = nullptr;
}
