#pragma once

#include "stations/stationfolder.h"

#include <QString>

#include <random>
#include <set>

class BF;

// Where a station ends itself (SIGKILL): just before the given atomic write (counted from 1)
// from the start of its program, or from the last answer of its run.
struct SelfKill {
    bool fromLastAnswer = false;
    int write = 0;  // 0: never
};

// One station's work in a child process: one student's runs, one after another, each as the
// program goes through it: the start-up routine, the sign-in on the entry form, every question
// answered through the test window in the look that Zero\Sys.ini names (some skipped first and
// answered later, some answered wrong), the results closed. A saved run is resumed. The progress goes to the standard
// output as lines "station <step>" for the parent process (Progress).
class StationRun {
public:
    StationRun(Student student, unsigned seed, SelfKill kill = {});

    // One run, from the start of the program to the close of its results.
    void run();

private:
    void signIn(BF& bf);
    // Answers the question on screen, right or wrong as the generator decides.
    void answer(bool right);

    void armSelfKill() const;

    Student student_;
    std::mt19937 random_;
    SelfKill kill_;
    std::set<QString> skipped_;
};
