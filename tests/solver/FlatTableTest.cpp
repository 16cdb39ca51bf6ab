// The searches' flat hash table: filling it, its growth at three quarters full, and lookups after growth.
#include "solver/FlatTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace corridane {
namespace {

// The slots the table has, from the memory it reports (16 bytes a slot).
std::size_t Slots(const FlatTable& table)
{
    return table.MemoryUsed() / 16;
}

// Keys that follow no pattern of the hash, some of them sharing their low bits.
std::uint64_t KeyOf(std::uint64_t n)
{
    return n * 0x9E3779B97F4A7C15ull ^ (n << 40);
}

// The table never holds more than three quarters of its slots, so a probe always meets an empty slot soon:
// it doubles when an entry would pass that load, never later (a table grown only when full makes every probe
// for a missing key walk all of it), and never earlier.
TEST(FlatTableTest, GrowsByDoublingWhenAnEntryWouldFillMoreThanThreeQuarters)
{
    FlatTable table;
    const std::size_t first = Slots(table);
    ASSERT_GE(first, 4u);
    std::size_t slots = first;
    std::vector<std::size_t> grewAt;
    for (std::uint64_t n = 0; n < 100'000; ++n) {
        ASSERT_TRUE(table.Insert(KeyOf(n), static_cast<std::uint32_t>(n)).added);
        ASSERT_LE(table.Size() * 4, Slots(table) * 3) << "past three quarters with " << table.Size() << " entries";
        if (Slots(table) != slots) {
            EXPECT_EQ(Slots(table), slots * 2);
            EXPECT_EQ(table.Size() - 1, slots * 3 / 4) << "grew at " << table.Size() << " entries of " << slots;
            slots = Slots(table);
            grewAt.push_back(table.Size());
        }
    }
    EXPECT_GE(grewAt.size(), 10u);
}

// Every entry is found with its value after any number of growths; a key not in the table is not found; a key
// inserted again keeps its first value; and a value changed through Insert's reference stays changed.
TEST(FlatTableTest, FindsEveryEntryAfterGrowthAndNoOther)
{
    FlatTable table;
    constexpr std::uint64_t Count = 50'000;
    for (std::uint64_t n = 0; n < Count; ++n) table.Insert(KeyOf(n), static_cast<std::uint32_t>(n * 3));
    for (std::uint64_t n = 0; n < Count; n += 2) table.Insert(KeyOf(n), 0).value += 1;
    EXPECT_EQ(table.Size(), Count);
    for (std::uint64_t n = 0; n < Count; ++n) {
        const std::uint32_t* value = table.Find(KeyOf(n));
        ASSERT_NE(value, nullptr) << n;
        EXPECT_EQ(*value, n * 3 + (n % 2 == 0 ? 1 : 0)) << n;
    }
    for (std::uint64_t n = Count; n < 2 * Count; ++n) ASSERT_EQ(table.Find(KeyOf(n)), nullptr) << n;
    const FlatTable::Found again = table.Insert(KeyOf(7), 99);
    EXPECT_FALSE(again.added);
    EXPECT_EQ(again.value, 21u);

    // Empty slots hold the key 0 too: it is found only once inserted.
    FlatTable fresh;
    EXPECT_EQ(fresh.Find(0), nullptr);
    EXPECT_TRUE(fresh.Insert(0, 5).added);
    EXPECT_EQ(*fresh.Find(0), 5u);
}

// Clear forgets every entry at once but keeps the slots, and the table fills again as before.
TEST(FlatTableTest, ClearForgetsEveryEntryAndKeepsTheSlots)
{
    FlatTable table;
    for (std::uint64_t n = 0; n < 1000; ++n) table.Insert(KeyOf(n), 1);
    const std::size_t slots = Slots(table);
    for (int round = 0; round < 3; ++round) {
        table.Clear();
        EXPECT_EQ(table.Size(), 0u);
        EXPECT_EQ(Slots(table), slots);
        for (std::uint64_t n = 0; n < 1000; ++n) ASSERT_EQ(table.Find(KeyOf(n)), nullptr) << n;
        for (std::uint64_t n = 0; n < 1000; n += 3)
            ASSERT_TRUE(table.Insert(KeyOf(n), static_cast<std::uint32_t>(round)).added);
        EXPECT_EQ(*table.Find(KeyOf(999)), static_cast<std::uint32_t>(round));
        EXPECT_EQ(table.Find(KeyOf(998)), nullptr);
    }
}

}  // namespace
}  // namespace corridane
