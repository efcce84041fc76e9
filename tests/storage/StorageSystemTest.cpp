/*
 * Drives a StorageSystem through real files in a folder and checks both what it holds in memory
 * and what lies on disk. A typical test loads notes, writes to them, saves with `ForceSave` or a
 * timed `StorageUpdate`, then opens the storage again to stand for the next run of the game.
 * Between the two it may cut, edit, remove or block files. Log lines and failure reports pile up
 * until a test takes them, so each check covers what was told since the last one. References to
 * notes belong to the storage that loaded them, so they are fetched anew after an `Open`.
 */
#include <functional>
#include <locale>
#include <map>
#include <thread>

#include "storage/SaveJournal.h"
#include "storage/StorageFixture.h"
#include "storage/data/DefaultDataModel.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
namespace SaveJournal = Korvane::StorageDomain::Core::SaveJournal;

/// Numbers as a German reader writes them, for the program's streams while it lives.
class CommaDecimals final {
public:
    // The locale owns the facet and deletes it with its last copy, so the bare `new` needs no
    // partner. `global` returns the locale that it replaces, which is kept for the destructor.
    // Streams made earlier keep the locale that they had.
    CommaDecimals() : _previous(std::locale::global(std::locale(std::locale::classic(), new Punctuation))) {}
    CommaDecimals(const CommaDecimals&) = delete;
    CommaDecimals& operator=(const CommaDecimals&) = delete;
    ~CommaDecimals() { std::locale::global(_previous); }

private:
    struct Punctuation final : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // Groups of three digits: 1234.5 comes out as "1.234,5" through a stream that follows this
        // locale.
        std::string do_grouping() const override { return "\3"; }
    };

    std::locale _previous;
};

// Starts each test with an open storage that has not been waited for, so a test can still look at
// the time before loading ends.
class StorageSystemTest : public StorageFixture {
protected:
    StorageSystemTest() { Open(); }

    // Opens and waits, for tests that need the values: asking for one before loading is done
    // throws.
    void Reopen() {
        Open();
        Await(_storage->WaitForLoading());
    }

    /// Until the folder that this puts in the file's place is removed, the file cannot be written.
    std::string Block(const std::string& name) {
        // A folder cannot be made where a file of that name stands, so the file goes first. A name
        // that is not there yet is fine.
        std::filesystem::remove(PathOf(name));
        std::filesystem::create_directories(PathOf(name));
        return PathOf(name);
    }

    const std::string _database{StorageSystem::DATABASE_FILE_NAME};
};

TEST_F(StorageSystemTest, ModelsAreHandedOverOnTheMainThreadInOrderBeforeTheWaitEnds) {
    // A record of 1 << 20 = 1,048,576 characters. If models were handed over as their reads
    // finish, the small ones would overtake "0" and spoil the order.
    Load("0").Write(std::string(1 << 20, 'x'));  // The first is by far the slowest to read.
    _storage->ForceSave();
    Open();

    std::string order;
    const auto mainThread = std::this_thread::get_id();
    const auto request = [&](char name) {
        // The view points at the parameter, which ends with this call, so the receiver takes
        // `name` by copy. `order` is taken by reference and outlives the wait.
        _storage->LoadingModelAsync<Note>({&name, 1}, false, {this, [&, name](Note&) {
                                                                  EXPECT_EQ(std::this_thread::get_id(), mainThread);
                                                                  order += name;
                                                              }});
    };
    // "0" is asked for twice, first and last. Both receivers are called, each in the place of its
    // own request.
    for (const char name : std::string("01234560")) request(name);
    const Task<> loading = _storage->WaitForLoading();

    // The real clock does not wait for the workers.
    const auto quitWhenLoaded = [](Task<> task) -> Task<> {
        // The lambda captures nothing and takes the task as a parameter, so the coroutine's frame
        // holds all that it needs across the wait. `Run` goes on until this asks it to quit.
        co_await task;
        Engine::Application::Current().RequestQuit();
    };
    Engine::Forget(quitWhenLoaded(loading));
    App().TargetFrameRate = 0;
    App().Run();
    EXPECT_EQ(order, "01234560");

    request('1');
    request('7');
    // "1" is loaded already, so its receiver has run before the request returned. "7" is new and
    // has to wait.
    EXPECT_EQ(order, "012345601");
    Await(_storage->WaitForLoading());
    EXPECT_EQ(order, "0123456017");
}

TEST_F(StorageSystemTest, ARequestIsRepeatableAndAFaultyOneIsRefused) {
    // A second request for the same name gets the same task while the first is still open. The
    // database's own file name is refused with an empty task, and a null receiver with an
    // exception.
    const Task<Note*> task = _storage->LoadingModelAsync<Note>("a", false);
    EXPECT_EQ(task, _storage->LoadingModelAsync<Note>("a", false));
    EXPECT_FALSE(_storage->LoadingModelAsync<Note>(_database, false));
    EXPECT_THROW(_storage->LoadingModelAsync<Note>("b", false, nullptr), std::invalid_argument);

    // What a receiver throws comes out of the wait for loading, and the model "a", asked for
    // beside it, is still loaded.
    _storage->LoadingModelAsync<Note>("c", false, {this, [](Note&) { throw std::range_error("The receiver's"); }});
    EXPECT_THROW(Await(_storage->WaitForLoading()), std::range_error);
    EXPECT_EQ(task.Result()->text, "fresh");
}

