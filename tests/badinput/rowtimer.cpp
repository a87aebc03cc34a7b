/*
 * A watcher thread ends the process unless the destructor sets the shared flag in time.
 */
#include "badinput/rowtimer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

RowTimer::RowTimer(std::string row, int seconds)
    : watcher_([this, row = std::move(row), seconds] {
          std::unique_lock lock(mutex_);
          if (!done_.wait_for(lock, std::chrono::seconds(seconds), [this] { return finished_; })) {
              std::fprintf(stderr, "The row \"%s\" hangs: it has not finished within %d s.\n", row.c_str(), seconds);
              // Runs no destructors or exit handlers, which could block too.
              std::_Exit(3);
          }
      }) {}

RowTimer::~RowTimer() {
    {
        std::lock_guard lock(mutex_);
        finished_ = true;
    }
    done_.notify_one();
    // The thread uses the members, so it must end before them.
    watcher_.join();
}
