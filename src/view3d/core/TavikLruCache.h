// A bounded cache that forgets its least recently used entries, never one used during the current frame, so
// that everything on screen stays while values that glided past are dropped one by one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

template <typename Key, typename Value, typename Hash = std::hash<Key>> class tLruCache {
  public:
    explicit tLruCache(std::size_t Capacity) : Limit(Capacity) {}

    // The entry, marked as used now; nullptr when there is none.
    Value* Find(const Key& K) {
        const auto it = Index.find(K);
        if (it == Index.end()) return nullptr;
        Order.splice(Order.begin(), Order, it->second);
        it->second->Frame = Frame;
        return &it->second->V;
    }
    bool Contains(const Key& K) const { return Index.count(K) != 0; }

    // Stores the entry (replacing one of the same key) as used now, then forgets what exceeds the capacity.
    Value& Insert(const Key& K, Value V) {
        if (Value* old = Find(K)) {
            *old = std::move(V);
            return *old;
        }
        Order.push_front({K, std::move(V), Frame});
        Index.emplace(K, Order.begin());
        Trim();
        return Order.front().V;
    }

    // Starts a new frame: only entries used from now on are safe from eviction.
    void NextFrame() {
        ++Frame;
        Trim();
    }

    // Forgets least recently used entries that were not used in the current frame until the capacity holds.
    void Trim() {
        while (Order.size() > Limit && Order.back().Frame != Frame) {
            Index.erase(Order.back().K);
            Order.pop_back();
            ++EvictionCount;
        }
    }

    void Clear() {
        Index.clear();
        Order.clear();
    }

    std::size_t Size() const { return Order.size(); }
    std::size_t Capacity() const { return Limit; }
    std::size_t Evictions() const { return EvictionCount; }

  private:
    struct tEntry {
        Key K;
        Value V;
        uint64_t Frame;
    };
    std::size_t Limit;
    uint64_t Frame = 0;
    std::size_t EvictionCount = 0;
    std::list<tEntry> Order; // most recently used first
    std::unordered_map<Key, typename std::list<tEntry>::iterator, Hash> Index;
};
