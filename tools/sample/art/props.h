// What stands on the ground of a map.
#pragma once

#include "sample/art/canvas.h"

namespace quendral::sample {

// The picture is centred on the tile that the prop is put on, with their lower edges in line.
// Walkers pass behind whatever rises above the footprint.
struct Prop {
    Canvas picture;
    Point footprint{1, 1};  // in tiles, an odd number across
    bool solid = true;
};

Prop oak();
Prop pine();
Prop bush();
Prop flowers(Ramp petals);
Prop boulder();
Prop crystals();
Prop fence();
Prop signpost();
Prop barrel();
Prop counter();
Prop table();
Prop bed();
Prop shelf();
Prop hearth();
Prop lantern_tower();

// These have a way in, in the middle of their front.
Prop house(Ramp roof);
Prop crag();

}  // namespace quendral::sample
