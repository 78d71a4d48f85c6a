#pragma once
/// The home screens' start-up steps, for the app (and tests):
///   RegisterHomeScreenLayoutComponents(registry)  the layout types of the home screens'
///                         components (MainViewComponent, TopBannerViewComponent,
///                         SpeedUpViewComponent, OfflineViewComponent,
///                         SkeletalAnimViewComponent, MainViewPlaneRotate); the
///                         home module's (HomeModule.h).
///   ShowHomeViews()       GameParts::ShowHomeViews: MainView with "MAIN_VIEW_INIT",
///                         then TopBannerView with "TOP_BANNER_VIEW_INIT".
///   ShowOfflineView(s)    GameParts::ShowOffline: OfflineView with
///                         "OFFLINE_VIEW_INIT" and the seconds away.
/// The views themselves are listed by the home module.
namespace engine {
class LayoutRegistry;
}

void RegisterHomeScreenLayoutComponents(engine::LayoutRegistry& registry);
void ShowHomeViews();
void ShowOfflineView(int seconds);
