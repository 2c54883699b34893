#pragma once

#include "framework/core/knSingleton.h"

#include <vector>

class knContent;

/// Lists the application's contents in the order they were made. It owns none of them.
class knContents : public knSingleton<knContents> {
public:
    knContents() : knSingleton(this, "multiple knContents instances?") {}

    void Add(knContent* content) { _contents.push_back(content); }
    const std::vector<knContent*>& GetAll() const { return _contents; }

private:
    std::vector<knContent*> _contents;
};
