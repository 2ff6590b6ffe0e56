// Hand tests of the slam rules.
#pragma once

// The hand has a singleton, and the first one (spades, hearts, clubs, diamonds) is the ace or
// the ten or lower: a singleton that gives a control rather than losing an honour.
bool hasUsefulSingleton();
