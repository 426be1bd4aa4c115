// The tags that heroes and items name to be kept in step with the party and the inventory.
#pragma once

namespace quendral {

// Reads which tags those are.
void buildtagtables();

void setherotags();
void setitemtags();
void setautotags();  // both, in that order

}  // namespace quendral
