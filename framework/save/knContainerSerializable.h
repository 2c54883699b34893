#pragma once

#include "framework/save/knJson.h"
#include "framework/save/knSerializable.h"

/// A standard list or vector of serializable records, and used as one, that is saved as a JSON array:
/// `knContainerSerializable<std::list<PackSave>>`. A record is read into a default-constructed one.
template <class List>
class knContainerSerializable : public knSerializable, public List {
public:
    void Serialize(Json::Value& array) const override {
        knJson::SetEmptyArray(array);
        for (const knSerializable& record : *this)
            record.Serialize(knJson::AddElement(array));
    }

    void Unserialize(const Json::Value& array) override {
        this->clear();
        for (int i = 0; i < knJson::ArraySize(array); ++i)
            this->emplace_back().Unserialize(knJson::Element(array, i));
    }
};
