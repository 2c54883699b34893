#pragma once

#include "framework/core/knLog.h"

/// Base of a class with one instance, reached through the static `Get`, which is null while there is none.
/// A second instance is reported and takes the place of the first.
template <class T>
class knSingleton {
public:
    static inline T* Get = nullptr;

    knSingleton(const knSingleton&) = delete;
    knSingleton& operator=(const knSingleton&) = delete;

protected:
    explicit knSingleton(T* self, const char* secondInstanceError = "already existing singleton") : _self(self) {
        if (Get)
            knLog::Error("%s", secondInstanceError);
        Get = self;
    }

    ~knSingleton() {
        if (Get == _self)
            Get = nullptr;
    }

private:
    T* _self;
};
