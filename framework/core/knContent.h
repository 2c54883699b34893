#pragma once

#include <string>

/// An asset or a start-up step that the content loader sees to ahead of a game mode, over as many frames as it takes.
/// The base kind is loaded at once. A kind that takes longer calls the base `Load` and then sets `_state`.
class knContent {
public:
    enum class State { Loading = 0, Loaded = 1, NotLoaded = 3 };

    /// A persistent content stays loaded across game-mode switches. The expected time, in seconds, only gives the
    /// content its share of the progress bar.
    knContent(std::string name, bool persistent, float expectedTime = 0);
    knContent(const knContent&) = delete;
    knContent& operator=(const knContent&) = delete;
    virtual ~knContent() = default;

    virtual void Load();
    virtual void LoadUpdate(float dt);
    virtual void Unload();
    virtual bool IsLoaded() const { return _state == State::Loaded; }

    /// Loads without the loader. A kind that waits for a background load would spin here for ever.
    void FullLoad();

    int GetNbLoadSteps() const;
    int GetCurLoadStep() const;

    const std::string& GetName() const { return _name; }
    State GetState() const { return _state; }
    bool IsPersistent() const { return _persistent; }
    float GetTimeSpent() const { return _time_spent; }

protected:
    /// For a content that the program can't do without, once its fault is logged: it stays loading, so nothing that
    /// needs it is built, and the host is asked to end the program without saving.
    void _GiveUp();

    State _state = State::NotLoaded;

private:
    std::string _name;
    bool _persistent;
    float _expected_time;
    float _time_spent = 0;
};
