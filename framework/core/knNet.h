#pragma once

#include "engine/system/Files.h"
#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"

#include <functional>
#include <memory>

class _knNetCbk;

/// HTTP GET requests whose answers are delivered on the main thread, from Update, in the order of the requests.
class knNet : public knManager, public knSingleton<knNet> {
public:
    /// The body is the callback's to change. The code is 0 when no server answered.
    using Callback = std::function<void(int responseCode, engine::Bytes& body)>;

    knNet() : knSingleton(this, "already existing singleton knNet") {}

    /// Answers still outstanding are never delivered.
    ~knNet() override;

    void HTTP(const std::string& url, Callback callback);

    void Update(float dt) override;

private:
    std::vector<std::shared_ptr<_knNetCbk>> _pending;
};
