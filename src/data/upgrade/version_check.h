// The warning about a data format that is too old or too new, even after the upgrade.
#pragma once

namespace quendral {

// The game is played all the same.
void versioncheck(int version);

}  // namespace quendral
