#include "tests/game/rewards/RewardsFixture.h"
