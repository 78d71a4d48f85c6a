/*
 * Checks the camera's arithmetic between world units and design pixels, and which camera Main
 * picks. The numbers rest on a design screen of 1080 by 1920 and on the orthographic size being
 * half the visible height in world units.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"

namespace engine::test {
namespace {

class CameraTest : public RenderTest {};

TEST_F(CameraTest, NewCameraShowsTheDesignWorldWidth) {
  Camera& camera = Make("MainCamera").AddComponent<Camera>();
  // 9.6 is half of 19.2 units, which over 1920 pixels gives 100 pixels per unit and a width of
  // 1080 / 100 = 10.8.
  EXPECT_NEAR(camera.OrthographicSize(), 9.6f, 1e-5f);
  EXPECT_NEAR(camera.ViewRect().width, 10.8f, 1e-5f);
  EXPECT_NEAR(camera.PixelsPerUnit(), 100.0f, 1e-3f);
  // Twice the width needs twice the size: 21.6 * 1920 / 1080 / 2 = 19.2.
  camera.FitWidth(21.6f);
  EXPECT_NEAR(camera.OrthographicSize(), 19.2f, 1e-5f);
}

TEST_F(CameraTest, RefusesNonPositiveSize) {
  Camera& camera = Make("MainCamera").AddComponent<Camera>();
  LogCapture log;
  // Zero and negative sizes each log an error and leave the old size standing.
  camera.SetOrthographicSize(0);
  camera.SetOrthographicSize(-3);
  EXPECT_NEAR(camera.OrthographicSize(), 9.6f, 1e-5f);
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

struct ConversionCase {
  Vector3 cameraPosition;
  float size;
  Vector3 screen;  // design pixels, origin top left
  Vector3 world;
};

// WithParamInterface adds the parameter to a fixture that already has RenderTest as its base.
class CameraConversion : public RenderTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(CameraConversion, MapsBothWays) {
  const ConversionCase& c = GetParam();
  GameObject& object = Make("MainCamera", c.cameraPosition);
  Camera& camera = object.AddComponent<Camera>();
  camera.SetOrthographicSize(c.size);
  // Screen y grows downwards and world y upwards, and screen z is the distance from the camera. In
  // the moved camera case, x is 2 + (640 - 540) / 100 = 3, y is -3 + (960 - 860) / 100 = -2 and z
  // is -10 + 0.
  Vector3 world = camera.ScreenToWorldPoint(c.screen);
  EXPECT_NEAR(world.x, c.world.x, 1e-4f);
  EXPECT_NEAR(world.y, c.world.y, 1e-4f);
  EXPECT_NEAR(world.z, c.world.z, 1e-4f);
  Vector3 back = camera.WorldToScreenPoint(c.world);
  // The tolerance is in pixels here: 1e-4 units at 100 pixels per unit are 1e-2 pixels.
  EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
  EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
  EXPECT_NEAR(back.z, c.screen.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Points, CameraConversion,
                         ::testing::Values(
                             // Centre of the screen is the camera's position.
                             ConversionCase{{0, 0, -10}, 9.6f, {540, 960, 10}, {0, 0, 0}},
                             // Top left corner: half the width left, half the height up.
                             ConversionCase{{0, 0, -10}, 9.6f, {0, 0, 10}, {-5.4f, 9.6f, 0}},
                             // Bottom right corner.
                             ConversionCase{{0, 0, -10}, 9.6f, {1080, 1920, 10}, {5.4f, -9.6f, 0}},
                             // A moved camera shifts the world under the same pixel.
                             ConversionCase{{2, -3, -10}, 9.6f, {640, 860, 0}, {3, -2, -10}},
                             // Twice the size: 50 pixels per unit.
                             ConversionCase{{0, 0, -10}, 19.2f, {590, 910, 10}, {1, 1, 0}}));

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
  EXPECT_EQ(Camera::Main(), nullptr);
  GameObject& other = Make("Other");
  Camera& first = other.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &first);
  GameObject& main = Make("MainCamera");
  main.SetTag("MainCamera");
  Camera& tagged = main.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &tagged);
  // A camera drops out when its object is inactive, and below when the component itself is
  // disabled; the untagged one is the fallback.
  main.SetActive(false);
  EXPECT_EQ(Camera::Main(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine::test
