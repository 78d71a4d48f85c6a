// One order of layers for drawing and touches: world renderers under a DrawLayer sit
// among the canvases by their order, the finger goes to what is drawn on top, and the
// frame's draws tell what a player can see.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDraws.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DrawLayer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Sprite Square(const char* name, bool opaque = false) {
  Sprite sprite;
  sprite.name = name;
  sprite.texture = "sheet.png";
  sprite.rect = {0, 0, 100, 100};
  sprite.opaque = opaque;
  return sprite;
}

class Presses : public Behaviour {
 public:
  int downs = 0;
  void OnMouseDown() override { ++downs; }
};

class LayerOrder : public ::testing::Test {
 protected:
  LayerOrder() {
    scene.CreateObject("MainCamera").AddComponent<Camera>().GetTransform().SetPosition({0, 0, -10});
  }

  // A canvas of that sorting order with one image over `screen`.
  Image& Panel(const char* name, int order, Rect screen, Color color = Color::White()) {
    GameObject& root = scene.CreateObject(std::string("Canvas") + name);
    root.AddComponent<Canvas>().SetSortingOrder(order);
    RectTransform& rect = RectTransform::Ensure(scene.CreateObject(name, &root.GetTransform()));
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta(screen.Size());
    rect.SetPosition(Vector3(ScreenToCanvas(screen.Center())));
    Image& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    return image;
  }

  // A world layer at z = order, as the game's sprite layers are.
  GameObject& Layer(int order) {
    GameObject& layer = scene.CreateObject("Layer" + std::to_string(order));
    layer.GetTransform().SetPosition({0, 0, float(order)});
    layer.AddComponent<DrawLayer>(order);
    return layer;
  }

  SpriteRenderer& Sprite(const char* name, GameObject* layer, Vector3 local = {}) {
    GameObject& object = scene.CreateObject(name, layer ? &layer->GetTransform() : nullptr);
    object.GetTransform().SetLocalPosition(local);
    return object.AddComponent<SpriteRenderer>(Square(name));
  }

  std::vector<std::string> Order() {
    std::vector<std::string> names;
    const FrameDraws frame = FrameDraws::Build();
    for (const FrameDraw& draw : frame.Draws()) names.push_back(draw.Object().Name());
    return names;
  }

  testing::TestApp app;
  Scene& scene = app.GetScene();
};

TEST_F(LayerOrder, WorldLayersDrawBetweenCanvasesByOrder) {
  Panel("hud", 100, {0, 0, 1080, 200});
  Panel("backdrop", 20, {0, 0, 1080, 1920});
  GameObject& battle = Layer(75);
  Sprite("block", &battle, {0, 3, 0});
  Sprite("plane", &battle, {0, -3, -1});  // nearer: after the block
  Sprite("loose", nullptr);               // under no layer: under every canvas
  Panel("toast", 130, {300, 900, 480, 120});
  GameObject& rewards = Layer(120);
  Sprite("coin", &rewards);
  EXPECT_EQ(Order(), (std::vector<std::string>{"loose", "backdrop", "block", "plane", "hud", "coin",
                                               "toast"}));
  // The renderer draws that order: seven draws, the world's two sprites third and fourth.
  RecordingGraphics graphics;
  app.App().GetRenderWorld().Draw(graphics);
  ASSERT_EQ(graphics.Commands().size(), 7u);
  EXPECT_EQ(graphics.Commands()[2].sprite, "block");
  EXPECT_EQ(graphics.Commands()[3].sprite, "plane");
  EXPECT_EQ(graphics.Commands()[5].sprite, "coin");
}

TEST_F(LayerOrder, TheFingerGoesToWhatIsDrawnOnTop) {
  Image& backdrop = Panel("backdrop", 20, {0, 0, 1080, 1920});
  GameObject& layer = Layer(75);
  GameObject& block = scene.CreateObject("block", &layer.GetTransform());
  block.AddComponent<BoxCollider2D>(Vector2(2, 2));
  Presses& presses = block.AddComponent<Presses>();
  const Vector2 center{540, 960};

  app.Tap(center);  // the world over the backdrop takes it
  EXPECT_EQ(presses.downs, 1);
  EXPECT_NE(app.App().GetInput().PressHandler(), &EventSystem::Current());

  Canvas& canvas = *backdrop.GetTransform().Parent()->GetGameObject().GetComponent<Canvas>();
  canvas.SetSortingOrder(100);  // a popup's dimming over the world takes it
  app.Tap(center);
  EXPECT_EQ(presses.downs, 1);
  EXPECT_EQ(app.App().GetInput().PressHandler(), &EventSystem::Current());

  canvas.SetSortingOrder(20);
  layer.GetComponent<DrawLayer>()->SetOrder(DrawLayer::kUnderAll);  // no layer: UI first
  app.Tap(center);
  EXPECT_EQ(presses.downs, 1);
  backdrop.SetRaycastTarget(false);  // a picture that takes no touch lets it through
  app.Tap(center);
  EXPECT_EQ(presses.downs, 2);
}

TEST_F(LayerOrder, VisibleMeansOnScreenAndUnderNoOpaqueDraw) {
  GameObject& layer = Layer(75);
  SpriteRenderer& plane = Sprite("plane", &layer);
  SpriteRenderer& gone = Sprite("gone", &layer, {20, 0, 0});  // far right of the screen
  Image& sky = Panel("sky", 20, {0, 0, 1080, 1920});
  Image& dim = Panel("dim", 100, {0, 0, 1080, 1920}, Color(0, 0, 0, 0.6f));

  DrawVisibility seen = FrameDraws::Build().Visibility(plane.GetGameObject());
  EXPECT_TRUE(seen.Visible());
  EXPECT_EQ(seen.layer, 75);
  EXPECT_FALSE(FrameDraws::Build().Visibility(gone).onScreen);
  EXPECT_TRUE(FrameDraws::Build().Visibility(gone).drawn);

  // The plain sky at 20 is under the world; moved over it, it hides the plane.
  sky.GetTransform().Parent()->GetGameObject().GetComponent<Canvas>()->SetSortingOrder(90);
  seen = FrameDraws::Build().Visibility(plane);
  EXPECT_TRUE(seen.covered);
  EXPECT_EQ(seen.coveredBy, "sky");
  // Faded, it hides nothing.
  sky.SetColor(Color(1, 1, 1, 0.5f));
  EXPECT_TRUE(FrameDraws::Build().Visibility(plane).Visible());
  // A smaller opaque draw covers only what lies inside it.
  dim.SetColor(Color::Black());
  dim.GetComponent<RectTransform>()->SetSizeDelta({40, 40});
  EXPECT_TRUE(FrameDraws::Build().Visibility(plane).Visible());
  plane.SetSprite(Square("plane", true));
  plane.GetTransform().SetLocalScale({0.3f, 0.3f, 1});
  dim.GetComponent<RectTransform>()->SetSizeDelta({400, 400});
  EXPECT_FALSE(FrameDraws::Build().Visibility(plane).Visible());
  // Not drawn at all.
  plane.GetGameObject().SetActive(false);
  EXPECT_FALSE(FrameDraws::Build().Visibility(plane.GetGameObject()).drawn);
}

}  // namespace
}  // namespace engine
