#pragma once

#include <string>
#include <vector>

/// The ways in which an installation's data file can be damaged.
enum class Damage { Removed = 0, Emptied = 1, CutShort = 2, RandomBytes = 3 };

inline constexpr Damage DAMAGES[] = {Damage::Removed, Damage::Emptied, Damage::CutShort, Damage::RandomBytes};

std::string NameOf(Damage damage);

/// The baked data in `folder`, each file linked rather than copied, but for `damagedFile` (a path within the data),
/// which is damaged so. The random bytes are seeded by the file's size, so a failure comes back on every run.
void MakeDamagedData(const std::string& folder, const std::string& damagedFile, Damage damage);

/// The baked data in `folder`, linked as above, but with `bytes` in place of each of `files`.
void MakeDataWith(const std::string& folder, const std::vector<std::string>& files, const std::string& bytes);

/// The built executable copied into `folder`, there to be given its data by one of the above; the copy's path.
std::string CopyGame(const std::string& folder);

/// The built executable copied into `folder`, beside its data damaged so, as MakeDamagedData does; the copy's path.
std::string CopyGameWithDamagedData(const std::string& folder, const std::string& damagedFile, Damage damage);