TEST_F(StorageSystemTest, TheNextRunFindsWhatWasSavedAndResetsWhatIsInvalid) {
    Load("plain").Write("kept");
    Load("secret", true).Write("hidden");
    // This text is what makes the note count as invalid when it is read back, so the next run sees
    // "fresh" in its place.
    Load("bad").Write("invalid");
    _storage->ForceSave();
    Open();

    EXPECT_EQ(Load("plain").text, "kept");
    // Reading a record must not mark the model as changed, or every start would lead to needless
    // writes.
    EXPECT_FALSE(Load("plain").IsChanged());
    EXPECT_EQ(Load("secret", true).text, "hidden");
    // Looks at the raw bytes: a model loaded with `true` must not show its text in the file, while
    // `Load` with the same flag gets it back.
    EXPECT_THAT(Files::Read(PathOf("secret")), testing::Not(HasSubstr("hidden")));
    EXPECT_EQ(Load("bad").text, "fresh");
}

TEST_F(StorageSystemTest, ARecordCutOrChangedAnywhereIsKeptAsideAndTheModelStartsFresh) {
    // The é takes two bytes in UTF-8, so these eight letters are nine bytes, and a mix-up of the
    // two lengths would show.
    Load("a").Write("précieux");
    _storage->ForceSave();
    const std::string record = Files::Read(PathOf("a"));

    int rejected = 0;
    // Puts damaged bytes in place, starts anew and checks that they survive under another name
    // even after a save has written a fresh record. Returns the errors of this round.
    const auto expectRejected = [&](const std::string& bytes) {
        Files::WriteAtomically(PathOf("a"), bytes);
        Open();
        EXPECT_EQ(Load("a").text, "fresh");
        _storage->ForceSave();
        ++rejected;
        // Names are not reused while earlier ones exist: the first is "a.rejected", the second
        // "a.rejected.2", the third "a.rejected.3".
        EXPECT_EQ(Files::Read(PathOf(rejected == 1 ? "a.rejected" : fmt::format("a.rejected.{}", rejected))), bytes);
        return TakeErrors();
    };

    // Empty too: nothing that was there is given up without a word.
    for (std::size_t size = 0; size < record.size(); ++size) {
        EXPECT_THAT(expectRejected(record.substr(0, size)), ElementsAre(HasSubstr("/a cannot be read"))) << size;
    }
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (i >= 36 && i < 40) continue;  // The length in code units, which nobody reads.
        // Turns over the lowest and the highest bit of each byte, one at a time, so that a change
        // of a single bit is enough to be noticed.
        for (const char flip : {'\x01', '\x80'}) {
            std::string bytes = record;
            bytes[i] ^= flip;
            EXPECT_THAT(expectRejected(bytes), SizeIs(1)) << i;
        }
    }
}

