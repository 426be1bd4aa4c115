// The sizes, in bytes, of the records that grew between versions of the data format.
#pragma once

#include "core/host.h"

namespace quendral {

int oldrecsize(RecordKind kind);
int newrecsize(RecordKind kind);

// Enough words for a record of this kind, whether the game stores it shorter or longer.
int recbufwords(RecordKind kind);

void writerecsize(RecordKind kind, int size);

}  // namespace quendral
