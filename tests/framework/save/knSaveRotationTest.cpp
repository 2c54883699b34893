#include "framework/core/knGenerics.h"
#include "framework/save/knSave.h"
#include "framework/save/knSaveRWWrapperFilename.h"
#include "framework/save/knSaveRWWrapperVector.h"
#include "framework/save/knSerializable.h"
#include "tests/framework/save/Progress.h"
#include "tests/support/DiskFullAt.h"
#include "tests/support/FailingCall.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>

// The rotation of the three save files under random runs of mishaps: writes that fail at any byte, the power going at
// any point of a save, moves that are refused, a look, read, flush or move that the system fails, copies damaged from
// outside and every spare name taken.
namespace {

namespace files = engine::files;
using engine::Bytes;
using File = knSaveRWWrapperFilename::EFileName;
using testing::AnyOf;
using testing::Eq;

constexpr File FILES[] = {File::Current, File::New, File::Previous};
constexpr unsigned RUNS = 40;
constexpr int STEPS = 60;
/// Past the end of any block, so that some writes that are to fail at a byte succeed.
constexpr std::size_t MOST_BYTES = 24;
/// A save moves a file at most three times: the latest copy to safety, then the two turns.
constexpr std::size_t MOST_MOVES = 3;

/// How one save goes wrong.
enum class Fault { None = 0, DiskFull = 1, PowerCutInWrite = 2, PowerCutAtMove = 3, MoveRefused = 4, SystemFails = 5 };
constexpr int NB_FAULTS = 6;

/// The calls that the system may fail in a save, and the names they may fail on, the folder's among them.
constexpr SystemCall FAILING_CALLS[] = {SystemCall::Open, SystemCall::Read, SystemCall::Stat, SystemCall::Fsync,
                                        SystemCall::Rename};
constexpr const char* FAILING_NAMES[] = {"/game.sav", "/gamenew.sav", "/gameprevious.sav", nullptr};
constexpr int FAILING_ERRORS[] = {EIO, ENOMEM, EMFILE};

/// A disk on which one save goes wrong as it is told: its write fails for real at a byte, or the power goes there or
/// before a move, after which the save changes nothing more, or one move is refused and the save goes on.
class MishapDisk : public knSaveRWWrapperFilename {
public:
    MishapDisk(Fault fault, std::size_t where)
        : knSaveRWWrapperFilename("game", knFileFormat::Scrambled), _fault(fault), _where(where) {}

protected:
    bool _Write(EFileName file, const Bytes& block, std::string& why) override {
        if (_cut)
            return false;
        if (_fault == Fault::DiskFull) {
            const DiskFullAt full(_where);
            return knSaveRWWrapperFilename::_Write(file, block, why);
        }
        if (_fault == Fault::PowerCutInWrite) {
            knSaveRWWrapperFilename::_Write(file, Bytes(block.begin(), block.begin() + std::min(_where, block.size())),
                                            why);
            _cut = true;
            return false;
        }
        return knSaveRWWrapperFilename::_Write(file, block, why);
    }

    files::Move _Move(EFileName from, EFileName to, std::string& why) override {
        const bool chosen = _moves++ == _where;
        _cut = _cut || (chosen && _fault == Fault::PowerCutAtMove);
        if (_cut || (chosen && _fault == Fault::MoveRefused)) {
            why = "refused";
            return files::Move::Failed;
        }
        return knSaveRWWrapperFilename::_Move(from, to, why);
    }

private:
    Fault _fault;
    std::size_t _where;
    std::size_t _moves = 0;
    bool _cut = false;
};

class knSaveRotationTest : public testing::Test {
protected:
    ~knSaveRotationTest() override { files::setWritablePath({}); }

    std::string Path(File file) const { return disk._ComputeFileName(file); }

    int Load() {
        Progress progress;
        return knSave::Load(disk, progress) ? progress.level : NOTHING;
    }

    /// The level of each copy that would load on its own.
    std::map<File, int> SoundCopies() const {
        std::map<File, int> copies;
        for (const File file : FILES) {
            Bytes block;
            Progress progress;
            knSaveRWWrapperVector alone(block);
            if (knGenerics::LoadFile(Path(file), block, knFileFormat::Scrambled) && knSave::Load(alone, progress))
                copies[file] = progress.level;
        }
        return copies;
    }

