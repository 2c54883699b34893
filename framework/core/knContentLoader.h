#pragma once

#include <vector>

class knContent;

/// Unloads and then loads lists of contents, one job a frame, which leaves the loading animation time to move.
class knContentLoader {
public:
    using List = std::vector<knContent*>;

    enum class Status { Idle = 0, Started = 1, Unloading = 2, Loading = 3, Done = 4 };

    /// A content that is asked for both ways is left as it is.
    void AddToLoad(knContent* content);
    void AddToLoad(const List& contents);
    void AddToUnload(knContent* content);
    void AddToUnload(const List& contents);

    bool HasJobs() const { return !_to_load.empty() || !_to_unload.empty(); }

    /// Starts on the lists as they now are.
    void SetInited();
    void SetIdle() { _status = Status::Idle; }

    /// Does the next job.
    void Update(float dt);

    /// From 0 to 1.
    float GetPercent() const;

    Status GetStatus() const { return _status; }
    bool IsBusy() const { return _status != Status::Idle; }

private:
    int _CountRemainingJobs() const;
    bool _UnloadNext(float dt);
    bool _LoadNext(float dt);

    Status _status = Status::Idle;
    List _to_load;
    List _to_unload;
    int _job_total = 0;
};
