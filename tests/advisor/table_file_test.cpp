// SPDX-License-Identifier: GPL-3.0-or-later
// The value table file: read back as written, and refused, with the reason,
// when it is of another kind, cut short or damaged; the table's worker
// threads, which hand their exceptions back.

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "advisor/value_table_file.h"
#include "advisor/worker_threads.h"

namespace pentazo {
namespace {

using enum Category;

// A table late in a game is made in a moment: three categories open.
const ValueTable& SmallTable() {
    // The function-local static is built on the first call and shared by every test in the file;
    // its mask leaves only Fives, Chance and FullHouse unfilled.
    static const ValueTable table(
        SheetState{static_cast<std::uint16_t>(SheetState::kAllFilled & ~SheetState::Bit(Fives) &
                                              ~SheetState::Bit(Chance) & ~SheetState::Bit(FullHouse)),
                   40, true},
        2);
    return table;
}

bool SameSlots(const ValueTable& a, const ValueTable& b) {
    const auto& x = a.Slots();
    const auto& y = b.Slots();
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // Bit patterns are compared, so 0.0 and -0.0 differ, while any two NaNs agree whatever
        // their payload.
        if (std::bit_cast<std::uint64_t>(x[i]) != std::bit_cast<std::uint64_t>(y[i]) &&
            !(std::isnan(x[i]) && std::isnan(y[i])))
            return false;
    }
    return true;
}

void PutU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    // Overwrites four bytes little-endian from offset at without growing the string, so at + 4
    // must not pass its size; for example, 2 becomes the bytes 02 00 00 00.
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

// The checksum made right again after a change, as a file written by
// another program would have it.
void Reseal(std::string& bytes) {
    // The last 8 bytes hold a checksum of every byte before them, stored little-endian; without
    // resealing, a deliberate change would be refused as damage before the decoder reaches the
    // check the case is aimed at.
    const std::uint64_t sum = TableFileChecksum(std::string_view(bytes).substr(0, bytes.size() - 8));
    for (std::size_t i = 0; i < 8; ++i) bytes[bytes.size() - 8 + i] = static_cast<char>((sum >> (8 * i)) & 0xff);
}

TEST(TableFile, ReadsBackWhatWasWrittenByteForByte) {
    const std::string bytes = EncodeTableFile(SmallTable());
    EXPECT_EQ(bytes.substr(0, 8), "PZVALUES");
    EXPECT_NE(bytes.find(RulesText()), std::string::npos) << "the header names the rules";
    const ValueTable read = DecodeTableFile(bytes);
    EXPECT_TRUE(SameSlots(read, SmallTable()));
    EXPECT_EQ(read.SolvedCount(), SmallTable().SolvedCount());
    const SheetState sheet{static_cast<std::uint16_t>(SheetState::kAllFilled & ~SheetState::Bit(Fives) &
                                                      ~SheetState::Bit(Chance) & ~SheetState::Bit(FullHouse)),
                           40, true};
    EXPECT_EQ(read.Expected(sheet), SmallTable().Expected(sheet));
    // Little-endian whatever the machine: the version 1 is its first byte.
    EXPECT_EQ(bytes[8], 1);
    EXPECT_EQ(bytes[9], 0);
}

TEST(TableFile, RefusesFilesItCannotUseAndSaysWhy) {
    const std::string good = EncodeTableFile(SmallTable());
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    std::string flipped = good;
    // One bit flipped in the middle, with no reseal, leaves the stored checksum stale.
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x10);
    std::string otherVersion = good;
    // Offset 8 is the version field; once it is resealed, the checksum agrees, so only the version
    // check can refuse the file.
    PutU32(otherVersion, 8, 2);
    Reseal(otherVersion);
    std::string otherRules = good;
    // Byte 16 lies in the header just after the version and the next 4-byte field; flipping its
    // low bit and resealing must be reported as other rules.
    otherRules[16] = static_cast<char>(otherRules[16] ^ 1);
    Reseal(otherRules);
    std::string wrongCount = good;
    // The offset adds up the header fields before the count: 8 + 4 + 4 + 8 + 64 + 4 = 92, and a
    // count of 7 there must disagree with the data that follows.
    PutU32(wrongCount, 8 + 4 + 4 + 8 + 64 + 4, 7);
    Reseal(wrongCount);
    const Case cases[] = {
        {"empty", "", "not a table file"},
        {"another kind of file", "<!DOCTYPE html>" + std::string(200, ' '), "not a table file"},
        {"cut short", good.substr(0, good.size() - 1000), "damaged"},
        {"header only", good.substr(0, 20), "cut short"},
        {"a bit flipped", flipped, "damaged"},
        {"another format", otherVersion, "format 2"},
        {"other rules", otherRules, "other rules"},
        {"counts that disagree", wrongCount, "counts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // If decoding returns, the case fails; an exception of any type other than
            // TableFileError escapes the loop and fails the whole test.
            DecodeTableFile(c.bytes);
            ADD_FAILURE() << "accepted";
        } catch (const TableFileError& error) {
            // Reasons are found as substrings of what(), so "format 2" requires the message to
            // name the version it found.
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

TEST(TableFile, IsFoundInItsDataFolderOrBesideTheProgramAndMissingIsSaid) {
    // A folder of its own: other checks may run at the same time.
    const auto root =
        std::filesystem::temp_directory_path() / ("pentazo-table-" + std::to_string(std::random_device{}()));
    const auto games = root / "games";
    const auto data = root / "share" / "halvorn-pentazo";
    std::filesystem::create_directories(games);
    std::filesystem::create_directories(data);
    try {
        // Neither folder holds the file yet, so the load must throw and say the file is missing.
        LoadShippedTable(games);
        ADD_FAILURE() << "no file, yet a table";
    } catch (const TableFileError& error) {
        EXPECT_NE(std::string(error.what()).find("missing"), std::string::npos) << error.what();
    }
    // The file is written only beside the program, in the games folder, with the data folder still
    // empty.
    WriteTableFile(SmallTable(), games / kValueTableFileName);
    EXPECT_TRUE(SameSlots(LoadShippedTable(games), SmallTable())) << "beside the program";
    {
        // A file holding only the 8-byte magic, placed in the data folder, makes the load throw;
        // this shows that the data folder is read before the games folder and that a bad file
        // there is not passed over.
        std::ofstream damaged(data / kValueTableFileName, std::ios::binary);
        damaged << "PZVALUES";
    }
    EXPECT_THROW(LoadShippedTable(games), TableFileError) << "the installed data folder comes first";
    std::filesystem::remove_all(root);
}

TEST(RunOnThreads, AWorkersExceptionComesBackOnceAllAreJoined) {
    for (unsigned threads : {1u, 2u, 4u}) {
        SCOPED_TRACE(threads);
        std::atomic<unsigned> started{0};
        std::atomic<unsigned> ended{0};
        std::atomic<bool> sawFailure{false};
        try {
            RunOnThreads(threads, [&](const std::atomic<bool>& failed) {
                // started++ hands back the value from before the increment, so each worker gets
                // its own number from 0 to threads - 1; the last one to start is the one that
                // throws.
                const unsigned me = started++;
                if (me == threads - 1) {
                    ++ended;
                    throw std::runtime_error("worker failed");
                }
                // The others see the failure and give up.
                while (!failed) std::this_thread::yield();
                sawFailure = true;
                ++ended;
            });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "worker failed");
        }
        // ended reaches threads only if every worker finished, the thrower included, before the
        // exception reached this thread.
        EXPECT_EQ(ended.load(), threads) << "every thread had ended";
        EXPECT_EQ(sawFailure.load(), threads > 1);
    }
}

}  // namespace
}  // namespace pentazo
