/*
 * Runs short step lists that move an element's transform. RunMover first fills an unset element
 * from the lookup, then walks the steps by index: some change a position or the element itself,
 * guards end the run, and a block whose condition is false is skipped through AfterBlock. The
 * element is held by reference, so what the lookup or a parent step finds stays with the caller.
 * Conditions read the scene when their step runs, so the order of steps matters.
 */
#include "game/filler/FillerRuntime.h"

#include "engine/base/Errors.h"
#include "engine/scene/Transform.h"
#include "game/filler/FillerKinds.h"

namespace filler {
namespace {

engine::Transform& TransformOf(const char* where, engine::Component* element) {
  if (!element) throw engine::NullReference(std::string(where) + ": the element is unset");
  return element->GetTransform();
}

engine::Transform& ParentOf(const char* where, engine::Component* element) {
  engine::Transform* parent = TransformOf(where, element).Parent();
  if (!parent) throw engine::NullReference(std::string(where) + ": the element has no parent");
  return *parent;
}

bool ParentActive(const char* where, engine::Component* element) {
  return ParentOf(where, element).GetGameObject().ActiveInHierarchy();
}

// The engine's vector comparison: equal when the squared length of the difference, summed
// in single precision in x, y, z order, is below this bound (the float just under 1e-10f).
// A NaN component counts as moved.
constexpr float kZeroBound = 9.99999944e-11f;
static_assert(kZeroBound < 1e-10f, "one float below 1e-10f");

bool Moved(const char* where, engine::Component* element) {
  engine::Vector3 p = TransformOf(where, element).LocalPosition();
  float x2 = p.x * p.x, y2 = p.y * p.y, z2 = p.z * p.z;
  float sum = x2 + y2;
  sum += z2;
  // Written as a negated "less than" because a NaN sum fails every comparison and must come out as
  // moved. An offset of 0.001 on one axis sums to about 1e-6 and counts as moved; 0.000001 does
  // not.
  return !(sum < kZeroBound);
}

// Index of the step after the End that closes the block opened at `open`.
std::size_t AfterBlock(std::span<const Step> steps, std::size_t open) {
  // The step at `open` raises the depth to 1. For IfActive, IfMoved, End, End from index 0 the
  // depth runs 1, 2, 1, 0 and the result is 4. Without a closing End the result is the list's
  // size, which ends RunMover's loop.
  int depth = 0;
  for (std::size_t i = open; i < steps.size(); ++i) {
    if (steps[i].op == Op::IfActive || steps[i].op == Op::IfMoved) ++depth;
    if (steps[i].op == Op::End && --depth == 0) return i + 1;
  }
  return steps.size();
}

}  // namespace

template <class K>
engine::Ref<K> RunMover(const char* where, engine::Component& self, engine::Ref<K>& element,
                        Lookup lookup, std::span<const Step> steps) {
  if (lookup.from != Lookup::From::None && !element) {
    engine::Transform& own = self.GetTransform();
    engine::Transform& from =
        lookup.from == Lookup::From::Root ? own.Root() : own.GetChild(lookup.child);
    element = from.GetGameObject().GetComponent<K>();
  }
  std::size_t i = 0;
  while (i < steps.size()) {
    const Step& s = steps[i];
    // Fetched anew for each step, because a P step may have replaced the element.
    K* e = element.Get();
    switch (s.op) {
      case Op::L:
        TransformOf(where, e).SetLocalPosition({float(s.x), float(s.y), float(s.z)});
        break;
      case Op::W:
        TransformOf(where, e).SetPosition({float(s.x), float(s.y), float(s.z)});
        break;
      case Op::R: {
        engine::Transform& t = TransformOf(where, e);
        t.SetParent(&t);
        break;
      }
      case Op::P:
        element = ParentOf(where, e).GetGameObject().template GetComponent<K>();
        break;
      case Op::GuardActive:
        if (!ParentActive(where, e)) return element;
        break;
      case Op::GuardMoved:
        if (!Moved(where, e)) return element;
        break;
      case Op::IfActive:
      case Op::IfMoved:
        if (!(s.op == Op::IfActive ? ParentActive(where, e) : Moved(where, e))) {
          i = AfterBlock(steps, i);
          // Skips the increment below, which would otherwise jump over the first step after the
          // block.
          continue;
        }
        break;
      case Op::End:
        break;
    }
    ++i;
  }
  return element;
}

#define FILLER_KIND(K)                                                                          \
  template engine::Ref<K> RunMover<K>(const char*, engine::Component&, engine::Ref<K>&, Lookup, \
                                      std::span<const Step>);
// The template's body is visible only in this source file, so a kind used elsewhere must be in
// this list or the link fails.
FILLER_EACH_KIND(FILLER_KIND)
#undef FILLER_KIND

}  // namespace filler
