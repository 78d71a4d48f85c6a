/*
 * Tells the layout registry how to fill the battle screens' components. Each registration pairs a
 * type name with a lambda that reads the node's properties and ties each one to a Ref member.
 * Layouts know the strings and the mediators know the members, so this is where the two meet. The
 * timer and the three HUDs are registered first, then the continue, pause and result popups, all
 * through the one public function at the end.
 */
#include "game/battle/screens/BattleScreenLayoutComponents.h"

#include <nlohmann/json.hpp>

#include "engine/ui/LayoutBinding.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/core/RegisterLayoutComponent.h"

namespace {

using namespace layout_types;

// The five timers and their captions, shared by the three HUDs.
template <class C>
void BindTimers(C& c, const json& p, LayoutContext& ctx) {
  // The template relies on member names alone: a component type fits if it has these ten members.
  // A further power-up would need a member in each HUD component, a line here and an id in
  // BattleItemColumn::Bind.
  BindRef(ctx, p, "itemDoubleAtk", c.itemDoubleAtk);
  BindRef(ctx, p, "itemDoubleGold", c.itemDoubleGold);
  BindRef(ctx, p, "itemMagnet", c.itemMagnet);
  BindRef(ctx, p, "itemRush", c.itemRush);
  BindRef(ctx, p, "itemShield", c.itemShield);
  // The caption names are all lower case, unlike the timer names above. They are plain strings, so
  // a misspelt one still compiles.
  BindRef(ctx, p, "txtdoubleatk", c.txtdoubleatk);
  BindRef(ctx, p, "txtdoublegold", c.txtdoublegold);
  BindRef(ctx, p, "txtmagnet", c.txtmagnet);
  BindRef(ctx, p, "txtrush", c.txtrush);
  BindRef(ctx, p, "txtshield", c.txtshield);
}

void RegisterHuds(engine::LayoutRegistry& registry) {
  // The timer is a layout type of its own, because the HUDs' item properties refer to nodes that
  // carry this component.
  RegisterLayoutComponent<BattleViewItem>(registry, "BattleViewItem",
                                          [](auto& c, const json& p, LayoutContext& ctx) {
                                            BindRef(ctx, p, "cdComponent", c.cdComponent);
                                            // May be left out of a layout: Awake then takes the
                                            // rectangle of the timer's own node.
                                            BindRef(ctx, p, "tran", c.tran);
                                            // SetProgress needs both this image and cdComponent;
                                            // if either is unset, it leaves the ring alone.
                                            BindRef(ctx, p, "imgProgress", c.imgProgress);
                                          });
  RegisterLayoutComponent<BattleViewComponent>(
      registry, "BattleViewComponent", [](auto& c, const json& p, LayoutContext& ctx) {
        // In this HUD the wallet properties point straight at text elements, which is why its
        // WalletOf needs no Content call.
        BindRef(ctx, p, "txtGold", c.txtGold);
        BindRef(ctx, p, "txtDiamond", c.txtDiamond);
        BindRef(ctx, p, "txtGift", c.txtGift);
        BindRef(ctx, p, "txtPreLevel", c.txtPreLevel);
        BindRef(ctx, p, "txtCurLevel", c.txtCurLevel);
        BindRef(ctx, p, "txtNextLevel", c.txtNextLevel);
        BindRef(ctx, p, "txtProgress", c.txtProgress);
        BindRef(ctx, p, "tranProgress", c.tranProgress);
        // Written with a capital B here and in the members, whereas the endless HUD uses a small b
        // for its own. The two spellings are not interchangeable.
        BindRef(ctx, p, "BossTipsObject", c.BossTipsObject);
        BindRef(ctx, p, "BossProessIcon", c.BossProessIcon);
        BindRef(ctx, p, "btnPause", c.btnPause);
        BindRef(ctx, p, "BossIconCanvasGroup", c.BossIconCanvasGroup);
        BindRef(ctx, p, "BossWarningImage", c.BossWarningImage);
        BindTimers(c, p, ctx);
      });
  RegisterLayoutComponent<BattleGoldViewComponent>(
      registry, "BattleGoldViewComponent", [](auto& c, const json& p, LayoutContext& ctx) {
        BindRef(ctx, p, "objMain", c.objMain);
        BindRef(ctx, p, "objGaming", c.objGaming);
        BindRef(ctx, p, "btnEnter", c.btnEnter);
        // These three are image cells, not texts; the mediator writes to the txtConten inside
        // each.
        BindRef(ctx, p, "imgGold", c.imgGold);
        BindRef(ctx, p, "imgDiamond", c.imgDiamond);
        BindRef(ctx, p, "imgPlaneGift", c.imgPlaneGift);
        BindRef(ctx, p, "txtTime", c.txtTime);
        BindRef(ctx, p, "tranNeedle", c.tranNeedle);
        BindRef(ctx, p, "btnPause", c.btnPause);
        BindRef(ctx, p, "canvasGroupAddTime", c.canvasGroupAddTime);
        BindRef(ctx, p, "txtGameName", c.txtGameName);
        BindRef(ctx, p, "txtMainBtn", c.txtMainBtn);
        BindRef(ctx, p, "objBgCn", c.objBgCn);
        BindRef(ctx, p, "objBgEn", c.objBgEn);
        BindTimers(c, p, ctx);
      });
  RegisterLayoutComponent<BattleEndlessViewComponent>(
      registry, "BattleEndlessViewComponent", [](auto& c, const json& p, LayoutContext& ctx) {
        BindRef(ctx, p, "objGaming", c.objGaming);
        BindRef(ctx, p, "objMainFirstEnter", c.objMainFirstEnter);
        BindRef(ctx, p, "btnPause", c.btnPause);
        BindRef(ctx, p, "txtDistance", c.txtDistance);
        BindRef(ctx, p, "txtTitle", c.txtTitle);
        BindRef(ctx, p, "bossTipsObject", c.bossTipsObject);
        BindRef(ctx, p, "bossIconCanvasGroup", c.bossIconCanvasGroup);
        BindRef(ctx, p, "imgBossBg", c.imgBossBg);
        // Image cells as in the gold HUD, so both share the same way to the wallet texts.
        BindRef(ctx, p, "imgGold", c.imgGold);
        BindRef(ctx, p, "imgDiamond", c.imgDiamond);
        BindRef(ctx, p, "imgPlaneGift", c.imgPlaneGift);
        BindRef(ctx, p, "objBgCn", c.objBgCn);
        BindRef(ctx, p, "objBgEn", c.objBgEn);
        BindRef(ctx, p, "txtFirstEnter", c.txtFirstEnter);
        BindRef(ctx, p, "btnFirstEnter", c.btnFirstEnter);
        BindTimers(c, p, ctx);
      });
}

void RegisterPopups(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<ContinueViewComponent>(
      registry, "ContinueViewComponent", [](auto& c, const json& p, LayoutContext& ctx) {
        BindRef(ctx, p, "btnContinue", c.btnContinue);
        BindRef(ctx, p, "btnExit", c.btnExit);
        // The same count-down type as in the power-up timers, here bound directly to the popup.
        BindRef(ctx, p, "cdContinue", c.cdContinue);
        BindRef(ctx, p, "txtTime", c.txtTime);
        BindRef(ctx, p, "txtNo", c.txtNo);
        // The spelling is part of the contract with the layouts: changing the string alone would
        // cut off a layout that uses it.
        BindRef(ctx, p, "txtBtnContuine", c.txtBtnContuine);
        BindRef(ctx, p, "txtBtnContuineAnim", c.txtBtnContuineAnim);
        BindRef(ctx, p, "txtTip", c.txtTip);
      });
  RegisterLayoutComponent<PauseViewComponent>(registry, "PauseViewComponent",
                                              [](auto& c, const json& p, LayoutContext& ctx) {
                                                BindRef(ctx, p, "btnBack", c.btnBack);
                                                BindRef(ctx, p, "btnContinue", c.btnContinue);
                                                // Sound and shake bind to SliderButton members,
                                                // while the two buttons above are plain ones.
                                                BindRef(ctx, p, "btnSound", c.btnSound);
                                                BindRef(ctx, p, "btnShake", c.btnShake);
                                                BindRef(ctx, p, "txtTitle", c.txtTitle);
                                                BindRef(ctx, p, "txtSound", c.txtSound);
                                                BindRef(ctx, p, "txtShock", c.txtShock);
                                                BindRef(ctx, p, "txtBack", c.txtBack);
                                                BindRef(ctx, p, "txtContinues", c.txtContinues);
                                              });
  RegisterLayoutComponent<ResultViewComponent>(
      registry, "ResultViewComponent", [](auto& c, const json& p, LayoutContext& ctx) {
        BindRef(ctx, p, "btnReward", c.btnReward);
        BindRef(ctx, p, "btnReward3", c.btnReward3);
        BindRef(ctx, p, "btnReward6", c.btnReward6);
        BindRef(ctx, p, "txtTitle", c.txtTitle);
        // gold, diamond and box are whole objects and their texts are bound separately below, so
        // an object can be shown or hidden apart from writing its text.
        BindRef(ctx, p, "gold", c.gold);
        BindRef(ctx, p, "diamond", c.diamond);
        BindRef(ctx, p, "box", c.box);
        BindRef(ctx, p, "goldText", c.goldText);
        BindRef(ctx, p, "diamondText", c.diamondText);
        BindRef(ctx, p, "boxText", c.boxText);
        BindRef(ctx, p, "detailText", c.detailText);
        BindRef(ctx, p, "AdText", c.AdText);
        BindRef(ctx, p, "txtAdsAni", c.txtAdsAni);
        BindRef(ctx, p, "txtGet", c.txtGet);
        BindRef(ctx, p, "AdText6", c.AdText6);
        BindRef(ctx, p, "txtAdsAni6", c.txtAdsAni6);
        BindRef(ctx, p, "objDistance", c.objDistance);
        BindRef(ctx, p, "objDistanceEff", c.objDistanceEff);
        BindRef(ctx, p, "txtBestDistance", c.txtBestDistance);
        BindRef(ctx, p, "txtBestTip", c.txtBestTip);
        BindRef(ctx, p, "txtNewDistance", c.txtNewDistance);
      });
}

}  // namespace

void RegisterBattleScreenLayoutComponents(engine::LayoutRegistry& registry) {
  // Has to run before a battle layout is loaded, since the type names are looked up in this
  // registry.
  RegisterHuds(registry);
  RegisterPopups(registry);
}
