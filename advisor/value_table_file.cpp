// SPDX-License-Identifier: GPL-3.0-or-later
// Writing and reading the value table file: header, stored values, checksum.

#include "advisor/value_table_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>

#include "advisor/dice_multisets.h"
#include "advisor/hand_scores.h"
#include "packaging/data_places.h"

namespace pentazo {
namespace {

constexpr std::string_view kMagic = "PZVALUES";
constexpr std::uint32_t kFormatVersion = 1;
constexpr std::size_t kRulesTextSize = 64;
// Eight bytes of magic, then format version, header size, rules fingerprint, the rules text padded
// to 64 bytes, slot count and stored count: 96 bytes before the bitmap.
constexpr std::size_t kHeaderSize = 8 + 4 + 4 + 8 + kRulesTextSize + 4 + 4;
// One presence bit per slot, eight to a byte.
constexpr std::size_t kBitmapSize = ValueTable::kSlotCount / 8;

// The 64-bit FNV-1a offset basis and prime.
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// Each byte is xored into the hash, which is then multiplied by the prime; the start can be passed
// in so that calls can be chained.
std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = kFnvOffset) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kFnvPrime;
    }
    return hash;
}

// A little-endian 64-bit number from the first eight bytes.
std::uint64_t Word(const char* bytes) {
    std::uint64_t word = 0;
    // On little-endian machines the bytes are already in the order wanted; elsewhere they are
    // assembled byte by byte, so the file reads the same on any machine.
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, bytes, sizeof word);
    } else {
        for (std::size_t i = 0; i < sizeof word; ++i)
            word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
    return word;
}

// FNV-1a taken a little-endian 64-bit word at a time, the last one padded
// with zero bytes: eight times fewer steps than byte by byte over the
// megabytes of the file.
std::uint64_t WordChecksum(std::string_view bytes) {
    std::uint64_t hash = kFnvOffset;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        hash ^= Word(bytes.data() + at);
        hash *= kFnvPrime;
    }
    // A tail of 1 to 7 bytes is copied into a zeroed word, e.g. 13 bytes hash one full word and
    // then the last 5 bytes followed by 3 zeros.
    if (at < bytes.size()) {
        char last[8] = {};
        std::memcpy(last, bytes.data() + at, bytes.size() - at);
        hash ^= Word(last);
        hash *= kFnvPrime;
    }
    return hash;
}

template <typename Number>
void Put(std::string& out, Number value) {
    // Lowest byte first, whatever the machine's byte order.
    for (std::size_t i = 0; i < sizeof(Number); ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// Reads little-endian numbers from the front of the bytes, refusing to read past their end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::string_view Take(std::size_t count) {
        // Written as a subtraction so a large count cannot overflow a sum; at_ only advances when
        // the bytes are there, so it never passes bytes_.size().
        if (bytes_.size() - at_ < count) throw TableFileError("the table file is cut short");
        const std::string_view taken = bytes_.substr(at_, count);
        at_ += count;
        return taken;
    }
    template <typename Number>
    Number Get() {
        const std::string_view taken = Take(sizeof(Number));
        Number value = 0;
        // Each byte is widened to Number before shifting, so the high bytes of a 64-bit value are
        // not lost.
        for (std::size_t i = 0; i < sizeof(Number); ++i)
            value |= static_cast<Number>(static_cast<unsigned char>(taken[i])) << (8 * i);
        return value;
    }
    std::size_t At() const { return at_; }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

}  // namespace

// A readable summary of the rule constants, hashed into the fingerprint and stored, padded, in the
// header.
std::string RulesText() {
    return std::to_string(kCategoryCount) + " categories, " + std::to_string(kRollsPerTurn) + " rolls, upper bonus " +
           std::to_string(kUpperBonus) + " at " + std::to_string(kUpperBonusThreshold) + ", Bonus Pentazo " +
           std::to_string(kBonusPentazo);
}

// Beyond the rule constants, every category's normal and joker points for every hand go in as
// 32-bit little-endian numbers, so any change of scoring gives a fingerprint that a table file of
// the old rules fails.
std::uint64_t RulesFingerprint() {
    std::string rules = RulesText();
    const HandScores& scores = HandScores::Get();
    for (int c = 0; c < kCategoryCount; ++c) {
        for (int hand = 0; hand < DiceMultisets::kHandCount; ++hand) {
            Put(rules, static_cast<std::uint32_t>(scores.Points(c, hand)));
            Put(rules, static_cast<std::uint32_t>(scores.JokerPoints(c, hand)));
        }
    }
    return Fnv1a(rules);
}

std::uint64_t TableFileChecksum(std::string_view bytes) { return WordChecksum(bytes); }

