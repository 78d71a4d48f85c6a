#pragma once
/// The start-up's building of the merge board from the tables and the saved grid, for
/// GameManager (and tests): records from "Json/MergeTarget" and "Json/MergeGift", the
/// game's rule, a MergeEvent that sends "TOP_BANNER_UPDATE_SECOND_GOLD" on every aircraft
/// change, Init on `layer` (world layer 70), places laid out for the screen's half height
/// in world units, the gift kinds with `giftHelper`, Start, and the saved speed-up rate
/// when saved speed-up time remains. The earning tips and offline earnings are set up by
/// their own parts.
#include <memory>
#include <vector>

#include "game/economy/IMergeGiftHelper.h"
#include "game/economy/MergeRecords.h"

namespace engine {
class Transform;
}

std::vector<MergeTargetData> MergeTargetDataFromTables();
std::vector<MergeGiftData> MergeGiftDataFromTables();
MergePlaceSetting MergePlaceSettingFor(float screenHeightHalf);
void BuildMergeBoard(engine::Transform& layer, float screenHeightHalf,
                     std::unique_ptr<IMergeGiftHelper> giftHelper);

/// Start-up's board step: BuildMergeBoard on the screen manager's world layer 70 with its
/// half height (`giftHelper` nullptr: none yet). The layers must exist and the board's
/// layout types be registered (the economy modules').
void BuildMergeBoardOnScreen(std::unique_ptr<IMergeGiftHelper> giftHelper = nullptr);
