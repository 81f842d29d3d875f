#pragma once

// The rows of a table of cases name themselves: the name is the case's part of the test's full
// name, and what a failure prints for its GetParam(), where GoogleTest would otherwise dump the
// row's bytes, padding and all.

#include <gtest/gtest.h>
#include <ostream>
#include <string>

// A row's first field. A row that derives from it is still filled in by one brace list, its
// name first.
struct NamedRow {
    const char* name;
};

inline std::ostream& operator<<(std::ostream& out, const NamedRow& row) {
    return out << row.name;
}

// The last argument of INSTANTIATE_TEST_SUITE_P for a table of named rows: an object, not a
// function template, as the macro copies its arguments into a tuple.
inline constexpr auto RowName = [](const auto& row) { return std::string(row.param.name); };
