#pragma once

#include "framework/save/kn2DArray.h"
#include "framework/save/knJson.h"
#include "framework/save/knSerializable.h"
#include "framework/save/knSerializer.h"

/// A grid that is saved as "width", "height" and "data", its cells row by row.
template <class T>
class knSerializable2DArray : public knSerializable, public kn2DArray<T> {
public:
    /// A stored size decides an allocation, so one beyond any real grid is read as an empty grid.
    static constexpr int MAX_STORED_SIDE = 1024;

    knSerializable2DArray() {
        _AddField("width", this->_width);
        _AddField("height", this->_height);
    }

    void Serialize(Json::Value& object) const override {
        knSerializable::Serialize(object);
        Json::Value& data = knJson::AddMember(object, "data");
        for (const T& cell : this->Cells())
            SerializeField(cell, knJson::AddElement(data));
    }

    void Unserialize(const Json::Value& object) override {
        knSerializable::Unserialize(object);
        if (this->_width > MAX_STORED_SIDE || this->_height > MAX_STORED_SIDE)
            this->Init(0, 0);
        else
            this->Init(this->_width, this->_height);

        const Json::Value& data = knJson::Member(object, "data");
        int index = 0;
        for (T& cell : this->Cells())
            cell = UnserializeField(knJson::Element(data, index++));
    }

    virtual void SerializeField(const T& cell, Json::Value& json) const {
        knSerializer::BasicTypeSerialize(cell, json);
    }

    virtual T UnserializeField(const Json::Value& json) const { return knSerializer::BasicTypeUnserialize<T>(json); }
};
