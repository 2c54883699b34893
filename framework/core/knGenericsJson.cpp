/*
 * Merges one JSON value into a copy of another. Merge walks the keys of the source and copies
 * those that the target lacks; for a key that both have, MergeMember decides by the kinds of the
 * two values. Nested objects lead back to Merge, directly or through MergeByIndex, so the rules
 * hold at each depth that the recursion reaches.
 */
#include "framework/core/knGenerics.h"

#include <json/value.h>

#include <algorithm>

namespace {

void Merge(Json::Value& target, const Json::Value& source, const knGenerics::Texts& arrayKeys);

bool IsCompound(const Json::Value& value) {
    return value.isArray() || value.isObject();
}

void MergeByIndex(Json::Value& target, const Json::Value& source, const knGenerics::Texts& arrayKeys) {
    for (Json::ArrayIndex i = 0; i < source.size(); ++i) {
        // Indexing past the end of the target adds a null element, so a longer source lengthens
        // the array. [1,2,3] merged with [9] gives [9,2,3], and [1] with [5,6] gives [5,6].
        if (IsCompound(target[i]))
            Merge(target[i], source[i], arrayKeys);
        else
            target[i] = source[i];
    }
}

void MergeMember(const std::string& key, Json::Value& target, const Json::Value& source,
                 const knGenerics::Texts& arrayKeys) {
    // The target's kind decides. An object or array stays when the source is of another kind,
    // while a plain value gives way to whatever the source holds.
    if (target.isObject()) {
        if (!source.isObject())
            knLog::Error("one of the object will disappear");
        Merge(target, source, arrayKeys);
    } else if (!target.isArray()) {
        if (IsCompound(source))
            knLog::Error("one of the array/object will diseappear");
        target = source;
    } else if (!source.isArray()) {
        knLog::Error("one of the array will disappear");
    } else if (std::ranges::find(arrayKeys, key) != arrayKeys.end()) {
        // Equal elements are not merged: [1,2] and [2,3] give [1,2,2,3]. The key is compared by
        // its bare name, at whatever depth it occurs.
        for (const Json::Value& element : source)
            target.append(element);
    } else {
        MergeByIndex(target, source, arrayKeys);
    }
}

void Merge(Json::Value& target, const Json::Value& source, const knGenerics::Texts& arrayKeys) {
    // A null target, such as a null base, takes over the source whole, whatever its kind.
    if (target.isNull()) {
        target = source;
        return;
    }
    if (!target.isObject() || !source.isObject())
        return;

    for (const std::string& key : source.getMemberNames()) {
        // Asked before indexing, because target[key] would itself create the member as null.
        if (target.isMember(key))
            MergeMember(key, target[key], source[key], arrayKeys);
        else
            target[key] = source[key];
    }
}

} // namespace

Json::Value knGenerics::MergeJson(const Json::Value& base, const Json::Value& other, const Texts& arrayKeys) {
    Json::Value merged = base;
    Merge(merged, other, arrayKeys);
    return merged;
}
