// SPDX-License-Identifier: GPL-3.0-or-later
// The value table as a file: written once when the program is built, read when
// the coach or pentazo-advisor first needs it.

#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "advisor/value_table.h"

namespace pentazo {

// The file's name, beside the program or in its installed data folder.
inline constexpr const char* kValueTableFileName = "pentazo-values.bin";

// A table file that cannot be used: missing, unreadable, of another format or
// other rules, cut short or damaged. what() says which, in a few words.
class TableFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The rules a table is computed for, in words and as a fingerprint of every
// score every hand takes in every category, plain and under the joker, and
// of the bonuses: a table made under other rules is refused.
std::string RulesText();
std::uint64_t RulesFingerprint();

// The file's bytes, little-endian whatever the machine:
//   magic "PZVALUES", format version (u32), header size (u32),
//   rules fingerprint (u64), rules text (64 bytes, NUL-padded),
//   slot count (u32), stored value count (u32),
//   a bit per slot (1: a value is stored), the stored values in slot order
//   (IEEE-754 binary64), and a checksum (u64) of all that precedes: FNV-1a 64
//   taken over little-endian 64-bit words, the last one padded with zeros.
std::string EncodeTableFile(const ValueTable& table);
// The checksum of the file's bytes before the checksum itself.
std::uint64_t TableFileChecksum(std::string_view bytes);
ValueTable DecodeTableFile(std::string_view bytes);

void WriteTableFile(const ValueTable& table, const std::filesystem::path& file);
ValueTable ReadTableFile(const std::filesystem::path& file);

// Where the table file is looked for: where every data file of the program is
// (packaging/data_places.h), the installed data folder (<prefix>/share/
// halvorn-pentazo for a program in <prefix>/games or <prefix>/bin) first, then
// beside the program (the build tree, the Windows folder), the working folder last.
std::vector<std::filesystem::path> TableFilePlaces(const std::filesystem::path& programFolder);
// The table from the first of those places that holds a file; TableFileError
// when there is none or it cannot be used.
ValueTable LoadShippedTable(const std::filesystem::path& programFolder);

}  // namespace pentazo
