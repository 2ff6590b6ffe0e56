// The answer to partner's three-, four- or five-level suit bid (a pre-empt or a jump): game or
// slam in our own long major, the grand slam force, Blackwood, 3NT, a raise to the four, five
// or six level, a penalty double, a new suit, or a pass. The routine makes the call itself.
#pragma once

char secondCallSuitRules();
