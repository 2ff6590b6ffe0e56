// Time under the test's control: while a FakeClock lives, the run loop's clock stands still
// and advance() moves it, running every delayed message, animation frame and sound end that
// falls due, in order, each at its own time.
#pragma once

class FakeClock {
public:
    FakeClock();
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    // Moves the clock on by `seconds` (0 runs what is due now, such as 0 s messages).
    void advance(double seconds);
    // Seconds since the clock was made.
    double elapsed() const;

private:
    double m_start = 0;
};