    void Damage(std::mt19937& random) {
        const std::string path = Path(FILES[random() % std::size(FILES)]);
        std::optional<Bytes> bytes = files::read(path);
        if (!bytes || bytes->empty())
            return;
        if (random() % 2 != 0)
            (*bytes)[random() % bytes->size()] ^= 1 << (random() % 8);
        else
            bytes->resize(random() % bytes->size());
        ASSERT_TRUE(files::write(path, *bytes));
    }

    void TakeSpareNames(File file) {
        for (int number = 1; number <= knGenerics::MAX_SPARE_NAMES; ++number)
            std::ofstream(Path(file) + ".unread" + std::to_string(number));
    }

    LogCapture log;
    knSaveRWWrapperFilename disk{"game", knFileFormat::Scrambled};
};

TEST_F(knSaveRotationTest, NoMishapLosesTheLatestSaveOrPutsACopyThatFailsInPlaceOfOneThatLoads) {
    for (unsigned seed = 1; seed <= RUNS; ++seed) {
        // A folder of its own, so that the spare names that a run takes leave the next alone and each seed can be
        // tried by itself.
        const TempFolder run;
        files::setWritablePath(run.Path());
        std::mt19937 random(seed);
        int level = 0;
        int loaded = NOTHING;
        for (int step = 0; step < STEPS && !HasFatalFailure(); ++step) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step);
            const std::map<File, int> before = SoundCopies();
            const unsigned act = random() % 20;
            // A turn that the system refuses costs the copy before, which the newest save then replaces, as the
            // rename onto the current name replaces what it finds.
            bool refusedTurnOfNewest = false;
            if (act < 13) {
                const auto fault = static_cast<Fault>(random() % NB_FAULTS);
                const bool atMove = fault == Fault::PowerCutAtMove || fault == Fault::MoveRefused;
                const std::size_t where = random() % (atMove ? MOST_MOVES : MOST_BYTES);
                MishapDisk mishaps(fault, where);
                const SystemCall call = FAILING_CALLS[random() % std::size(FAILING_CALLS)];
                const char* name = FAILING_NAMES[random() % std::size(FAILING_NAMES)];
                const int error = FAILING_ERRORS[random() % std::size(FAILING_ERRORS)];
                std::optional<FailingCall> failing;
                if (fault == Fault::SystemFails)
                    failing.emplace(call, name ? std::string(name) : run.Name(), error, 1 + random() % 2);
                const bool saved = knSave::Save(mishaps, Progress(++level));
                failing.reset();
                const std::vector<std::string> errors = log.TakeErrors();
                if (!saved) {
                    EXPECT_THAT(errors, testing::Contains(testing::StartsWith("error saving knSaveData: ")));
                }
                const int now = Load();
                if (saved)
                    EXPECT_EQ(now, level) << "a save that said it was done";
                else
                    EXPECT_THAT(now, AnyOf(Eq(loaded), Eq(level))) << "fault " << static_cast<int>(fault);
                loaded = now;
                refusedTurnOfNewest = saved && (fault == Fault::MoveRefused ||
                                                (fault == Fault::SystemFails && call == SystemCall::Rename));
            } else if (act < 19) {
                Damage(random);
                loaded = Load();
                log.TakeErrors();
                continue;
            } else {
                TakeSpareNames(FILES[random() % std::size(FILES)]);
            }

            const std::map<File, int> after = SoundCopies();
            EXPECT_EQ(Load() != NOTHING, !after.empty()) << "a copy that loads is there";
            std::set<int> kept;
            for (const auto& [file, copy] : after)
                kept.insert(copy);
            for (const auto& [file, copy] : before) {
                // Beside a current copy that loads, the new name is where the next save is written, and nothing that
                // loads.
                const bool scratch = file == File::New && before.contains(File::Current);
                const bool replacedByNewest = refusedTurnOfNewest && kept.contains(level);
                EXPECT_TRUE(scratch || replacedByNewest || kept.contains(copy) || after.contains(file))
                    << "level " << copy << " in " << Path(file) << " was lost for a copy that doesn't load";
            }
        }
    }
}

} // namespace