std::string EncodeTableFile(const ValueTable& table) {
    const std::vector<double>& slots = table.Slots();
    std::string out(kMagic);
    Put(out, kFormatVersion);
    Put(out, static_cast<std::uint32_t>(kHeaderSize));
    Put(out, RulesFingerprint());
    std::string rules = RulesText();
    rules.resize(kRulesTextSize, '\0');
    out += rules;
    // Only solved slots are stored; a NaN slot is marked absent by a clear bit in the bitmap.
    const auto stored =
        static_cast<std::size_t>(std::count_if(slots.begin(), slots.end(), [](double v) { return !std::isnan(v); }));
    Put(out, static_cast<std::uint32_t>(slots.size()));
    Put(out, static_cast<std::uint32_t>(stored));

    std::string bitmap(kBitmapSize, '\0');
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (!std::isnan(slots[slot])) bitmap[slot / 8] = static_cast<char>(bitmap[slot / 8] | (1 << (slot % 8)));
    }
    out += bitmap;
    out.reserve(out.size() + stored * 8 + 8);
    // Values go in slot order as their exact bits, matching the bitmap's set bits one by one.
    for (const double value : slots) {
        if (!std::isnan(value)) Put(out, std::bit_cast<std::uint64_t>(value));
    }
    // The checksum covers every byte before it, header included.
    Put(out, WordChecksum(out));
    return out;
}

ValueTable DecodeTableFile(std::string_view bytes) {
    Reader reader(bytes);
    // A shorter input gives a shorter prefix, which cannot equal the magic.
    if (bytes.substr(0, kMagic.size()) != kMagic) throw TableFileError("not a table file");
    reader.Take(kMagic.size());
    const auto version = reader.Get<std::uint32_t>();
    // The version is read before the checksum, so a file of another format gets its own message
    // whatever its checksum.
    if (version != kFormatVersion) {
        throw TableFileError("the table file is of format " + std::to_string(version) + ", this program reads format " +
                             std::to_string(kFormatVersion));
    }
    // The checksum first: a damaged file is called damaged, whatever part was hit.
    if (bytes.size() < kHeaderSize + 8) throw TableFileError("the table file is cut short");
    // The last 8 bytes are the checksum of all that precedes them.
    const std::string_view body = bytes.substr(0, bytes.size() - 8);
    Reader tail(bytes.substr(body.size()));
    if (tail.Get<std::uint64_t>() != WordChecksum(body)) {
        throw TableFileError("the table file is damaged (wrong checksum)");
    }

    if (reader.Get<std::uint32_t>() != kHeaderSize) throw TableFileError("the table file's header is not understood");
    if (reader.Get<std::uint64_t>() != RulesFingerprint()) {
        throw TableFileError("the table file was computed for other rules");
    }
    // The rules text is skipped unchecked; the fingerprint already covers it.
    reader.Take(kRulesTextSize);
    const auto slotCount = reader.Get<std::uint32_t>();
    const auto stored = reader.Get<std::uint32_t>();
    if (slotCount != ValueTable::kSlotCount) throw TableFileError("the table file holds a table of another size");

    const std::string_view bitmap = reader.Take(kBitmapSize);
    std::vector<double> slots(ValueTable::kSlotCount, std::nan(""));
    // The values follow the bitmap up to the checksum: as many as it has bits.
    const std::size_t valuesAt = reader.At();
    // After the bitmap, exactly `stored` 8-byte values must fill the body, no more and no less,
    // before any is read.
    if (body.size() < valuesAt || (body.size() - valuesAt) / 8 != stored || (body.size() - valuesAt) % 8 != 0) {
        throw TableFileError("the table file's counts do not match its contents");
    }
    std::size_t read = 0;
    for (std::size_t byte = 0; byte < kBitmapSize; ++byte) {
        const auto bits = static_cast<unsigned char>(bitmap[byte]);
        if (bits == 0) continue;
        for (unsigned bit = 0; bit < 8; ++bit) {
            if (!(bits & (1u << bit))) continue;
            // Stops a bitmap with more set bits than stored values from reading past the body.
            if (read == stored) throw TableFileError("the table file's counts do not match its contents");
            slots[byte * 8 + bit] = std::bit_cast<double>(Word(body.data() + valuesAt + 8 * read++));
        }
    }
    // Fewer set bits than stored values is refused too.
    if (read != stored) throw TableFileError("the table file's counts do not match its contents");
    return ValueTable::FromSlots(std::move(slots));
}

void WriteTableFile(const ValueTable& table, const std::filesystem::path& file) {
    const std::string bytes = EncodeTableFile(table);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes; checking the stream afterwards catches a failure in opening, writing or the
    // final flush.
    out.close();
    if (!out) throw TableFileError("cannot write " + file.string());
}

ValueTable ReadTableFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) throw TableFileError("cannot read " + file.string());
    // In one piece: the file is a few megabytes.
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
    // The size came from tellg with the file opened at its end; a failed tellg's -1 becomes an
    // empty buffer through max, and the read starts from the front.
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in) throw TableFileError("cannot read " + file.string());
    return DecodeTableFile(bytes);
}

std::vector<std::filesystem::path> TableFilePlaces(const std::filesystem::path& programFolder) {
    return DataFilePlaces(programFolder, kValueTableFileName);
}

ValueTable LoadShippedTable(const std::filesystem::path& programFolder) {
    for (const auto& place : TableFilePlaces(programFolder)) {
        std::error_code error;
        // The error_code overload returns false instead of throwing for a place that cannot be
        // checked; the first regular file found is read, and its errors are thrown rather than
        // passed over to later places.
        if (std::filesystem::is_regular_file(place, error)) return ReadTableFile(place);
    }
    throw TableFileError(std::string("the table file ") + kValueTableFileName + " is missing");
}

}  // namespace pentazo
