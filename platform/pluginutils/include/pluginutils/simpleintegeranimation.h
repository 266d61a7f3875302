#pragma once
// An integer that moves between two ends over time, in steps on the desktop's one clock
// (callback timers, pluginutils/timerutils.h), telling its host each step. A window's
// slide is one: the value is its width.
//
// A run goes from where the value stands to one end at the pace of `durationMs` for the
// whole way from one end to the other, a step every `stepMs`. Each step, the last one
// at the end included, is reported with the value the run started from and the value
// now; a run started at its end reports that end once, at the first step. Starting a
// run while one goes on turns it from where it stands. Everything runs on the UI thread;
// the host may start or end runs from within a step.

#include "win32/types.h"

class IAnimationHost {
public:
    // One step of a run: the value it started from and the value now.
    virtual void OnAnimationStep(int first, int value) = 0;

protected:
    ~IAnimationHost() = default;
};

class SimpleIntegerAnimation {
public:
    SimpleIntegerAnimation() = default;
    // Ends a run that goes on: its host hears nothing more.
    ~SimpleIntegerAnimation();
    SimpleIntegerAnimation(const SimpleIntegerAnimation&) = delete;
    SimpleIntegerAnimation& operator=(const SimpleIntegerAnimation&) = delete;

    // The ends (`minimum` towards which AnimateBackward runs, `maximum` for
    // AnimateForward), where the value stands, the time of a run across the whole way
    // and the host (not owned; null: nobody is told). `stepMs` is the time between two
    // steps: -1, or anything below 10, is the desktop's shortest timer, 10 ms.
    void Init(int minimum, int maximum, int value, int durationMs, IAnimationHost* host, int stepMs);
    // New ends, value and duration, the host and the step kept; a run that goes on
    // carries on from the new value towards the new end on its side.
    void SetInitValues(int minimum, int maximum, int value, int durationMs);

    void AnimateForward();
    void AnimateBackward();
    // Stops a run where it stands; nothing more is reported.
    void EndAnimation();

    int GetValue() const { return m_value; }
    bool IsAnimating() const { return m_timer != 0; }

private:
    void Run(bool forward);
    void Step();
    int Target() const { return m_forward ? m_maximum : m_minimum; }

    int m_minimum = 0;
    int m_maximum = 0;
    int m_value = 0;
    int m_durationMs = 0;
    int m_stepMs = 10;
    IAnimationHost* m_host = nullptr;
    int m_first = 0;
    bool m_forward = true;
    int m_timer = 0;
};
