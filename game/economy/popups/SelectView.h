#pragma once
/// SelectView: the aircraft looks popup, a carousel of every aircraft of the table.
/// Loads "ui_selectview" onto UI layer 100 on its first show and pops in (0.4 s); builds
/// one cell per table row from "ui_selectview_item" between the layout's spacers and
/// registers SelectViewMediator, which stays for the run. The carousel spans the panel
/// inside its 8-pixel edge and clips the pages to that (RectMask2D); each spacer is half
/// of what the carousel leaves beside a page, so the page in the middle is centred.
#include <vector>

#include "engine/base/Ref.h"
#include "game/core/ConfigStructs.h"
#include "game/core/ui/ScreenView.h"
#include "game/economy/popups/SelectViewComonent.h"

class SelectItemComponent;

class SelectView : public ScreenView<SelectViewComonent> {
 public:
  static constexpr const char* kLayout = "ui_selectview";
  static constexpr const char* kItemLayout = "ui_selectview_item";

  /// The cells, in table order.
  std::vector<engine::Ref<SelectItemComponent>> itemComponents;
  /// The aircraft table as it was when the cells were built.
  std::vector<MergeTargetStruct> jsons;

  SelectView();

  /// Fills every cell from unlockID: a locked aircraft black with its lock shown.
  void RefreshItems();

 protected:
  void AfterInit() override;
  std::unique_ptr<engine::Mediator> MakeMediator() override;

 private:
  void BuildItems();
};
