// SPDX-License-Identifier: GPL-3.0-or-later
// The 462 unordered sets of up to five dice, their links and the chance of each hand.

#include "advisor/dice_multisets.h"

#include <cmath>

namespace pentazo {
namespace {

// Base-6 number of a set's counts; every count is 0 to 5.
constexpr int kKeyRange = 6 * 6 * 6 * 6 * 6 * 6;

// Only called with values up to five; the result is a double so it can be divided directly.
double Factorial(int n) { return n <= 1 ? 1.0 : n * Factorial(n - 1); }

// Splits `left` dice among the faces from `face` onward, the highest count first; the last face
// takes whatever remains, so every count vector sums to the size asked for.
void EnumerateCounts(DiceMultisets::Counts& counts, int face, int left, std::vector<DiceMultisets::Counts>& out) {
    if (face == kFaceCount - 1) {
        counts[static_cast<std::size_t>(face)] = static_cast<std::uint8_t>(left);
        out.push_back(counts);
        return;
    }
    for (int n = left; n >= 0; --n) {
        counts[static_cast<std::size_t>(face)] = static_cast<std::uint8_t>(n);
        EnumerateCounts(counts, face + 1, left - n, out);
    }
}

}  // namespace

const DiceMultisets& DiceMultisets::Get() {
    static const DiceMultisets instance;
    return instance;
}

// Reads the counts as a base-kFaceCount number, face 0 most significant; because each count is at
// most 5, every key is distinct and below kKeyRange.
int DiceMultisets::Key(const Counts& counts) {
    int key = 0;
    for (auto count : counts) key = key * kFaceCount + count;
    return key;
}

DiceMultisets::DiceMultisets() : byKey_(kKeyRange, kNone) {
    // Sizes are visited from five down so that the full hands get the numbers 0 to 251.
    for (int size = kDiceCount; size >= 0; --size) {
        std::vector<Counts> ofSize;
        Counts counts{};
        EnumerateCounts(counts, 0, size, ofSize);
        for (const auto& c : ofSize) {
            byKey_[static_cast<std::size_t>(Key(c))] = static_cast<int>(sets_.size());
            sets_.push_back({c, size});
        }
    }
    for (const auto& entry : sets_) {
        for (std::size_t face = 0; face < kFaceCount; ++face) {
            Counts more = entry.counts;
            ++more[face];
            // A full hand cannot take another die.
            with_.push_back(entry.size < kDiceCount ? IndexOf(more) : kNone);
            Counts fewer = entry.counts;
            if (fewer[face] > 0) --fewer[face];
            without_.push_back(entry.counts[face] > 0 ? IndexOf(fewer) : kNone);
        }
    }
    // Multinomial chance of each hand: 5! / (n1! ... n6!) orderings of 6^5.
    for (int hand = 0; hand < kHandCount; ++hand) {
        // Three 2s and two 5s give 5!/(3!·2!) = 10 orderings, a chance of 10/7776.
        double orderings = Factorial(kDiceCount);
        for (auto count : CountsOf(hand)) orderings /= Factorial(count);
        rollChance_.push_back(orderings / std::pow(kFaceCount, kDiceCount));
    }
}

int DiceMultisets::IndexOf(const Counts& counts) const { return byKey_[static_cast<std::size_t>(Key(counts))]; }

int DiceMultisets::IndexOfFaces(const std::array<std::int32_t, kDiceCount>& faces) const {
    Counts counts{};
    // Faces are indices from 0, one count per die.
    for (auto face : faces) ++counts[static_cast<std::size_t>(face)];
    return IndexOf(counts);
}

std::array<std::int32_t, kDiceCount> DiceMultisets::FacesOf(int hand) const {
    std::array<std::int32_t, kDiceCount> faces{};
    std::size_t next = 0;
    const auto& counts = CountsOf(hand);
    for (int face = 0; face < kFaceCount; ++face) {
        // Faces come out in ascending order; a set of fewer than five dice leaves the remaining
        // entries at 0.
        for (int n = 0; n < counts[static_cast<std::size_t>(face)]; ++n) faces[next++] = face;
    }
    return faces;
}

}  // namespace pentazo
