#pragma once
// The preference store: the player's progress and settings (coins, unlocked levels, volume...)
// as int, float and string values by key, kept in a file that survives crashes.
//
// Reads and writes are hash lookups, cheap enough for every frame. Saving snapshots the values
// on the calling thread and leaves the disk to a background writer. The store itself belongs to
// one thread (the main thread).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/prefs/pref_value.h"
#include "engine/prefs/pref_writer.h"

namespace engine {

class PrefStore {
  public:
    /// An empty, in-memory store; open() gives it a file.
    PrefStore() = default;
    /// Saves unsaved changes if a file is open, waits until they are on disk, stops the writer.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    /// The int under key; def if the key is absent or holds another type.
    std::int32_t getInt(std::string_view key, std::int32_t def = 0) const;
    /// The float under key; def if the key is absent or holds another type.
    float getFloat(std::string_view key, float def = 0.f) const;
    /// The string under key; def if the key is absent or holds another type.
    std::string getString(std::string_view key, std::string_view def = "") const;

    /// Stores an int under key, replacing any value of any type.
    void setInt(std::string_view key, std::int32_t value);
    /// Stores a float under key, replacing any value of any type. Floats compare bit for bit,
    /// so 0 and -0 differ; every NaN is stored as the one quiet NaN (sign and payload dropped).
    void setFloat(std::string_view key, float value);
    /// Stores a string (any bytes) under key, replacing any value of any type.
    void setString(std::string_view key, std::string_view value);

    /// True if key holds a value of any type.
    bool hasKey(std::string_view key) const;
    /// The type key holds; PrefType::None if absent.
    PrefType typeOf(std::string_view key) const;
    /// Removes key; nothing happens if it is absent.
    void deleteKey(std::string_view key);
    /// Removes every key (the "reset progress" option); saved like any other change.
    void deleteAll();
    /// Every key, sorted.
    std::vector<std::string> keys() const;

    /// Replaces the values in memory with those in the file at filePath and saves there from
    /// now on; unsaved changes go to the previous file first. An absent file is a fresh start.
    /// False if the file was damaged (readable values kept, file moved aside, warning logged)
    /// or unreadable. An empty path makes the store in-memory again.
    ///
    /// A file that exists but cannot be read (another user's, no read permission) is never
    /// replaced: the store starts empty and saves nothing until the next open, so the
    /// player's real progress stays on disk for when the file can be read again.
    bool open(std::string filePath);
    /// False while the open file could not be read and is kept as it is (nothing is saved).
    bool keepsProgress() const { return !keepingUnreadFile_; }
    /// The file the store saves to; empty for an in-memory store.
    const std::string& filePath() const { return path_; }

    /// Hands the current values to the writer if anything changed since the last save and a
    /// file is open; returns at once.
    void save();
    /// Blocks until every handed-off save is on disk; true if the latest one succeeded.
    bool flush();
    /// Called once per frame with unscaled time: saves when the oldest unsaved change is
    /// autoSaveDelay() old, and retries a failed save after the same delay.
    void tick(double nowSeconds);
    /// The longest an unsaved change waits for tick() to save it; 1 s unless changed.
    double autoSaveDelay() const { return autoSaveDelay_; }
    /// Sets the auto-save delay in seconds.
    void setAutoSaveDelay(double seconds) { autoSaveDelay_ = seconds; }
    /// True if some change has not been handed to the writer yet.
    bool hasUnsavedChanges() const { return dirty_; }

  private:
    // Hashes std::string and std::string_view alike, so lookups by view never build a string.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    using ValueMap = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;

    const PrefValue* find(std::string_view key) const;
    template <class T>
    void put(std::string_view key, const T& value);
    void markDirty();
    PrefSnapshot snapshot() const;

    ValueMap values_;
    std::string path_;
    bool keepingUnreadFile_ = false;
    bool dirty_ = false;
    std::optional<double> dirtySince_;
    std::optional<double> lastTick_;
    double autoSaveDelay_ = 1.0;
    PrefWriter writer_;
};

}  // namespace engine
