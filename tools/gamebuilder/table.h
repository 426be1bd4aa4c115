// The numbered records of one kind in a game that is being built.
#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace quendral {

// Naming a record creates it, and those before it, as copies of `blank`. References stay valid.
template <class Record>
class Table {
public:
    Table() = default;
    explicit Table(int count) : records(static_cast<std::size_t>(count)) {}
    Table(int count, Record blank)
        : blank(std::move(blank)), records(static_cast<std::size_t>(count), this->blank) {}

    Record& operator[](int n) {
        while (n >= size()) records.push_back(blank);
        return records.at(n);
    }
    const Record& operator[](int n) const { return records.at(n); }

    // Answers the new record's number.
    int add(Record record) {
        records.push_back(std::move(record));
        return last();
    }
    void clear() { records.clear(); }

    int size() const { return static_cast<int>(records.size()); }
    int last() const { return size() - 1; }
    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }

private:
    Record blank{};
    std::deque<Record> records;
};

}  // namespace quendral
