#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

// Pointers by 64-bit id in one flat array (open addressing with linear probing): no allocation
// an entry, so a scene's objects coming and going in bulk cost the allocator nothing each, and
// a look-up reads one slot or a few beside it. Never holds a null pointer: it marks a free slot.
template <class Id, class T>
class IdTable {
public:
    T* find(Id id) const {
        if (slots_.empty()) return nullptr;
        for (std::size_t i = home(id);; i = next(i)) {
            if (!slots_[i].value) return nullptr;
            if (slots_[i].id == id) return slots_[i].value;
        }
    }

    // False, and nothing changes, when the table has ID already.
    bool insert(Id id, T* value) {
        if (2 * (count_ + 1) > slots_.size()) grow();
        std::size_t i = home(id);
        for (; slots_[i].value; i = next(i))
            if (slots_[i].id == id) return false;
        slots_[i] = {id, value};
        ++count_;
        return true;
    }

    void erase(Id id) {
        if (slots_.empty()) return;
        std::size_t hole = home(id);
        while (slots_[hole].value && slots_[hole].id != id) hole = next(hole);
        if (!slots_[hole].value) return;
        // Entries further on whose probe passed the hole move back into it, so every entry
        // stays reachable from its home slot without a gap.
        for (std::size_t i = next(hole); slots_[i].value; i = next(i))
            if (steps(home(slots_[i].id), i) >= steps(hole, i)) {
                slots_[hole] = slots_[i];
                hole = i;
            }
        slots_[hole].value = nullptr;
        --count_;
    }

    std::size_t size() const { return count_; }

private:
    struct Slot {
        Id id{};
        T* value = nullptr;
    };

    std::size_t next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }
    std::size_t steps(std::size_t from, std::size_t to) const {
        return (to - from) & (slots_.size() - 1);
    }
    // Ids are scattered by fours: four neighbouring ids share a cache line, as ids handed out
    // or written in runs are used together, while the fours land apart (Fibonacci hashing: the
    // top bits of their number times 2^64 over the golden ratio), so no pattern of ids piles
    // up in one place and the runs of used slots a removal walks stay short.
    std::size_t home(Id id) const {
        const auto key = static_cast<std::uint64_t>(id);
        const auto four =
            static_cast<std::size_t>(((key / 4) * 0x9E3779B97F4A7C15ull) >> (shift_ + 2));
        return four * 4 + key % 4;
    }

    void grow() {
        std::vector<Slot> old =
            std::exchange(slots_, std::vector<Slot>(slots_.empty() ? 16 : 2 * slots_.size()));
        shift_ = 64 - static_cast<unsigned>(std::countr_zero(slots_.size()));
        count_ = 0;
        for (const Slot& slot : old)
            if (slot.value) insert(slot.id, slot.value);
    }

    std::vector<Slot> slots_;  // a power of two of them, at most half full
    std::size_t count_ = 0;
    unsigned shift_ = 64;
};

}  // namespace platform
