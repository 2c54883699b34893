// What the real executable costs in time, memory and processor, beside a bare window on the same virtual display.
// Prints each figure with its budget, and fails when one is over.

#include "game/model/Level.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "game/play/GMGame.h"
#include "tests/support/RealGame.h"

#include <malloc.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr double MEGABYTE = 1e6;
constexpr double MILLISECONDS = 1e3;
constexpr double PERCENT = 100;

constexpr const char* LARGE_PACK = "T";
constexpr int LARGE_LEVEL = 90;

bool withinBudgets = true;

void Print(const char* what, double figure, const char* unit, std::optional<double> budget = {}) {
    std::printf("%-52s %8.2f %-3s", what, figure, unit);
    if (budget) {
        std::printf(" at most %g%s", *budget, figure > *budget ? "  OVER" : "");
        withinBudgets &= figure <= *budget;
    }
    std::puts("");
    std::fflush(stdout);
}

void Require(bool holds, const char* what) {
    if (!holds)
        throw std::runtime_error(what);
}

double ResidentMegabytes(pid_t process) {
    long pages = 0;
    long residentPages = 0;
    std::ifstream("/proc/" + std::to_string(process) + "/statm") >> pages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / MEGABYTE;
}

/// Of all its threads, which is where a software driver draws.
double ProcessorSeconds(const ChildProcess& process) {
    clockid_t clock = 0;
    timespec time{};
    Require(clock_getcpuclockid(process.Id(), &clock) == 0 && clock_gettime(clock, &time) == 0,
            "the process has ended");
    return Seconds(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec)).count();
}

double PercentOfACore(const ChildProcess& process) {
    constexpr Seconds SETTLING = 3s;
    constexpr Seconds SPAN = 5s;
    std::this_thread::sleep_for(SETTLING);
    const double before = ProcessorSeconds(process);
    std::this_thread::sleep_for(SPAN);
    return (ProcessorSeconds(process) - before) / SPAN.count() * PERCENT;
}

double MillisecondsPerDrawnFrame(const ChildProcess& process, VirtualDisplay& display) {
    constexpr int FRAMES = 200;
    // The first may have the driver compile its shaders.
    Require(display.HaveWindowDrawn(), "the window is not drawn");
    const double before = ProcessorSeconds(process);
    for (int frame = 0; frame < FRAMES; ++frame)
        Require(display.HaveWindowDrawn(), "the window is not drawn");
    return (ProcessorSeconds(process) - before) / FRAMES * MILLISECONDS;
}

/// Until the home screen has slid into place. The median of several launches, the first of which also fills the
/// driver's caches.
double SecondsToFirstScreen(RealGame& real) {
    const auto showsHome = real.Shows("play");
    std::array<double, 7> times{};
    for (double& time : times) {
        const Clock::time_point start = Clock::now();
        const auto game = real.LaunchInWindow();
        Require(WaitUntil(showsHome), "the first screen did not come");
        time = Seconds(Clock::now() - start).count();
        game->Signal(SIGTERM);
        game->Wait();
        Require(WaitUntil(std::not_fn(showsHome)), "the window stayed");
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

struct Costs {
    double megabytes;
    double frame_milliseconds;
};

Costs MeasureCosts(const ChildProcess& process, VirtualDisplay& display) {
    const double frame = MillisecondsPerDrawnFrame(process, display);
    return {ResidentMegabytes(process.Id()), frame};
}

Costs MeasureBareWindow(VirtualDisplay& display) {
    const ChildProcess bare({"env", display.Variable(), "SDL_VIDEODRIVER=x11", Paths::Build() + "bare_window"});
    Require(WaitUntil([&] { return display.HasWindow(); }), "the bare window did not open");
    std::this_thread::sleep_for(1s);
    return MeasureCosts(bare, display);
}

/// Leaves the twin on the home screen of a player who is half-way through a 15×15 level, and gives its save away.
void PrepareReturningPlayer(RealGame& real) {
    GameDriver& twin = real.twin;
    // The notice above a first hard level would shrink the board.
    twin.StartOnLevel(LARGE_PACK, LARGE_LEVEL, [](SaveData& save) { save.played_hard = true; });
    const Level& level = *twin.Play().GetLevel();
    LevelState half(level.w, level.h);
    for (int cell = 0; cell < level.w * level.h / 2; ++cell)
        half.At({cell % level.w, cell / level.w}) = level.GetSolution({cell % level.w, cell / level.w});
    twin.Paint(half);
    real.TakeSaveFromTwin();
    twin.Restart();
}

void MeasureExecutable() {
    RealGame real;
    PrepareReturningPlayer(real);
    const Costs bare = MeasureBareWindow(real.Display());
    Print("Launch to the first screen, slid into place", SecondsToFirstScreen(real), "s", 1);

    const auto game = real.LaunchInWindow();
    Require(WaitUntil(real.Shows("play")), "the first screen did not come");
    real.Click("play");
    Require(WaitUntil(real.ShowsBoard()), "the board did not come");
    Print("Processor, still 15x15 board", PercentOfACore(*game), "%", 3);

    const Costs board = MeasureCosts(*game, real.Display());
    real.Display().MinimiseWindow();
    Print("Processor, minimised", PercentOfACore(*game), "%", 0.5);
    Print("Processor for a drawn frame, bare window", bare.frame_milliseconds, "ms");
    Print("Processor for a drawn frame, 15x15 board", board.frame_milliseconds, "ms");
    Print("  times the bare window's", board.frame_milliseconds / bare.frame_milliseconds, "", 4);
    Print("Memory, bare window", bare.megabytes, "MB");
    Print("Memory, 15x15 board", board.megabytes, "MB");
    Print("  above the bare window's", board.megabytes - bare.megabytes, "MB", 80);
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / MEGABYTE;
}

/// Goes through the packs in turn, and so through every size of board and every prompt.
void PlayLevels(GameDriver& game, int first, int count) {
    const int nbPacks = Packs::Get->GetNbClassicPacks();
    for (int index = first; index < first + count; ++index) {
        game.OpenLevel(Packs::Get->GetClassicPack(index % nbPacks)->GetId(),
                       GameDriver::NB_OPENING_LEVELS + index / nbPacks);
        game.WaitUntilPlaying();
        game.FinishLevel();
        // What the test doubles have written down is not the game's.
        game.TakeSounds();
        game.Shell().TakeMessages();
        game.Analytics().Clear();
    }
}

// By mouse and in real time this would take hours, so it is the same game in this process, on a hand-stepped clock.
// No pixel is drawn, which keeps the graphics driver's caches out of the figure.
void MeasureGrowth() {
    constexpr int LEVELS = 500;
    GameDriver game;
    game.StartAsReturningPlayer();
    // Whole rounds, so that both readings are taken on a board of the same size.
    const int warmUp = 2 * Packs::Get->GetNbClassicPacks();
    PlayLevels(game, 0, warmUp);
    const double heap = HeapMegabytes();
    const double resident = ResidentMegabytes(getpid());
    PlayLevels(game, warmUp, LEVELS);
    Print("Growth over 500 levels, heap in use", HeapMegabytes() - heap, "MB", 0.25);
    Print("Growth over 500 levels, resident", ResidentMegabytes(getpid()) - resident, "MB");
}

} // namespace

int main() try {
    MeasureExecutable();
    MeasureGrowth();
    return withinBudgets ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
