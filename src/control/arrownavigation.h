// Moving a keyboard selection over the board: from one rectangle to the nearest other in an arrow's direction.
#pragma once

#include "graphics/xbitmap.h"

#include <optional>
#include <span>

enum class ArrowKey { left, right, up, down };

// The candidate nearest to `from` in the arrow's direction, or none when nothing lies that way. A candidate lies
// that way when its centre is further along the arrow than `from`'s; nearness counts the distance across the
// arrow twice, so that the selection keeps to its row or column where it can. Ties go to the earlier candidate.
std::optional<int> nearestInDirection(const TRect& from, std::span<const TRect> candidates, ArrowKey arrow);
