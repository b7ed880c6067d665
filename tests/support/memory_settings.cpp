/*
 * Keeps settings in a map whose keys are case-folded, beside a log of the writes with names
 * spelled as the caller gave them. Saving and looking up fold names through the same function, so
 * a value saved under one spelling is found under another. Reads leave no trace in the log.
 */
#include "memory_settings.h"

#include "base/failure.h"

#include <algorithm>

namespace qftest {
namespace {

// Changes only A to Z, so the bytes of UTF-8 characters outside ASCII pass through untouched.
std::string FoldCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

}  // namespace

MemorySettingsStore::Name MemorySettingsStore::Fold(const std::string& application, const std::string& section,
                                                    const std::string& key) {
    return {FoldCase(application), FoldCase(section), FoldCase(key)};
}

std::string MemorySettingsStore::GetSetting(const std::string& application, const std::string& section,
                                            const std::string& key, const std::string& defaultValue) const {
    // The default stands in only for an absent entry; a stored empty string is returned as it is.
    return Value(application, section, key).value_or(defaultValue);
}

void MemorySettingsStore::SaveSetting(const std::string& application, const std::string& section,
                                      const std::string& key, const std::string& value) {
    // Logged before the throw, so that a refused write still shows in Writes() while an earlier
    // value stays in place.
    writes_.push_back({application, section, key, value});
    if (failWrites_) throw base::Failure("settings store refused the write of " + section + "/" + key);
    values_[Fold(application, section, key)] = value;
}

std::optional<std::string> MemorySettingsStore::Value(const std::string& application, const std::string& section,
                                                      const std::string& key) const {
    const auto found = values_.find(Fold(application, section, key));
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

// Leaves failWrites_ as it was: a store set to fail goes on failing.
void MemorySettingsStore::Clear() {
    values_.clear();
    writes_.clear();
}

}  // namespace qftest
