/*
 * Classifies code points by direct comparison and by binary search in a sorted table of ranges,
 * both ends included. EstInvisible settles the controls and the two separators itself and leaves
 * the rest to EstFormat. The table's order is checked at compile time, so a misplaced range stops
 * the build.
 */
#include "core/Unicode.h"

#include <algorithm>
#include <array>

namespace ouvrables {

namespace {

struct Plage {
    char32_t premier;
    char32_t dernier;
};

// The ranges of category Cf in Unicode 15, in order.
constexpr std::array<Plage, 21> kFormats{{
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
}};

consteval bool EnOrdre() {
    for (std::size_t i = 0; i < kFormats.size(); ++i) {
        if (kFormats[i].premier > kFormats[i].dernier) return false;
        // Equal ends count as an overlap: after {0x0600, 0x0605} the next range must start at
        // 0x0606 or later.
        if (i > 0 && kFormats[i - 1].dernier >= kFormats[i].premier) return false;
    }
    return true;
}
static_assert(EnOrdre(), "ranges sorted and apart, for the binary search");

}  // namespace

bool EstFormat(char32_t point) {
    // The first range that ends at or after the point.
    const auto plage = std::lower_bound(kFormats.begin(), kFormats.end(), point,
                                        [](const Plage& r, char32_t p) { return r.dernier < p; });
    // For 0x0606 the search lands on {0x061C, 0x061C}, which starts too late: false. Beyond
    // 0xE007F it gives end(), hence the test before the dereference.
    return plage != kFormats.end() && plage->premier <= point && point <= plage->dernier;
}

bool EstInvisible(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029 ||
           EstFormat(point);
}

}  // namespace ouvrables
