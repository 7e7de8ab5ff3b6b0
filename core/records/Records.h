// The game's side of the record store (core::Services().records): whole records
// loaded and saved by key, with the caller's default for a missing or unusable
// one. Used for the sign-in calendar ("SignInData"), its flag ("IsShowSignIn")
// and the daily tasks ("TaskData"); the key names are in core::Key. Records
// convert through nlohmann's to_json/from_json for their type. Main thread only.
#pragma once

#include <string_view>
#include <utility>

#include "engine/storage/RecordStore.h"

namespace core {

// core::Services().records, or a memory-only stand-in if the app set none (said
// once in the log).
engine::RecordStore& Records();

// The record under key as T, or defaultValue when there is none or it does not
// convert (the latter is logged).
template <class T>
T LoadRecord(std::string_view key, T defaultValue) {
    return Records().GetAs<T>(key, std::move(defaultValue));
}

// Saves the whole record under key; the file is written at once. False if the
// write failed (the record is kept in memory and written with the next change).
template <class T>
bool SaveRecord(std::string_view key, const T& record) {
    return Records().Set(key, engine::RecordStore::Value(record));
}

}  // namespace core
