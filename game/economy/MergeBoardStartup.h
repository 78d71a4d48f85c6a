#pragma once
/// The start-up's building of the merge board from the tables and the saved grid, for
/// GameManager (and tests): records from "Json/MergeTarget" and "Json/MergeGift", the
/// game's rule, a MergeEvent that sends "TOP_BANNER_UPDATE_SECOND_GOLD" on every aircraft
/// change, Init on `layer` (world layer 70), places laid out for the screen's half height
/// in world units, the gift kinds with `giftHelper`, Start, and the saved speed-up rate
/// when saved speed-up time remains. Also lends GameDataHelper the board's gold per
/// second. The earning tips and offline earnings are set up by their own parts.
#include <functional>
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

/// What the app calls once before GameManager is created: registers the board's layout
/// types and fills GameManager's board seams (build on world layer 70 with the screen
/// manager's half height; save the board with the time of the save). `makeGiftHelper`
/// gives the gift helper at start-up (nullptr: none yet).
void InstallMergeBoardSeams(std::function<std::unique_ptr<IMergeGiftHelper>()> makeGiftHelper = {});
