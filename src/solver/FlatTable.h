// A hash table from 64-bit keys to 32-bit values in one flat array, for the searches' millions of states.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corridane {

// Open addressing with linear probing: one allocation for all entries, no node per entry, 16 bytes a slot.
// Emptying it is one counter step, so a search can empty it thousands of times at no cost.
class FlatTable {
public:
    // The value stored for key, or the one just stored when key is new; added tells which.
    struct Found {
        std::uint32_t& value;
        bool added;
    };

    FlatTable() { slots_.resize(MinimumSlots); }

    // Finds key, adding it with value when it is missing.
    Found Insert(std::uint64_t key, std::uint32_t value)
    {
        if ((size_ + 1) * 4 > slots_.size() * 3) Grow();
        Slot& slot = Probe(key);
        if (slot.generation == generation_) return {slot.value, false};
        slot = {key, value, generation_};
        ++size_;
        return {slot.value, true};
    }

    // The value of key, or nullptr when it is missing.
    const std::uint32_t* Find(std::uint64_t key) const
    {
        const Slot& slot = const_cast<FlatTable*>(this)->Probe(key);
        return slot.generation == generation_ ? &slot.value : nullptr;
    }

    // Forgets every entry, keeping the slots.
    void Clear()
    {
        size_ = 0;
        if (++generation_ == 0) {
            for (Slot& slot : slots_) slot.generation = 0;
            generation_ = 1;
        }
    }

    std::size_t Size() const { return size_; }
    std::size_t MemoryUsed() const { return slots_.capacity() * sizeof(Slot); }
    // The bytes a growth would allocate beside the slots kept until it ends, when inserts more entries
    // could make the table grow; else 0.
    std::size_t GrowthBytes(std::size_t inserts) const
    {
        return (size_ + inserts) * 4 > slots_.size() * 3 ? 2 * MemoryUsed() : 0;
    }

private:
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t value = 0;
        std::uint32_t generation = 0;  // the slot holds an entry when this equals the table's
    };
    static constexpr std::size_t MinimumSlots = 64;

    static std::size_t Hash(std::uint64_t key)
    {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdull;
        key ^= key >> 33;
        return static_cast<std::size_t>(key);
    }

    Slot& Probe(std::uint64_t key)
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.generation != generation_ || slot.key == key) return slot;
        }
    }

    void Grow()
    {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const std::uint32_t live = generation_;
        generation_ = 1;
        size_ = 0;
        for (const Slot& slot : old)
            if (slot.generation == live) {
                Probe(slot.key) = {slot.key, slot.value, generation_};
                ++size_;
            }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
    std::uint32_t generation_ = 1;
};

}  // namespace corridane
