#pragma once
/// SelectView: the aircraft looks popup, a carousel of every aircraft of the table.
/// Loads "ui_selectview" onto UI layer 100 on its first show and pops in (0.4 s); builds
/// one cell per table row from "ui_selectview_item" between the layout's spacers and
/// registers SelectViewMediator, which stays for the run.
#include <vector>

#include "engine/base/Ref.h"
#include "game/core/ConfigStructs.h"
#include "game/core/ui/UIView.h"

class SelectViewComonent;
class SelectItemComponent;

class SelectView : public UIView {
 public:
  static constexpr const char* kLayout = "ui_selectview";
  static constexpr const char* kItemLayout = "ui_selectview_item";

  /// The layout's own component; nullptr before the first show.
  SelectViewComonent* component = nullptr;
  /// The cells, in table order.
  std::vector<engine::Ref<SelectItemComponent>> itemComponents;
  /// The aircraft table as it was when the cells were built.
  std::vector<MergeTargetStruct> jsons;

  void OnLoad(ViewCallback callback) override;
  void OnInit() override;
  void OnRemove() override;

  /// Fills every cell from unlockID: a locked aircraft black with its lock shown.
  void RefreshItems();

 private:
  void BuildItems();
};
