// The play-phase controller as the table's views see it: the hand views ask whether the trick
// pile is full, and they and the table's click view ask it to clear a completed trick.
#pragma once

#include <QObject>

class FakePlayPhase : public QObject {
    Q_OBJECT

public:
    bool full = false;  // four cards lie on the trick pile
    int clears = 0;     // the clears asked for
    Q_INVOKABLE bool isDiscardPileFull() const { return full; }
    Q_INVOKABLE void clickScreenToClear() { ++clears; }
};
