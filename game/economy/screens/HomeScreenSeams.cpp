#include "game/economy/screens/HomeScreenSeams.h"

HomeScreenSeams& HomeScreenSeams::Get() {
  static HomeScreenSeams seams;
  return seams;
}