TEST_F(StorageSystemTest, ARecordThatCannotBeReadGivesWayToItsLastGoodCopy) {
    // Gives the bytes of a proper record with this text by saving it to a scratch file, without
    // the storage under test taking part.
    const auto recordOf = [this](const std::string& text) {
        Note note;
        note.text = text;
        _files.SaveData(note, PathOf("scratch"), KEY);
        return Files::Read(PathOf("scratch"));
    };
    // Records whose hash is good, of another kind than a note: the hash does not bind a record to its file.
    const auto recordOfText = [this](const std::string& json) {
        _files.SaveStringData(json, PathOf("scratch"), KEY);
        return Files::Read(PathOf("scratch"));
    };
    // Each way in which a file can be lost or spoilt. No value means that no file is written,
    // unlike "", which makes an empty one. "good" is not here, because its text depends on whether
    // it is the newest or the previous record.
    const std::map<std::string, std::optional<std::string>> kinds{
        {"missing", std::nullopt},
        {"empty", ""},
        {"cut", recordOf("it").substr(0, 40)},
        {"edited", recordOf("it").replace(50, 1, "X")},
        {"another's", recordOfText(R"({"_totalProgress":30,"_progressPoint":2})")},
        {"no field", recordOfText("{}")},
        {"mistyped", recordOfText(R"({"text":5})")},
    };
    // What lies in "a" and in "a.previous", the text that must be loaded, and how many errors are
    // logged. Each damaged file that is tried costs one error and a missing one none: "cut" with
    // "edited" gives 2, "missing" with "good" gives 0. A cut copy beside a good record gives 0 as
    // well.
    struct Case {
        const char* newest;
        const char* previous;
        const char* loaded;
        int errors;
    };
    for (const auto& [newest, previous, loaded, errors] : std::initializer_list<Case>{
             {"good", "good", "newest", 0},
             {"good", "cut", "newest", 0},
             {"missing", "missing", "fresh", 0},
             {"empty", "missing", "fresh", 1},
             {"cut", "good", "previous", 1},
             {"edited", "good", "previous", 1},
             {"empty", "good", "previous", 1},
             {"missing", "good", "previous", 0},
             {"cut", "edited", "fresh", 2},
             {"empty", "empty", "fresh", 2},
             {"another's", "good", "previous", 1},
             {"no field", "good", "previous", 1},
             {"mistyped", "good", "previous", 1},
             {"another's", "another's", "fresh", 2},
         }) {
        // Files set aside in the case before would change the names that this one expects, so each
        // case starts from an empty folder.
        std::filesystem::remove_all(PathOf(""));
        std::filesystem::create_directories(PathOf(""));
        Files::WriteAtomically(PathOf(_database), "");  // as a game under way has it, so that only the record is lost
        std::map<std::string, std::string> placed;
        for (const auto& [name, kind] : {std::pair{"a", newest}, std::pair{"a.previous", previous}}) {
            // Compared as strings, since `==` on two `const char*` would compare addresses.
            const std::optional<std::string> bytes = kind == std::string("good")
                                                         ? recordOf(name == std::string("a") ? "newest" : "previous")
                                                         : kinds.at(kind);
            // `placed` remembers only the files that were really written, for the check of what
            // was set aside.
            if (bytes) Files::WriteAtomically(PathOf(name), placed[name] = *bytes);
        }
        const std::string context = fmt::format("{} and {}", newest, previous);

        Open();
        EXPECT_EQ(Load("a").text, loaded) << context;
        EXPECT_THAT(TakeErrors(), SizeIs(errors)) << context;
        EXPECT_THAT(TakeWarnings(),
                    SizeIs(newest == std::string("missing") && errors == 0 && loaded != std::string("fresh") ? 1 : 0))
            << context;
        // When the newest record was good its copy is left as it is, damaged or not, so there is
        // nothing to check here.
        if (std::string(loaded) != "newest") {
            for (const auto& [name, bytes] : placed) {
                // The copy stays in place if it is what was loaded. After "cut" and "good" only
                // "a" is set aside; after "cut" and "edited" both are, each with its bytes
                // unchanged.
                const bool isRejected = !(name == "a.previous" && loaded == std::string("previous"));
                EXPECT_EQ(std::filesystem::exists(PathOf(name + ".rejected")), isRejected) << context << " " << name;
                if (isRejected) {
                    EXPECT_EQ(Files::Read(PathOf(name + ".rejected")), bytes) << context;
                }
            }
        }
    }
}

// One known field is enough to tell a record's kind. An object without any, "{}", is refused in
// the test above.
TEST_F(StorageSystemTest, ARecordOfItsKindIsReadWithFieldsThatItLacksOrDoesNotKnow) {
    for (const char* json : {R"({"text":"older"})", R"({"text":"newer","added later":[1]})"}) {
        _files.SaveStringData(json, PathOf("a"), KEY);
        Reopen();
        EXPECT_THAT(Load("a").text, testing::AnyOf("older", "newer"));
        EXPECT_THAT(TakeErrors(), IsEmpty()) << json;
    }
}

// The start finishes a save that a kill cut short, from its journal, before it reads a record.
TEST_F(StorageSystemTest, AJournalLeftByASaveCutShortIsFinishedAndADamagedOneIsKeptAside) {
    Note& a = Load("a");
    Note& b = Load("b");
    // Two saves, so that each note has a newer record and the "fresh" one that it replaced in its
    // ".previous" file.
    _storage->ForceSave();
    a.Write("paid");
    b.Write("bought");
    _storage->ForceSave();
    const std::string journal = PathOf(std::string(SaveJournal::FILE_NAME));
    // Taken before the file is put back to its older state below, because the journal must hold
    // the newer bytes.
    const std::string record = Files::Read(PathOf("b"));
    // As a kill leaves it after the first record was put in place: "a" holds its bytes, and "b" the older ones.
    Files::WriteAtomically(journal, SaveJournal::Write({{"a", Files::Read(PathOf("a"))}, {"b", record}}));
    Files::WriteAtomically(PathOf("b"), Files::Read(PathOf("b.previous")));
    // Both copies now hold "fresh". Were "a" written a second time from the journal, its own
    // "paid" would move into "a.previous" and show in the check below.
    Files::WriteAtomically(PathOf("a.previous"), Files::Read(PathOf("b.previous")));

    Reopen();
    EXPECT_EQ(Load("a").text + Load("b").text, "paidbought");
    EXPECT_EQ(SavedText("a.previous") + SavedText("b.previous"), "freshfresh") << "a record in place is not rewritten";
    EXPECT_FALSE(std::filesystem::exists(journal));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    const std::string whole = SaveJournal::Write({{"a", "x"}, {"b", "y"}});
    // A journal cut short, two with one byte changed, and an empty one. None of them may touch the
    // records, which still read "paid" and "bought".
    for (const std::string& damaged : {whole.substr(0, whole.size() - 5), std::string(whole).replace(20, 1, "Z"),
                                       SaveJournal::Write({{"a", "x"}}).replace(15, 1, "/"), std::string()}) {
        Files::WriteAtomically(journal, damaged);
        Reopen();
        EXPECT_EQ(Load("a").text + Load("b").text, "paidbought");
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(HasSubstr(journal + " cannot be read, and is kept aside as save.journal.rejected")));
        EXPECT_EQ(Files::Read(journal + ".rejected"), damaged);
        // Removed so that the next round finds the plain name free and the expected message stays
        // the same.
        std::filesystem::remove(journal + ".rejected");
    }

    // Nor is a journal a record.
    std::filesystem::remove_all(PathOf(""));
    std::filesystem::create_directories(PathOf(""));
    Files::WriteAtomically(journal, whole);
    // A folder that holds nothing but a journal lists no records.
    EXPECT_THAT(Korvane::StorageDomain::Core::SaveFolder(_config.path, _config.name).Records(), IsEmpty());
}

