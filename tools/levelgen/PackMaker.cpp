/*
 * Turns the plans into the texts of the classic and the daily pack file. One flat list of slots,
 * ordered by pack and level, runs through all the steps: hand-made levels go in first, threads
 * compose the empty slots, a single thread replaces twins, and the list is cut back into packs for
 * writing. The order matters, since writing needs a draft in every slot.
 */
#include "tools/levelgen/PackMaker.h"

#include "framework/core/knLog.h"
#include "framework/save/knJson.h"
#include "game/model/Pack.h"
#include "tools/levelgen/Composer.h"
#include "tools/levelgen/TutorialLevels.h"

#include <json/value.h>

#include <atomic>
#include <span>
#include <thread>
#include <unordered_set>

namespace levelgen {
namespace {

/// How often a level is composed again because it exists already.
constexpr std::uint32_t MAX_RETAKES = 100;

/// The place of one level, and the level once it is composed.
struct Slot {
    // Points into the plans given to MakePacks, so those must outlive the slots.
    const PackPlan* plan;
    std::uint32_t pack;
    std::uint32_t level;
    std::optional<Draft> draft;

    void Compose(std::uint32_t seed, std::uint32_t retake) {
        // The dice depend on the slot's place and the retake, not on the thread or earlier throws.
        Dice dice{seed, pack, level, retake};
        draft = Composer::Compose(plan->GetRecipe(static_cast<int>(level)), dice);
    }
};

std::size_t CountLevels(const PackPlan& plan) {
    return plan.sub_packs.size() * Pack::SUB_PACK_SIZE;
}

std::vector<Slot> ListSlots(const std::vector<PackPlan>& plans) {
    std::vector<Slot> slots;
    for (std::uint32_t pack = 0; pack < plans.size(); ++pack) {
        const PackPlan& plan = plans[pack];
        // The hand-made levels take the first places. With four of them, levels 0 to 3 start with
        // a draft, and level 4 onwards with none.
        const std::vector<Draft> given = plan.tutorial ? GetTutorialLevels() : std::vector<Draft>();
        for (std::uint32_t level = 0; level < CountLevels(plan); ++level)
            slots.push_back({&plan, pack, level, level < given.size() ? std::optional(given[level]) : std::nullopt});
    }
    return slots;
}

void ComposeAll(std::vector<Slot>& slots, std::uint32_t seed, int nbThreads) {
    // Each index is handed out once, so no two threads share a slot and no lock is needed. The
    // workers, declared later, are destroyed and thereby joined before the counter goes.
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(nbThreads);
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < slots.size(); index = next++)
                if (!slots[index].draft)
                    slots[index].Compose(seed, 0);
        });
    }
}

/// On one thread and in order, so that it is always the later of two twins that gives way.
bool ReplaceTwins(std::vector<Slot>& slots, std::uint32_t seed) {
    std::unordered_set<std::string> seen;
    for (Slot& slot : slots) {
        // An empty draft is tested first, as it has no fingerprint. A known fingerprint leads to
        // retakes 1 to 100; a twin still left at 101 ends the run.
        for (std::uint32_t retake = 1; !slot.draft || !seen.insert(slot.draft->Fingerprint()).second; ++retake) {
            if (!slot.draft || retake > MAX_RETAKES) {
                knLog::Error("could not compose level %u of pack %s", slot.level, slot.plan->id.c_str());
                return false;
            }
            slot.Compose(seed, retake);
        }
    }
    return true;
}

std::string WritePackLine(const PackPlan& plan, std::span<const Slot> slots) {
    Json::Value pack;
    pack["id"] = plan.id;
    pack["tags"].append(plan.daily ? "daily" : "classic");
    // The "hard" key holds indices of sub-packs and is absent when none is Hard.
    for (int subPack = 0; subPack < std::ssize(plan.sub_packs); ++subPack)
        if (plan.sub_packs[subPack].grade == Grade::Hard)
            pack["hard"].append(subPack);

    for (const Slot& slot : slots) {
        const LevelDef def = slot.draft->ToLevelDef();
        Json::Value& level = pack["levels"].append(Json::objectValue);
        level["w"] = def.width;
        level["h"] = def.height;
        level["glaziks"] = def.text;
    }
    return knJson::WriteCompact(pack);
}

} // namespace

std::optional<PackFiles> MakePacks(const std::vector<PackPlan>& plans, std::uint32_t seed, int nbThreads) {
    std::vector<Slot> slots = ListSlots(plans);
    ComposeAll(slots, seed, nbThreads);
    if (!ReplaceTwins(slots, seed))
        return std::nullopt;

    PackFiles files;
    // ListSlots laid the packs end to end in the order of the plans, so each plan takes its own
    // slots off the front.
    std::span<const Slot> rest = slots;
    for (const PackPlan& plan : plans) {
        (plan.daily ? files.daily : files.classic) += WritePackLine(plan, rest.first(CountLevels(plan)));
        rest = rest.subspan(CountLevels(plan));
    }
    return files;
}

} // namespace levelgen
