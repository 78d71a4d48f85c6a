/*
 * Recycles the diamond through FloatItemMgr under its own type.
 */
#include "game/core/float/FloatDiamond.h"

#include "game/core/float/FloatItemMgr.h"

void FloatDiamond::OnRecycle() {
  FloatItemMgr::Instance().Recycle<FloatDiamond>(this);
}
