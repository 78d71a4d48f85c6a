/*
 * Runs short step lists through RunMover on a small scene and checks both the returned image and
 * the positions left behind. Each test sets the holder's element field, calls Run, then reads the
 * field and the transforms. The field outlives a run, so a test that needs a fresh start assigns
 * it again. Plain tests cover moves, re-pointing, failures and lookups, while a parameterised
 * suite covers the guards and blocks with one row per case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/scene/Scene.h"
#include "game/filler/FillerKinds.h"
#include "game/filler/FillerRuntime.h"

namespace filler {
namespace {

using engine::Vector3;

// Carries an element field as a filler class does.
class Holder : public engine::Behaviour {
 public:
  // RunMover writes re-points and lookup results back here, so the next Run starts from whatever
  // the last one left.
  engine::Ref<Image> element;
  engine::Ref<Image> Run(std::vector<Step> steps, Lookup lookup = Lookup::None()) {
    // The label ends up in the text of a NullReference, which is how a failure is traced to its
    // mover.
    return RunMover("Holder.Run", *this, element, lookup, steps);
  }
};

// top (Image) > mid (Image) > leaf (Image), and holder's own object with two children,
// the second carrying an Image.
class Mover : public ::testing::Test {
 protected:
  // Must stay the first member: the references below are initialised from it in declaration order.
  engine::Scene scene;
  engine::GameObject& top = scene.CreateObject("top");
  engine::GameObject& mid = scene.CreateObject("mid", &top.GetTransform());
  engine::GameObject& leaf = scene.CreateObject("leaf", &mid.GetTransform());
  Image& topImage = top.AddComponent<Image>();
  Image& midImage = mid.AddComponent<Image>();
  Image& leafImage = leaf.AddComponent<Image>();
  engine::GameObject& own = scene.CreateObject("own");
  Holder& holder = own.AddComponent<Holder>();
  engine::GameObject& child0 = scene.CreateObject("child0", &own.GetTransform());
  engine::GameObject& child1 = scene.CreateObject("child1", &own.GetTransform());
  // child0 carries no Image, so Child(1) finds one and Child(0) does not.
  Image& child1Image = child1.AddComponent<Image>();

  Vector3 LeafLocal() const { return leaf.GetTransform().LocalPosition(); }
};

// The casts are needed because braces reject narrowing from int. Coordinates therefore have to fit
// -128 to 127.
constexpr Step L(int x, int y, int z) {
  return {Op::L, int8_t(x), int8_t(y), int8_t(z)};
}
constexpr Step W(int x, int y, int z) {
  return {Op::W, int8_t(x), int8_t(y), int8_t(z)};
}
// A guard that fails ends the whole run; an If that fails only skips to its matching End, and
// later steps still run.
constexpr Step kR{Op::R}, kP{Op::P}, kA{Op::GuardActive}, kZ{Op::GuardMoved}, kIfA{Op::IfActive},
    kIfZ{Op::IfMoved}, kEnd{Op::End};

TEST_F(Mover, PositionsAndSelfParent) {
  mid.GetTransform().SetLocalPosition({1, 0, 0});
  holder.element = &leafImage;
  EXPECT_EQ(holder.Run({L(1, 2, 3)}).Get(), &leafImage);
  EXPECT_EQ(LeafLocal(), Vector3(1, 2, 3));
  holder.Run({W(5, 5, 5)});
  // W sets a world position: with mid at (1, 0, 0), world (5, 5, 5) is local (4, 5, 5).
  EXPECT_EQ(LeafLocal(), Vector3(4, 5, 5));
  holder.Run({kR});
  EXPECT_EQ(leaf.GetTransform().Parent(), &mid.GetTransform());
  EXPECT_EQ(leaf.GetTransform().Position(), Vector3(5, 5, 5));
}

TEST_F(Mover, ParentStepReplacesTheElementForEveryLaterStep) {
  holder.element = &leafImage;
  EXPECT_EQ(holder.Run({kP, L(7, 7, 7)}).Get(), &midImage);
  EXPECT_EQ(mid.GetTransform().LocalPosition(), Vector3(7, 7, 7));
  EXPECT_EQ(LeafLocal(), Vector3(0, 0, 0));
  // The field still holds mid's image from the run above, so one more P climbs to top.
  EXPECT_EQ(holder.Run({kP}).Get(), &topImage);
  EXPECT_EQ(holder.element.Get(), &topImage);
}

TEST_F(Mover, ParentWithoutTheKindGivesUnsetAndTheNextStepFails) {
  mid.AddComponent<Text>();
  engine::GameObject& bare = scene.CreateObject("bare", &top.GetTransform());
  // Only the direct parent is searched: bare has no Image, and the one on top, a level higher, is
  // not taken.
  leaf.GetTransform().SetParent(&bare.GetTransform());
  holder.element = &leafImage;
  EXPECT_FALSE(holder.Run({kP}));  // a final P that finds nothing returns unset
  holder.element = &leafImage;
  EXPECT_THROW(holder.Run({kP, L(1, 1, 1)}), engine::NullReference);
  // P stored its unset result in the field before L threw, so the failed run still leaves its
  // mark.
  EXPECT_FALSE(holder.element);
}

TEST_F(Mover, UnsetElementOrMissingParentFailsNamingTheMover) {
  try {
    holder.Run({L(1, 1, 1)});
    FAIL() << "no failure";
  } catch (const engine::NullReference& e) {
    EXPECT_NE(std::string(e.what()).find("Holder.Run"), std::string::npos) << e.what();
  }
  holder.element = &topImage;
  // top has no parent, and the activity tests and P all need one.
  EXPECT_THROW(holder.Run({kA}), engine::NullReference);
  EXPECT_THROW(holder.Run({kP}), engine::NullReference);
  EXPECT_THROW(holder.Run({kIfA, kEnd}), engine::NullReference);
  // L moves top off zero first, so Z passes and R is reached on an object without a parent.
  EXPECT_NO_THROW(holder.Run({L(1, 1, 1), kZ, kR}));  // Z needs no parent
}

// Guards and blocks on the activity of the element's parent and on a zero local position.
struct GuardCase {
  // Becomes the test's name suffix, so it must be unique and free of spaces.
  const char* name;
  // mid is the leaf's parent, whose activity the A steps test.
  bool midActive;
  Vector3 leafStart;
  std::vector<Step> steps;
  Vector3 leafEnd;
};
class MoverGuard : public Mover, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(MoverGuard, RunsOrSkips) {
  const GuardCase& c = GetParam();
  leaf.GetTransform().SetLocalPosition(c.leafStart);
  mid.SetActive(c.midActive);
  holder.element = &leafImage;
  // No case contains P, so the leaf's image comes back even when a guard ends the run early.
  EXPECT_EQ(holder.Run(c.steps).Get(), &leafImage);
  EXPECT_EQ(LeafLocal(), c.leafEnd);
}

const Vector3 kZero{0, 0, 0};
const Vector3 kTiny{0, 0, 0.000001f};  // squared length below 1e-10: zero
// Squared length is about 1e-8, well above the bound.
const Vector3 kSmall{0, 0, 0.0001f};
// 0.00001f squared is exactly the engine's bound 9.99999944e-11f, one float under 1e-10f:
// a squared length at the bound is not below it, so it counts as moved.
const Vector3 kAtBound{0.00001f, 0, 0};
const Vector3 kAtBoundOnY{0, 0.00001f, 0};
// One float lower than kAtBound, which brings the square under the bound.
const Vector3 kUnderBound{std::nextafter(0.00001f, 0.0f), 0, 0};
const Vector3 kMillionth{0.000001f, 0, 0};  // squared 1e-12: zero
const Vector3 kThousandth{0.001f, 0, 0};    // squared 1e-6: moved
// Any comparison with NaN is false, so its squared length is never below the bound and it counts
// as moved.
const Vector3 kNaN{std::numeric_limits<float>::quiet_NaN(), 0, 0};

// Example: in ActiveBlockSkippedThenGoesOn mid is inactive, so the run jumps from kIfA to kEnd and
// L(2, 2, 2) still applies. In ZeroTestSeesEarlierSteps the leaf starts at zero, but L(1, 0, 0)
// has moved it by the time kZ tests it.
INSTANTIATE_TEST_SUITE_P(
    Steps, MoverGuard,
    ::testing::Values(
        GuardCase{"ActiveGuardPasses", true, kZero, {kA, L(1, 1, 1)}, {1, 1, 1}},
        GuardCase{"ActiveGuardReturns", false, kZero, {kA, L(1, 1, 1)}, kZero},
        GuardCase{"ActiveBlockSkippedThenGoesOn",
                  false,
                  kZero,
                  {kIfA, L(1, 1, 1), kR, kEnd, L(2, 2, 2)},
                  {2, 2, 2}},
        GuardCase{
            "NestedBlocksBothHold", true, kZero, {kIfA, kIfA, L(3, 3, 3), kEnd, kEnd}, {3, 3, 3}},
        GuardCase{"NestedBlockSkipsToItsOwnEnd",
                  false,
                  kZero,
                  {kIfA, kIfA, L(3, 3, 3), kEnd, L(4, 4, 4), kEnd, L(5, 5, 5)},
                  {5, 5, 5}},
        GuardCase{"ZeroGuardReturns", true, kZero, {kZ, L(1, 1, 1)}, kZero},
        GuardCase{"TinyCountsAsZero", true, kTiny, {kZ, L(1, 1, 1)}, kTiny},
        GuardCase{"SmallIsNotZero", true, kSmall, {kZ, L(1, 1, 1)}, {1, 1, 1}},
        GuardCase{"AtTheBoundIsNotZero", true, kAtBound, {kZ, L(1, 1, 1)}, {1, 1, 1}},
        GuardCase{"AtTheBoundOnYIsNotZero", true, kAtBoundOnY, {kZ, L(1, 1, 1)}, {1, 1, 1}},
        GuardCase{"UnderTheBoundIsZero", true, kUnderBound, {kZ, L(1, 1, 1)}, kUnderBound},
        GuardCase{"MillionthIsZero", true, kMillionth, {kIfZ, L(1, 1, 1), kEnd}, kMillionth},
        GuardCase{"ThousandthIsNotZero", true, kThousandth, {kIfZ, L(1, 1, 1), kEnd}, {1, 1, 1}},
        GuardCase{"NaNIsNotZero", true, kNaN, {kZ, L(1, 1, 1)}, {1, 1, 1}},
        GuardCase{"ZeroTestSeesEarlierSteps", true, kZero, {L(1, 0, 0), kZ, L(2, 2, 2)}, {2, 2, 2}},
        GuardCase{"MovedBlock", true, kSmall, {kIfZ, L(6, 6, 6), kEnd}, {6, 6, 6}},
        GuardCase{
            "MovedBlockSkipped", true, kZero, {kIfZ, L(6, 6, 6), kEnd, W(1, 1, 1)}, {1, 1, 1}},
        GuardCase{"GuardsInOrder", false, kZero, {kZ, kA, L(1, 1, 1)}, kZero}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Mover, LookupOnlyWhenUnsetOrDestroyed) {
  EXPECT_EQ(holder.Run({}, Lookup::Child(1)).Get(), &child1Image);
  holder.element = &leafImage;
  EXPECT_EQ(holder.Run({}, Lookup::Child(1)).Get(), &leafImage);
  scene.Destroy(leafImage);
  // Once the destroyed image is flushed the reference counts as unset, so the next run looks up
  // again.
  scene.FlushDestroyed();
  EXPECT_EQ(holder.Run({}, Lookup::Child(1)).Get(), &child1Image);
}

TEST_F(Mover, LookupFromRootOrChildMayFindNothing) {
  EXPECT_FALSE(holder.Run({}, Lookup::Root()));  // own is its own root and has no Image
  Image& ownImage = own.AddComponent<Image>();
  EXPECT_EQ(holder.Run({}, Lookup::Root()).Get(), &ownImage);
  holder.element = nullptr;
  EXPECT_FALSE(holder.Run({}, Lookup::Child(0)));
  own.GetTransform().SetParent(&leaf.GetTransform());
  // The earlier root lookup filled the field; without clearing it no new lookup would happen.
  holder.element = nullptr;
  // own now hangs under leaf, so its root is top; the nearer images on leaf and mid are passed
  // over.
  EXPECT_EQ(holder.Run({}, Lookup::Root()).Get(), &topImage);
}

TEST_F(Mover, ChildLookupPastTheLastChildIsOutOfRange) {
  // own has children 0 and 1, so 2 is the first bad index. A bad index throws, unlike a valid
  // child without an Image, which gives unset.
  EXPECT_THROW(holder.Run({}, Lookup::Child(2)), engine::OutOfRange);
  holder.element = &leafImage;
  EXPECT_NO_THROW(holder.Run({}, Lookup::Child(2)));  // set: no lookup
}

}  // namespace
}  // namespace filler
