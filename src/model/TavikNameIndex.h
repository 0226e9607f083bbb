// The store's name index: an open-addressing hash table from object name to list position.
#pragma once

#include "TavikObjectData.h"

#include <cstdint>
#include <string>
#include <vector>

// The keys are not copied: a slot holds a hash fragment and a list position, and the name is compared
// against the record at that position. That keeps the table at 8 bytes a slot, so lookups in large scenes
// stay in cache. The caller keeps it in step with the list: Erase a name while its record still carries
// it, Assign after the record carries the new one.
class tNameIndex {
  public:
    // Position stored for the name, −1 when absent.
    int Find(const std::string& name, const std::vector<tObjectData>& objects) const;
    // Makes the name point to position (insert or overwrite).
    void Assign(const std::string& name, int position, const std::vector<tObjectData>& objects);
    // Removes the name.
    void Erase(const std::string& name, const std::vector<tObjectData>& objects);
    void Clear();
    // Every name → the last position carrying it.
    void Rebuild(const std::vector<tObjectData>& objects);
    std::size_t Size() const { return Count; }

  private:
    struct tSlot {
        uint32_t Hash = 0;
        int32_t Position = -1; // −1: empty
    };
    static uint32_t HashOf(const std::string& name);
    std::size_t Home(uint32_t hash) const { return (hash * 2654435769u) >> Shift; }
    // The slot holding the name, or the empty slot where it would go.
    std::size_t Probe(const std::string& name, uint32_t hash, const std::vector<tObjectData>& objects) const;
    void Grow();

    std::vector<tSlot> Slots;
    std::size_t Count = 0;
    unsigned Shift = 32; // 32 − log2(capacity)
};