// As a read of the record would keep it aside, so does the start before it puts the journal's record there.
TEST_F(StorageSystemTest, WhatStandsInTheWayOfARecordOfAJournalIsKeptAsideAndTheSaveFinished) {
    Load("a").Write("paid");
    Load("b").Write("bought");
    _storage->ForceSave();
    const std::string journal = PathOf(std::string(SaveJournal::FILE_NAME));
    // The journal has to take the record of "a" before the next step replaces that file with a
    // folder.
    Files::WriteAtomically(journal,
                           SaveJournal::Write({{"a", Files::Read(PathOf("a"))}, {"b", Files::Read(PathOf("b"))}}));
    Files::WriteAtomically(Block("a") + "/mine", "a player's");

    Reopen();
    EXPECT_EQ(Load("a").text + Load("b").text, "paidbought");
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr(PathOf("a") + " is not a record, and is kept aside as a.rejected")));
    // The folder is moved whole, so the file inside it is still there under the new name.
    EXPECT_EQ(Files::Read(PathOf("a.rejected/mine")), "a player's");
    EXPECT_FALSE(std::filesystem::exists(journal));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// So that a record that is missing has always been lost, and a second damage to its copy does not lose it.
TEST_F(StorageSystemTest, AModelNotReadFromItsOwnFileIsWrittenAtTheNextSave) {
    Note& a = Load("a");
    a.Write("first");
    _storage->ForceSave();
    a.Write("second");
    // Marked as saved, it has no change that would call for a write. It is written all the same,
    // because it was not read from a file of its own.
    Load("quiet").SetAsSaved();  // as a model whose start state is not a change
    _storage->ForceSave();
    EXPECT_EQ(SavedText("quiet"), "fresh");

    std::filesystem::remove(PathOf("a"));
    Reopen();
    // The newest record, "second", was removed, so the one that it had replaced is read.
    EXPECT_EQ(Load("a").text, "first");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("written back at the next save")));
    // Sixteen seconds are past the interval of the timed save, so one call makes a full pass.
    // Nothing has been changed since the start: the write comes from the record having been
    // missing.
    _storage->StorageUpdate(16);
    EXPECT_EQ(SavedText("a"), "first");
    // With the copy gone too, the next start can find "first" only in the file that the pass has
    // just written.
    std::filesystem::remove(PathOf("a.previous"));
    Reopen();
    EXPECT_EQ(Load("a").text + Load("quiet").text, "firstfresh");
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StorageSystemTest, EachWriteKeepsTheRecordThatItReplaces) {
    Note& note = Load("a");
    // A number under the same key. Values are kept apart by type, so it does not disturb the text
    // that the loop stores.
    _storage->SetValue("key", 1);
    for (const char* text : {"first", "second", "third"}) {
        note.Write(text);
        _storage->SetValue("key", text);
        _storage->ForceSave();
    }
    EXPECT_EQ(SavedText("a"), "third");
    EXPECT_EQ(SavedText("a.previous"), "second");
    // Three saves leave "third" in the file and "second" in its copy; "first" is gone, as one copy
    // is kept.
    EXPECT_THAT(Files::Read(PathOf(_database + ".previous")), HasSubstr("key\nsecond\n"));

    // The database falls back to its copy as a model does.
    Files::WriteAtomically(PathOf(_database), "@DataType!\n");
    Reopen();
    EXPECT_EQ(_storage->GetValue("key", ""), "second");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("its last good copy")));
}

