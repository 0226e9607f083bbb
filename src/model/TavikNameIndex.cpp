// Open addressing with linear probing and backward-shift deletion (no tombstones).
#include "TavikNameIndex.h"

#include <functional>

// Folds the 64-bit std::hash into 32 bits by XORing its two halves, so the high half still affects
// the slot.
uint32_t tNameIndex::HashOf(const std::string& name) {
    const uint64_t h = std::hash<std::string>{}(name);
    return static_cast<uint32_t>(h ^ (h >> 32));
}

std::size_t tNameIndex::Probe(const std::string& name, uint32_t hash,
                              const std::vector<tObjectData>& objects) const {
    // The capacity is always a power of two (16, doubled by Grow), so the mask wraps the index
    // around the table.
    const std::size_t mask = Slots.size() - 1;
    // The loop always ends because the load factor stays at most one half, leaving an empty slot.
    // Callers reach this only when Slots is non-empty.
    for (std::size_t i = Home(hash);; i = (i + 1) & mask) {
        const tSlot& slot = Slots[i];
        if (slot.Position < 0) return i;
        // The stored hash is compared first, so a name is compared only when the hashes match.
        if (slot.Hash == hash && objects[static_cast<std::size_t>(slot.Position)].Name == name) return i;
    }
}

int tNameIndex::Find(const std::string& name, const std::vector<tObjectData>& objects) const {
    if (Count == 0) return -1;
    return Slots[Probe(name, HashOf(name), objects)].Position;
}

void tNameIndex::Grow() {
    const std::size_t capacity = Slots.empty() ? 16 : Slots.size() * 2;
    std::vector<tSlot> old;
    old.swap(Slots);
    Slots.assign(capacity, tSlot{});
    Shift = 32;
    // This sets Shift to 32 − log2(capacity); for 16 slots it is 28, so Home keeps the top 4 bits
    // of the product.
    for (std::size_t c = capacity; c > 1; c >>= 1) --Shift;
    const std::size_t mask = capacity - 1;
    for (const tSlot& slot : old) {
        if (slot.Position < 0) continue;
        std::size_t i = Home(slot.Hash);
        while (Slots[i].Position >= 0) i = (i + 1) & mask;
        Slots[i] = slot;
    }
}

void tNameIndex::Assign(const std::string& name, int position, const std::vector<tObjectData>& objects) {
    // Example: with 16 slots and Count 8, (8 + 1) · 2 = 18 > 16, so the table grows to 32 before
    // the ninth name goes in. This check also runs when an existing name is only being
    // overwritten.
    if ((Count + 1) * 2 > Slots.size()) Grow(); // load factor at most one half
    const uint32_t hash = HashOf(name);
    tSlot& slot = Slots[Probe(name, hash, objects)];
    // Count grows only when the name was absent; overwriting keeps it.
    if (slot.Position < 0) ++Count;
    slot = {hash, position};
}

void tNameIndex::Erase(const std::string& name, const std::vector<tObjectData>& objects) {
    if (Count == 0) return;
    std::size_t hole = Probe(name, HashOf(name), objects);
    if (Slots[hole].Position < 0) return;
    const std::size_t mask = Slots.size() - 1;
    // Pull later members of the probe run back so that no search stops early at the hole.
    for (std::size_t j = (hole + 1) & mask; Slots[j].Position >= 0; j = (j + 1) & mask) {
        const std::size_t home = Home(Slots[j].Hash);
        // If j's home lies cyclically in (hole, j], moving j to the hole would put it before its
        // home, so it stays where it is. Example with wrap: hole 14, j 1, home 15 lies between, so
        // j stays.
        const bool homeBetween = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (homeBetween) continue;
        Slots[hole] = Slots[j];
        hole = j;
    }
    // The last hole left by the shifting becomes empty.
    Slots[hole] = tSlot{};
    --Count;
}

void tNameIndex::Clear() {
    // Keeps the capacity; only the slots are emptied.
    for (tSlot& slot : Slots) slot = tSlot{};
    Count = 0;
}

void tNameIndex::Rebuild(const std::vector<tObjectData>& objects) {
    Clear();
    // Positions are assigned in ascending order, so a later duplicate overwrites an earlier one
    // and the last position wins.
    for (std::size_t i = 0; i < objects.size(); ++i) Assign(objects[i].Name, static_cast<int>(i), objects);
}
