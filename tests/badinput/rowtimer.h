#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Bounds one row of a table: a row that has not finished within the limit is a hang, and the
// test executable ends at once with the row's name rather than waiting for the test runner.
class RowTimer {
public:
    explicit RowTimer(std::string row, int seconds = 20);
    ~RowTimer();
    RowTimer(const RowTimer&) = delete;
    RowTimer& operator=(const RowTimer&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread watcher_;
};
