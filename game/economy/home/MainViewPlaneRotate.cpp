/*
 * Derives the rotation from absolute game time instead of adding to it per frame, so frame rate
 * cannot shift it; unchosen axes are held at zero.
 */
#include "game/economy/home/MainViewPlaneRotate.h"

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

void MainViewPlaneRotate::Update() {
  if (!_IsTurn) return;
  float angle = static_cast<float>(engine::Time::Now()) * m_speed / engine::kDegToRad;
  GetGameObject().GetTransform().SetLocalEulerAngles(
      {m_x ? angle : 0.0f, m_y ? angle : 0.0f, m_z ? angle : 0.0f});
}
