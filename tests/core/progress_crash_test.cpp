// A process killed while it saves in a loop always reopens to its last or its previous complete
// save, never a mix of two. The saving process is a fork of this test program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "progress_test_support.h"

namespace {

// Writes the same number into every one of the twelve records.
void Mark(int n) {
    Progress::game().currency = n;
    Progress::cars()[4].wheelsActLev = n;
    Progress::Player().activeGun = n;
    Progress::premium().activeItem = n;
    Progress::levels().total_starts = n;
    // A flag can only hold whether n is odd, but that flips with each save, so a mix of two
    // neighbouring saves still shows.
    Progress::review().isShareReplay = n % 2 == 1;
    Progress::settings().yourAge = n;
    Progress::statistics().days = n;
    // The length equals n only because SaveForever calls Mark once per number, counting from 1 on
    // a new store. ReadMark depends on that.
    Progress::statistics().daysInGame.push_back(std::to_string(n));  // the record grows with every save
    Progress::achievements().CounterAch1 = n;
    Progress::gameEnergy().energy = n;
    Progress::notifications().notifications[0].id = n;
    Progress::tutorial().isJump = n % 2 == 1;
}

// The number in every record, or -1 when they disagree.
int ReadMark() {
    const int n = Progress::game().currency;
    const bool odd = n % 2 == 1;
    // The size is checked first, so && stops before cars()[4] is read from a shorter list.
    const bool same = Progress::cars().size() == 5 && Progress::cars()[4].wheelsActLev == n &&
                      Progress::Player().activeGun == n && Progress::premium().activeItem == n &&
                      Progress::levels().total_starts == n && Progress::review().isShareReplay == odd &&
                      Progress::settings().yourAge == n && Progress::statistics().days == n &&
                      static_cast<int>(Progress::statistics().daysInGame.size()) == n &&
                      Progress::achievements().CounterAch1 == n && Progress::gameEnergy().energy == n &&
                      Progress::notifications().notifications[0].id == n &&
                      Progress::tutorial().isJump == odd;
    return same ? n : -1;
}

// Runs in the child until it is killed. Exit code 3 means a failed save and 4 a failed report.
// _exit skips the exit handlers and buffered output that the fork copied from the test program.
[[noreturn]] void SaveForever(const std::string& path, int reportFd) {
    engine::InstallPrefs(engine::PreferenceStore::Open(path));
    // Records held in memory are dropped after the store is replaced, so the next access loads
    // from the new one.
    Progress::DropInstance();
    for (int n = 1;; ++n) {
        Mark(n);
        if (!Progress::Save()) _exit(3);
        // The number is sent only after Save succeeded, so a reported save is a finished one.
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
    }
}

}  // namespace

TEST_F(ProgressTest, AKillDuringSavesLeavesTheLastOrPreviousCompleteSave) {
    auto dir = std::filesystem::temp_directory_path() / ("drovik_crash_" + std::to_string(::getpid()));
    // A fixed seed repeats the same delays in each run, though the exact moment of the kill still
    // depends on scheduling.
    std::mt19937 random(12345);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::string path = (dir / "prefs.db").string();

        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveForever(path, fds[1]);
        }
        close(fds[1]);
        // Without this, reading an empty pipe would block while the child is busy saving; now
        // readReports takes what is there and returns.
        fcntl(fds[0], F_SETFL, O_NONBLOCK);

        // Once its first save is in, let it save for a random while, reading what it reports as committed.
        int last = 0;
        auto readReports = [&] {
            int n;
            while (read(fds[0], &n, sizeof n) == sizeof n) last = n;
        };
        // The deadline keeps the test from waiting forever on a child that never completes a save.
        auto firstSaveBy = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (last == 0 && std::chrono::steady_clock::now() < firstSaveBy) {
            readReports();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(30 + random() % 250);
        while (std::chrono::steady_clock::now() < until) {
            readReports();
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Reports sent just before the kill remain in the pipe after the child is gone. Without
        // this last read, last could lag several saves behind.
        readReports();
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself with " << WEXITSTATUS(status);
        ASSERT_GT(last, 0) << "no save finished before the kill";

        engine::InstallPrefs(engine::PreferenceStore::Open(path));
        Progress::DropInstance();
        int found = ReadMark();
        EXPECT_NE(found, -1) << "the records come from different saves";
        // If 41 was the last report, 42 is also right: the kill may come after save 42 was
        // completed but before its number was sent.
        EXPECT_TRUE(found == last || found == last + 1)
            << "reopened to save " << found << ", last reported " << last;
    }
    std::filesystem::remove_all(dir);
}
