#pragma once
/// FloatDiamond: a floating diamond from "GameItem/float_diamond".
#include "game/core/float/FloatItem.h"

class FloatDiamond : public FloatItem {
 public:
  void OnRecycle() override;
};
