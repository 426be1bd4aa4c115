// The camera. Its mode and arguments are words of the general data.
#pragma once

#include "core/util/numbers.h"

namespace quendral {

// The arguments are: a trail point; an NPC; direction, steps and pixels per step; x, y and a speed
// for each. Any other mode leaves the camera where it is.
enum class CameraMode { Free = -1, FollowHero, FollowNPC, Pan, Focus };

CameraMode camera_mode();
void set_camera_mode(CameraMode mode);
bool camera_moving();  // panning or focusing

// Where the camera stands when the tile with that corner is in the middle of the screen.
Point camera_centered_on(Point corner);

void update_camera();
void clamp_camera();
void nudge_camera();

}  // namespace quendral
