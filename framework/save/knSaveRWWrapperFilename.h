#pragma once

#include "framework/save/knFileFormat.h"
#include "framework/save/knSaveRWWrapper.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

/// A transport over three rotating files in the writable folder. A save is written whole beside the current file
/// before anything is moved, so wherever it is cut short, the old save or the new one is there to be loaded. What its
/// loads find and its saves leave under each name is known for the rest of the run (`knSaveKnownCopies`), so that a
/// copy put there from outside meanwhile is never replaced nor pushed out.
class knSaveRWWrapperFilename : public knSaveRWWrapper {
public:
    /// In the order in which a load tries them.
    enum class EFileName { Current = 0, New = 1, Previous = 2, NoneLeft = 3 };

    /// What lies under a copy's name. `None` is also a leftover that is no file, folder or link, which a move replaces.
    enum class Copy { None = 0, Whole = 1, Empty = 2, Unmatched = 3, NotJson = 4, TooLarge = 5, Link = 6, Folder = 7 };

    /// Far beyond any real save, so a larger file can only be damage, and is not read into memory.
    static constexpr std::uint64_t MAX_SAVE_SIZE = engine::files::MAX_DATA_FILE_SIZE;

    /// A null base name stands for the game's short code.
    knSaveRWWrapperFilename(const char* baseName, knFileFormat format);

    void Init() override;

    /// True only when the next load will read this block. No copy that loads is ever replaced by one that doesn't: what
    /// a failed write left is written over, and a damaged current file is set aside rather than moved over a sound
    /// previous one. Nor is one that loads and that the game never saw: the save then fails and changes nothing.
    bool Save(const engine::Bytes& block) override;
    /// Why no save may be written in the writable folder now, in words fit for an error message.
    static std::optional<std::string> CheckFolder();
    std::string GetFailure() const override { return _failure; }
    bool Load(engine::Bytes& block) override;
    bool CanTryAgain() override;

    /// Gives the files that the last load found damaged names that no save will write to, and reports each with what
    /// was wrong with it. It is for when none of them has loaded: the cause may be a single byte, and two saves would
    /// push them all out of the rotation.
    void SetAside();

    /// Sets aside the files that the last load passed over as too large or as links. Those are damage even when another
    /// copy loaded, and left in the rotation they would end up replacing the good copy.
    void SetAsideOversizedAndLinks();

    /// A file that the last load could not read: it was not allowed to open it, or the system failed to open, look at
    /// or read it. The load stopped there: that is no damage, and nothing may be set aside or written over it.
    const std::string& GetUnreadFile() const { return _unread_file; }
    /// The system's reason for that.
    const std::string& GetUnreadReason() const { return _unread_reason; }

    /// Also forgets what the game knew of the three names, as a test that starts afresh wants.
    void TEST_DeleteAll();

    virtual std::string _ComputeFileName(EFileName file) const;
    static const char* _Enum2String(EFileName file);

protected:
    /// The only two ways in which a save changes the disk, so that a test can fail or interrupt each of them. Unless
    /// the write or the move is done, `why` says what the system answered.
    virtual bool _Write(EFileName file, const engine::Bytes& block, std::string& why);
    virtual engine::files::Move _Move(EFileName from, EFileName to, std::string& why);

private:
    bool _SecureLatest();
    bool _ReadBeforeChanges();
    /// Why the save may not go on, when a name holds a copy that loads and that the game doesn't know.
    std::optional<std::string> _FindOutsideCopy() const;
    void _KnowWhatWasSeen();
    bool _Rotate();
    /// The line of a save that replaces the current copy without its turn to the previous name.
    std::string _Unkept(const std::string& why) const;
    bool _Fail(std::string failure);
    /// A move that failed, or one that was made and whose folder was not flushed; `why` says which.
    bool _FailToMove(EFileName from, EFileName to, engine::files::Move move, const std::string& why);
    bool _Exists(EFileName file) const;
    /// Nothing when the system could not read the file; the load stops there.
    std::optional<Copy> _Read(EFileName file, engine::Bytes& block);
    /// The same, with no word to the load: `why` receives the system's reason.
    std::optional<Copy> _ReadCopy(EFileName file, engine::Bytes& block, std::string& why) const;
    /// What a load learnt of a name: what it read there, or what a look shows of one that it has not read.
    void _KnowLoaded(EFileName file, Copy copy, const engine::Bytes& block);
    /// `found` is what the load found under `after`.
    void _KnowUnread(EFileName after, Copy found);
    /// The same for a save, which fails with the reason. A copy is read once a save, and its moves are followed.
    std::optional<Copy> _Look(EFileName file);
    bool _SetAsideOne(EFileName file, Copy damage);
    /// For the set-asides that a load holds back: what the load found may have been replaced since.
    bool _StillHoldsWhatWasLoaded(EFileName file) const;
    /// A file that was there to be read and would not load. An empty one counts as a missing one.
    static bool _IsDamage(Copy copy) { return copy != Copy::None && copy != Copy::Whole && copy != Copy::Empty; }
    bool _IsStuck(EFileName file) const;
    void _NextCurrent();

    std::string _base_name;
    knFileFormat _format;
    EFileName _current = EFileName::Current;
    bool _may_try_again = false;
    bool _may_load = true;
    /// What the last load found under each name that it tried, and its identity then.
    std::map<EFileName, Copy> _found;
    std::map<EFileName, std::optional<engine::files::Look>> _found_looks;
    /// What the save looked at, and what it read, under each name.
    std::map<EFileName, engine::files::Look> _seen;
    std::map<EFileName, Copy> _looks;
    std::map<EFileName, engine::Bytes> _blocks;
    std::string _unread_file;
    std::string _unread_reason;
    std::string _failure;
};
