// The format characters (category Cf) at the edges of their ranges, checked
// against DerivedGeneralCategory.txt of Unicode 15.
#include <gtest/gtest.h>

#include "core/Unicode.h"

namespace ouvrables {
namespace {

TEST(Unicode, FormatCharactersAtTheEdgesOfTheirRanges) {
    // Points are taken on both sides of a boundary where possible: 0x0605 is the last of its range
    // and 0x0606 the first outside, so a bound off by one fails.
    const std::pair<char32_t, bool> cas[] = {
        {0x00AC, false},  {0x00AD, true},    {0x00AE, false},  {0x0600, true},  {0x0605, true},
        {0x0606, false},  {0x061C, true},    {0x0890, true},   {0x0891, true},  {0x0892, false},
        {0x200A, false},  {0x200B, true},    {0x200F, true},   {0x2010, false}, {0x2065, false},
        {0x206F, true},   {0xFEFF, true},    {0xFFFB, true},   {0xFFFC, false}, {0x1343F, true},
        {0x13440, false}, {0xE0001, true},   {0xE0002, false}, {0xE007F, true}, {0xE0080, false},
        {U'a', false},    {0x10FFFF, false},
    };
    // The cast to unsigned makes the message print the code point as a hexadecimal number.
    for (const auto& [point, format] : cas)
        EXPECT_EQ(EstFormat(point), format) << std::hex << static_cast<unsigned>(point);
}

TEST(Unicode, InvisibleAreControlsSeparatorsAndFormats) {
    for (const char32_t point : {0x00U, 0x1FU, 0x7FU, 0x85U, 0x9FU, 0x2028U, 0x2029U, 0x200EU})
        EXPECT_TRUE(EstInvisible(point)) << std::hex << static_cast<unsigned>(point);
    // Visible neighbours of the points above: 0x20 follows 0x1F, 0x7E precedes 0x7F, 0xA0 follows
    // 0x9F and 0x2027 precedes 0x2028.
    for (const char32_t point : {0x20U, 0x7EU, 0xA0U, 0xE9U, 0x2027U, 0x1F600U})
        EXPECT_FALSE(EstInvisible(point)) << std::hex << static_cast<unsigned>(point);
}

}  // namespace
}  // namespace ouvrables
