#pragma once

#include <cstdint>
#include <string>

// A digest of everything a save file holds: every row of every table, in the order of the tables' names
// and the rows' ids. Two runs that leave the same save give the same digest.
uint64_t SaveDigest(const std::string& file);