TEST_F(StorageSystemTest, AMissingOrEmptyDatabaseFallsBackToItsLastGoodCopyWhichTheNextSavesKeep) {
    Await(_storage->WaitForLoading());
    _storage->SetValue("key", "good");
    _storage->ForceSave();
    const std::string good = Files::Read(PathOf(_database));
    // First with no database file, then with an empty one. A missing file is a warning, an empty
    // one an error, and only the empty one leaves something to set aside.
    for (const bool isEmpty : {false, true}) {
        std::filesystem::remove(PathOf(_database));
        Files::WriteAtomically(PathOf(_database + ".previous"), good);
        if (isEmpty) Files::WriteAtomically(PathOf(_database), "");

        Reopen();
        EXPECT_EQ(_storage->GetValue("key", ""), "good") << isEmpty;
        EXPECT_THAT(isEmpty ? TakeErrors() : TakeWarnings(), ElementsAre(HasSubstr("its last good copy is read")));
        // No value was set since the start, yet the file is written again. The copy must still
        // hold the good bytes: had the empty file been kept as the one replaced, a second loss
        // would take everything.
        _storage->ForceSave();
        EXPECT_EQ(Files::Read(PathOf(_database)), good) << "made whole again";
        EXPECT_EQ(Files::Read(PathOf(_database + ".previous")), good);
        EXPECT_EQ(std::filesystem::exists(PathOf(_database + ".rejected")), isEmpty);
        std::filesystem::remove(PathOf(_database + ".rejected"));

        // After an ordinary start and change the copy is the record before it, "good", and the
        // file itself reads "later" with no warning.
        Reopen();
        _storage->SetValue("key", "later");
        _storage->ForceSave();
        EXPECT_EQ(Files::Read(PathOf(_database + ".previous")), good);
        Reopen();
        EXPECT_EQ(_storage->GetValue("key", ""), "later");
        EXPECT_THAT(TakeWarnings(), IsEmpty());
        // Puts back the value that the next round expects to find.
        _storage->SetValue("key", "good");
        _storage->ForceSave();
    }
}

TEST_F(StorageSystemTest, AFolderInTheWayOfALastGoodCopyIsSetAsideOnceAndTheSavesGoOn) {
    // One kind of file with the way to change and to read what it holds, so that plain records,
    // secret ones and the database go through the same steps.
    struct Kind {
        std::string file;
        std::function<void(const std::string&)> write;
        std::function<std::string()> read;
    };
    // The functions load the note at each call and do not hold a reference, since every round
    // opens a new storage.
    const Kind kinds[] = {
        {"a", [this](const std::string& text) { Load("a").Write(text); }, [this] { return Load("a").text; }},
        {"secret", [this](const std::string& text) { Load("secret", true).Write(text); },
         [this] { return Load("secret", true).text; }},
        {_database, [this](const std::string& text) { _storage->SetValue("key", text); },
         [this] { return _storage->GetValue("key", ""); }},
    };
    for (const Kind& kind : kinds) {
        for (const bool holdsAFile : {false, true}) {
            const std::string context = fmt::format("{} {}", kind.file, holdsAFile);
            std::filesystem::remove_all(PathOf(""));
            Reopen();
            kind.write("first");
            _storage->ForceSave();
            const std::string previous = PathOf(kind.file + ".previous");
            // Nothing was replaced by the first save, so there may be no copy yet; removing a
            // missing file does no harm.
            std::filesystem::remove(previous);
            std::filesystem::create_directories(previous);
            if (holdsAFile) Files::WriteAtomically(previous + "/mine", "a player's");

            // Two saves: the first meets the folder and moves it away, the second finds the way
            // free. The single warning below shows that it is told once.
            for (const char* text : {"second", "third"}) {
                kind.write(text);
                _storage->ForceSave();
            }
            EXPECT_THAT(_reports, IsEmpty()) << context;
            EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(previous + " "))) << context;
            if (holdsAFile) {
                EXPECT_EQ(Files::Read(previous + ".rejected/mine"), "a player's") << context;
            }
            // An empty folder holds nothing worth keeping and is not set aside; one with a file in
            // it is.
            EXPECT_EQ(std::filesystem::exists(previous + ".rejected"), holdsAFile) << context;
            Reopen();
            EXPECT_EQ(kind.read(), "third") << context;
        }
    }
}

TEST_F(StorageSystemTest, ARecordLostWithItsCopyIsToldOnlyWhenOtherRecordsShowAGameUnderWay) {
    Load("a");
    Load("b");
    _storage->ForceSave();
    // "c" has no record although "a" and "b" have theirs. After a first save that is how a model
    // new to the game looks, so it is not told as a loss.
    Load("c");
    EXPECT_THAT(TakeWarnings(), IsEmpty()) << "a new player's, even after the first save";

    _storage->ForceSave();
    Load("a").Write("played");
    Load("b").Write("played");
    _storage->ForceSave();
    // Only "b" and its copy are left to show that a game was played. Names in the list that have
    // no file are passed over by `remove`.
    for (const std::string& file :
         std::initializer_list<std::string>{"a", "a.previous", "c", "c.previous", _database, _database + ".previous"}) {
        std::filesystem::remove(PathOf(file));
    }
    Reopen();
    for (const auto& [file, text] : {std::pair{"a", "fresh"}, {"b", "played"}, {"c", "fresh"}}) {
        EXPECT_EQ(Load(file).text, text);
    }
    const auto lost = [this](const std::string& file) {
        return testing::AllOf(HasSubstr(PathOf(file) + " is missing"), HasSubstr("it starts afresh"));
    };
    // The database is told like a record, and "b", which was read, is not mentioned.
    EXPECT_THAT(TakeWarnings(), testing::UnorderedElementsAre(lost("a"), lost("c"), lost(_database)));
}

