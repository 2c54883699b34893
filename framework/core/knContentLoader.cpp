/*
 * Works through two lists of content pointers, one step for each Update. The Add methods fill the
 * lists and SetInited fixes the job total that progress is measured against. Update serves the
 * front of the unload list and turns to the load list only once nothing is left to unload; when
 * both are finished, the status becomes Done.
 */
#include "framework/core/knContentLoader.h"

#include "framework/core/knContent.h"

#include <algorithm>

namespace {

// Opposite requests cancel out: asking to load a content that waits to be unloaded erases that
// entry, and the content joins neither list.
void AddUnlessOpposed(knContent* content, knContentLoader::List& list, knContentLoader::List& opposite) {
    if (const auto found = std::ranges::find(opposite, content); found != opposite.end())
        opposite.erase(found);
    else
        list.push_back(content);
}

/// Drops the leading contents that have reached `goal`, and returns the first that has not, if any.
knContent* SkipFinished(knContentLoader::List& list, knContent::State goal) {
    while (!list.empty() && list.front()->GetState() == goal)
        list.erase(list.begin());
    return list.empty() ? nullptr : list.front();
}

} // namespace

void knContentLoader::AddToLoad(knContent* content) {
    AddUnlessOpposed(content, _to_load, _to_unload);
}

void knContentLoader::AddToLoad(const List& contents) {
    for (knContent* content : contents)
        AddToLoad(content);
}

void knContentLoader::AddToUnload(knContent* content) {
    AddUnlessOpposed(content, _to_unload, _to_load);
}

void knContentLoader::AddToUnload(const List& contents) {
    for (knContent* content : contents)
        AddToUnload(content);
}

void knContentLoader::SetInited() {
    _status = Status::Started;
    _job_total = _CountRemainingJobs();
}

void knContentLoader::Update(float dt) {
    if (!_UnloadNext(dt) && !_LoadNext(dt))
        _status = Status::Done;
}

// With 8 jobs at the start and 2 left, this gives 1 - 2/8 = 0.75. A total of 0 counts as complete,
// which also avoids dividing by it.
float knContentLoader::GetPercent() const {
    if (_job_total <= 0)
        return 1;
    // A content that is loaded again forgets the time it spent before, so the remainder can exceed the total.
    return std::max(0.0f, 1 - static_cast<float>(_CountRemainingJobs()) / static_cast<float>(_job_total));
}

// An unload counts as one job, a load as the steps it still has to go.
int knContentLoader::_CountRemainingJobs() const {
    int jobs = static_cast<int>(_to_unload.size());
    for (const knContent* content : _to_load)
        jobs += content->GetNbLoadSteps() - content->GetCurLoadStep();
    return jobs;
}

bool knContentLoader::_UnloadNext(float dt) {
    knContent* content = SkipFinished(_to_unload, knContent::State::NotLoaded);
    if (!content)
        return false;

    _status = Status::Unloading;
    // A content that is still loading is first brought to Loaded through LoadUpdate, and gets its
    // Unload in a later frame.
    if (content->GetState() == knContent::State::Loaded)
        content->Unload();
    else
        content->LoadUpdate(dt);
    return true;
}

bool knContentLoader::_LoadNext(float dt) {
    knContent* content = SkipFinished(_to_load, knContent::State::Loaded);
    if (!content)
        return false;

    _status = Status::Loading;
    if (content->GetState() == knContent::State::NotLoaded)
        content->Load();
    else
        content->LoadUpdate(dt);
    return true;
}
