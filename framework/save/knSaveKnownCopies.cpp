/*
 * Keeps a table, shared by the whole process, from a path to what was last recorded there. Saw,
 * SawNothing and Moved replace a path's record as a whole, so no identity or bytes of an earlier
 * file linger. HasChanged judges by a look alone, while IsOutside also has the bytes of the copy.
 * Both answer false for a path without a record.
 */
#include "framework/save/knSaveKnownCopies.h"

#include <map>

namespace {

// When `nothing` is set, the other two fields stay empty.
struct Known {
    bool nothing = false;
    /// Nothing when no look could be had.
    std::optional<engine::files::Identity> identity;
    /// Only of a copy that loads.
    std::optional<engine::Bytes> block;
};

std::map<std::string, Known>& Copies() {
    static std::map<std::string, Known> copies;
    return copies;
}

std::optional<engine::files::Identity> IdentityOf(const std::optional<engine::files::Look>& look) {
    return look ? std::optional(look->identity) : std::nullopt;
}

} // namespace

bool knSaveKnownCopies::Knows(const std::string& path) {
    return Copies().contains(path);
}

bool knSaveKnownCopies::HasChanged(const std::string& path, const engine::files::Look& look) {
    const auto known = Copies().find(path);
    if (known == Copies().end())
        return false;
    // If either side has no file, the name has changed exactly when the other side has one.
    if (known->second.nothing || look.entry == engine::files::Entry::Nothing)
        return known->second.nothing != (look.entry == engine::files::Entry::Nothing);
    // A copy recorded without an identity counts as changed against a look that has one.
    return known->second.identity != look.identity;
}

bool knSaveKnownCopies::IsOutside(const std::string& path, const std::optional<engine::files::Look>& look,
                                  const engine::Bytes& block) {
    const auto known = Copies().find(path);
    if (known == Copies().end())
        return false;
    // Known bytes decide alone, so the same content under a new identity is not from outside.
    if (known->second.block)
        return *known->second.block != block;
    // A file known without its bytes was no copy that loads, or was never read: only an identity that no write or move
    // has changed tells that it is still the same.
    return known->second.nothing || !known->second.identity || known->second.identity != IdentityOf(look);
}

void knSaveKnownCopies::SawNothing(const std::string& path) {
    Copies()[path] = {.nothing = true};
}

void knSaveKnownCopies::Saw(const std::string& path, const std::optional<engine::files::Look>& look,
                            std::optional<engine::Bytes> block) {
    if (look && look->entry == engine::files::Entry::Nothing)
        return SawNothing(path);
    Copies()[path] = {.identity = IdentityOf(look), .block = std::move(block)};
}

void knSaveKnownCopies::Moved(const std::string& from, const std::string& to,
                              const std::optional<engine::files::Look>& look) {
    // The bytes move along, but the identity comes from the new look, as a move may change it. If
    // `from` is unknown, the old record of `to` no longer describes what lies there and is
    // dropped. The two paths must differ, or the last step would wipe the new record.
    if (const auto known = Copies().find(from); known != Copies().end())
        Copies()[to] = {.identity = IdentityOf(look), .block = known->second.block};
    else
        Forget(to);
    SawNothing(from);
}

void knSaveKnownCopies::Forget(const std::string& path) {
    Copies().erase(path);
}