TEST_F(StorageSystemTest, ALinkPlantedAtATemporaryNameIsNeitherFollowedNorReused) {
    // Lies outside the storage's folder, so its bytes change only if a write goes through one of
    // the links below.
    const std::string victim = DataFolder() / "victim";
    Files::WriteAtomically(victim, "untouched");
    Note& note = Load("a");
    // Gives "a" a record, so that the later save has one to keep as "a.previous" and both
    // temporary names matter.
    _storage->ForceSave();
    // A folder at the temporary name of "b" must not stop its save either.
    std::filesystem::create_directories(PathOf("b.tmp"));
    for (const char* name : {"a.tmp", "a.previous.tmp", "DatabaseFile.bin.tmp"}) {
        std::filesystem::create_symlink(victim, PathOf(name));
    }
    note.Write("saved");
    _storage->SetValue("key", 1);
    Load("b").Write("saved");
    _storage->ForceSave();
    EXPECT_THAT(_reports, IsEmpty());
    EXPECT_EQ(Files::Read(victim), "untouched");
    EXPECT_EQ(SavedText("a") + SavedText("b"), "savedsaved");
}

TEST_F(StorageSystemTest, AFailedSaveIsToldWithItsKindMessageAndCalls) {
    Load("a").Write("kept");
    const std::string block = Block("a");
    _storage->ForceSave();
    ASSERT_THAT(_reports, SizeIs(1));
    // The report starts with what was lost, then the exception's type with dots for colons, then
    // its message. The file's name and the calls are checked on their own.
    EXPECT_THAT(_reports[0], testing::StartsWith("Progress was not saved: std.system_error: Cannot keep "));
    EXPECT_THAT(_reports[0], HasSubstr("/a: "));
    EXPECT_THAT(_reports[0], testing::ContainsRegex("\n  at .*SavePass\\(\\) in StorageSystem.cpp:"));
    std::filesystem::remove(block);
}

TEST_F(StorageSystemTest, ACollectionIsSavedUnderTheNameThatItWasLoadedWith) {
    using Items = Korvane::StorageDomain::Data::DefaultDataModel<int>;
    Engine::RegisterTypes<Items>();
    // The receiver writes to a local variable by reference, so the wait has to end before this
    // returns. Each call asks the storage that is open at that time.
    const auto load = [this] {
        Items* loaded = nullptr;
        _storage->LoadingDefaultModelAsync<int, Items>("items", false, {this, [&](Items& items) { loaded = &items; }});
        Await(_storage->WaitForLoading());
        return loaded;
    };
    load()->UpdateItem(7, true);
    _storage->ForceSave();
    EXPECT_THAT(_reports, IsEmpty());

    Open();
    // The single item, 7, comes back in a new storage under "items", so the name given at loading
    // is also the one used for saving.
    EXPECT_EQ(load()->DataCount(), 1);
}

// All in one frame, so that the records of one change are saved together.
TEST_F(StorageSystemTest, TheTimedSaveWritesEveryChangedModelInOneFrameOnceTheIntervalHasPassed) {
    Note& a = Load("a");
    Load("b");
    // Fifteen seconds are not yet enough: "none" stands for a file that is not there. The next
    // second brings the pass, and it writes both notes in the same call.
    for (int second = 0; second < 15; ++second) _storage->StorageUpdate(1);
    EXPECT_EQ(SavedText("a"), "none");

    _storage->StorageUpdate(1);
    EXPECT_EQ(SavedText("a") + SavedText("b"), "freshfresh");
    a.Write("after the pass");
    // The time is counted anew from the last pass. 14.5 seconds fall short, and with one more it
    // is 15.5 and the change is written.
    _storage->StorageUpdate(14.5f);
    EXPECT_EQ(SavedText("a"), "fresh");
    _storage->StorageUpdate(1);
    EXPECT_EQ(SavedText("a"), "after the pass");
    EXPECT_FALSE(std::filesystem::exists(PathOf(std::string(SaveJournal::FILE_NAME)))) << "once all is in place";
}

TEST_F(StorageSystemTest, AFileThatFailsIsReportedOnceAPassAndHoldsNoOtherBack) {
    for (const char* name : {"a", "b", "c"}) Load(name);
    _storage->SetValue("key", 1);
    // The returned paths are kept so that each obstacle can be taken away later, one at a time.
    const std::array blocks{Block("a"), Block(_database)};

    _storage->StorageUpdate(16);
    // 100 steps of 0.1 make ten seconds, less than an interval, so the two failures must not be
    // reported a second time.
    for (int frame = 0; frame < 100; ++frame) _storage->StorageUpdate(0.1f);
    EXPECT_THAT(std::exchange(_reports, {}), ElementsAre(HasSubstr("/a"), HasSubstr(_database)));
    EXPECT_EQ(SavedText("b") + SavedText("c"), "freshfresh");

    Load("c").Write("forced");
    // A forced save tries the blocked files again and reports both again, while "c" gets through.
    _storage->ForceSave();
    EXPECT_THAT(std::exchange(_reports, {}), SizeIs(2));
    EXPECT_EQ(SavedText("c"), "forced");
    EXPECT_TRUE(_storage->IsSaveFailing());

    std::filesystem::remove(blocks[0]);
    _storage->StorageUpdate(16);
    EXPECT_TRUE(_storage->IsSaveFailing()) << "while one file fails";
    std::filesystem::remove(blocks[1]);
    _storage->StorageUpdate(16);  // Ends the pass in which the values failed.
    _storage->StorageUpdate(16);
    EXPECT_FALSE(_storage->IsSaveFailing());
    // The one report left is the database's, from the pass in which "a" was free already.
    EXPECT_THAT(std::exchange(_reports, {}), SizeIs(1));
    Reopen();
    EXPECT_EQ(SavedText("a"), "fresh");
    // The number was set before the first failure and was kept in memory until its file could be
    // written.
    EXPECT_EQ(_storage->GetValue("key", 0), 1);
}

