/*
 * Keeps typed values in a hash map and decides when they go to disk. Setters go through put, which
 * marks the store dirty just when a value really changes; save copies the map into a snapshot and
 * hands it to writer_. tick ties the two together: it turns a reported write failure back into a
 * dirty store and calls save once the change is old enough. dirty_ speaks of the hand-off, not of
 * the disk, so being sure that a change is written takes save followed by flush.
 */
#include "engine/prefs/pref_store.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/pref_file.h"

namespace engine {
namespace {

// Folds NaNs into one bit pattern, because holdsSame compares bits: two NaNs with different
// payloads would otherwise count as a change.
float canonicalFloat(float value) {
    return std::isnan(value) ? std::numeric_limits<float>::quiet_NaN() : value;
}

bool holdsSame(const PrefValue& slot, std::int32_t value) {
    auto* held = std::get_if<std::int32_t>(&slot);
    return held && *held == value;
}

bool holdsSame(const PrefValue& slot, float value) {
    auto* held = std::get_if<float>(&slot);
    // Bits rather than ==, since a NaN never equals itself and setting one every frame would dirty
    // the store each time, while -0 written over 0 would be taken for unchanged.
    return held && std::bit_cast<std::uint32_t>(*held) == std::bit_cast<std::uint32_t>(value);
}

bool holdsSame(const PrefValue& slot, std::string_view value) {
    auto* held = std::get_if<std::string>(&slot);
    return held && *held == value;
}

void assign(PrefValue& slot, std::int32_t value) {
    slot.emplace<std::int32_t>(value);
}
void assign(PrefValue& slot, float value) {
    slot.emplace<float>(value);
}
void assign(PrefValue& slot, std::string_view value) {
    slot.emplace<std::string>(value);
}

}  // namespace

PrefStore::~PrefStore() {
    // save must come first: flush waits just for snapshots already submitted.
    save();
    writer_.flush();
}

const PrefValue* PrefStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::int32_t PrefStore::getInt(std::string_view key, std::int32_t def) const {
    const PrefValue* slot = find(key);
    const std::int32_t* held = slot ? std::get_if<std::int32_t>(slot) : nullptr;
    return held ? *held : def;
}

float PrefStore::getFloat(std::string_view key, float def) const {
    const PrefValue* slot = find(key);
    const float* held = slot ? std::get_if<float>(slot) : nullptr;
    return held ? *held : def;
}

std::string PrefStore::getString(std::string_view key, std::string_view def) const {
    const PrefValue* slot = find(key);
    const std::string* held = slot ? std::get_if<std::string>(slot) : nullptr;
    return held ? *held : std::string(def);
}

template <class T>
void PrefStore::put(std::string_view key, const T& value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        // A new key skips the comparison, because PrefValue{} already holds the int 0:
        // setInt("coins", 0) on an absent key must still count as a change.
        it = values_.emplace(std::string(key), PrefValue{}).first;
    } else if (holdsSame(it->second, value)) {
        return;  // unchanged: nothing to save
    }
    assign(it->second, value);
    markDirty();
}

void PrefStore::setInt(std::string_view key, std::int32_t value) {
    put(key, value);
}

void PrefStore::setFloat(std::string_view key, float value) {
    put(key, canonicalFloat(value));
}

void PrefStore::setString(std::string_view key, std::string_view value) {
    put(key, value);
}

bool PrefStore::hasKey(std::string_view key) const {
    return find(key) != nullptr;
}

PrefType PrefStore::typeOf(std::string_view key) const {
    const PrefValue* slot = find(key);
    return slot ? prefTypeOf(*slot) : PrefType::None;
}

void PrefStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    markDirty();
}

void PrefStore::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    markDirty();
}

std::vector<std::string> PrefStore::keys() const {
    std::vector<std::string> result;
    result.reserve(values_.size());
    for (const auto& entry : values_) result.push_back(entry.first);
    std::sort(result.begin(), result.end());
    return result;
}

bool PrefStore::open(std::string filePath) {
    // path_ still names the previous file here, so this has to run before anything below is reset.
    // The flush also lets a reopening of the same file read what was just written.
    save();
    writer_.flush();
    writer_.takeFailure();  // a failure of the previous file is no reason to rewrite this one
    values_.clear();
    dirty_ = false;
    dirtySince_.reset();
    path_ = std::move(filePath);
    // Cleared before the early return, so an in-memory store opened after an unreadable file does
    // not go on reporting that progress is not kept.
    keepingUnreadFile_ = false;
    if (path_.empty()) return true;
    removeStaleTempFiles(path_);
    PrefFileLoad loaded = loadPrefFile(path_);
    // (loadPrefFile has said so in the log.)
    keepingUnreadFile_ = loaded.status == PrefLoadStatus::Unreadable;
    // If a key occurs twice among the entries, the later one wins.
    for (PrefEntry& entry : loaded.entries)
        values_.insert_or_assign(std::move(entry.key), std::move(entry.value));
    // The damaged file was moved aside: write what was kept as a whole file soon.
    if (loaded.status == PrefLoadStatus::Damaged) markDirty();
    return loaded.status == PrefLoadStatus::Absent || loaded.status == PrefLoadStatus::Whole;
}

PrefSnapshot PrefStore::snapshot() const {
    PrefSnapshot copy;
    copy.reserve(values_.size());
    for (const auto& [key, value] : values_) copy.push_back(PrefEntry{key, value});
    return copy;
}

void PrefStore::save() {
    // With no path or with an unread file dirty_ stays set, so hasUnsavedChanges() keeps telling
    // the truth.
    if (!dirty_ || path_.empty() || keepingUnreadFile_) return;
    writer_.submit(path_, snapshot());
    dirty_ = false;
    dirtySince_.reset();
}

bool PrefStore::flush() {
    return writer_.flush();
}

// A store that is already dirty keeps its date: the delay runs from the oldest change, so a value
// that changes every frame cannot put off the save for ever. The date stays empty until tick,
// which knows the time.
void PrefStore::markDirty() {
    if (dirty_) return;
    dirty_ = true;
    dirtySince_.reset();
}

void PrefStore::tick(double nowSeconds) {
    // The failed snapshot is gone, so the retry saves the values current by then.
    if (writer_.takeFailure()) markDirty();
    // The first tick after a change dates it to the previous tick, the earliest it can have
    // happened, so the save never comes later than the delay.
    if (dirty_ && !dirtySince_) dirtySince_ = std::min(lastTick_.value_or(nowSeconds), nowSeconds);
    // Otherwise the age would be negative and the save would wait for the clock to catch up. A
    // change dated 50 with the time now 3 is dated 3 and, with a delay of 1, saved at 4.
    if (dirty_ && nowSeconds < *dirtySince_) dirtySince_ = nowSeconds;  // the clock went back
    lastTick_ = nowSeconds;
    // With ticks at 10.0 and 10.5, a change between them and a delay of 1, the change is dated
    // 10.0 and saved by the first tick at 11.0 or later.
    if (dirty_ && nowSeconds - *dirtySince_ >= autoSaveDelay_) save();
}

}  // namespace engine
