// Reading and writing the lumps that records live in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/io/records.h"
#include "core/io/words.h"

namespace quendral {

template <class Record>
Record decoded(ConstWords words) {
    Record record;
    decode(words, record);
    return record;
}

// Record n of a lump, blank when it is not all there. A missing lump is logged.
template <class Record>
Record loadfields(const std::string& path, int word_count, int n) {
    std::vector<int> words(word_count);
    loadrecordfile(words, path, word_count, n);
    return decoded<Record>(words);
}

// The words that no field covers keep what the lump holds.
template <class Record>
void savefields(const Record& record, const std::string& path, int word_count, int n) {
    std::vector<int> words = readrecord(path, 2 * word_count, n);
    encode(record, words);
    saverecordfile(words, path, word_count, n);
}

// The `word_count` words of a BSAVE lump, whatever its header says; zeros for those it lacks.
std::vector<int> readbsavewords(const std::string& path, int word_count);

// Both leave the lump whole if they fail, and log it. Patching creates or lengthens the lump.
void replacelump(const std::string& path, std::span<const std::uint8_t> contents);
void patchlump(const std::string& path, std::size_t offset, std::span<const std::uint8_t> bytes);

}  // namespace quendral