TEST_F(StorageSystemTest, WithoutAFolderTheGameSaysSoPlaysOnAndSavesOnceItCan) {
    _config.path = DataFolder() / "in the way";
    // A file where the folder's parent should be, so that the storage's folder cannot be made.
    Files::WriteAtomically(_config.path, "a file");
    Reopen();
    Load("a").Write("kept");
    _storage->ForceSave();
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_THAT(_reports, ElementsAre(HasSubstr("not saved")));

    std::filesystem::remove(_config.path);
    // The same storage goes on without being opened again: this save makes the folder and writes
    // what was held in memory.
    _storage->ForceSave();
    EXPECT_EQ(SavedText("a"), "kept");
}

TEST_F(StorageSystemTest, ValuesAreWrittenAsFourTablesAndReadBackInAnyLocale) {
    // Stays for the whole test, so both the writing and the reading of numbers happen under the
    // comma locale.
    const CommaDecimals locale;
    EXPECT_THROW(_storage->GetValue("early", 0), Engine::NullReferenceError);
    Await(_storage->WaitForLoading());
    _storage->ForceSave();
    // Without any value the file is empty, not four tables without entries.
    EXPECT_EQ(Files::Read(PathOf(_database)), "");

    // Asking for a missing key stores the default that it returns, which is why "z" with 5 appears
    // in the file below.
    EXPECT_EQ(_storage->GetValue("z", 5), 5);
    _storage->SetValue("gone", 1);
    _storage->SetValue("a", -7);
    _storage->DeleteValue<int>("gone");
    _storage->SetValue("a", 0.1f);
    _storage->SetValue("large", 1234.5f);
    _storage->SetValue("a", "@DataType!");
    _storage->SetValue("empty", "");
    // Keys and values are lines of the file, so a key may not be empty, equal the marker, hold a
    // line break or end in a carriage return. The marker is fine as a value, as "a" shows.
    for (const char* key : {"", "@DataType!", "a\nb", "a\r"}) {
        EXPECT_THROW(_storage->SetValue(key, 1), std::invalid_argument);
    }
    // Even a read refuses such a default, since it would be stored.
    EXPECT_THROW(_storage->GetValue("text", "a\nb"), std::invalid_argument);
    EXPECT_THROW(_storage->SetValue("double", 1.0), std::invalid_argument);
    _storage->StorageUpdate(16);

    // Tables come in a fixed order, the empty one included, and keys in the order in which they
    // were set, "z" before "a". The key "a" stands in three tables, and the fractions have a point
    // and no grouping: 1234.5, not 1.234,5.
    EXPECT_EQ(Files::Read(PathOf(_database)),
              "@DataType!\nSystem.String\na\n@DataType!\nempty\n\n@DataType!\nSystem.Int32\nz\n5\na\n-7\n"
              "@DataType!\nSystem.Single\na\n0.1\nlarge\n1234.5\n@DataType!\nSystem.Boolean\n");
    Reopen();
    EXPECT_EQ(_storage->GetValue("a", 0), -7);
    EXPECT_EQ(_storage->GetValue("a", 0.0f), 0.1f);
    EXPECT_EQ(_storage->GetValue("large", 0.0f), 1234.5f);
    EXPECT_EQ(_storage->GetValue("a", ""), "@DataType!");
    // An empty text counts as present, so the default is not used.
    EXPECT_EQ(_storage->GetValue("empty", "missing"), "");
}

TEST_F(StorageSystemTest, ADatabaseSkipsWhatItCannotParseAndADamagedOneIsKeptAside) {
    Await(_storage->WaitForLoading());
    // Skipped are a pair before any table, a number with a letter behind it and a table of an
    // unknown type. Read are lines with extra carriage returns, a value in mixed case and a last
    // line without an end.
    Files::WriteAtomically(PathOf(_database),
                           "stray\n1\n@DataType!\nSystem.Int32\nword\n1x\n@DataType!\nSystem.Int64\nlong\n1\n"
                           "@DataType!\nSystem.String\nkey\r\r\ntext\r\r\n"
                           "@DataType!\r\nSystem.Boolean\r\nflag\r\ntRUE");
    bool isDone = false;
    Await(_storage->ReloadStorage({this, [&] { isDone = true; }}));
    EXPECT_TRUE(isDone);
    EXPECT_TRUE(_storage->GetValue("flag", false));
    EXPECT_EQ(_storage->GetValue("key", ""), "text");
    for (const char* key : {"stray", "word", "long"}) EXPECT_EQ(_storage->GetValue(key, 0), 0);

    // The same key twice in one table, and a marker with no type. Neither 1 nor 2 is picked for
    // "a": the whole file is refused, and the default 0 is returned.
    for (const char* damaged : {"@DataType!\nSystem.Int32\na\n1\na\n2\n", "@DataType!\n"}) {
        Files::WriteAtomically(PathOf(_database), damaged);
        Reopen();
        EXPECT_THAT(TakeErrors(), SizeIs(1));
        EXPECT_EQ(_storage->GetValue("a", 0), 0);
        EXPECT_EQ(Files::Read(PathOf(_database + ".rejected")), damaged);
        std::filesystem::remove(PathOf(_database + ".rejected"));
    }
}

