#pragma once

#include "framework/save/knSerializable.h"

#include <memory>

/// An integer that is never held in the clear, in memory or in the save, so that a memory editor can't search for it.
class knEncryptedInt : public knSerializable {
public:
    knEncryptedInt() { Set(0); }

    void Set(int value);
    int Get() const;

    void Serialize(Json::Value& json) const override;
    void Unserialize(const Json::Value& json) override;

    /// Releases the text. The value reads as 0 until the next Set.
    void _Clear() { _text.reset(); }

private:
    /// On the heap, and replaced rather than changed, so that every new value lies at a new address.
    std::shared_ptr<const std::string> _text;
};
