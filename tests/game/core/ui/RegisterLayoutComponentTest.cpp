// Layout types are registered once per boot: a name claimed twice in one pass stops the
// pass before the shared registry changes; a later boot replaces the earlier one's.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/RegisterLayoutComponent.h"

namespace {

// Both register functions use this one type under different names, so a clash in these tests is
// about the name and not about the type.
class Marker : public engine::Behaviour {};

void RegisterMarker(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<Marker>(registry, "TestMarker");
}
void RegisterOther(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<Marker>(registry, "TestOther");
}

class LayoutTypes : public ::testing::Test {
 protected:
  // The shared registry outlives a test; it is reset on both sides so that names left by one test
  // cannot decide the next.
  LayoutTypes() { engine::LayoutRegistry::ResetForTests(); }
  ~LayoutTypes() override { engine::LayoutRegistry::ResetForTests(); }
};

TEST_F(LayoutTypes, ASecondRegistrationOfANameThrowsNamingIt) {
  // A local registry keeps this test away from the shared one.
  engine::LayoutRegistry registry;
  RegisterMarker(registry);
  try {
    RegisterMarker(registry);
    FAIL() << "no throw";
  } catch (const std::logic_error& e) {
    // The quotes are part of the search, so the message must give the exact name.
    EXPECT_NE(std::string(e.what()).find("\"TestMarker\""), std::string::npos) << e.what();
  }
}

TEST_F(LayoutTypes, TwoFoldersClaimingOneNameLeaveTheSharedRegistryAsItWas) {
  // RegisterOther comes first and has no clash, yet its name must be missing afterwards as well: a
  // failing pass installs nothing, not just the part after the clash.
  EXPECT_THROW(InstallLayoutTypes({&RegisterOther, &RegisterMarker, &RegisterMarker}),
               std::logic_error);
  EXPECT_FALSE(engine::LayoutRegistry::Shared().Has("TestMarker"));
  EXPECT_FALSE(engine::LayoutRegistry::Shared().Has("TestOther"));
  EXPECT_TRUE(engine::LayoutRegistry::Shared().Has("Image"));  // the toolkit's stay
}

TEST_F(LayoutTypes, EachBootInstallsAgainOverTheLastOne) {
  InstallLayoutTypes({&RegisterMarker, &RegisterOther});
  // The same names come again in a new pass; only a repeat within one pass is an error.
  EXPECT_NO_THROW(InstallLayoutTypes({&RegisterMarker, &RegisterOther}));
  EXPECT_TRUE(engine::LayoutRegistry::Shared().Has("TestMarker"));
  EXPECT_TRUE(engine::LayoutRegistry::Shared().Has("TestOther"));
}

}  // namespace