TEST_F(StorageSystemTest, ChangingTheStorageWritesToANewFolderOrReadsOneThatIsThere) {
    Note& first = Load("a");
    _storage->SetValue("key", 1);
    _storage->ForceSave();
    // The name has not changed, so nothing is left behind and nothing deleted, although the old
    // files were to go. The later return to "0" finds them.
    EXPECT_FALSE(_storage->ChangePersistStorage(true));

    _config.name = "1";
    first.Write("second profile");
    _storage->SetValue("key", 2);
    // False means that no storage was there to read: the folder is new, and what is in memory is
    // written to it.
    EXPECT_FALSE(_storage->ChangePersistStorage(false));
    EXPECT_EQ(SavedText("a"), "second profile");

    _config.name = "0";
    // True means that a storage was found and read. It replaces what is in memory: the key is 1
    // again, not 2, and the note is refilled in place, so `first` stays valid.
    EXPECT_TRUE(_storage->ChangePersistStorage(false));
    EXPECT_EQ(_storage->GetValue("key", 0), 1);
    EXPECT_EQ(first.text, "fresh") << "what the folder holds";
    EXPECT_FALSE(first.IsChanged());
    first.Write("still saved");
    _storage->ForceSave();
    EXPECT_EQ(&Reloaded("a"), &first);
    EXPECT_EQ(Await(_storage->LoadingModelAsync<Note>("a", false)), &first);
    EXPECT_EQ(SavedText("a"), "still saved");

    // Names that are empty or lead to another folder are refused before anything is deleted, as
    // the check below shows for "1_Storage".
    for (const char* name : {"..", "../1", "/1", "1/..", "", "."}) {
        EXPECT_THROW(_storage->DeletePersistStorage(name), std::invalid_argument) << name;
    }
    EXPECT_TRUE(exists(DataFolder() / "1_Storage"));
    _storage->DeletePersistStorage("1");
    _config.name = "2";
    _storage->ChangePersistStorage(true);
    // The default-made iterator marks the end. After deleting "1" and leaving "0" with its files
    // to be deleted, just the new folder and the lock file remain.
    const std::vector<std::filesystem::path> folders(std::filesystem::directory_iterator(DataFolder()), {});
    EXPECT_THAT(folders,
                testing::UnorderedElementsAre(DataFolder() / "2_Storage",
                                              DataFolder() / Korvane::StorageDomain::Core::DataFolderLock::FILE_NAME));
}

TEST_F(StorageSystemTest, TheStorageInUseOnceDeletedIsMadeAfreshByTheNextSave) {
    Note& note = Load("a");
    note.Write("before");
    _storage->ForceSave();
    _storage->DeletePersistStorage("0");
    EXPECT_FALSE(std::filesystem::exists(PathOf("")));

    // The note outlives its folder, and the next save makes the folder again without an error.
    note.Write("after");
    _storage->ForceSave();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_FALSE(_storage->IsSaveFailing());
    EXPECT_EQ(SavedText("a"), "after");
}

TEST_F(StorageSystemTest, ChangingTheStorageLosesNothing) {
    const auto changeTo = [this](const std::string& name, bool isDeleteOldFiles) {
        _config.name = name;
        _storage->ChangePersistStorage(isDeleteOldFiles);
    };
    Load("a").Write("unsaved");
    _storage->SetValue("key", 1);
    // The target exists, so it is read and not written to. The unsaved text and value must
    // therefore reach folder "0" before they are replaced in memory.
    std::filesystem::create_directories(DataFolder() / "1_Storage");
    changeTo("1", false);
    Reloaded("a");
    changeTo("0", false);
    EXPECT_EQ(SavedText("a"), "unsaved");
    EXPECT_EQ(_storage->GetValue("key", 0), 1);

    Reopen();
    // Nothing has changed since loading, but the old folder is about to go, so the unchanged note
    // and values must be written to the new one as well.
    Note& unchanged = Load("a");
    changeTo("2", true);
    EXPECT_EQ(SavedText("a"), "unsaved");
    EXPECT_THAT(Files::Read(PathOf(_database)), testing::HasSubstr("key\n1\n"));

    // A name in a folder that does not exist makes the write of this note fail, and then the old
    // folder must not be deleted.
    unchanged.name = "no such folder/a";
    changeTo("3", true);
    EXPECT_THAT(_reports, SizeIs(1));
    EXPECT_TRUE(exists(DataFolder() / "2_Storage/a")) << "the only copy stays";
}

}  // namespace
