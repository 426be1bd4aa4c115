// Fixed-size records and single fields in files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/file.h"
#include "core/io/words.h"
#include "core/util/numbers.h"

namespace quendral {

// As a record number or a field position: where the file stands now.
constexpr int current_position = -1;

// Record n of `count` words. A record that is not all there is not read.
bool loadrecord(Words words, File& file, int count, int n);
void saverecord(ConstWords words, File& file, int count, int n);

// The same by name. A missing file is logged and reads as zeros. Record -1 reads as the first one,
// where a file just opened stands, but is never written.
bool loadrecordfile(Words words, const std::string& path, int count, int n);
void saverecordfile(ConstWords words, const std::string& path, int count, int n);

// Record n of `size` bytes, quietly, with zeros for whatever the file does not hold.
std::vector<int> readrecord(const std::string& path, int size, int n);

// The transfer buffer: records of `size` bytes go to and from `words`, or a page from `row` down.
// Bytes past the end of the file load as 0.
void setrecordbuf(Words words, int size, int page = none);
void loadrecordbuf(const std::string& path, int n, int row = 0);
void storerecordbuf(const std::string& path, int n, int row = 0);

// Field positions count from 1. Bytes past the end of the file read as 0.
int readshort(File& file, std::int64_t position = current_position);
int readbyte(File& file, std::int64_t position = current_position);
void writeshort(File& file, std::int64_t position, int value);
void writebyte(File& file, std::int64_t position, int value);
int readshortfile(const std::string& path, std::int64_t position);
void writeshortfile(const std::string& path, std::int64_t position, int value);

// A length word, then a fixed number of word-sized or byte-sized character slots.
std::string readstring16(File& file, int slots);
std::string readstring8(File& file, int slots);
void writestring16(File& file, int slots, std::string_view text);
void writestring8(File& file, int slots, std::string_view text);

}  // namespace quendral
