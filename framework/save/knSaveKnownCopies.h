#pragma once

#include "engine/system/Files.h"

#include <optional>
#include <string>

/// What the game knows of the copy under each of the save's names, for as long as it runs: the one that its load found
/// there, or the one that a save of its own wrote or moved there since. A transport lasts for one load or save, so this
/// outlives them, keyed by the names' paths. A copy that loads and is none of those was put there from outside while
/// the game ran: it may be the player's progress from elsewhere, and no save may replace it or push it out.
///
/// A name that nothing of this run has looked at is unknown, and the first save takes what it finds there as known, as
/// it has nothing to tell another copy by. The game always loads before it saves; a tool or a test may not.
class knSaveKnownCopies {
public:
    static bool Knows(const std::string& path);

    /// Whether the look shows something other than what is known to have the name, so that a save that would not read
    /// it otherwise has to read it to judge it. An unknown name has not changed.
    static bool HasChanged(const std::string& path, const engine::files::Look& look);

    /// Whether a copy that loads, with this block and this look, is another than the one known under its name. The
    /// bytes tell when they are known; else the file's identity does.
    static bool IsOutside(const std::string& path, const std::optional<engine::files::Look>& look,
                          const engine::Bytes& block);

    static void SawNothing(const std::string& path);
    /// `look` is nothing when the system could not look; `block` is given for a copy that loads.
    static void Saw(const std::string& path, const std::optional<engine::files::Look>& look,
                    std::optional<engine::Bytes> block);
    /// What was known under `from` now has the name `to`, and looks so there; `from` has nothing.
    static void Moved(const std::string& from, const std::string& to, const std::optional<engine::files::Look>& look);
    static void Forget(const std::string& path);
};
